// Field texts in the regional formats, and date-time texts read back, under the locale
// that each suite sets.

#include "DateTimeFields.h"
#include "DateTimeText.h"
#include "ErrorMessage.h"
#include "NumberText.h"
#include "NumericFields.h"
#include "OneValue.h"
#include "UseLocale.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// One row of a text table. The field is built from `kind` and `value`, its text must equal `text`
// exactly, and `what` serves only to name the row in a failure.
struct TextCase {
    const char* what;
    FieldKind kind;
    TypedValue value;
    std::string text;
};

// Each row gets a field of its own, so no value carries over to the next row, and a mismatch does
// not stop the rows after it.
void ExpectTexts(const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases) {
        OneValue field(c.kind, c.value);
        EXPECT_EQ(field->AsString(), c.text) << c.what;
    }
}

// The locale is a member of the fixture, so it is set before the test body starts and released
// after the body ends, once for each test of the suite.
class PtBr : public testing::Test {
    UseLocale locale_{"pt_BR"};
};

class EnUs : public testing::Test {
    UseLocale locale_{"en_US"};
};

TEST_F(PtBr, NumbersUseTheCommaAndDropTrailingZeros)
{
    // Amount takes a count of ten-thousandths: 125000 is 12,5 and -1 is -0,0001. INT64_MIN has no
    // positive counterpart in 64 bits, so that row catches a conversion that negates the count
    // before writing digits. The last two float rows pin the border of the exponent form: 0.0001
    // is still written plainly, 0.00001 is not.
    ExpectTexts({
        {"12.50", kBCD, TypedValue(Amount(125000)), "12,5"},
        {"whole amount", kBCD, TypedValue(Amount(120000)), "12"},
        {"four decimals", kBCD, TypedValue(Amount(-1)), "-0,0001"},
        {"no grouping", kBCD, TypedValue(Amount(12345678900)), "1234567,89"},
        {"most negative amount", kBCD, TypedValue(Amount(INT64_MIN)), "-922337203685477,5808"},
        {"float", kFloat, TypedValue(2.5), "2,5"},
        {"float, 15 significant digits", kFloat, TypedValue(1.0 / 3), "0,333333333333333"},
        {"float without decimals", kFloat, TypedValue(100.0), "100"},
        {"large float", kFloat, TypedValue(1.5e20), "1,5E+20"},
        {"small float", kFloat, TypedValue(0.00001), "1E-5"},
        {"float just in plain range", kFloat, TypedValue(0.0001), "0,0001"},
    });
    // The count stands for 2147483647.5, half a unit above the largest 32-bit integer, so the
    // conversion must throw. The message quotes the number with the comma of the locale.
    OneValue tooLarge(kBCD, TypedValue(Amount(21474836475000)));
    EXPECT_EQ(MessageOf<EConvertError>([&] { tooLarge->AsInteger(); }), "'2147483647,5' is not a valid integer value");
}

TEST_F(PtBr, DatesAndTimesUseTheShortDateAndLongTimeFormats)
{
    // A value for a time field carries 30 December 1899 as its date, the same date that a text
    // with only a time reads back as. A time stamp at midnight leaves its time out, so its text
    // equals that of a date.
    ExpectTexts({
        {"date", kDate, TypedValue(At(2024, 3, 5)), "05/03/2024"},
        {"time", kTime, TypedValue(At(1899, 12, 30, 8, 5, 3)), "08:05:03"},
        {"afternoon", kTime, TypedValue(At(1899, 12, 30, 17, 0, 0)), "17:00:00"},
        {"time stamp", kDateTime, TypedValue(At(2024, 3, 5, 8, 5, 3)), "05/03/2024 08:05:03"},
        {"time stamp at midnight", kDateTime, TypedValue(At(2024, 3, 5)), "05/03/2024"},
    });
}

