/*
 * Wraps attachments, transactions, statements and blobs of the client library in owners that
 * release their handles on destruction. A statement is allocated on an attachment, prepared in a
 * transaction, described, and executed; its rows then arrive one at a time in its output
 * descriptor, each replacing the last. Calls write to a local status array, which becomes an
 * exception on failure, except in the destructors and in Drop(). The owners keep no link to each
 * other, so callers must keep an attachment and transaction alive while they are used.
 */
#include "ClientHandles.h"

#include "ClientStatus.h"

#include <utility>

namespace client {

namespace {

// The integer that an information reply holds after its item byte.
int ReplyValue(const char* reply)
{
    // The reply is the item byte, a two-byte length and then the value, low byte first: after the
    // item, the bytes 4 0 3 0 0 0 mean length 4 and value 3.
    const auto length = static_cast<short>(isc_vax_integer(reply + 1, 2));
    return static_cast<int>(isc_vax_integer(reply + 3, length));
}
}  // namespace

Attachment::Attachment(const std::string& address) : Attachment(address, LoginParameterBlock(), "attach " + address)
{
}

Attachment::Attachment(const std::string& address, const std::string& parameterBlock, const std::string& what)
{
    ISC_STATUS_ARRAY status{};
    isc_attach_database(status, static_cast<short>(address.size()), address.data(), &handle_,
                        static_cast<short>(parameterBlock.size()), parameterBlock.data());
    CheckStatus(status, what);
}

Attachment Attachment::Create(const std::string& statement, int dialect, const std::string& what)
{
    Attachment created;
    ISC_STATUS_ARRAY status{};
    isc_tr_handle none = 0;
    // Creating a database needs no attachment or transaction, so both handles go in as zero and
    // the library stores the new attachment's handle in the result. The length 0 makes it read the
    // text up to its terminating zero.
    isc_dsql_execute_immediate(status, &created.handle_, &none, 0, statement.c_str(),
                               static_cast<unsigned short>(dialect), nullptr);
    CheckStatus(status, what);
    return created;
}

Attachment::~Attachment()
{
    ISC_STATUS_ARRAY ignored{};
    // The handle is zero when nothing was attached, when it was moved away, or after a successful
    // drop.
    if (handle_)
        isc_detach_database(ignored, &handle_);
}

// Zeroing the source leaves one owner, so the database is detached once.
Attachment::Attachment(Attachment&& other) noexcept : handle_(std::exchange(other.handle_, 0)) {}

int Attachment::AskDialect()
{
    ISC_STATUS_ARRAY status{};
    const char item = isc_info_db_sql_dialect;
    char reply[32] = {};
    isc_database_info(status, &handle_, 1, &item, sizeof reply, reply);
    CheckStatus(status, "database info");
    // When the reply does not begin with the item asked for, the database did not report a dialect
    // and counts as dialect 1.
    if (reply[0] != isc_info_db_sql_dialect)
        return 1;
    return ReplyValue(reply);
}

void Attachment::ExecuteImmediate(Transaction& transaction, const std::string& sql, int dialect,
                                  const std::string& what)
{
    ISC_STATUS_ARRAY status{};
    isc_dsql_execute_immediate(status, &handle_, transaction.Handle(), 0, sql.c_str(),
                               static_cast<unsigned short>(dialect), nullptr);
    CheckStatus(status, what);
}

bool Attachment::Drop() noexcept
{
    ISC_STATUS_ARRAY status{};
    // Success zeroes the handle, so the destructor has nothing left to detach. After a refusal the
    // handle stays valid.
    return isc_drop_database(status, &handle_) == 0;
}

Transaction::Transaction(Attachment& attachment)
{
    ISC_STATUS_ARRAY status{};
    // The 1 is the number of attachments taking part; the handle, block length and block that
    // follow belong to that one. An empty block asks for the defaults.
    isc_start_transaction(status, &handle_, 1, attachment.Handle(), 0, nullptr);
    CheckStatus(status, "start transaction");
}

Transaction::~Transaction()
{
    ISC_STATUS_ARRAY ignored{};
    // A successful commit has zeroed the handle, so only an uncommitted transaction gets here.
    if (handle_)
        isc_rollback_transaction(ignored, &handle_);
}

void Transaction::Commit(const std::string& what)
{
    ISC_STATUS_ARRAY status{};
    isc_commit_transaction(status, &handle_);
    CheckStatus(status, what);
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
    if (handle_)
        isc_dsql_free_statement(ignored, &handle_, DSQL_drop);
}

void Statement::Check(const ISC_STATUS* status, const char* what) const
{
    // Repeats the test made by CheckStatus() so that the message is put together only after a
    // failure. Fetch() comes through here for each row, and the prepared text may be long.
    if (status[0] == 1 && status[1] != 0)
        CheckStatus(status, what + (" " + text_));
}

void Statement::Prepare(Transaction& transaction, const std::string& text, int dialect)
{
    // Stored before the call, so that a failing prepare can already quote the text.
    text_ = text;
    ISC_STATUS_ARRAY status{};
    isc_dsql_prepare(status, transaction.Handle(), &handle_, static_cast<unsigned short>(text.size()), text.data(),
                     static_cast<unsigned short>(dialect), nullptr);
    Check(status, "prepare");
}

void Statement::PrepareDescribing(Transaction& transaction, const std::string& text, int dialect)
{
    text_ = text;
    ISC_STATUS_ARRAY status{};
    // Also drops the columns of an earlier statement. Up to 32 columns are described by the
    // prepare itself; with 40, Count() is 40 afterwards and DescribeOutput() asks again with
    // enough room.
    output_.Enlarge(32);
    isc_dsql_prepare(status, transaction.Handle(), &handle_, static_cast<unsigned short>(text.size()), text.data(),
                     static_cast<unsigned short>(dialect), output_.Raw());
    Check(status, "prepare");
    if (output_.NeedsMoreRoom())
        DescribeOutput();
    output_.AllocateBuffers();
}

void Statement::AskInfo(char item, char* reply, const char* what)
{
    ISC_STATUS_ARRAY status{};
    isc_dsql_sql_info(status, &handle_, 1, &item, kInfoReplyLength, reply);
    Check(status, what);
}

int Statement::AskType()
{
    char reply[kInfoReplyLength] = {};
    AskInfo(isc_info_sql_stmt_type, reply, "statement type of");
    return ReplyValue(reply);
}

void Statement::AskRowCounts()
{
    char reply[kInfoReplyLength] = {};
    AskInfo(isc_info_sql_records, reply, "row counts of");
}

void Statement::DescribeInto(Descriptor& descriptor, bool input)
{
    descriptor.Enlarge(1);
    // Two attempts are enough. With five columns the first, into room for one, only learns the
    // number; the room grows to five and the second fills every slot. With none or one, the first
    // already suffices.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ISC_STATUS_ARRAY status{};
        if (input)
            isc_dsql_describe_bind(status, &handle_, SQLDA_VERSION1, descriptor.Raw());
        else
            isc_dsql_describe(status, &handle_, SQLDA_VERSION1, descriptor.Raw());
        Check(status, input ? "describe the parameters of" : "describe the columns of");
        if (!descriptor.NeedsMoreRoom())
            break;
        descriptor.Enlarge(descriptor.Count());
    }
    // Comes after the last describe, which sets the types and lengths that the buffer sizes depend
    // on.
    descriptor.AllocateBuffers();
}

