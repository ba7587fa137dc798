// Reading fields as an integer, as a typed value and as text, apart from the regional
// formats (those are in RegionalTextTest). This binary runs under the en_US locale.

#include "DateTimeFields.h"
#include "IntegerFields.h"
#include "NumericFields.h"
#include "OneValue.h"
#include "TextFields.h"
#include "UseLocale.h"

#include "ErrorMessage.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct IntegerCase {
    const char* what;
    FieldKind kind;
    TypedValue value;
    std::int32_t expected;
};

TEST(ReadAsInteger, GivesTheValueRoundedHalvesToEvenAndNullAsZero)
{
    // Amount counts ten-thousandths, so 25000 is 2.5 and lies halfway: it goes to the even 2,
    // while 35000 (3.5) goes to 4. One count either side of the half settles it normally, 24999
    // giving 2 and 25001 giving 3. The largest fitting amount is 2147483647.4999; one count more
    // is a half that rounds up to 2147483648 and no longer fits. The lowest integer is written as
    // -2147483647 - 1 because 2147483648 is not an int literal.
    const IntegerCase cases[] = {
        {"smallint", kSmallint, TypedValue(-5), -5},
        {"integer", kInteger, TypedValue(42), 42},
        {"integer null", kInteger, TypedValue(), 0},
        {"largeint", kLargeint, TypedValue(std::int64_t{-123}), -123},
        {"largeint at the 32-bit floor", kLargeint, TypedValue(std::int64_t{-2147483648LL}), -2147483647 - 1},
        {"largeint null", kLargeint, TypedValue(), 0},
        {"fixed-point 2.5", kBCD, TypedValue(Amount(25000)), 2},
        {"fixed-point 3.5", kBCD, TypedValue(Amount(35000)), 4},
        {"fixed-point -2.5", kBCD, TypedValue(Amount(-25000)), -2},
        {"fixed-point -3.5", kBCD, TypedValue(Amount(-35000)), -4},
        {"fixed-point 2.4999", kBCD, TypedValue(Amount(24999)), 2},
        {"fixed-point 2.5001", kBCD, TypedValue(Amount(25001)), 3},
        {"fixed-point -0.5", kBCD, TypedValue(Amount(-5000)), 0},
        {"fixed-point largest that fits", kBCD, TypedValue(Amount(21474836474999)), 2147483647},
        {"fixed-point null", kBCD, TypedValue(), 0},
        {"float 2.5", kFloat, TypedValue(2.5), 2},
        {"float 3.5", kFloat, TypedValue(3.5), 4},
        {"float -2.5", kFloat, TypedValue(-2.5), -2},
        {"float 0.5", kFloat, TypedValue(0.5), 0},
        {"float 1.5", kFloat, TypedValue(1.5), 2},
        {"float 2.6", kFloat, TypedValue(2.6), 3},
        {"float null", kFloat, TypedValue(), 0},
    };
    // A new field is built for each case, so no value or state is carried from one to the next.
    for (const IntegerCase& c : cases) {
        OneValue field(c.kind, c.value);
        EXPECT_EQ(field->AsInteger(), c.expected) << c.what;
    }
}

struct TextIntegerCase {
    const char* text;
    std::int32_t expected;
};

// The accepted form is leading blanks, then one optional sign, then an optional hex prefix, then
// digits. In "-$10" the sign stands before the prefix, giving -16. Leading zeros do not count
// towards the range, so a 22-digit text can still be 42.
TEST(ReadAsInteger, TakesWholeNumberTextsWithBlanksSignAndHexPrefixes)
{
    // The range is judged after the sign is applied: "-$80000000" is the lowest 32-bit integer and
    // passes, while the same digits without the sign are refused in the next test.
    const TextIntegerCase cases[] = {
        {"42", 42},
        {" 42", 42},
        {"   -7", -7},
        {"+7", 7},
        {"007", 7},
        {"$1F", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"0x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {" +0xff", 255},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$7FFFFFFF", 2147483647},
        {"-$80000000", -2147483647 - 1},
        {"0000000000000000000042", 42},
    };
    for (const TextIntegerCase& c : cases) {
        OneValue field(kVarchar, TypedValue(c.text));
        EXPECT_EQ(field->AsInteger(), c.expected) << '"' << c.text << '"';
    }
}