TEST_F(EnUs, NumbersUseThePointAndDropTrailingZeros)
{
    // The last row shows rounding at the fifteenth significant digit: 1.23456789012345678 becomes
    // 1.23456789012346, with the exponent 17.
    ExpectTexts({
        {"12.50", kBCD, TypedValue(Amount(125000)), "12.5"},
        {"whole amount", kBCD, TypedValue(Amount(-120000)), "-12"},
        {"no grouping", kBCD, TypedValue(Amount(12345678900)), "1234567.89"},
        {"float", kFloat, TypedValue(-2.5), "-2.5"},
        {"float, 15 significant digits", kFloat, TypedValue(2.0 / 3), "0.666666666666667"},
        {"large float", kFloat, TypedValue(123456789012345678.0), "1.23456789012346E+17"},
    });
}

TEST_F(EnUs, DatesAndTimesUseTheShortDateAndLongTimeFormats)
{
    ExpectTexts({
        {"date", kDate, TypedValue(At(2024, 3, 5)), "3/5/24"},
        {"time", kTime, TypedValue(At(1899, 12, 30, 8, 5, 3)), "8:05:03 AM"},
        {"afternoon", kTime, TypedValue(At(1899, 12, 30, 17, 0, 0)), "5:00:00 PM"},
        {"time stamp", kDateTime, TypedValue(At(2024, 3, 5, 17, 0, 1)), "3/5/24 5:00:01 PM"},
        {"time stamp at midnight", kDateTime, TypedValue(At(2024, 3, 5)), "3/5/24"},
    });
}

// What the date, time and time stamp fields write reads back as the value they hold.
void ExpectEveryTextReadsBack(const std::vector<DateTime>& values)
{
    // The reading is compared with what the field holds, not with `value`: the text of a date
    // field has no time in it, so 23:59:59 could not come back from there.
    for (const DateTime value : values) {
        for (const FieldKind& kind : {kDate, kTime, kDateTime}) {
            OneValue field(kind, TypedValue(value));
            const std::string text = field->AsString();
            EXPECT_EQ(TypedValue(TextToDateTime(text)), field->AsValue()) << text;
        }
    }
}

// Years the two-digit year of the short date can say: from 50 years back to 49 ahead.
std::vector<DateTime> ValuesAroundThisYear()
{
    // Taken from the clock because the range of two-digit years moves with it; fixed years would
    // drop out of the range in time.
    const int year = QDate::currentDate().year();
    // The second and third values sit on both edges of the range, in 2025 the years 1975 and 2074.
    // Noon and half past midnight are the hours that a 12-hour clock writes as 12, where AM and PM
    // are easily swapped.
    return {At(year, 1, 1), At(year - 50, 2, 28, 23, 59, 59), At(year + 49, 12, 31, 0, 0, 1),
            At(year - 1, 7, 4, 12, 0, 0), At(year, 3, 5, 0, 30, 0)};
}

TEST_F(PtBr, WhatTheFieldsWriteReadsBackAsTheSameValue)
{
    std::vector<DateTime> values = ValuesAroundThisYear();
    // A four-digit year says any year.
    for (const DateTime far : {At(1899, 12, 30, 8, 5, 3), At(1900, 2, 28), At(2100, 3, 1, 13, 14, 15)})
        values.push_back(far);
    ExpectEveryTextReadsBack(values);
}

TEST_F(EnUs, WhatTheFieldsWriteReadsBackAsTheSameValue)
{
    // No far years here, since the short date of this locale keeps two digits: 1899 would be
    // written as 99 and, in 2025, read back as 1999.
    ExpectEveryTextReadsBack(ValuesAroundThisYear());
}

struct ReadCase {
    std::string text;
    std::optional<DateTime> value;  // empty: not a date and time
};

// Presence is compared first and the values are decoded only when both exist, so a wrongly refused
// text gives a failure instead of reading an empty optional.
void ExpectReadings(const std::vector<ReadCase>& cases)
{
    for (const ReadCase& c : cases) {
        const std::optional<DateTime> value = TryTextToDateTime(c.text);
        EXPECT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value && c.value) {
            EXPECT_EQ(DecodeDateTime(*value), DecodeDateTime(*c.value)) << c.text;
        }
    }
}

