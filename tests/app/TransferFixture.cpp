/*
 * Sets up a transfer between two temporary databases, drives the real form and reads back the
 * outcome. A test creates the tables, adds rows, fills the boxes and then presses the button,
 * either by a direct call that passes errors on as exceptions or through the message loop, where
 * they end in a box. Results are read over the databases' own connections, so they show what the
 * form has committed; pending copies appear after FreeForm. Filling the boxes, running and Display
 * need the form, so they must come before it is freed.
 */
#include "TransferFixture.h"

#include "Application.h"
#include "LoginSettings.h"
#include "ModalAnswer.h"
#include "TestServer.h"

#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

// The previous value is saved in the initializer list, before the variable is pointed at the
// temporary directory. The settings and the variable come before the form, so they are in place
// from its construction on.
TransferFixture::TransferFixture() : previousConfigHome_(qgetenv("XDG_CONFIG_HOME"))
{
    WriteLoginSettings(configDir_.path());
    qputenv("XDG_CONFIG_HOME", configDir_.path().toLocal8Bit());

    holder_ = std::make_unique<TComponent>(nullptr);
    form_ = new TForm1(holder_.get());
}

// The form goes first, while the databases and the settings directory still exist; as members they
// are destroyed after this body. A variable that was unset or empty before ends up unset.
TransferFixture::~TransferFixture()
{
    FreeForm();
    if (previousConfigHome_.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfigHome_);
}

void TransferFixture::FreeForm()
{
    if (!form_)
        return;
    // The member is cleared before the free, so a second call, such as the destructor's after a
    // test has freed the form itself, returns at once.
    TForm1* form = form_;
    form_ = nullptr;
    holder_->FreeComponent(form);
}

void TransferFixture::FillBoxes()
{
    form_->edtHost->SetText(QString::fromStdString(TestServer::Get().host));
    form_->edtOrigem->SetText(QString::fromStdString(source.Path()));
    form_->edtDestino->SetText(QString::fromStdString(destination.Path()));
}

QString TransferFixture::RunExpectingClosingMessage()
{
    QString message;
    ModalAnswer answer(
        [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                message = box->text();
                EXPECT_EQ(box->windowTitle(), Application->Title());
                EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            }
            modal->close();
        },
        60000, ModalAnswer::MayStayAway);
    // Calls the handler directly instead of through the message loop, so an error leaves this
    // function as an exception that the caller can catch.
    form_->Button1Click(form_->Button1);
    return message;
}

QString TransferFixture::ClickExpectingErrorBox()
{
    form_->Show(TShowState::Normal);
    QString text;
    bool boxCame = false;
    bool clickDone = false;
    ModalAnswer answer(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box) {
                boxCame = true;
                text = box->text();
                EXPECT_EQ(box->icon(), QMessageBox::Critical);
                EXPECT_EQ(box->windowTitle(), Application->Title());
                EXPECT_TRUE(form_->Widget()->isEnabled());  // blocked by the box, drawn as before
            }
            modal->close();
        },
        60000);
    // From the message loop, as a click comes: the error leaves the click, and the
    // application's error handling around the message shows the box.
    QTimer::singleShot(0, [&] {
        // The flag is set by a destructor because the error leaves Click as an exception: an
        // assignment after the call would be skipped and the wait below would not end.
        struct Done {
            bool& done;
            ~Done() { done = true; }
        } done{clickDone};
        form_->Button1->Click();
    });
    while (!clickDone)
        Application->ProcessMessages();
    Application->ProcessMessages();
    EXPECT_TRUE(boxCame) << "no error box came up";
    EXPECT_TRUE(form_->Widget()->isEnabled());
    return text;
}

