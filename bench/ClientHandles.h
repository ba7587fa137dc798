#pragma once
// Owners of the client library's handles for the reference loops: each handle has one
// move-less owner whose destructor releases it quietly and never throws.

#include "Descriptor.h"

#include <ibase.h>

#include <string>

class Attachment {
public:
    // Attaches with the log-in of the test server.
    explicit Attachment(const std::string& address);
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    isc_db_handle* Handle() noexcept { return &handle_; }
    // The dialect the database reports, as a connect asks for it.
    int AskDialect();

private:
    isc_db_handle handle_ = 0;
};

class Transaction {
public:
    explicit Transaction(Attachment& attachment);
    // Rolls back what was not committed.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    isc_tr_handle* Handle() noexcept { return &handle_; }
    void Commit();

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
    void Prepare(Transaction& transaction, const std::string& text);
    // Prepares with the output descriptor given to the prepare, which describes in the same call.
    void PrepareDescribing(Transaction& transaction, const std::string& text);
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
    void DescribeInto(Descriptor& descriptor, bool input);

    isc_stmt_handle handle_ = 0;
    Descriptor input_;
    Descriptor output_;
};
