#pragma once
// A query reduced to what its transaction and connection rely on: open (connect, start,
// prepare, run, fetch the first row), close (with its auto-stop call), execution without
// rows. It stands in for the real queries in the tests of this layer.
//
// Why it stands beside TIBQuery: these tests check the connection's and the transaction's
// side of the IBLinkedQuery contract (auto-stop, the ends of a transaction, the freeing
// order), so the query they use is the smallest one that keeps that contract, written on
// IBStatement alone. A failure here then points at the connection or the transaction,
// not at the data set, its fields, its row cache or its parameter binding. It also counts
// its preparations, shows its statement and takes its links after creation, which the
// tests read. TIBQuery keeps the same contract and has its own tests over it
// (tests/query, AutoStopTest among them).

#include "Component.h"
#include "IBLinkedQuery.h"
#include "IBStatement.h"

#include <string>

class MinimalQuery : public TComponent, public IBLinkedQuery {
public:
    MinimalQuery(TComponent* owner, TIBDatabase* database, TIBTransaction* transaction, std::string sql);
    ~MinimalQuery() override;
    // Freeing closes an open query, with its auto-stop call.
    void BeforeDestruction() override { Close(); }

    // Links made after creation, as the form definition's reader makes them.
    void SetLinks(TIBDatabase* database, TIBTransaction* transaction);
    void SetSQL(std::string sql);
    void Open();
    void Close();
    void ExecSQL();
    // Whether the open found a row.
    bool HasRow() const noexcept { return hasRow_; }
    // How often the query has prepared its text.
    int Preparations() const noexcept { return preparations_; }
    IBStatement& Statement() noexcept { return statement_; }
    TIBTransaction* Transaction() const noexcept { return transaction_; }

    bool IsOpen() const noexcept override { return open_; }
    void CloseForTransactionEnd() override { Close(); }
    void ReleasePreparation() override { statement_.Release(); }
    void TransactionFreed(TIBTransaction&) noexcept override { transaction_ = nullptr; }
    void DatabaseFreed(TIBDatabase&) noexcept override { database_ = nullptr; }

private:
    void ConnectAndPrepare(bool& startedTransaction);
    void CloseSteps();

    TIBDatabase* database_;
    TIBTransaction* transaction_;
    std::string sql_;
    IBStatement statement_;
    bool open_ = false;
    bool hasRow_ = false;
    int preparations_ = 0;
};
