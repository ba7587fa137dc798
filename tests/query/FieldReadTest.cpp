// What fields of real result columns are, and how they read as integers and as text.

#include "ErrorMessage.h"
#include "DatabaseError.h"
#include "Field.h"
#include "QueryFixture.h"
#include "UseLocale.h"

namespace {

// A case carries no column name; its position in the list gives it, so the case at index 13 is
// read back as k13 and a message quotes it as K13.
struct ColumnRead {
    std::string expression;  // a column of one row
    std::string expected;    // the reading, or the failure's message
};

// One selection holding every case as the column k<n>.
std::vector<std::string> SelectionOf(const std::vector<ColumnRead>& cases)
{
    // Two cases A and B give "select A as k0, B as k1". The FROM line names rdb$database because
    // that table holds exactly one row, so each expression is evaluated once.
    std::string select = "select ";
    for (size_t i = 0; i < cases.size(); ++i)
        select += (i ? ", " : "") + cases[i].expression + " as k" + std::to_string(i);
    return {select, "from rdb$database"};
}

// A refusal is returned as its message, so one table can list numbers and failures side by side
// and compare both as text.
std::string IntegerReading(const TField& field)
{
    try {
        return std::to_string(field.AsInteger());
    } catch (const Exception& error) {
        return error.Message();
    }
}

}  // namespace

class FieldRead : public QueryTest {
protected:
    // All cases share one query and one row, so an expression that the server itself refuses would
    // fail the whole list at Open. The reader is a plain function pointer, which a lambda can
    // become only while it captures nothing.
    void ExpectReadings(const std::vector<ColumnRead>& cases, std::string (*read)(const TField&))
    {
        TIBQuery* query = NewQuery("o_movmes", SelectionOf(cases));
        query->Open();
        for (size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(read(*query->FieldByName("k" + std::to_string(i))), cases[i].expected) << cases[i].expression;
    }
};

// A NUMERIC of up to four decimals becomes a BCD field holding a Currency, which has room for
// four; with five decimals, as in N18_5, it becomes a floating-point field instead. Size is the
// number of decimals for BCD, the declared characters for CHAR and VARCHAR, and 0 for the other
// kinds here.
TEST_F(FieldRead, EachColumnTypeGetsItsFieldKindAndTypedValue)
{
    // The ARRAY column stands last on purpose of position: leaving it out of the fields does not
    // shift the others, so the index into kinds is also the field index.
    database.Exec("create table kinds (s smallint, i integer, b bigint, n4 numeric(4,2), n9 numeric(9,4), "
                  "n18 numeric(18,4), n18_5 numeric(18,5), f float, d double precision, dt date, tm time, "
                  "ts timestamp, c char(3), v varchar(7), memo blob sub_type 1, bin blob sub_type 0, "
                  "arr integer[3])");
    // The array column is not in the list and stays null; the other sixteen get a value because
    // the kind of a value is checked below, and a null would not show it.
    database.Exec("insert into kinds (s, i, b, n4, n9, n18, n18_5, f, d, dt, tm, ts, c, v, memo, bin) values (1, 1, "
                  "1, 1, 1, 1, 1, 1, 1, '2024-01-01', '01:00:00', '2024-01-01', 'a', 'a', 'a', 'a')");
    struct Kind {
        std::string column;
        TFieldType type;
        ValueKind value;
        int size = 0;
    };
    const std::vector<Kind> kinds = {
        {"S", TFieldType::ftSmallint, ValueKind::Integer},     {"I", TFieldType::ftInteger, ValueKind::Integer},
        {"B", TFieldType::ftLargeint, ValueKind::Largeint},    {"N4", TFieldType::ftBCD, ValueKind::Currency, 2},
        {"N9", TFieldType::ftBCD, ValueKind::Currency, 4},     {"N18", TFieldType::ftBCD, ValueKind::Currency, 4},
        {"N18_5", TFieldType::ftFloat, ValueKind::Double},     {"F", TFieldType::ftFloat, ValueKind::Double},
        {"D", TFieldType::ftFloat, ValueKind::Double},         {"DT", TFieldType::ftDate, ValueKind::DateTime},
        {"TM", TFieldType::ftTime, ValueKind::DateTime},       {"TS", TFieldType::ftDateTime, ValueKind::DateTime},
        {"C", TFieldType::ftString, ValueKind::Text, 3},       {"V", TFieldType::ftString, ValueKind::Text, 7},
        {"MEMO", TFieldType::ftMemo, ValueKind::Text},         {"BIN", TFieldType::ftBlob, ValueKind::Text},
    };
    TIBQuery* query = NewQuery("o_movmes", {"select * from kinds"});
    query->Open();
    ASSERT_EQ(query->FieldCount(), static_cast<int>(kinds.size()));  // the ARRAY column gets none
    for (size_t i = 0; i < kinds.size(); ++i) {
        const TField* field = query->Fields(static_cast<int>(i));
        EXPECT_EQ(field->FieldName(), kinds[i].column);
        EXPECT_EQ(field->DataType(), kinds[i].type) << kinds[i].column;
        EXPECT_EQ(field->AsValue().Kind(), kinds[i].value) << kinds[i].column;
        EXPECT_EQ(field->Size(), kinds[i].size) << kinds[i].column;
    }
    // The message quotes the name as the caller wrote it, in lower case, although the column is
    // ARR.
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { query->FieldByName("arr"); }), "o_movmes: Field 'arr' not found");
    // The layout still describes the array: sixteen columns with fields plus ARR make 17.
    EXPECT_EQ(query->RowLayout().ColumnCount(), 17);
}

