/*
 * Drives one server statement through the client library. Prepare allocates the handle, asks the
 * statement type and fills the descriptors; a selection then goes through OpenCursor, repeated
 * Fetch and CloseCursor, other statements through Execute. The flags prepared_, cursorOpen_ and
 * exhausted_ carry the state between calls, and Release resets them before it drops the handle.
 * Failed client calls surface as exceptions built from the thread's status vector.
 */
#include "IBStatement.h"

#include "IBClientErrors.h"
#include "IBClientLibrary.h"
#include "IBDatabase.h"
#include "IBStatus.h"
#include "IBTransaction.h"

#include <atomic>

namespace {
std::string NextCursorName()
{
    // The counter is atomic, so statements created on different threads at the same time still get
    // different names; the first is ibx_cursor_1.
    static std::atomic<unsigned> counter{0};
    return "ibx_cursor_" + std::to_string(++counter);
}

constexpr short kInfoReplyLength = 128;
}  // namespace

IBStatement::IBStatement() : cursorName_(NextCursorName()) {}

IBStatement::~IBStatement() = default;

bool IBStatement::IsSelection() const noexcept
{
    return type_ == IBStatementType::Select || type_ == IBStatementType::SelectForUpdate;
}

void IBStatement::Prepare(TIBDatabase& database, TIBTransaction& transaction, const std::string& serverText,
                          bool hasMarkers)
{
    Release();
    const IBClientFunctions& client = IBClient();
    handle_.Allocate(database.Handle());
    Check(client.isc_dsql_prepare(StatusVector(), transaction.Handle(), handle_.Handle(),
                                  static_cast<unsigned short>(serverText.size()), serverText.data(),
                                  static_cast<unsigned short>(database.SQLDialect()), nullptr));
    type_ = AskType();
    // Without markers parameters_ stays as Release cleared it, and a run then passes no input
    // descriptor.
    if (hasMarkers)
        Describe(client.isc_dsql_describe_bind, parameters_);
    if (IsSelection())
        Describe(client.isc_dsql_describe, columns_);
    // Set last, so a failure in any step above leaves the statement unprepared; the handle
    // allocated so far is dropped by the next Release, Prepare or the destructor.
    prepared_ = true;
}

// Describes into room for one slot, then, when the server has more, into room for all.
void IBStatement::Describe(DescribeCall describe, IBSqlDescriptor& descriptor)
{
    descriptor.Enlarge(1);
    Check(describe(StatusVector(), handle_.Handle(), SQLDA_VERSION1, descriptor.Raw()));
    if (descriptor.NeedsMoreRoom()) {
        // Enlarge discards the first description along with the old structure, which is why the
        // describe call has to be repeated.
        descriptor.Enlarge(descriptor.Count());
        Check(describe(StatusVector(), handle_.Handle(), SQLDA_VERSION1, descriptor.Raw()));
    }
    descriptor.ReserveForDescribedTypes();
}

std::string IBStatement::Info(char item)
{
    char reply[kInfoReplyLength] = {};
    Check(IBClient().isc_dsql_sql_info(StatusVector(), handle_.Handle(), 1, &item, kInfoReplyLength, reply));
    return std::string(reply, sizeof reply);
}

IBStatementType IBStatement::AskType()
{
    std::string reply = Info(isc_info_sql_stmt_type);
    if (static_cast<unsigned char>(reply[0]) != isc_info_sql_stmt_type)
        return IBStatementType::Unknown;
    const IBClientFunctions& client = IBClient();
    // The reply holds the item byte, a two-byte length with the low byte first, then the value.
    // With a length of 4 the type is read from bytes 3 to 6.
    auto length = static_cast<short>(client.isc_vax_integer(reply.data() + 1, 2));
    return static_cast<IBStatementType>(client.isc_vax_integer(reply.data() + 3, length));
}

// The counts are asked for because the server keeps them per statement; nothing here reads them.
void IBStatement::AskRowCounts() { Info(isc_info_sql_records); }

void IBStatement::OpenCursor(TIBTransaction& transaction)
{
    const IBClientFunctions& client = IBClient();
    XSQLDA* input = parameters_.Count() > 0 ? parameters_.Raw() : nullptr;
    Check(client.isc_dsql_execute2(StatusVector(), transaction.Handle(), handle_.Handle(), SQLDA_VERSION1, input,
                                   nullptr));
    // Set before the cursor is named, so that CloseCursor still closes it on the server if the
    // naming fails.
    cursorOpen_ = true;
    exhausted_ = false;
    Check(client.isc_dsql_set_cursor_name(StatusVector(), handle_.Handle(), cursorName_.c_str(), 0));
    AskRowCounts();
}

bool IBStatement::Fetch()
{
    if (!cursorOpen_)
        IBClientError(IBClientErrorCode::SQLClosed);
    // Once the end has been reached, later calls are answered here without asking the server.
    if (exhausted_)
        return false;
    ISC_STATUS result = IBClient().isc_dsql_fetch(StatusVector(), handle_.Handle(), SQLDA_VERSION1, columns_.Raw());
    if (result == 0)
        return true;
    // A result of 100 means that no row is left, and a cursor error is taken as the end too.
    // cursorOpen_ stays true, so CloseCursor still has the server cursor to close.
    if (result == 100 || result == isc_dsql_cursor_err) {
        exhausted_ = true;
        return false;
    }
    // The error is captured while the vector still describes the failed fetch. The quiet close
    // that follows cannot replace it, because it reports into a vector of its own.
    std::exception_ptr error = ServerError(StatusVector());
    cursorOpen_ = false;
    handle_.CloseCursorQuietly();
    std::rethrow_exception(error);
}

void IBStatement::CloseCursor()
{
    if (!cursorOpen_)
        return;
    // The flags change first, so the cursor counts as closed here even when the server call
    // raises.
    cursorOpen_ = false;
    exhausted_ = false;
    handle_.CloseCursor();
}

void IBStatement::Execute(TIBTransaction& transaction)
{
    XSQLDA* input = parameters_.Count() > 0 ? parameters_.Raw() : nullptr;
    Check(IBClient().isc_dsql_execute(StatusVector(), transaction.Handle(), handle_.Handle(), SQLDA_VERSION1, input));
}

void IBStatement::Release()
{
    // The state is reset before Drop, which can raise. Clear only sets the slot counts to 0; the
    // buffers stay until a descriptor is enlarged again.
    prepared_ = false;
    cursorOpen_ = false;
    exhausted_ = false;
    type_ = IBStatementType::Unknown;
    parameters_.Clear();
    columns_.Clear();
    handle_.Drop();
}

void IBStatement::ReleaseForTextChange()
{
    // The counts need the server statement, so they are asked for before Release drops it.
    if (prepared_)
        AskRowCounts();
    Release();
}
