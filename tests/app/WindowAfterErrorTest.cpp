// What the window shows after a run that an error ended, step by step of the run: the
// error box's text, the labels and the bar, and what stays open.

#include "TransferFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ErrorCase {
    const char* name;
    std::function<void(TransferFixture&)> prepare;  // after the tables, before the click
    std::string box;                                // the error box's text, or a part of it
    std::string display;
    bool walkOpen;
};

class WindowAfterError : public testing::TestWithParam<ErrorCase>, public TransferFixture {
protected:
    void SetUp() override { CreateTables(); }
};

// Two entries that the walk yields and that the destination does not take.
void TwoEntries(TransferFixture& f)
{
    f.AddWalkedEntries({"1, 1, 1, 'Juros'", "2, 1, 1, 'Juros'"}, false);
    f.FillBoxes();
}

const ErrorCase kCases[] = {
    {"Step4SourceMissing",
     [](TransferFixture& f) {
         TwoEntries(f);
         f.Form().edtOrigem->SetText("/no/such/source.fdb");
     },
     "/no/such/source.fdb", "0/100 [0] [] Lidos: 0, Gravados: 0", false},
    {"Step4CountBeyond32Bits",
     [](TransferFixture& f) {
         TwoEntries(f);
         f.Form().IBQuery1->SQL().Assign({"SELECT cast(5000000000 as bigint) as Tot from rdb$database"});
     },
     "IBQuery1: Type mismatch for field 'TOT', expecting: Integer actual: LargeInt.",
     "0/100 [0] [] Lidos: 0, Gravados: 0", false},
    {"Step6DestinationMissing",
     [](TransferFixture& f) {
         TwoEntries(f);
         f.Form().edtDestino->SetText("/no/such/destination.fdb");
     },
     "/no/such/destination.fdb", "1/2 [1] [Juros] Lidos: 1, Gravados: 0", true},
    {"Step7WalkWithoutSequencial",
     [](TransferFixture& f) {
         f.source.Exec("alter table movimento_mes drop sequencial");
         f.AddGeneralRecords(f.source, {"1, 1"});
         f.source.Exec("insert into movimento_mes (nosso_numero, area, descricao) values (1, 1, 'Juros')");
         f.AddGeneralRecords(f.destination, {"1, 1"});
         f.FillBoxes();
     },
     "o_movmes: Field 'sequencial' not found.", "1/1 [1] [Juros] Lidos: 1, Gravados: 0", true},
    {"Step9NextRowCannotBeFetched",
     [](TransferFixture& f) {
         // A value of the second entry that the field cannot hold exactly.
         f.source.Exec("alter table movimento_mes alter valor type numeric(18,2)");
         TwoEntries(f);
         f.source.Exec("update movimento_mes set valor = 1000000000000000 where nosso_numero = 2");
     },
     "Invalid data conversion.", "1/2 [1] [Juros] Lidos: 1, Gravados: 0", true},
};

TEST_P(WindowAfterError, ShowsTheErrorAndKeepsWhatTheLabelsAndTheBarShowed)
{
    const ErrorCase& c = GetParam();
    c.prepare(*this);
    const QString box = ClickExpectingErrorBox();
    EXPECT_NE(box.toStdString().find(c.box), std::string::npos) << box.toStdString();
    EXPECT_EQ(Display(), c.display);
    EXPECT_EQ(Form().o_movmes->Active(), c.walkOpen);
    // A walk that never opened leaves no source transaction running.
    EXPECT_EQ(Form().IbTrans->Active(), c.walkOpen);
    EXPECT_EQ(RunningTransactionsOfTheForm(source), c.walkOpen ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(Steps, WindowAfterError, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

}  // namespace
