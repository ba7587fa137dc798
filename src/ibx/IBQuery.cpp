/*
 * Runs one SQL statement through a prepare, bind, open, fetch and close cycle, or executes it once
 * without a cursor. Opening and ExecSQL share the lazy steps that connect, start the transaction
 * and prepare, in that order, since each needs the one before. Preparation yields the column
 * layout and text limits that later bindings and fetches rely on, and they stay in use until the
 * statement is released. Fetched rows are copied into the row cache, from which field values are
 * read. The connection and the transaction keep lists of their queries, so the setters, the
 * destructor and the two Freed calls keep both sides in step.
 */
#include "IBQuery.h"

#include "Field.h"
#include "IBBlobContent.h"
#include "IBClientErrors.h"
#include "IBClientLibrary.h"
#include "IBDatabase.h"
#include "IBFieldData.h"
#include "IBParamBinding.h"
#include "StoredValues.h"
#include "IBResultColumns.h"
#include "IBTransaction.h"
#include "SqlTextSent.h"

#include <algorithm>
#include <exception>

namespace {

bool Blank(const std::string& text)
{
    // The cast keeps bytes from 0x80 up from counting as negative where char is signed; letters
    // outside ASCII would otherwise pass as blanks. An empty text is blank.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// Runs a follow-up step after a failure; of two failures the first goes on, since it is
// the one that left things as they are.
template <class Step> [[noreturn]] void RethrowAfter(std::exception_ptr failure, Step&& step)
{
    try {
        step();
    } catch (...) {
    }
    std::rethrow_exception(failure);
}

}  // namespace

TIBQuery::TIBQuery(TComponent* owner) : TDataSet(owner), params_(this)
{
    LoadIBLibrary();
    // The first callback runs before the text changes and drops what depends on the old text; the
    // second runs after it and reads the new one.
    sql_.SetOnChanging([this] { TextChanging(); });
    sql_.SetOnChange([this] { TextChanged(); });
}

TIBQuery::~TIBQuery()
{
    // Both lists hold a plain pointer to this query, which would dangle if it stayed there. A
    // pointer is null here when the other side was freed first.
    if (transaction_)
        transaction_->RemoveQuery(this);
    if (database_)
        database_->RemoveQuery(this);
}

void TIBQuery::SetDatabase(TIBDatabase* database)
{
    if (database == database_)
        return;
    // This comes before any change, so a refused call leaves the query linked as it was.
    CheckInactive();
    // A prepared statement belongs to the connection it was prepared on.
    statement_.Release();
    if (database_)
        database_->RemoveQuery(this);
    database_ = database;
    if (database_)
        database_->AddQuery(this);
}

void TIBQuery::SetTransaction(TIBTransaction* transaction)
{
    if (transaction == transaction_)
        return;
    CheckInactive();
    if (transaction_)
        transaction_->RemoveQuery(this);
    transaction_ = transaction;
    if (transaction_)
        transaction_->AddQuery(this);
}

void TIBQuery::SetBufferChunks(int rows) noexcept
{
    bufferChunks_ = std::max(rows, 1);
}

void TIBQuery::TransactionFreed(TIBTransaction& transaction) noexcept
{
    // The transaction is going away itself, so the query only forgets it and does not call
    // RemoveQuery. The comparison ignores a transaction this query no longer uses.
    if (transaction_ == &transaction)
        transaction_ = nullptr;
}

void TIBQuery::DatabaseFreed(TIBDatabase& database) noexcept
{
    if (database_ == &database)
        database_ = nullptr;
}

void TIBQuery::TextChanging()
{
    // The cursor is closed before the statement under it is released.
    Close();
    statement_.ReleaseForTextChange();
}

void TIBQuery::TextChanged()
{
    // With ParamCheck off the list stays as it is, and its entries must match the new text's
    // markers by position.
    if (paramCheck_)
        params_.RebuildFromText(sql_.Text());
}

void TIBQuery::CheckAssigned() const
{
    if (!database_)
        IBClientError(IBClientErrorCode::DatabaseNotAssigned);
    if (!transaction_)
        IBClientError(IBClientErrorCode::TransactionNotAssigned);
}

void TIBQuery::ConnectIfNeeded()
{
    CheckAssigned();
    if (!database_->Connected())
        database_->Open();
}

void TIBQuery::PrepareIfNeeded()
{
    // A statement still prepared keeps its notes from the last time, so opening again costs no new
    // preparation.
    if (statement_.Prepared())
        return;
    const std::string text = sql_.Text();
    if (Blank(text))
        IBClientError(IBClientErrorCode::EmptySQLStatement);
    const std::string serverText = TextSentToServer(text);
    // The last argument says whether the text sent has a "?" anywhere; one inside a quoted literal
    // counts too.
    statement_.Prepare(*database_, *transaction_, serverText, serverText.find('?') != std::string::npos);
    // The limits must be taken now, because BindParams overwrites the slots' lengths with those of
    // the values sent.
    maxTextLengths_ = NoteMaxTextLengths(statement_.Parameters());
    resultColumns_ = DescribeResultColumns(statement_.Columns());
    layout_ = IBRowLayout(statement_.Columns());
}

void TIBQuery::BindParams()
{
    ::BindParams(params_, IBBindingTarget{statement_.Parameters(), maxTextLengths_, *database_, *transaction_});
}

void TIBQuery::InternalOpen()
{
    ConnectIfNeeded();
    transaction_->StartIfInactive();
    PrepareIfNeeded();
    BindParams();
    // Fields need the described columns, so they follow the preparation; the row cache likewise
    // takes its slot size from the layout.
    CreateOrBindFields(resultColumns_);
    statement_.OpenCursor(*transaction_);
    rowCache_.Reserve(layout_.SlotSize(), bufferChunks_);
}

bool TIBQuery::FetchRow()
{
    if (!statement_.Fetch())
        return false;
    try {
        // The row is checked before it is stored, so one that fails never enters the cache.
        CheckFetchedRow(layout_, statement_.Columns());
    } catch (...) {
        // A failed fetch leaves the cursor closed, so that a later fetch reports it.
        RethrowAfter(std::current_exception(), [this] { statement_.CloseCursor(); });
    }
    rowCache_.Append([this](std::byte* slot) { layout_.Store(statement_.Columns(), slot); });
    return true;
}

TypedValue TIBQuery::RowFieldValue(int row, const TField& field)
{
    // Field numbers start at 1 and layout columns at 0: field 1 reads column 0.
    const IBColumnSlot& column = layout_.Column(field.FieldNo() - 1);
    const std::byte* slot = rowCache_.Row(row);
    if (!IsBlobColumn(column))
        return ColumnValue(column, slot);
    // For a BLOB the cache holds only its id. A null is answered from the cache, while other
    // content is read from the server at each call, which needs the connection and the transaction
    // even for rows fetched long ago.
    if (IBRowLayout::IsNull(column, slot))
        return TypedValue();
    CheckAssigned();
    return TypedValue(ReadBlobContent(*database_, *transaction_, BlobIdOf(column, slot)));
}

void TIBQuery::AfterStateClosed()
{
    if (transaction_)
        transaction_->CheckAutoStop();
}

void TIBQuery::InternalClose()
{
    try {
        statement_.CloseCursor();
    } catch (...) {
        // The rows are freed even when closing the cursor fails, and the failure still reaches the
        // caller.
        rowCache_.Free();
        throw;
    }
    rowCache_.Free();
}

void TIBQuery::ExecSQL()
{
    CheckInactive();
    // Catches an empty list before connecting. Lines holding only blanks pass here and are refused
    // in PrepareIfNeeded.
    if (sql_.Count() == 0)
        IBClientError(IBClientErrorCode::EmptySQLStatement);
    ConnectIfNeeded();
    // Remembers whether this call started the transaction; one that was already running is left to
    // whoever started it, on success and on failure.
    const bool started = transaction_->StartIfInactive();
    try {
        PrepareIfNeeded();
        if (params_.Count() > 0)
            BindParams();
        // Whether the statement returns rows is known only once it is prepared, so a SELECT is
        // refused here, before it runs.
        if (statement_.IsSelection())
            IBClientError(IBClientErrorCode::SelectWithExecute);
        statement_.Execute(*transaction_);
    } catch (...) {
        if (!started)
            throw;
        RethrowAfter(std::current_exception(), [this] { transaction_->CheckAutoStop(); });
    }
    // This stands outside the try block, so a failure of the check itself is reported when the
    // statement succeeded.
    if (started)
        transaction_->CheckAutoStop();
}

void TIBQuery::ReadProperty(const QString& property, const QJsonValue& value)
{
    // Assigning the text rebuilds Params while ParamCheck is on, so the order of the stored
    // settings matters: Params read after SQL fill the rebuilt list, and a ParamCheck read after
    // SQL comes too late for that text.
    if (property == QLatin1String("SQL"))
        sql_.Assign(LinesProperty(*this, property, value));
    else if (property == QLatin1String("Params") || property == QLatin1String("ParamData"))
        params_.ReadFromJson(value);
    else if (property == QLatin1String("BufferChunks"))
        SetBufferChunks(IntegerProperty(*this, property, value));
    else if (property == QLatin1String("ParamCheck"))
        paramCheck_ = BooleanProperty(*this, property, value);
    else if (property == QLatin1String("UniDirectional") || property == QLatin1String("CachedUpdates")) {
        // Every fetched row is kept and changes go to the server at once: the other forms are not built.
        if (BooleanProperty(*this, property, value))
            InvalidPropertyValue(*this, property);
    } else
        TDataSet::ReadProperty(property, value);
}

void TIBQuery::ResolveLink(const QString& property, TComponent* target)
{
    // Links go through the setters, so the query also enters the lists of its connection and
    // transaction.
    if (property == QLatin1String("Database"))
        SetDatabase(LinkedComponent<TIBDatabase>(*this, property, target));
    else if (property == QLatin1String("Transaction"))
        SetTransaction(LinkedComponent<TIBTransaction>(*this, property, target));
    else
        TDataSet::ResolveLink(property, target);
}
