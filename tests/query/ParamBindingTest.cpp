// What binding sends for each parameter type, slot by slot, and what the server stores.

#include "ErrorMessage.h"
#include "IBErrors.h"
#include "IBSqlDescriptor.h"
#include "QueryFixture.h"
#include "UseLocale.h"

#include <QDate>
#include <QTime>

#include <cstring>

namespace {

// With the time left out, the result is midnight of that day.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return EncodeDateTime(CalendarFields{year, month, day, hour, minute, second});
}

// One row of the binding table: a value given under a parameter type, what the slot must say after
// it was sent, and what the column must then hold. An absent stored text means that a null is
// sent.
struct BindCase {
    std::string column;  // the type of the column the marker stands for
    TFieldType type;
    TypedValue value;
    short sentType;  // nullable bit cleared; 0 for a null
    short sentLength;
    std::optional<std::string> stored;  // as read back; the failure's message when failing
    bool fails = false;
};

}  // namespace

class ParamBinding : public QueryTest {};

// The work is done in two passes. The first executes an insert per case and looks at its slot
// while the transaction runs; the second reads the tables after the commit, when the rows can be
// seen from outside.
TEST_F(ParamBinding, EachTypeGoesWithItsOwnTypeCodeAndATextByTheSlotItMeets)
{
    UseLocale locale("en_US");  // a text for a time stamp slot is read in its formats
    // A Currency is a count of ten-thousandths: 25000 is 2.5, which an integer parameter rounds to
    // the even 2, and 125000 is 12.5. A boolean sends 1 for the value 5. A date parameter drops
    // the hour, and 0.75 / 86400 adds three quarters of a second that the time stamp loses. An
    // empty text becomes a null for a date or integer slot but stays an empty text for a VARCHAR.
    // A null is accepted even under ftLargeint, a type that is refused with a value.
    const std::vector<BindCase> cases = {
        {"integer", TFieldType::ftInteger, std::int32_t{7}, SQL_LONG, 4, "7"},
        {"integer", TFieldType::ftInteger, Currency::FromCount(25000), SQL_LONG, 4, "2"},
        {"integer", TFieldType::ftSmallint, std::int32_t{7}, SQL_SHORT, 2, "7"},
        {"integer", TFieldType::ftBoolean, std::int32_t{5}, SQL_SHORT, 2, "1"},
        {"double precision", TFieldType::ftFloat, 2.5, SQL_DOUBLE, 8, "2.5"},
        {"double precision", TFieldType::ftFloat, "2,5x", 0, 0, "'2,5x' is not a valid floating point value", true},
        {"numeric(9,2)", TFieldType::ftCurrency, Currency::FromCount(125000), SQL_INT64, 8, "12.50"},
        {"numeric(9,2)", TFieldType::ftBCD, std::int32_t{3}, SQL_INT64, 8, "3.00"},
        {"date", TFieldType::ftDate, At(2024, 2, 29, 10), SQL_TYPE_DATE, 4, "2024-02-29"},
        {"time", TFieldType::ftTime, At(1899, 12, 30, 8, 30, 15), SQL_TYPE_TIME, 4, "08:30:15.0000"},
        {"timestamp", TFieldType::ftDateTime, DateTime{At(2024, 2, 29, 10, 15, 30).days + 0.75 / 86400},
         SQL_TIMESTAMP, 8, "2024-02-29 10:15:30.0000"},
        {"timestamp", TFieldType::ftString, "2/29/2024 10:15:30 AM", SQL_TIMESTAMP, 8, "2024-02-29 10:15:30.0000"},
        {"timestamp", TFieldType::ftString, "2/29/2024 10:15 AM", SQL_TIMESTAMP, 8, "2024-02-29 10:15:00.0000"},
        {"timestamp", TFieldType::ftString, "2/29/24", SQL_TIMESTAMP, 8, "2024-02-29 00:00:00.0000"},
        {"date", TFieldType::ftString, "", 0, 0, std::nullopt},
        {"timestamp", TFieldType::ftString, "soon", 0, 0, "'soon' is not a valid date and time", true},
        {"integer", TFieldType::ftString, "42", SQL_TEXT, 2, "42"},
        {"integer", TFieldType::ftString, "", 0, 0, std::nullopt},
        {"varchar(5)", TFieldType::ftString, "", SQL_TEXT, 0, ""},
        {"varchar(5)", TFieldType::ftFixedChar, "abcdef", 0, 0,
         "Trying to store a string of length 6 into a field that can only contain 5", true},
        {"blob sub_type 1", TFieldType::ftMemo, "abc", SQL_BLOB, 8, "abc"},
        {"char(4)", TFieldType::ftBytes, "ab", SQL_TEXT, 4, std::string("ab\0\0", 4)},
        {"bigint", TFieldType::ftLargeint, std::int64_t{5}, 0, 0, "Unsupported feature", true},
        {"integer", TFieldType::ftUnknown, std::int32_t{5}, 0, 0, "Unsupported feature", true},
        {"integer", TFieldType::ftLargeint, TypedValue::Null(), 0, 0, std::nullopt},
    };
    const auto table = [](size_t i) { return "b" + std::to_string(i); };
    // Each case has a table of its own, so a row left by one cannot be mistaken for another's. NOT
    // NULL has the server describe the marker as not nullable, which lets the null cases show that
    // binding sets the nullable bit itself.
    for (size_t i = 0; i < cases.size(); ++i)
        database.Exec("create table " + table(i) + " (v " + cases[i].column + " not null)");
    // An open look-up keeps the transaction, and so the preparations, for a look at the slots.
    TIBQuery* lookup = NewQuery("d_geral", {"select * from rdb$database"});
    lookup->Open();
    for (size_t i = 0; i < cases.size(); ++i) {
        const BindCase& c = cases[i];
        SCOPED_TRACE(table(i) + " " + c.column + " <- " + std::string(FieldTypeIdentifier(c.type)));
        TIBQuery* insert = NewQuery("d_apoio", {"insert into " + table(i) + " (v) values (:v)"});
        TParam& param = insert->ParamByName("v");
        param.SetValue(c.value);
        // The type is set after the value so that the case's own type is the one in force when
        // ExecSQL binds.
        param.SetDataType(c.type);
        if (c.fails) {
            // For a failing case the stored text is the expected message, and the slot is not
            // looked at.
            EXPECT_EQ(MessageOf<Exception>([&] { insert->ExecSQL(); }), c.stored.value_or(""));
            continue;
        }
        if (!c.stored) {
            // A null goes to the server, made nullable first; the column refuses it.
            EXPECT_NE(MessageOf<EIBInterBaseError>([&] { insert->ExecSQL(); }).find("validation error"),
                      std::string::npos);
            const XSQLVAR& slot = insert->ParameterSlots().Var(0);
            // The lowest bit of sqltype says that the slot may be null, and an indicator of -1
            // says that it is.
            EXPECT_TRUE(slot.sqltype & 1);
            EXPECT_EQ(*slot.sqlind, -1);
            continue;
        }
        insert->ExecSQL();
        const XSQLVAR& slot = insert->ParameterSlots().Var(0);
        // The nullable bit is masked off, since the codes in the table are the plain ones.
        EXPECT_EQ(slot.sqltype & ~1, c.sentType);
        EXPECT_EQ(slot.sqllen, c.sentLength);
        if (c.sentType == SQL_INT64) {
            // The scale tells the server how to read the count: 125000 at scale -4 is 12.5, which
            // the NUMERIC(9,2) column stores as 12.50.
            EXPECT_EQ(slot.sqlscale, -4);
        }
    }
    // This closes the last open query, which commits the inserts; reading the tables earlier would
    // not find them.
    lookup->Close();
    for (size_t i = 0; i < cases.size(); ++i) {
        const BindCase& c = cases[i];
        // A failing case also has a text in stored, its message, so both conditions are needed to
        // tell whether a row is expected.
        const bool stored = c.stored && !c.fails;
        EXPECT_EQ(database.Query("select v from " + table(i)),
                  stored ? std::vector<Row>{{c.stored}} : std::vector<Row>{})
            << table(i);
    }
}

