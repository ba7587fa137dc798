/*
 * Wraps the client library's calls so that a failed one throws through CheckStatus, while
 * destructors ignore the status they get. An Attachment must outlive the transactions and
 * statements made on it. A Statement is prepared first, then its descriptors are described and
 * given buffers, and only then is it executed and fetched from. A cursor left open must be closed
 * before the same statement opens again.
 */
#include "ClientHandles.h"

#include "ClientStatus.h"

namespace {
constexpr short infoReplyLength = 128;
}  // namespace

Attachment::Attachment(const std::string& address)
{
    ISC_STATUS_ARRAY status{};
    const std::string block = LoginParameterBlock();
    isc_attach_database(status, static_cast<short>(address.size()), address.data(), &handle_,
                        static_cast<short>(block.size()), block.data());
    CheckStatus(status, "attach " + address);
}

Attachment::~Attachment()
{
    ISC_STATUS_ARRAY ignored{};
    // The handle stays zero until the attach succeeds and the client clears it on release, so a
    // nonzero value means there is something to free.
    if (handle_)
        isc_detach_database(ignored, &handle_);
}

int Attachment::AskDialect()
{
    ISC_STATUS_ARRAY status{};
    const char item = isc_info_db_sql_dialect;
    char reply[32] = {};
    isc_database_info(status, &handle_, 1, &item, sizeof reply, reply);
    CheckStatus(status, "database info");
    // A reply that does not start with the requested item is taken as dialect 1.
    if (reply[0] != isc_info_db_sql_dialect)
        return 1;
    // The reply holds the item byte, a two-byte length with the low byte first, then the value:
    // after the item, bytes 1, 0, 3 mean length 1 and dialect 3.
    const auto length = static_cast<short>(isc_vax_integer(reply + 1, 2));
    return static_cast<int>(isc_vax_integer(reply + 3, length));
}

Transaction::Transaction(Attachment& attachment)
{
    ISC_STATUS_ARRAY status{};
    // No parameter block is passed, so the server's default transaction applies.
    isc_start_transaction(status, &handle_, 1, attachment.Handle(), 0, nullptr);
    CheckStatus(status, "start transaction");
}

Transaction::~Transaction()
{
    ISC_STATUS_ARRAY ignored{};
    if (handle_)
        isc_rollback_transaction(ignored, &handle_);
}

void Transaction::Commit()
{
    ISC_STATUS_ARRAY status{};
    // Success clears the handle, so the destructor has nothing left to roll back; after a failed
    // commit it remains and the destructor rolls back.
    isc_commit_transaction(status, &handle_);
    CheckStatus(status, "commit");
}

Statement::Statement(Attachment& attachment)
{
    ISC_STATUS_ARRAY status{};
    isc_dsql_alloc_statement2(status, attachment.Handle(), &handle_);
    CheckStatus(status, "allocate statement");
}

Statement::~Statement()
{
    ISC_STATUS_ARRAY ignored{};
    // DSQL_drop frees the statement itself, whereas DSQL_close in CloseCursor keeps it prepared
    // for another run.
    if (handle_)
        isc_dsql_free_statement(ignored, &handle_, DSQL_drop);
}

void Statement::Prepare(Transaction& transaction, const std::string& text)
{
    ISC_STATUS_ARRAY status{};
    isc_dsql_prepare(status, transaction.Handle(), &handle_, static_cast<unsigned short>(text.size()), text.data(),
                     SQL_DIALECT_V6, nullptr);
    CheckStatus(status, "prepare " + text);
}

void Statement::PrepareDescribing(Transaction& transaction, const std::string& text)
{
    ISC_STATUS_ARRAY status{};
    // Room for 32 columns lets the prepare describe them in the same call; a wider result falls
    // back to DescribeOutput.
    output_.Enlarge(32);
    isc_dsql_prepare(status, transaction.Handle(), &handle_, static_cast<unsigned short>(text.size()), text.data(),
                     SQL_DIALECT_V6, output_.Raw());
    CheckStatus(status, "prepare " + text);
    if (output_.NeedsMoreRoom())
        DescribeOutput();
    output_.AllocateBuffers();
}

int Statement::AskType()
{
    ISC_STATUS_ARRAY status{};
    const char item = isc_info_sql_stmt_type;
    char reply[infoReplyLength] = {};
    isc_dsql_sql_info(status, &handle_, 1, &item, infoReplyLength, reply);
    CheckStatus(status, "statement type");
    const auto length = static_cast<short>(isc_vax_integer(reply + 1, 2));
    return static_cast<int>(isc_vax_integer(reply + 3, length));
}

void Statement::AskRowCounts()
{
    ISC_STATUS_ARRAY status{};
    const char item = isc_info_sql_records;
    char reply[infoReplyLength] = {};
    isc_dsql_sql_info(status, &handle_, 1, &item, infoReplyLength, reply);
    CheckStatus(status, "row counts");
}

void Statement::DescribeInto(Descriptor& descriptor, bool input)
{
    descriptor.Enlarge(1);
    // Two passes are enough because the first reports the full count: with 8 columns, the pass
    // with one slot learns of 8, and the second fills all 8. One column or none ends after the
    // first pass.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ISC_STATUS_ARRAY status{};
        if (input)
            isc_dsql_describe_bind(status, &handle_, SQLDA_VERSION1, descriptor.Raw());
        else
            isc_dsql_describe(status, &handle_, SQLDA_VERSION1, descriptor.Raw());
        CheckStatus(status, input ? "describe parameters" : "describe columns");
        if (!descriptor.NeedsMoreRoom())
            break;
        descriptor.Enlarge(descriptor.Count());
    }
    descriptor.AllocateBuffers();
}

void Statement::DescribeInput() { DescribeInto(input_, true); }

void Statement::DescribeOutput() { DescribeInto(output_, false); }

void Statement::Execute2(Transaction& transaction)
{
    ISC_STATUS_ARRAY status{};
    // A statement without described parameters gets a null descriptor.
    XSQLDA* input = input_.Count() > 0 ? input_.Raw() : nullptr;
    isc_dsql_execute2(status, transaction.Handle(), &handle_, SQLDA_VERSION1, input, nullptr);
    CheckStatus(status, "execute2");
}

void Statement::SetCursorName(const std::string& name)
{
    ISC_STATUS_ARRAY status{};
    isc_dsql_set_cursor_name(status, &handle_, name.c_str(), 0);
    CheckStatus(status, "set cursor name");
}

void Statement::Execute(Transaction& transaction)
{
    ISC_STATUS_ARRAY status{};
    XSQLDA* input = input_.Count() > 0 ? input_.Raw() : nullptr;
    isc_dsql_execute(status, transaction.Handle(), &handle_, SQLDA_VERSION1, input);
    CheckStatus(status, "execute");
}

bool Statement::Fetch()
{
    ISC_STATUS_ARRAY status{};
    const ISC_STATUS result = isc_dsql_fetch(status, &handle_, SQLDA_VERSION1, output_.Raw());
    // 100 is the client's end-of-rows code, not an error, so it is tested before the status is
    // checked.
    if (result == 100)
        return false;
    CheckStatus(status, "fetch");
    return true;
}

void Statement::CloseCursor()
{
    ISC_STATUS_ARRAY status{};
    isc_dsql_free_statement(status, &handle_, DSQL_close);
    CheckStatus(status, "close cursor");
}
