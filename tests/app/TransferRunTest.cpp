// A press of "Processa" through the real main window, offscreen, against two real
// databases: what it copies, what the window shows, and when the copies become durable.

#include "IBErrors.h"
#include "TransferFixture.h"

#include "Application.h"
#include "ModalAnswer.h"
#include "TestServer.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class TransferRun : public testing::Test, public TransferFixture {
protected:
    void SetUp() override { CreateTables(); }
};

TEST_F(TransferRun, CopiesEveryEntryWhoseGeneralRecordIsThereAndWhoseRowIsNotAndCommitsThemAtTheEnd)
{
    AddGeneralRecords(source, {"1, 1", "2, 1", "3, 2", "4, 2"});
    AddEntries(source, {
                           "1, 1, 1, 'Juros de mora'",
                           "1, 1, 2, 'Tarifa'",               // no interest: not walked
                           "2, 1, 1, 'Juros sobre saldo'",    // no general record in the destination
                           "3, 2, 1, 'Juros de mora'",
                           "3, 2, 2, 'Cobranca de juros'",    // letter case as the server's LIKE has it
                           "4, 2, 1, 'Juros de mora'",        // already in the destination
                           "5, 1, 1, 'Juros sem geral'",      // no general record in the source
                       });
    AddGeneralRecords(destination, {"1, 1", "3, 2", "4, 2"});
    AddEntries(destination, {"4, 2, 1, 'Juros de mora'"});
    FillBoxes();

    EXPECT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
    // Walked are 1/1/1, 2/1/1, 3/2/1 and 4/2/1, hence 4 read and a full bar. Of these, 2/1 has no
    // general record in the destination and 4/2/1 is already there, which leaves two copies.
    EXPECT_EQ(Display(), "4/4 [4] [Juros de mora] Lidos: 4, Gravados: 2");
    // Pending in the destination transaction until the program ends.
    EXPECT_EQ(DestinationEntries(), (std::vector<std::string>{"4/2/1 Juros de mora 12.50"}));

    FreeForm();
    EXPECT_EQ(DestinationEntries(), (std::vector<std::string>{"1/1/1 Juros de mora 12.50",
                                                              "3/2/1 Juros de mora 12.50",
                                                              "4/2/1 Juros de mora 12.50"}));
}

TEST_F(TransferRun, WithoutQualifyingEntriesTheDestinationIsNeverContacted)
{
    AddEntries(source, {"1, 1, 1, 'Tarifa'"});
    FillBoxes();
    // A path that cannot be opened: the run would end in an error if it tried to connect to the
    // destination.
    Form().edtDestino->SetText("/no/such/destination.fdb");

    EXPECT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
    // The count of 0 becomes the bar's maximum, and the labels stay blank or at 0 because no entry
    // was walked.
    EXPECT_EQ(Display(), "0/0 [0] [] Lidos: 0, Gravados: 0");
    EXPECT_FALSE(Form().IbDestino->Connected());
}

TEST_F(TransferRun, AnEntryWithoutItsGeneralRecordInTheDestinationIsPassedOver)
{
    AddGeneralRecords(source, {"7, 1"});
    AddEntries(source, {"7, 1, 1, 'Juros'"});
    FillBoxes();

    EXPECT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
    EXPECT_EQ(Display(), "1/1 [7] [Juros] Lidos: 1, Gravados: 0");
    FreeForm();
    EXPECT_TRUE(DestinationEntries().empty());
}

// The first run's copies are still pending but visible to the second run, whose look-ups use the
// same destination transaction.
TEST_F(TransferRun, ASecondRunReplaysTheFirstWalkAndPassesOverWhatTheFirstInserted)
{
    AddGeneralRecords(source, {"1, 1", "2, 1"});
    AddEntries(source, {"1, 1, 1, 'Juros um'", "2, 1, 1, 'Juros dois'"});
    AddGeneralRecords(destination, {"1, 1", "2, 1"});
    FillBoxes();
    EXPECT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
    EXPECT_EQ(Display(), "2/2 [2] [Juros dois] Lidos: 2, Gravados: 2");

    // The walk is not run again: a change in the source after the first run is not seen.
    source.Exec("update movimento_mes set descricao = 'Juros mudado'");
    AddEntries(source, {"3, 1, 1, 'Juros novo'"});
    // A fresh walk would show the description Juros mudado; the display keeps Juros dois because
    // the rows come from the query that is still open.
    EXPECT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
    // The destination gave the copies the source's sequencial, so both are found again.
    EXPECT_EQ(Display(), "2/2 [2] [Juros dois] Lidos: 2, Gravados: 0");

    FreeForm();
    EXPECT_EQ(DestinationEntries(), (std::vector<std::string>{"1/1/1 Juros um 12.50", "2/1/1 Juros dois 12.50"}));
}

