#include "TempDatabase.h"

#include "ClientStatus.h"
#include "TestServer.h"

#include <ibase.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

struct Sqlda {
    explicit Sqlda(int columns)
        : raw(static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(columns))))
    {
        raw->version = SQLDA_VERSION1;
        raw->sqln = static_cast<short>(columns);
    }
    ~Sqlda()
    {
        for (int i = 0; i < raw->sqld && i < raw->sqln; ++i) {
            std::free(raw->sqlvar[i].sqldata);
            std::free(raw->sqlvar[i].sqlind);
        }
        std::free(raw);
    }
    XSQLDA* raw;
};

std::string Decimal(long long value, int scale)
{
    if (scale >= 0) {
        for (int i = 0; i < scale; ++i)
            value *= 10;
        return std::to_string(value);
    }
    bool negative = value < 0;
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value) : value;
    std::string digits = std::to_string(magnitude);
    size_t decimals = static_cast<size_t>(-scale);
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
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%04u", parts.tm_hour, parts.tm_min, parts.tm_sec,
                  static_cast<unsigned>(time % 10000));
    return text;
}

std::string DateText(const ISC_DATE& date)
{
    tm parts{};
    isc_decode_sql_date(&date, &parts);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    return text;
}

}  // namespace

TempDatabase::TempDatabase(const std::string& prefix, int dialect) : dialect_(dialect)
{
    const TestServer& server = TestServer::Get();
    path_ = server.Path(UniqueName(prefix) + ".fdb");
    address_ = server.host + ":" + path_;
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    std::string sql = "CREATE DATABASE '" + address_ + "' USER '" + server.user + "' PASSWORD '" +
                      server.password + "' DEFAULT CHARACTER SET NONE";
    isc_dsql_execute_immediate(status, &db, &tr, 0, sql.c_str(), static_cast<unsigned short>(dialect), nullptr);
    CheckStatus(status, "create database " + path_);
    attachment_ = db;
}

TempDatabase::~TempDatabase()
{
    ISC_STATUS_ARRAY status{};
    if (!attachment_) {
        try {
            Attach();
        } catch (...) {
            return;
        }
    }
    isc_db_handle db = attachment_;
    if (isc_drop_database(status, &db) != 0) {
        // Another attachment still holds it: leave the file to the next clean-up of the folder.
        isc_detach_database(status, &db);
    }
    attachment_ = 0;
}

void TempDatabase::Attach()
{
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    const std::string dpb = LoginParameterBlock();
    isc_attach_database(status, 0, address_.c_str(), &db, static_cast<short>(dpb.size()), dpb.data());
    CheckStatus(status, "attach " + address_);
    attachment_ = db;
}

void TempDatabase::Disconnect()
{
    if (!attachment_)
        return;
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = attachment_;
    isc_detach_database(status, &db);
    attachment_ = 0;
}

void TempDatabase::Exec(const std::string& sql)
{
    if (!attachment_)
        Attach();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = attachment_;
    isc_tr_handle tr = 0;
    isc_start_transaction(status, &tr, 1, &db, 0, nullptr);
    CheckStatus(status, "start transaction");
    isc_dsql_execute_immediate(status, &db, &tr, 0, sql.c_str(), static_cast<unsigned short>(dialect_), nullptr);
    if (status[0] == 1 && status[1] != 0) {
        ISC_STATUS_ARRAY ignored{};
        isc_rollback_transaction(ignored, &tr);
        CheckStatus(status, sql);
    }
    if (isc_commit_transaction(status, &tr) != 0) {
        ISC_STATUS_ARRAY ignored{};
        isc_rollback_transaction(ignored, &tr);
        CheckStatus(status, "commit after " + sql);
    }
}

void TempDatabase::ExecAll(const std::vector<std::string>& statements)
{
    for (const std::string& sql : statements)
        Exec(sql);
}

