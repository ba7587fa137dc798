#pragma once
// A source and a destination database with the two tables the transfer works on, the
// tool's log-in settings pointing at the test server, and the main window on top, offscreen.

#include "TempDatabase.h"
#include "Unit1.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class TransferFixture {
public:
    TransferFixture();
    ~TransferFixture();

    TempDatabase source{"source"};
    TempDatabase destination{"destination"};

    // The form as the tool makes it; freeing it is the tool's shut-down of its components.
    TForm1& Form() { return *form_; }
    // Frees the form, which commits what its transactions hold.
    void FreeForm();

    // The boxes as the operator fills them: the test server's name and the two paths.
    void FillBoxes();
    // Presses "Processa" and answers the closing message; gives its text, or empty when
    // no closing message came (the run ended with an error, which then goes on).
    QString RunExpectingClosingMessage();
    // Shows the window and clicks "Processa" in it, as the operator does, for a run that
    // ends with an error: gives the text of the error box, which must carry the critical
    // icon and the application's title and keep the window disabled while it shows.
    QString ClickExpectingErrorBox();

    // Both tables in both databases; the destination gives a new row the next sequence
    // number of its entry when the insert leaves it out.
    void CreateTables();
    // Entry rows "nosso_numero, area, sequencial, descricao" (values as SQL literals).
    void AddEntries(TempDatabase& database, const std::vector<std::string>& rows);
    void AddGeneralRecords(TempDatabase& database, const std::vector<std::string>& keys);  // "n, a"
    // Source entries (rows as for AddEntries) that the walk yields: each with its general
    // record in the source, and, when copyable, in the destination too.
    void AddWalkedEntries(const std::vector<std::string>& rows, bool copyable);
    // The destination's entries as "n/a/s descricao valor", in key order, as a second
    // connection sees them.
    std::vector<std::string> DestinationEntries();

    QString Label(TLabel* label) const { return label->Caption(); }
    // The window's display in one line: bar position/max, number, description, counters.
    std::string Display();

    // What the server records of the form's own attachment to a database (every other
    // attachment but the fixture's): the texts of its prepared statements, in no order,
    // and how many transactions it has running.
    std::vector<std::string> StatementsOfTheForm(TempDatabase& database);
    std::string RunningTransactionsOfTheForm(TempDatabase& database);

private:
    QTemporaryDir configDir_;
    QByteArray previousConfigHome_;
    std::unique_ptr<TComponent> holder_;
    TForm1* form_ = nullptr;
};