TEST(ReadAsInteger, RefusesOtherTextsQuotingTheFieldText)
{
    // Blanks are allowed only in front, so "42 " fails although " 42" is read. A prefix or a sign
    // without digits fails too, and hex digits are not wrapped into the negative range:
    // "$80000000" is 2147483648, one too many.
    const std::string refused[] = {
        "",    "   ", "42 ", "4 2", "12a", "$",          "0x",          "x",         "-",           "- 5",
        "+-5", "1.5", "1,5", "1e3", "$G",  "2147483648", "-2147483649", "$80000000", "0x1FFFFFFFF",
    };
    for (const std::string& text : refused) {
        OneValue field(kVarchar, TypedValue(text));
        // The message quotes the text whole, blanks included, so "42 " and "42" can be told apart
        // in it.
        EXPECT_EQ(MessageOf<EConvertError>([&] { field->AsInteger(); }), "'" + text + "' is not a valid integer value");
    }
}

TEST(ReadAsInteger, PaddedCharAndNullTextFailWithTheTextAsHeld)
{
    struct Case {
        FieldKind kind;
        TypedValue value;
        std::string quoted;
    };
    // Padding of a fixed-length field is part of its text, so the trailing blanks make a number
    // unreadable. A null text field reads as the empty text and therefore fails, unlike the
    // numeric kinds, where null gives 0.
    const Case cases[] = {
        {kChar10, TypedValue("42        "), "42        "},
        {kVarchar, TypedValue(), ""},
    };
    for (const Case& c : cases) {
        OneValue field(c.kind, c.value);
        EXPECT_EQ(MessageOf<EConvertError>([&] { field->AsInteger(); }),
                  "'" + c.quoted + "' is not a valid integer value");
    }
    // The length is passed because building the string from the bare literal would stop at the NUL
    // and leave nothing to test. The field sees "42" and the five characters from the NUL on play
    // no part.
    OneValue upToNul(kVarchar, TypedValue(std::string("42\0junk", 7)));
    EXPECT_EQ(upToNul->AsInteger(), 42) << "the text ends at a NUL";
}

TEST(ReadAsInteger, ValuesBeyondThirtyTwoBitsFailRatherThanWrap)
{
    UseLocale locale("en_US");  // the refusals quote fixed-point texts
    struct Case {
        const char* what;
        FieldKind kind;
        TypedValue value;
        std::string quoted;
    };
    // 4294967301 is 2^32 + 5, which would come out as 5 if the upper bits were simply dropped. The
    // amount 21474836475000 is 2147483647.5; its even neighbour is 2147483648, so rounding itself
    // leaves the range. The message quotes the value before rounding.
    const Case cases[] = {
        {"largeint 2^31", kLargeint, TypedValue(std::int64_t{2147483648LL}), "2147483648"},
        {"largeint 2^32 + 5", kLargeint, TypedValue(std::int64_t{4294967301LL}), "4294967301"},
        {"fixed-point rounding up past the top", kBCD, TypedValue(Amount(21474836475000)), "2147483647.5"},
        {"fixed-point far below", kBCD, TypedValue(Amount(-100000000000000)), "-10000000000"},
        {"float 1e10", kFloat, TypedValue(1e10), "10000000000"},
        {"float infinity", kFloat, TypedValue(std::numeric_limits<double>::infinity()), "inf"},
    };
    for (const Case& c : cases) {
        OneValue field(c.kind, c.value);
        EXPECT_EQ(MessageOf<EConvertError>([&] { field->AsInteger(); }),
                  "'" + c.quoted + "' is not a valid integer value")
            << c.what;
    }
}

TEST(ReadAsInteger, DateTimeAndBlobFieldsCannotBeReadAsIntegers)
{
    // The null cases show that the kind of field decides: a null date or memo is refused as well,
    // instead of reading as 0. The memo holding "7" is refused too, though a varchar with that
    // text would be read.
    const std::pair<FieldKind, TypedValue> cases[] = {
        {kDate, TypedValue(At(2024, 3, 5))},
        {kTime, TypedValue(At(1899, 12, 30, 8))},
        {kDateTime, TypedValue(At(2024, 3, 5))},
        {kMemo, TypedValue("7")},
        {kBlob, TypedValue("7")},
        {kDate, TypedValue()},
        {kMemo, TypedValue()},
    };
    for (const auto& [kind, value] : cases) {
        OneValue field(kind, value, "DATA_MOVIMENTO");
        EXPECT_EQ(MessageOf<EDatabaseError>([&] { field->AsInteger(); }),
                  "Cannot access field 'DATA_MOVIMENTO' as type Integer")
            << "no data set name before it";
    }
}

// What the data set delivers and what the field hands out; the two differ where the field
// normalises the value.
struct ValueCase {
    const char* what;
    FieldKind kind;
    TypedValue stored;
    TypedValue expected;
};