std::vector<Row> TempDatabase::Query(const std::string& sql)
{
    if (!attachment_)
        Attach();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = attachment_;
    isc_tr_handle tr = 0;
    isc_stmt_handle stmt = 0;
    isc_start_transaction(status, &tr, 1, &db, 0, nullptr);
    CheckStatus(status, "start transaction");
    struct Cleanup {
        isc_tr_handle& tr;
        isc_stmt_handle& stmt;
        ~Cleanup()
        {
            ISC_STATUS_ARRAY s{};
            if (stmt)
                isc_dsql_free_statement(s, &stmt, DSQL_drop);
            if (tr)
                isc_commit_transaction(s, &tr);
        }
    } cleanup{tr, stmt};

    isc_dsql_allocate_statement(status, &db, &stmt);
    CheckStatus(status, "allocate statement");
    Sqlda out(1);
    isc_dsql_prepare(status, &tr, &stmt, 0, sql.c_str(), static_cast<unsigned short>(dialect_), out.raw);
    CheckStatus(status, "prepare " + sql);
    int columns = out.raw->sqld;
    Sqlda full(columns > 0 ? columns : 1);
    isc_dsql_describe(status, &stmt, SQLDA_VERSION1, full.raw);
    CheckStatus(status, "describe " + sql);
    for (int i = 0; i < columns; ++i) {
        XSQLVAR& var = full.raw->sqlvar[i];
        int type = var.sqltype & ~1;
        size_t size = var.sqllen + (type == SQL_VARYING ? sizeof(short) : 0) + 1;
        var.sqldata = static_cast<char*>(std::calloc(1, size));
        var.sqlind = static_cast<short*>(std::calloc(1, sizeof(short)));
        var.sqltype |= 1;
    }
    isc_dsql_execute(status, &tr, &stmt, SQLDA_VERSION1, nullptr);
    CheckStatus(status, "execute " + sql);

    std::vector<Row> rows;
    while (true) {
        ISC_STATUS fetch = isc_dsql_fetch(status, &stmt, SQLDA_VERSION1, full.raw);
        if (fetch == 100)
            break;
        CheckStatus(status, "fetch " + sql);
        Row row;
        for (int i = 0; i < columns; ++i) {
            const XSQLVAR& var = full.raw->sqlvar[i];
            if (*var.sqlind < 0) {
                row.push_back(std::nullopt);
                continue;
            }
            const char* data = var.sqldata;
            switch (var.sqltype & ~1) {
            case SQL_TEXT: row.emplace_back(std::string(data, var.sqllen)); break;
            case SQL_VARYING: {
                short length;
                std::memcpy(&length, data, sizeof length);
                row.emplace_back(std::string(data + sizeof(short), length));
                break;
            }
            case SQL_SHORT: { short v; std::memcpy(&v, data, sizeof v); row.emplace_back(Decimal(v, var.sqlscale)); break; }
            case SQL_LONG: { ISC_LONG v; std::memcpy(&v, data, sizeof v); row.emplace_back(Decimal(v, var.sqlscale)); break; }
            case SQL_INT64: { ISC_INT64 v; std::memcpy(&v, data, sizeof v); row.emplace_back(Decimal(v, var.sqlscale)); break; }
            case SQL_FLOAT: { float v; std::memcpy(&v, data, sizeof v); char t[64]; std::snprintf(t, sizeof t, "%.9g", v); row.emplace_back(t); break; }
            case SQL_DOUBLE: { double v; std::memcpy(&v, data, sizeof v); char t[64]; std::snprintf(t, sizeof t, "%.17g", v); row.emplace_back(t); break; }
            case SQL_TYPE_DATE: { ISC_DATE v; std::memcpy(&v, data, sizeof v); row.emplace_back(DateText(v)); break; }
            case SQL_TYPE_TIME: { ISC_TIME v; std::memcpy(&v, data, sizeof v); row.emplace_back(TimeText(v)); break; }
            case SQL_TIMESTAMP: {
                ISC_TIMESTAMP v;
                std::memcpy(&v, data, sizeof v);
                row.emplace_back(DateText(v.timestamp_date) + " " + TimeText(v.timestamp_time));
                break;
            }
            case SQL_BLOB: {
                ISC_QUAD id;
                std::memcpy(&id, data, sizeof id);
                isc_blob_handle blob = 0;
                isc_open_blob2(status, &db, &tr, &blob, &id, 0, nullptr);
                CheckStatus(status, "open blob");
                std::string content;
                char segment[4096];
                unsigned short got = 0;
                while (true) {
                    ISC_STATUS r = isc_get_segment(status, &blob, &got, sizeof segment, segment);
                    if (r == 0 || r == isc_segment) {
                        content.append(segment, got);
                        continue;
                    }
                    if (r != isc_segstr_eof) {
                        ISC_STATUS_ARRAY ignored{};
                        isc_close_blob(ignored, &blob);
                        CheckStatus(status, "read blob");
                    }
                    break;
                }
                isc_close_blob(status, &blob);
                CheckStatus(status, "close blob");
                row.emplace_back(content);
                break;
            }
            default: row.emplace_back("<unsupported type>"); break;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::string> TempDatabase::Scalar(const std::string& sql)
{
    std::vector<Row> rows = Query(sql);
    if (rows.size() != 1 || rows[0].size() != 1)
        throw std::runtime_error("expected one value from: " + sql);
    return rows[0][0];
}