// The slot's length goes from 3 to 5 with the second text. The refusal of "abcdef" quotes 5, the
// column's length, and the null after it leaves the 5 in place.
TEST_F(ParamBinding, ASlotKeepsWhatTheLastBindingWroteUntilPreparedAgain)
{
    database.ExecAll({"create table t (v varchar(5))", "create table keep (n integer)"});
    // The table is empty, but a query open on it is enough to keep the transaction running and the
    // insert prepared between executions.
    TIBQuery* lookup = NewQuery("d_geral", {"select * from keep"});
    TIBQuery* insert = NewQuery("d_apoio", {"insert into t (v) values (:v)"});
    lookup->Open();
    insert->ParamByName("v").SetValue("abc");
    insert->ExecSQL();
    const XSQLVAR& slot = insert->ParameterSlots().Var(0);
    EXPECT_EQ(slot.sqltype & ~1, SQL_TEXT);
    EXPECT_EQ(slot.sqllen, 3);
    // The slot now says CHAR(3), but its longest text is still the column's.
    insert->ParamByName("v").SetValue("abcde");
    insert->ExecSQL();
    insert->ParamByName("v").SetValue("abcdef");
    EXPECT_EQ(MessageOf<EIBClientError>([&] { insert->ExecSQL(); }),
              "Trying to store a string of length 6 into a field that can only contain 5");
    // Neither the refused text nor a null rewrites the slot's type and length.
    insert->ParamByName("v").SetValue(TypedValue::Null());
    insert->ExecSQL();
    EXPECT_EQ(insert->ParameterSlots().Var(0).sqllen, 5);
    lookup->Close();
    EXPECT_EQ(database.Query("select v from t"), (std::vector<Row>{{"abc"}, {"abcde"}, {std::nullopt}}));
}