// The padding has to be cut by characters, not bytes. In the first case the text has 7 characters
// in 8 bytes, so five blanks complete the 12 characters and the reading is 13 bytes long, though a
// CHAR(12) in UTF8 takes up 48 bytes. A VARCHAR gets no blanks. Size counts characters in every
// case.
TEST_F(FieldRead, ACharValueHoldsItsDeclaredCharactersPaddedWithBlanksInEveryCharacterSet)
{
    struct Case {
        std::string column;
        std::string value;     // an SQL literal, bytes as the connection (character set NONE) sends them
        std::string expected;  // as read, byte for byte
        int size;
    };
    // The client fills a CHAR of a multi-byte set with blanks up to its length in bytes.
    const std::vector<Case> cases = {
        {"char(12) character set utf8", "'Juros \xc3\xa7'", "Juros \xc3\xa7     ", 12},
        {"char(12) character set utf8 collate unicode_ci_ai", "'Juros \xc3\xa7'", "Juros \xc3\xa7     ", 12},
        {"char(3) character set utf8", "'\xc3\xa7\xe2\x82\xac\xf0\x9f\x98\x80'", "\xc3\xa7\xe2\x82\xac\xf0\x9f\x98\x80", 3},
        {"char(5) character set utf8", "'\xc3\xa7  '", "\xc3\xa7    ", 5},
        {"char(5) character set unicode_fss", "'a\xc3\xa7'", "a\xc3\xa7   ", 5},
        {"char(4) character set sjis_0208", "x'61889f'", "a\x88\x9f  ", 4},
        {"char(3) character set gb18030", "x'8130813062'", "\x81\x30\x81\x30" "b ", 3},
        {"char(3) character set ksc_5601", "x'b0a1'", "\xb0\xa1  ", 3},
        {"char(4) character set win1252", "'x\xe7'", "x\xe7  ", 4},
        {"char(4)", "'ab'", "ab  ", 4},
        {"varchar(12) character set utf8", "'Juros \xc3\xa7'", "Juros \xc3\xa7", 12},
    };
    std::string columns;
    std::string values;
    // Both lists grow in one loop so that column c<n> and the literal at position n belong to the
    // same case; the INSERT names no columns and relies on that order.
    for (size_t i = 0; i < cases.size(); ++i) {
        columns += (i ? ", c" : "c") + std::to_string(i) + " " + cases[i].column;
        values += (i ? ", " : "") + cases[i].value;
    }
    database.ExecAll({"create table texts (" + columns + ")", "insert into texts values (" + values + ")",
                      "create table copies (v varchar(20) character set utf8)"});
    TIBQuery* query = NewQuery("o_movmes", {"select * from texts"});
    query->Open();
    for (size_t i = 0; i < cases.size(); ++i) {
        const TField* field = query->FieldByName("c" + std::to_string(i));
        EXPECT_EQ(field->AsString(), cases[i].expected) << cases[i].column;
        // The typed value keeps the padding too, so what is passed on to a parameter is the same
        // text as AsString shows.
        EXPECT_EQ(field->AsValue(), TypedValue(cases[i].expected)) << cases[i].column;
        EXPECT_EQ(field->Size(), cases[i].size) << cases[i].column;
    }
    // A copy into a VARCHAR keeps the twelve characters.
    TIBQuery* insert = NewQuery("d_apoio", {"insert into copies values (:v)"});
    // The value is taken while the query is still open, since closing it frees the row and its
    // fields.
    insert->ParamByName("v").SetValue(query->FieldByName("c0")->AsValue());
    insert->ExecSQL();
    // The insert leaves no open query behind, so closing this one is what commits the copy and
    // makes it visible to the look from outside.
    query->Close();
    // Twelve characters in thirteen bytes: the c with cedilla takes two, the other eleven one
    // each. Blanks left over from the byte length would not fit this count.
    EXPECT_EQ(database.Scalar("select char_length(v) || ' ' || octet_length(v) from copies"), "12 13");
}