TEST_F(TransferRun, ASecondRunInsertsAgainWhatItDoesNotFindWithItsOwnStatement)
{
    // The copies get sequence numbers of the destination's own, so no run finds them.
    AddWalkedEntries({"1, 1, 5, 'Juros um'", "2, 1, 5, 'Juros dois'"}, true);
    FillBoxes();
    // The source says 5, but the destination's trigger numbers the copies from 1. Each run looks
    // for 5, finds nothing and inserts again, so the second run's copies become 2.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        EXPECT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
        EXPECT_EQ(Display(), "2/2 [2] [Juros dois] Lidos: 2, Gravados: 2");
        // Two lines after either run: the insert text replaces the previous one instead of being
        // added to it.
        EXPECT_EQ(Form().d_apoio->SQL().Count(), 2);
    }
    FreeForm();
    EXPECT_EQ(DestinationEntries(), (std::vector<std::string>{"1/1/1 Juros um 12.50", "1/1/2 Juros um 12.50",
                                                              "2/1/1 Juros dois 12.50", "2/1/2 Juros dois 12.50"}));
}

TEST_F(TransferRun, AnEntryWhoseSequenceIsNullIsLookedUpAsZero)
{
    AddWalkedEntries({"1, 1, null, 'Juros um'", "2, 1, null, 'Juros dois'"}, true);
    // Holds sequence 0 for the first entry, so its look-up succeeds and it is passed over. The
    // second finds no row 2/1/0, is inserted without a sequence number and gets coalesce(null, 0)
    // + 1 = 1 from the trigger.
    AddEntries(destination, {"1, 1, 0, 'Juros um'"});
    FillBoxes();
    EXPECT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
    EXPECT_EQ(Display(), "2/2 [2] [Juros dois] Lidos: 2, Gravados: 1");
    FreeForm();
    EXPECT_EQ(DestinationEntries(), (std::vector<std::string>{"1/1/0 Juros um 12.50", "2/1/1 Juros dois 12.50"}));
}

TEST_F(TransferRun, AnEntryWithTwoGeneralRecordsIsOfferedTwiceAndCopiedOnceWhenItsSequenceMatches)
{
    // The join gives the one entry two times. The first pass inserts it and the trigger numbers it
    // 1, the source's own number; the second pass finds that pending row, so Gravados stays at 1.
    AddGeneralRecords(source, {"1, 1", "1, 1"});
    AddEntries(source, {"1, 1, 1, 'Juros'"});
    AddGeneralRecords(destination, {"1, 1"});
    FillBoxes();
    EXPECT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
    EXPECT_EQ(Display(), "2/2 [1] [Juros] Lidos: 2, Gravados: 1");
}

TEST_F(TransferRun, AQuotedPathFromTheBrowseBoxReachesTheServerWithoutItsQuotes)
{
    // The entry does not qualify, so the run needs just the source connection, whose quoted path
    // is what the test is about.
    AddEntries(source, {"1, 1, 1, 'Tarifa'"});
    FillBoxes();
    Form().edtOrigem->SetText("\"" + QString::fromStdString(source.Path()) + "\"");
    EXPECT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");
    EXPECT_TRUE(Form().IbOrigem->Connected());
    EXPECT_EQ(Form().IbOrigem->DatabaseName(), TestServer::Get().host + ":" + source.Path());
}

TEST_F(TransferRun, ARefusedInsertEndsTheRunAtItsEntryAndTheEarlierCopiesStayPendingUntilTheEnd)
{
    // Makes the server refuse nosso_numero 3 and 4, so the run fails on the third of four entries,
    // after two copies have been made.
    destination.Exec("alter table movimento_mes add constraint only_small check (nosso_numero < 3)");
    AddGeneralRecords(source, {"1, 1", "2, 1", "3, 1", "4, 1"});
    AddEntries(source, {"1, 1, 1, 'Juros'", "2, 1, 1, 'Juros'", "3, 1, 1, 'Juros'", "4, 1, 1, 'Juros'"});
    AddGeneralRecords(destination, {"1, 1", "2, 1", "3, 1", "4, 1"});
    FillBoxes();

    try {
        RunExpectingClosingMessage();
        ADD_FAILURE() << "the refused insert did not end the run";
    } catch (const EIBInterBaseError& error) {
        EXPECT_NE(error.Message().find("ONLY_SMALL"), std::string::npos) << error.Message();
    }
    // Gravados is already 3 because the counter goes up before the insert succeeds; the table gets
    // two rows. Entry 4 is not reached.
    EXPECT_EQ(Display(), "3/4 [3] [Juros] Lidos: 3, Gravados: 3");
    // The error neither commits the two copies nor rolls them back: they are pending and invisible
    // to this connection.
    EXPECT_TRUE(DestinationEntries().empty());

    FreeForm();
    EXPECT_EQ(DestinationEntries(), (std::vector<std::string>{"1/1/1 Juros 12.50", "2/1/1 Juros 12.50"}));
}