// The slot's length is a signed 16-bit number, so 32767 is the longest it can state. Cut down to
// 16 bits, 65536 + 3 would pass as 3 and 40000 as a negative length, so the length has to be
// checked before it is stored.
TEST_F(ParamBinding, ATextLongerThanASlotCanSayIsRefusedBeforeAnythingIsSent)
{
    database.ExecAll({"create table t (v integer)", "create table keep (n integer)"});
    TIBQuery* lookup = NewQuery("d_geral", {"select * from keep"});
    TIBQuery* insert = NewQuery("d_apoio", {"insert into t (v) values (:v)"});
    lookup->Open();  // keeps the preparation for a look at the slot
    // The longest text a slot can say reaches the server, which cannot make a number of it.
    insert->ParamByName("v").SetValue(std::string(32767, '1'));
    const std::string refused = MessageOf<EIBInterBaseError>([&] { insert->ExecSQL(); });
    EXPECT_NE(refused.find("string right truncation"), std::string::npos) << refused;
    EXPECT_EQ(insert->ParameterSlots().Var(0).sqllen, 32767);
    // One byte more has no length that a slot can hold.
    for (const std::size_t length : {32768u, 40000u, 65536u + 3}) {
        insert->ParamByName("v").SetValue(std::string(length, '1'));
        EXPECT_EQ(MessageOf<EIBClientError>([&] { insert->ExecSQL(); }),
                  "Trying to store a string of length " + std::to_string(length) +
                      " into a parameter that can only carry 32767 bytes");
        // The length from the last text that was sent is still there, which shows that the refusal
        // came before the slot was written.
        EXPECT_EQ(insert->ParameterSlots().Var(0).sqllen, 32767);
    }
    // A refused text does not spoil the preparation: the same statement takes the next value and
    // stores it.
    insert->ParamByName("v").SetValue("42");
    insert->ExecSQL();
    lookup->Close();
    EXPECT_EQ(database.Query("select v from t"), (std::vector<Row>{{"42"}}));
}

class DialectOne : public QueryTest {
protected:
    // The dialect is passed on to the database, and the connection then reports the same one.
    DialectOne() : QueryTest(1) {}
};

// The Currency that dialect 3 sends as the 64-bit count 125000 goes here as the double 12.5, with
// no count and scale for the server to combine.
TEST_F(DialectOne, AFixedPointParameterGoesAsADouble)
{
    database.Exec("create table t (v numeric(9,2))");
    TIBQuery* lookup = NewQuery("d_geral", {"select * from t"});
    TIBQuery* insert = NewQuery("d_apoio", {"insert into t (v) values (:v)"});
    lookup->Open();  // keeps the preparation for a look at the slot
    insert->ParamByName("v").SetValue(Currency::FromCount(125000));
    insert->ExecSQL();
    EXPECT_EQ(connection->SQLDialect(), 1);
    const XSQLVAR& slot = insert->ParameterSlots().Var(0);
    EXPECT_EQ(slot.sqltype & ~1, SQL_DOUBLE);
    double sent = 0;
    // The slot holds its data as raw bytes, so the double is copied out rather than read through a
    // cast pointer.
    std::memcpy(&sent, slot.sqldata, sizeof sent);
    EXPECT_EQ(sent, 12.5);
    lookup->Close();
    EXPECT_EQ(database.Scalar("select v from t"), "12.50");
}