void TransferFixture::CreateTables()
{
    const char* mes =
        "create table movimento_mes (nosso_numero integer, area integer, sequencial integer, "
        "data_movimento date, cod_banco integer, tip_movimento char(1), descricao varchar(60), valor numeric(15,2))";
    const char* geral = "create table movimento_geral (nosso_numero integer, area integer, cliente varchar(40))";
    source.ExecAll({mes, geral});
    // The destination numbers a row itself when sequencial is null: with 1 and 2 already there for
    // a key the next copy gets 3, and the first one for a key gets 1. The tables have no unique
    // keys, so duplicate records are accepted.
    destination.ExecAll({mes, geral,
                         "create trigger movimento_mes_sequencial for movimento_mes before insert as begin "
                         "if (new.sequencial is null) then select coalesce(max(sequencial), 0) + 1 "
                         "from movimento_mes where nosso_numero = new.nosso_numero and area = new.area "
                         "into new.sequencial; end"});
}

void TransferFixture::AddEntries(TempDatabase& database, const std::vector<std::string>& rows)
{
    // A row gives the first four values as SQL text; the rest are the same for each entry. The
    // amount 12.5 reads back as 12.50 from the numeric(15,2) column.
    for (const std::string& row : rows)
        database.Exec("insert into movimento_mes (nosso_numero, area, sequencial, descricao, data_movimento, "
                      "cod_banco, tip_movimento, valor) values (" +
                      row + ", '2026-11-03', 341, 'C', 12.5)");
}

void TransferFixture::AddGeneralRecords(TempDatabase& database, const std::vector<std::string>& keys)
{
    for (const std::string& key : keys)
        database.Exec("insert into movimento_geral (nosso_numero, area) values (" + key + ")");
}

void TransferFixture::AddWalkedEntries(const std::vector<std::string>& rows, bool copyable)
{
    AddEntries(source, rows);
    for (const std::string& row : rows) {
        // Cuts the row before its second comma: in "2, 1, 5, 'Juros dois'" the commas are at 1 and
        // 4, so the key is "2, 1". Rows that share a key add its general record once per row, and
        // the join then yields each of them that many times.
        const std::string key = row.substr(0, row.find(',', row.find(',') + 1));
        AddGeneralRecords(source, {key});
        if (copyable)
            AddGeneralRecords(destination, {key});
    }
}

std::vector<std::string> TransferFixture::DestinationEntries()
{
    std::vector<std::string> entries;
    for (const Row& row : destination.Query("select nosso_numero, area, sequencial, descricao, valor "
                                            "from movimento_mes order by nosso_numero, area, sequencial")) {
        std::string text;
        for (size_t i = 0; i < row.size(); ++i) {
            text += row[i].value_or("<null>");
            // Slashes after the first two values, blanks after the next two and nothing after the
            // last: 1/1/1 Juros 12.50.
            text += i == 2 ? " " : (i + 1 < row.size() ? (i < 2 ? "/" : " ") : "");
        }
        entries.push_back(text);
    }
    return entries;
}

std::string TransferFixture::Display()
{
    TForm1& f = *form_;
    return std::to_string(f.ProgressBar1->Position()) + "/" + std::to_string(f.ProgressBar1->Max()) + " [" +
           f.lbNumero->Caption().toStdString() + "] [" + f.lbDescri->Caption().toStdString() + "] " +
           f.lbLidos->Caption().toStdString() + ", " + f.lbGravados->Caption().toStdString();
}

std::vector<std::string> TransferFixture::StatementsOfTheForm(TempDatabase& database)
{
    std::vector<std::string> texts;
    for (const Row& row : database.Query("select s.mon$sql_text from mon$statements s join mon$attachments a on "
                                         "a.mon$attachment_id = s.mon$attachment_id where a.mon$attachment_id <> "
                                         "current_connection and a.mon$system_flag = 0 and s.mon$sql_text is not null"))
        texts.push_back(row[0].value_or(""));
    return texts;
}

std::string TransferFixture::RunningTransactionsOfTheForm(TempDatabase& database)
{
    // The server's own attachments, such as its garbage collector, hold transactions too.
    return database
        .Scalar("select count(*) from mon$transactions t join mon$attachments a on a.mon$attachment_id = "
                "t.mon$attachment_id where a.mon$attachment_id <> current_connection and a.mon$system_flag = 0")
        .value_or("null");
}