TEST_F(TransferRun, AChangedNameForAnOpenConnectionEndsTheRunBeforeAnythingIsCounted)
{
    AddEntries(source, {"1, 1, 1, 'Tarifa'"});
    FillBoxes();
    // Leaves the source connection open, which is what makes the changed name an error in the next
    // run.
    EXPECT_EQ(RunExpectingClosingMessage(), "Processo concluido com sucesso");

    // Only the letter case differs: still another name.
    Form().edtHost->SetText(Form().edtHost->Text().toUpper());
    // A marker that the run would overwrite once it set its counters; finding it afterwards shows
    // that the run ended before that point.
    Form().lbLidos->SetCaption("before");
    try {
        RunExpectingClosingMessage();
        ADD_FAILURE() << "the run went on with a changed name";
    } catch (const EIBClientError& error) {
        EXPECT_EQ(error.Message(), "Cannot perform operation -- DB is currently open");
    }
    EXPECT_EQ(Form().lbLidos->Caption(), "before");
    EXPECT_EQ(Form().lbNumero->Caption(), "0");
}

TEST_F(TransferRun, AnErrorOfARunClickedInTheWindowIsShownInTheErrorBoxAndTheWindowStaysUsable)
{
    FillBoxes();
    Form().edtOrigem->SetText("/no/such/source.fdb");
    const QString text = ClickExpectingErrorBox();
    EXPECT_TRUE(text.contains("/no/such/source.fdb")) << text.toStdString();
}

TEST_F(TransferRun, ATextLongerThanAParameterCanCarryEndsTheRunInTheErrorBoxAndEarlierCopiesAreCommittedAtTheEnd)
{
    // The source's bank code is a text BLOB; the destination's an integer, which the
    // server makes of a text that holds a number.
    source.ExecAll({"alter table movimento_mes drop cod_banco",
                    "alter table movimento_mes add cod_banco blob sub_type text"});
    AddGeneralRecords(source, {"1, 1", "2, 1", "3, 1"});
    AddGeneralRecords(destination, {"1, 1", "2, 1", "3, 1"});
    // Entry 2 carries 20000 + 20000 = 40000 zeros, above the 32767 bytes a parameter takes. The
    // first half is cast to a BLOB so that the concatenation is a BLOB as well and is not held to
    // a varchar's length.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"1", "'341'"},
        {"2", "cast(lpad('', 20000, '0') as blob sub_type text) || lpad('', 20000, '0')"},
        {"3", "'341'"},
    };
    for (const auto& [number, bankCode] : entries)
        source.Exec("insert into movimento_mes (nosso_numero, area, sequencial, descricao, cod_banco) values (" +
                    number + ", 1, 1, 'Juros', " + bankCode + ")");
    FillBoxes();

    EXPECT_EQ(ClickExpectingErrorBox(),
              "Trying to store a string of length 40000 into a parameter that can only carry 32767 bytes.");
    // Gravados counts the failed second entry too; one copy was stored, and entry 3 was not
    // reached.
    EXPECT_EQ(Display(), "2/3 [2] [Juros] Lidos: 2, Gravados: 2");
    EXPECT_TRUE(DestinationEntries().empty());

    FreeForm();
    // The source inserts leave the amount out, so it is copied as null.
    EXPECT_EQ(DestinationEntries(), (std::vector<std::string>{"1/1/1 Juros <null>"}));
}

TEST_F(TransferRun, AClickThatComesInDuringARunStartsNoSecondRun)
{
    AddGeneralRecords(source, {"1, 1"});
    AddEntries(source, {"1, 1, 1, 'Juros'"});
    AddGeneralRecords(destination, {"1, 1"});
    FillBoxes();

    int closingMessages = 0;
    // Delivered at the run's first message point, while the run is under way.
    QTimer::singleShot(0, [&] { Form().Button1->Click(); });
    ModalAnswer answer([&](QWidget* modal) {
        ++closingMessages;
        modal->close();
    });
    // The run is called directly while the timer's click is already queued, so the click arrives
    // at a message point inside the run. A second run would bring a second closing message.
    Form().Button1Click(Form().Button1);
    EXPECT_EQ(closingMessages, 1);
    EXPECT_EQ(Display(), "1/1 [1] [Juros] Lidos: 1, Gravados: 1");
    FreeForm();
    EXPECT_EQ(DestinationEntries(), (std::vector<std::string>{"1/1/1 Juros 12.50"}));
}

}  // namespace
