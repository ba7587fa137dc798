#pragma once
// One statement on the server, at the level of the client calls: prepare, run a selection
// and fetch its rows, run a statement without rows, close the cursor, release. It keeps
// the statement's input descriptor (the parameter slots, which the binding writes) and its
// output descriptor (the column slots, which every fetch fills and the fields read).
// A query owns one; the query decides when each step happens.

#include "IBSqlDescriptor.h"
#include "IBStatementHandle.h"

#include <ibase.h>

#include <string>

class TIBDatabase;
class TIBTransaction;

enum class IBStatementType : int {
    Unknown = 0,
    Select = isc_info_sql_stmt_select,
    Insert = isc_info_sql_stmt_insert,
    Update = isc_info_sql_stmt_update,
    Delete = isc_info_sql_stmt_delete,
    DDL = isc_info_sql_stmt_ddl,
    GetSegment = isc_info_sql_stmt_get_segment,
    PutSegment = isc_info_sql_stmt_put_segment,
    ExecProcedure = isc_info_sql_stmt_exec_procedure,
    StartTransaction = isc_info_sql_stmt_start_trans,
    Commit = isc_info_sql_stmt_commit,
    Rollback = isc_info_sql_stmt_rollback,
    SelectForUpdate = isc_info_sql_stmt_select_for_upd,
    SetGenerator = isc_info_sql_stmt_set_generator,
    Savepoint = isc_info_sql_stmt_savepoint,
};

class IBStatement {
public:
    // Takes a cursor name that no other statement of the process has.
    IBStatement();
    // Drops the server statement quietly.
    ~IBStatement();
    IBStatement(const IBStatement&) = delete;
    IBStatement& operator=(const IBStatement&) = delete;

    // Prepares the text (markers already written as "?") on the connection, in its SQL
    // dialect, within the running transaction: allocate, prepare, ask the statement type,
    // describe the parameter slots when the text has markers, and for a selection describe
    // the columns with room for one, then with room for all when there are more. Every
    // slot gets its buffers. A statement prepared before is released first.
    void Prepare(TIBDatabase& database, TIBTransaction& transaction, const std::string& serverText,
                 bool hasMarkers);
    bool Prepared() const noexcept { return prepared_; }
    IBStatementType Type() const noexcept { return type_; }
    bool IsSelection() const noexcept;

    IBSqlDescriptor& Parameters() noexcept { return parameters_; }
    IBSqlDescriptor& Columns() noexcept { return columns_; }

    // Runs the prepared selection with the parameter slots as they are, fetching nothing:
    // the server cursor opens and takes this statement's cursor name.
    void OpenCursor(TIBTransaction& transaction);
    bool CursorOpen() const noexcept { return cursorOpen_; }
    // Fetches the next row into the column slots; false once the server says that no row
    // is left (and at every later call). Any other failure closes the cursor and raises.
    // On a cursor that is not open: EIBClientError "IBSQL Closed".
    bool Fetch();
    // Closes the server cursor if it is open. The statement stays prepared.
    void CloseCursor();

    // Runs the prepared statement once with the parameter slots as they are; no row.
    void Execute(TIBTransaction& transaction);

    // Drops the server statement: afterwards not prepared.
    void Release();
    // The release when the query's text changes: a prepared statement is first asked for
    // its row counts.
    void ReleaseForTextChange();

    const std::string& CursorName() const noexcept { return cursorName_; }

private:
    std::string Info(char item);
    IBStatementType AskType();
    void AskRowCounts();
    using DescribeCall = ISC_STATUS (*)(ISC_STATUS*, isc_stmt_handle*, unsigned short, XSQLDA*);
    void Describe(DescribeCall describe, IBSqlDescriptor& descriptor);

    IBStatementHandle handle_;
    IBSqlDescriptor parameters_;
    IBSqlDescriptor columns_;
    std::string cursorName_;
    IBStatementType type_ = IBStatementType::Unknown;
    bool prepared_ = false;
    bool cursorOpen_ = false;
    bool exhausted_ = false;
};