void Statement::DescribeInput() { DescribeInto(input_, true); }

void Statement::DescribeOutput() { DescribeInto(output_, false); }

void Statement::Execute2(Transaction& transaction)
{
    ISC_STATUS_ARRAY status{};
    // A statement without parameters gets a null pointer instead of an empty descriptor. The count
    // is known only after DescribeInput(), so a statement with parameters must be described, and
    // its values set, before it runs.
    XSQLDA* input = input_.Count() > 0 ? input_.Raw() : nullptr;
    isc_dsql_execute2(status, transaction.Handle(), &handle_, SQLDA_VERSION1, input, nullptr);
    Check(status, "execute2");
}

void Statement::SetCursorName(const std::string& name)
{
    ISC_STATUS_ARRAY status{};
    isc_dsql_set_cursor_name(status, &handle_, name.c_str(), 0);
    Check(status, "set cursor name of");
}

void Statement::Execute(Transaction& transaction)
{
    ISC_STATUS_ARRAY status{};
    // As in Execute2(), the parameters must have been described by now.
    XSQLDA* input = input_.Count() > 0 ? input_.Raw() : nullptr;
    isc_dsql_execute(status, transaction.Handle(), &handle_, SQLDA_VERSION1, input);
    Check(status, "execute");
}

bool Statement::Fetch()
{
    ISC_STATUS_ARRAY status{};
    const ISC_STATUS result = isc_dsql_fetch(status, &handle_, SQLDA_VERSION1, output_.Raw());
    // 100 is the library's code for the end of the rows, not an error, so it is handled before the
    // check.
    if (result == 100)
        return false;
    Check(status, "fetch");
    return true;
}

void Statement::CloseCursor()
{
    ISC_STATUS_ARRAY status{};
    // Closing ends the cursor but keeps the statement prepared, ready to execute again; the
    // destructor's DSQL_drop gives up the statement itself.
    isc_dsql_free_statement(status, &handle_, DSQL_close);
    Check(status, "close the cursor of");
}

Blob::Blob(Attachment& attachment, Transaction& transaction, const ISC_QUAD& id)
{
    ISC_STATUS_ARRAY status{};
    // The call takes a pointer to a non-const id, so it gets a copy.
    ISC_QUAD blobId = id;
    isc_open_blob2(status, attachment.Handle(), transaction.Handle(), &handle_, &blobId, 0, nullptr);
    CheckStatus(status, "open blob");
}

Blob::~Blob()
{
    ISC_STATUS_ARRAY ignored{};
    if (handle_)
        isc_close_blob(ignored, &handle_);
}

std::string Blob::ReadAll()
{
    std::string content;
    char segment[4096];
    while (true) {
        ISC_STATUS_ARRAY status{};
        unsigned short got = 0;
        const ISC_STATUS result = isc_get_segment(status, &handle_, &got, sizeof segment, segment);
        // isc_segment is no failure: the segment was longer than the buffer and its rest comes
        // with the next calls, so 10000 bytes arrive as 4096, 4096 and 1808. isc_segstr_eof is the
        // normal end, reached at once by an empty blob.
        if (result != 0 && result != isc_segment) {
            if (result != isc_segstr_eof)
                CheckStatus(status, "read blob");
            return content;
        }
        content.append(segment, got);
    }
}

void Blob::Close()
{
    ISC_STATUS_ARRAY status{};
    // Success zeroes the handle, which keeps the destructor from closing it a second time.
    isc_close_blob(status, &handle_);
    CheckStatus(status, "close blob");
}

}  // namespace client
