/*
 * Creates a database under a unique name on the test server, runs statements against it and drops
 * it in the destructor. All of them reach it through Attached(), which connects again by address
 * when the attachment has been closed. Exec() and Query() each open a transaction and commit it
 * before they return, so no transaction stays open between calls. Query() hands each non-null
 * column to ValueText(), which picks a conversion by the column's type code.
 */
#include "TempDatabase.h"

#include "ClientHandles.h"
#include "TestServer.h"

#include <ibase.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

// Copies the bytes instead of casting the pointer, so the data needs no particular alignment. T
// must have exactly the width the column's type has in the buffer.
template <class T> T Read(const char* data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

// The format has to suit T as a variadic argument; a float arrives as a double. The longest
// "%.17g" text, with sign and exponent, is far shorter than the 64 bytes.
template <class T> std::string Printed(const char* format, T value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The scale is a power of ten: 1250 with scale -2 gives "12.50", and 12 with scale 2 gives "1200".
std::string Decimal(long long value, int scale)
{
    if (scale >= 0) {
        for (int i = 0; i < scale; ++i)
            value *= 10;
        return std::to_string(value);
    }
    bool negative = value < 0;
    // Negated as unsigned, because the smallest long long has no positive counterpart and negating
    // it as signed would overflow.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value) : value;
    std::string digits = std::to_string(magnitude);
    size_t decimals = static_cast<size_t>(-scale);
    // Zeros in front keep a digit before the point: 5 with scale -2 becomes "005" and then "0.05".
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
    return (negative ? "-" : "") + digits;
}

std::string TimeText(const ISC_TIME& time)
{
    tm parts{};
    isc_decode_sql_time(&time, &parts);
    char text[32];
    // ISC_TIME counts ten-thousandths of a second and tm has no field for them, so the remainder
    // gives the four decimals.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%04u", parts.tm_hour, parts.tm_min, parts.tm_sec,
                  static_cast<unsigned>(time % 10000));
    return text;
}

std::string DateText(const ISC_DATE& date)
{
    tm parts{};
    isc_decode_sql_date(&date, &parts);
    char text[32];
    // tm counts years from 1900 and months from 0.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    return text;
}

// The value of a fetched column as text, as Query() gives it.
std::string ValueText(client::Descriptor& columns, int index, client::Attachment& attachment,
                      client::Transaction& transaction)
{
    const XSQLVAR& var = columns.Var(index);
    const char* data = columns.Data(index);
    switch (columns.TypeCode(index)) {
    // A CHAR column keeps its padding: 'ab' in a char(4) comes back with two blanks.
    case SQL_TEXT: return std::string(data, static_cast<std::size_t>(var.sqllen));
    // The buffer starts with a two-byte length, and only that many bytes after it belong to the
    // value.
    case SQL_VARYING: {
        short length;
        std::memcpy(&length, data, sizeof length);
        return std::string(data + sizeof(short), static_cast<std::size_t>(length));
    }
    case SQL_SHORT: return Decimal(Read<short>(data), var.sqlscale);
    case SQL_LONG: return Decimal(Read<ISC_LONG>(data), var.sqlscale);
    case SQL_INT64: return Decimal(Read<ISC_INT64>(data), var.sqlscale);
    // Nine significant digits identify a float and seventeen a double, so the text reads back as
    // the same number.
    case SQL_FLOAT: return Printed("%.9g", Read<float>(data));
    case SQL_DOUBLE: return Printed("%.17g", Read<double>(data));
    case SQL_TYPE_DATE: return DateText(Read<ISC_DATE>(data));
    case SQL_TYPE_TIME: return TimeText(Read<ISC_TIME>(data));
    case SQL_TIMESTAMP: {
        const auto stamp = Read<ISC_TIMESTAMP>(data);
        return DateText(stamp.timestamp_date) + " " + TimeText(stamp.timestamp_time);
    }
    // The column holds only the BLOB's id. Its content is read in the transaction that fetched the
    // row, so this has to run before Query() commits.
    case SQL_BLOB: {
        client::Blob blob(attachment, transaction, Read<ISC_QUAD>(data));
        std::string content = blob.ReadAll();
        blob.Close();
        return content;
    }
    default: return "<unsupported type>";
    }
}

}  // namespace

TempDatabase::TempDatabase(const std::string& prefix, int dialect) : dialect_(dialect)
{
    const TestServer& server = TestServer::Get();
    path_ = server.Path(UniqueName(prefix) + ".fdb");
    address_ = server.host + ":" + path_;
    const std::string sql = "CREATE DATABASE '" + address_ + "' USER '" + server.user + "' PASSWORD '" +
                            server.password + "' DEFAULT CHARACTER SET NONE";
    // The label carries the path, not the statement, whose text contains the password.
    attachment_ = std::make_unique<client::Attachment>(
        client::Attachment::Create(sql, dialect, "create database " + path_));
}

TempDatabase::~TempDatabase()
{
    // A destructor must not throw, so a failed drop or reconnection is swallowed. After
    // Disconnect() this connects once more, since dropping needs an attachment.
    try {
        // Another attachment may still hold it: the file then stays for the next clean-up
        // of the folder.
        Attached().Drop();
    } catch (...) {
    }
}

client::Attachment& TempDatabase::Attached()
{
    if (!attachment_)
        attachment_ = std::make_unique<client::Attachment>(address_);
    return *attachment_;
}

void TempDatabase::Disconnect() { attachment_.reset(); }

void TempDatabase::Exec(const std::string& sql)
{
    client::Attachment& attachment = Attached();
    client::Transaction transaction(attachment);
    attachment.ExecuteImmediate(transaction, sql, dialect_, sql);
    transaction.Commit("commit after " + sql);
}

void TempDatabase::ExecAll(const std::vector<std::string>& statements)
{
    for (const std::string& sql : statements)
        Exec(sql);
}

std::vector<Row> TempDatabase::Query(const std::string& sql)
{
    client::Attachment& attachment = Attached();
    client::Transaction transaction(attachment);
    // The inner block ends the statement before the commit; the rows live outside it because they
    // are returned.
    std::vector<Row> rows;
    {
        client::Statement statement(attachment);
        statement.PrepareDescribing(transaction, sql, dialect_);
        client::Descriptor& columns = statement.Output();
        columns.AskNullFlags();
        statement.Execute(transaction);
        while (statement.Fetch()) {
            Row row;
            for (int i = 0; i < columns.Count(); ++i) {
                if (columns.IsNull(i))
                    row.push_back(std::nullopt);
                else
                    row.emplace_back(ValueText(columns, i, attachment, transaction));
            }
            rows.push_back(std::move(row));
        }
    }
    transaction.Commit();
    return rows;
}

std::optional<std::string> TempDatabase::Scalar(const std::string& sql)
{
    std::vector<Row> rows = Query(sql);
    // No row at all is an error too, so a nullopt from here always means a null value.
    if (rows.size() != 1 || rows[0].size() != 1)
        throw std::runtime_error("expected one value from: " + sql);
    return rows[0][0];
}
