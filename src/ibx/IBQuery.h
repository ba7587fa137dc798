#pragma once
// A query: a data set over one statement of a connection, run in one transaction. Rows
// are fetched one at a time, only when a move needs one, and every fetched row stays in
// the row cache until the query closes, so moving back to the first row never runs the
// statement again.
//
// Stored settings (ReadProperty; the form definition's JSON value forms):
//   SQL              array of strings, the statement's lines
//   Params           the parameter list, as TParams::ReadFromJson reads it
//   ParamData        the same
//   BufferChunks     number: rows of room the row cache starts with and grows by (1000)
//   ParamCheck       bool: every change of SQL rebuilds Params from the text (on)
//   UniDirectional   bool: only false, every fetched row is kept
//   CachedUpdates    bool: only false
// Links (ResolveLink): Database (a TIBDatabase), Transaction (a TIBTransaction).
//
// The query is prepared when it is first opened or executed, and stays prepared until its
// text changes or its transaction ends. Each change of SQL closes the query, drops its
// preparation and rebuilds Params; an entry whose name the new text still holds hands its
// type and value on to the new entry of that name.

#include "DataSet.h"
#include "IBLinkedQuery.h"
#include "IBRowCache.h"
#include "IBRowLayout.h"
#include "IBStatement.h"
#include "Params.h"
#include "Strings.h"

#include <string_view>
#include <vector>

class TIBQuery : public TDataSet, public IBLinkedQuery {
public:
    // Loads the client library first: a library that cannot be loaded fails the creation.
    explicit TIBQuery(TComponent* owner);
    // Leaves its connection's and its transaction's lists. Free it through its owner so
    // that BeforeDestruction() closes it first.
    ~TIBQuery() override;

    TIBDatabase* Database() const noexcept { return database_; }
    TIBTransaction* Transaction() const noexcept { return transaction_; }
    // On a closed query only. A new connection also drops the preparation.
    void SetDatabase(TIBDatabase* database);
    void SetTransaction(TIBTransaction* transaction);

    TStrings& SQL() noexcept { return sql_; }
    const TStrings& SQL() const noexcept { return sql_; }
    TParams& Params() noexcept { return params_; }
    const TParams& Params() const noexcept { return params_; }
    // The first entry of that name, letter case ignored; else "Parameter '%s' not found",
    // prefixed with this query's name.
    TParam& ParamByName(std::string_view name) const { return params_.ParamByName(name); }

    int BufferChunks() const noexcept { return bufferChunks_; }
    // At least one row.
    void SetBufferChunks(int rows) noexcept;
    bool ParamCheck() const noexcept { return paramCheck_; }
    bool UniDirectional() const noexcept { return false; }

    bool Prepared() const noexcept { return statement_.Prepared(); }

    // Runs a statement that returns no rows, once, in the transaction; the query never
    // becomes open. A transaction that this started gets its auto-stop check at the end,
    // also when the execution fails.
    void ExecSQL();

    // What the row cache holds and the size of one slot, as the result's description gave it.
    const IBRowCache& RowCache() const noexcept { return rowCache_; }
    const IBRowLayout& RowLayout() const noexcept { return layout_; }
    // The parameter slots as the last binding left them.
    const IBSqlDescriptor& ParameterSlots() noexcept { return statement_.Parameters(); }

    // IBLinkedQuery
    bool IsOpen() const noexcept override { return Active(); }
    void CloseForTransactionEnd() override { Close(); }
    void ReleasePreparation() override { statement_.Release(); }
    void TransactionFreed(TIBTransaction& transaction) noexcept override;
    void DatabaseFreed(TIBDatabase& database) noexcept override;

    void ReadProperty(const QString& property, const QJsonValue& value) override;
    void ResolveLink(const QString& property, TComponent* target) override;

protected:
    void InternalOpen() override;
    bool FetchRow() override;
    TypedValue RowFieldValue(int row, const TField& field) override;
    void AfterStateClosed() override;
    void InternalClose() override;

private:
    void TextChanging();
    void TextChanged();
    void CheckAssigned() const;
    void ConnectIfNeeded();
    void PrepareIfNeeded();
    void BindParams();

    TIBDatabase* database_ = nullptr;
    TIBTransaction* transaction_ = nullptr;
    TStrings sql_;
    TParams params_;
    int bufferChunks_ = 1000;
    bool paramCheck_ = true;

    // Freed in reverse order: the cached rows, then what preparation noted, then the
    // server statement with its descriptors.
    IBStatement statement_;
    std::vector<ResultColumn> resultColumns_;
    std::vector<int> maxTextLengths_;
    IBRowLayout layout_;
    IBRowCache rowCache_;
};