TEST_F(FieldRead, AsIntegerRoundsHalvesToEvenReadsWholeTextsAndRefusesTheRest)
{
    UseLocale locale("en_US");  // the refusals quote fixed-point texts
    ExpectReadings(
        {
            {"cast(2.5 as numeric(9,1))", "2"},
            {"cast(3.5 as numeric(9,1))", "4"},
            {"cast(-2.5 as numeric(9,1))", "-2"},
            {"cast(2.5 as double precision)", "2"},
            {"cast(null as numeric(9,2))", "0"},
            {"cast(null as integer)", "0"},
            {"cast(' 42' as varchar(10))", "42"},
            {"cast('$1F' as varchar(10))", "31"},
            {"cast('42' as char(5))", "'42   ' is not a valid integer value"},
            {"cast('' as varchar(5))", "'' is not a valid integer value"},
            {"cast(null as varchar(5))", "'' is not a valid integer value"},
            {"cast(5000000000 as bigint)", "'5000000000' is not a valid integer value"},
            {"cast(2147483647.5 as numeric(18,1))", "'2147483647.5' is not a valid integer value"},
            {"cast('2024-01-01' as date)", "Cannot access field 'K13' as type Integer"},
            {"cast('a' as blob sub_type 1)", "Cannot access field 'K14' as type Integer"},
        },
        IntegerReading);
}

// Fixed-point values lose their trailing zeros, so 12.50 shows as 12.5. A time stamp at midnight
// shows its date alone, and a fraction of a second is dropped rather than rounded: 30.75 seconds
// show as 30. Nulls read as an empty text, and a CHAR keeps its blanks.
TEST_F(FieldRead, AsTextShowsNumbersPlainlyAndDatesInTheUsersFormats)
{
    UseLocale locale("en_US");
    ExpectReadings(
        {
            {"cast(-123 as smallint)", "-123"},
            {"cast(12.50 as numeric(9,2))", "12.5"},
            {"cast(2.00 as numeric(18,2))", "2"},
            {"cast(3.25 as double precision)", "3.25"},
            {"cast('2024-02-29' as date)", "2/29/24"},
            {"cast('08:05:09' as time)", "8:05:09 AM"},
            {"cast('2024-02-29 22:15:30.7500' as timestamp)", "2/29/24 10:15:30 PM"},
            {"cast('2024-02-29 00:00:00' as timestamp)", "2/29/24"},
            {"cast('ab' as char(4))", "ab  "},
            {"cast(null as integer)", ""},
            {"cast(null as timestamp)", ""},
            {"cast(null as blob sub_type 1)", ""},
        },
        [](const TField& field) { return field.AsString(); });
}

// The decimal comma and the day-first date with a four-digit year come from the locale; the SQL
// literals keep their point and ISO order, since the server reads those.
TEST_F(FieldRead, AsTextUsesTheRegionalSeparatorAndFormatsOfABrazilianLocale)
{
    UseLocale locale("pt_BR");
    ExpectReadings(
        {
            {"cast(12.50 as numeric(9,2))", "12,5"},
            {"cast(-0.25 as double precision)", "-0,25"},
            {"cast('2024-02-29 08:05:09' as timestamp)", "29/02/2024 08:05:09"},
        },
        [](const TField& field) { return field.AsString(); });
}