// Pads to two digits, so 2005 gives "05" and 2100 gives "00". The year must not be negative.
std::string TwoDigits(int year)
{
    const std::string digits = std::to_string(year % 100);
    return digits.size() == 1 ? "0" + digits : digits;
}

TEST_F(EnUs, ATextMayLeaveOutTheSecondsAndWriteTheYearWithTwoDigitsOrFour)
{
    const int year = QDate::currentDate().year();
    // 29 February with a two-digit year needs a leap year inside the range, so the next one from
    // this year on is used: 2025 leads to 2028 and the text "2/29/28".
    int leapYear = year;
    while (!QDate::isLeapYear(leapYear))
        ++leapYear;
    // The digits of year + 50 are also those of year - 50, and the earlier year wins: in 2025,
    // "75" is 1975. A year of three digits, an hour without minutes and anything left over after
    // the date are refused.
    ExpectReadings({
        {"2/29/2024 10:15:30 AM", At(2024, 2, 29, 10, 15, 30)},
        {"2/29/2024 10:15 AM", At(2024, 2, 29, 10, 15, 0)},
        {"2/29/2024", At(2024, 2, 29)},
        {"  02/09/2024  ", At(2024, 2, 9)},
        {"10:15 PM", At(1899, 12, 30, 22, 15, 0)},
        {"10:15:01 PM", At(1899, 12, 30, 22, 15, 1)},
        {"1/2/" + TwoDigits(year), At(year, 1, 2)},
        {"1/2/" + TwoDigits(year + 49) + " 1:02 AM", At(year + 49, 1, 2, 1, 2, 0)},
        {"1/2/" + TwoDigits(year + 50), At(year - 50, 1, 2)},
        {"2/29/" + TwoDigits(leapYear), At(leapYear, 2, 29)},
        {"2/29/2023", std::nullopt},
        {"2/30/2024", std::nullopt},
        {"2/29/024", std::nullopt},
        {"2/29/2024x", std::nullopt},
        {"2/29/2024 10 AM", std::nullopt},
        {"2/29/2024 25:00:00 AM", std::nullopt},
        {"soon", std::nullopt},
        {"", std::nullopt},
    });
    EXPECT_EQ(MessageOf<EConvertError>([] { TextToDateTime("soon"); }), "'soon' is not a valid date and time");
}

TEST_F(PtBr, ATextMayLeaveOutTheSecondsAndWriteTheYearWithTwoDigitsOrFour)
{
    const int year = QDate::currentDate().year();
    // The day comes first here, so "02/29/2024" asks for month 29 and is refused rather than read
    // the other way round.
    ExpectReadings({
        {"29/02/2024 10:15:30", At(2024, 2, 29, 10, 15, 30)},
        {"29/02/2024 10:15", At(2024, 2, 29, 10, 15, 0)},
        {"9/2/2024", At(2024, 2, 9)},
        {"01/02/" + TwoDigits(year - 50), At(year - 50, 2, 1)},
        {"22:15", At(1899, 12, 30, 22, 15, 0)},
        {"02/29/2024", std::nullopt},
        {"29/02/2024 10h15", std::nullopt},
    });
}

TEST(TwoDigitYear, IsTheYearOfThoseDigitsFromFiftyYearsBackToFortyNineAhead)
{
    struct Case {
        int digits;
        int currentYear;
        int year;
    };
    // The current year is passed in, so turns of the century can be tested without the clock. For
    // 2025 the range is 1975 to 2074, hence 74 gives 2074 and 75 gives 1975. For 2099 it is 2049
    // to 2148, so 0 gives 2100; for 2101 it starts at 2051, so 99 gives 2099.
    for (const Case& c : {Case{24, 2025, 2024}, Case{74, 2025, 2074}, Case{75, 2025, 1975}, Case{99, 2025, 1999},
                          Case{0, 2025, 2000}, Case{50, 2000, 1950}, Case{49, 2000, 2049}, Case{0, 2099, 2100},
                          Case{99, 2101, 2099}, Case{51, 2001, 1951}})
        EXPECT_EQ(YearOfTwoDigits(c.digits, c.currentYear), c.year) << c.digits << " in " << c.currentYear;
}

} // namespace
