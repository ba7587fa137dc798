#pragma once
// The test side's own owners of the client library's handles, written on the client API
// alone (nothing of the tool's database layer), for the fixtures and the benchmark's
// reference loops. Each handle has one owner whose destructor releases it quietly and
// never throws; a failed call throws std::runtime_error naming the call and carrying the
// library's message lines (ClientStatus.h).

#include "ClientDescriptor.h"

#include <ibase.h>

#include <string>

namespace client {

class Transaction;

class Attachment {
public:
    // Attaches with the parameter block: by default the test server's log-in.
    explicit Attachment(const std::string& address);
    Attachment(const std::string& address, const std::string& parameterBlock, const std::string& what);
    // Runs a CREATE DATABASE statement in that dialect and stays attached to the new database.
    static Attachment Create(const std::string& statement, int dialect, const std::string& what);
    // Detaches quietly.
    ~Attachment();
    Attachment(Attachment&& other) noexcept;
    Attachment& operator=(Attachment&&) = delete;

    isc_db_handle* Handle() noexcept { return &handle_; }
    // The dialect the database reports, as a connect asks for it.
    int AskDialect();
    // Runs one statement in the transaction; `what` names it in a failure.
    void ExecuteImmediate(Transaction& transaction, const std::string& sql, int dialect, const std::string& what);
    // Drops the database; false, still attached, when the server refuses (another
    // attachment holds it).
    bool Drop() noexcept;

private:
    Attachment() = default;

    isc_db_handle handle_ = 0;
};

class Transaction {
public:
    // Starts with the server's default parameters.
    explicit Transaction(Attachment& attachment);
    // Rolls back what was not committed.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    isc_tr_handle* Handle() noexcept { return &handle_; }
    // Commits; a refused commit leaves it running, for the destructor to roll back.
    void Commit(const std::string& what = "commit");

private:
    isc_tr_handle handle_ = 0;
};

class Statement {
public:
    explicit Statement(Attachment& attachment);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    isc_stmt_handle* Handle() noexcept { return &handle_; }
    Descriptor& Input() noexcept { return input_; }
    Descriptor& Output() noexcept { return output_; }

    // Prepares with no output descriptor, then describes as a step of its own.
    void Prepare(Transaction& transaction, const std::string& text, int dialect = SQL_DIALECT_V6);
    // Prepares with the output descriptor given to the prepare, which describes in the
    // same call; the columns get their buffers.
    void PrepareDescribing(Transaction& transaction, const std::string& text, int dialect = SQL_DIALECT_V6);
    // The statement type, asked for with isc_dsql_sql_info.
    int AskType();
    // Asks for the row counts, which nobody reads.
    void AskRowCounts();
    // Describes the parameters, first into room for one, then for all when there are more.
    void DescribeInput();
    // Describes the result columns the same way.
    void DescribeOutput();

    // Runs a selection without an output row: the cursor opens.
    void Execute2(Transaction& transaction);
    void SetCursorName(const std::string& name);
    // Runs a selection (the cursor opens) or a statement without rows.
    void Execute(Transaction& transaction);
    // One row into the output descriptor; false at the end of the rows.
    bool Fetch();
    void CloseCursor();

private:
    static constexpr short kInfoReplyLength = 128;
    // One item's reply, into room for kInfoReplyLength bytes.
    void AskInfo(char item, char* reply, const char* what);
    void DescribeInto(Descriptor& descriptor, bool input);
    // Throws when the call failed, naming what failed and the prepared text.
    void Check(const ISC_STATUS* status, const char* what) const;

    isc_stmt_handle handle_ = 0;
    Descriptor input_;
    Descriptor output_;
    std::string text_;
};

// A BLOB opened for reading.
class Blob {
public:
    Blob(Attachment& attachment, Transaction& transaction, const ISC_QUAD& id);
    // Closes it quietly if Close() did not.
    ~Blob();
    Blob(const Blob&) = delete;
    Blob& operator=(const Blob&) = delete;

    // The whole content, segment by segment.
    std::string ReadAll();
    void Close();

private:
    isc_blob_handle handle_ = 0;
};

}  // namespace client