TEST(ReadAsValue, KeepsKindAndNullsWithDatesTimesAndTextsAsTheRulesGive)
{
    const std::string withNul("ab\0cd", 5);
    // A date field drops the time and a time field moves the time to day 0, so equal times from
    // different days compare equal: 08:00:01 on 5 March 2024 becomes 08:00:01 on 30 December 1899.
    // A varchar ends at the first NUL, giving "ab", while a memo returns all five bytes.
    const ValueCase cases[] = {
        {"smallint is a 32-bit integer", kSmallint, TypedValue(-3), TypedValue(-3)},
        {"integer", kInteger, TypedValue(42), TypedValue(42)},
        {"largeint", kLargeint, TypedValue(std::int64_t{1} << 40), TypedValue(std::int64_t{1} << 40)},
        {"fixed-point stays exact", kBCD, TypedValue(Amount(125000)), TypedValue(Amount(125000))},
        {"float", kFloat, TypedValue(0.1), TypedValue(0.1)},
        {"date drops a time of day", kDate, TypedValue(At(2024, 3, 5, 10, 0, 0)), TypedValue(At(2024, 3, 5))},
        {"time lies on day 0", kTime, TypedValue(At(1899, 12, 30, 8, 0, 0)), TypedValue(At(1899, 12, 30, 8))},
        {"time from another day", kTime, TypedValue(At(2024, 3, 5, 8, 0, 1)), TypedValue(At(1899, 12, 30, 8, 0, 1))},
        {"time stamp", kDateTime, TypedValue(At(2024, 3, 5, 10, 15, 30)), TypedValue(At(2024, 3, 5, 10, 15, 30))},
        {"char keeps its padding", kChar10, TypedValue("ab        "), TypedValue("ab        ")},
        {"varchar ends at a NUL", kVarchar, TypedValue(withNul), TypedValue("ab")},
        {"empty varchar is a text", kVarchar, TypedValue(""), TypedValue("")},
        {"memo keeps every byte", kMemo, TypedValue(withNul), TypedValue(withNul)},
        {"blob", kBlob, TypedValue("\x01\x02"), TypedValue("\x01\x02")},
    };
    for (const ValueCase& c : cases) {
        OneValue field(c.kind, c.stored);
        EXPECT_EQ(field->AsValue(), c.expected) << c.what;
    }
    // Null must survive as null for every kind as a value, yet reads as the empty text. A caller
    // that needs to tell null from an empty text must therefore ask for the value.
    for (const FieldKind& kind :
         {kSmallint, kInteger, kLargeint, kBCD, kFloat, kDate, kTime, kDateTime, kChar10, kVarchar, kMemo, kBlob}) {
        OneValue field(kind, TypedValue());
        EXPECT_TRUE(field->AsValue().IsNull()) << FieldTypeName(kind.dataType);
        EXPECT_EQ(field->AsString(), "") << "a null reads as the empty text: " << FieldTypeName(kind.dataType);
    }
}

TEST(ReadAsValue, TimeStampWithAFractionComesToTheNearestWholeSecond)
{
    // The stored double lies 0.4 seconds past 10:15:30. Reading rounds to the whole second, so the
    // value handed out is not the one stored.
    const DateTime stored{At(2024, 3, 5, 10, 15, 30).days + 0.4 / 86400};
    OneValue field(kDateTime, TypedValue(stored));
    EXPECT_EQ(field->AsValue(), TypedValue(At(2024, 3, 5, 10, 15, 30)));
}

TEST(ReadAsText, GivesIntegersAsPlainDigitsAndTextsAsHeld)
{
    struct Case {
        FieldKind kind;
        TypedValue value;
        std::string text;
    };
    // The lowest 64-bit integer has no positive counterpart, so its digits cannot be had by
    // negating it first. The NUL rule is the same as for values: a varchar is cut there, a memo is
    // not.
    const Case cases[] = {
        {kInteger, TypedValue(-42), "-42"},
        {kInteger, TypedValue(1234567), "1234567"},
        {kSmallint, TypedValue(0), "0"},
        {kLargeint, TypedValue(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {kChar10, TypedValue("ab        "), "ab        "},
        {kVarchar, TypedValue(std::string("ab\0cd", 5)), "ab"},
        {kMemo, TypedValue(std::string("ab\0cd", 5)), std::string("ab\0cd", 5)},
    };
    for (const Case& c : cases) {
        OneValue field(c.kind, c.value);
        EXPECT_EQ(field->AsString(), c.text);
    }
}

TEST(ReadAsValue, ADataSetGivingTheWrongKindIsATypeMismatch)
{
    // The column is declared fixed-point but its row holds a double. The value is not converted:
    // the read fails and names both kinds. The prefix is the name MemoryDataSet gives itself, and
    // 'C' is the default field name of OneValue.
    OneValue field(kBCD, TypedValue(2.5));
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { field->AsValue(); }),
              "MemQuery: Type mismatch for field 'C', expecting: BCD actual: Float");
}

} // namespace
