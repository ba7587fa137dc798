// Field texts in the regional formats. CTest runs this binary once under LC_ALL=pt_BR.UTF-8
// with the PtBr tests and once under LC_ALL=en_US.UTF-8 with the EnUs tests; each suite
// first checks that the locale really came from the environment.

#include "DateTimeFields.h"
#include "ErrorMessage.h"
#include "NumberText.h"
#include "NumericFields.h"
#include "OneValue.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* what;
    FieldKind kind;
    TypedValue value;
    std::string text;
};

void ExpectTexts(const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases) {
        OneValue field(c.kind, c.value);
        EXPECT_EQ(field->AsString(), c.text) << c.what;
    }
}

TEST(PtBr, TheLocaleComesFromTheEnvironment)
{
    EXPECT_EQ(QLocale::system().name(), "pt_BR");
}

TEST(PtBr, NumbersUseTheCommaAndDropTrailingZeros)
{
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
    OneValue tooLarge(kBCD, TypedValue(Amount(21474836475000)));
    EXPECT_EQ(MessageOf<EConvertError>([&] { tooLarge->AsInteger(); }), "'2147483647,5' is not a valid integer value");
}

TEST(PtBr, DatesAndTimesUseTheShortDateAndLongTimeFormats)
{
    ExpectTexts({
        {"date", kDate, TypedValue(At(2024, 3, 5)), "05/03/2024"},
        {"time", kTime, TypedValue(At(1899, 12, 30, 8, 5, 3)), "08:05:03"},
        {"afternoon", kTime, TypedValue(At(1899, 12, 30, 17, 0, 0)), "17:00:00"},
        {"time stamp", kDateTime, TypedValue(At(2024, 3, 5, 8, 5, 3)), "05/03/2024 08:05:03"},
        {"time stamp at midnight", kDateTime, TypedValue(At(2024, 3, 5)), "05/03/2024"},
    });
}

TEST(EnUs, TheLocaleComesFromTheEnvironment)
{
    EXPECT_EQ(QLocale::system().name(), "en_US");
}

TEST(EnUs, NumbersUseThePointAndDropTrailingZeros)
{
    ExpectTexts({
        {"12.50", kBCD, TypedValue(Amount(125000)), "12.5"},
        {"whole amount", kBCD, TypedValue(Amount(-120000)), "-12"},
        {"no grouping", kBCD, TypedValue(Amount(12345678900)), "1234567.89"},
        {"float", kFloat, TypedValue(-2.5), "-2.5"},
        {"float, 15 significant digits", kFloat, TypedValue(2.0 / 3), "0.666666666666667"},
        {"large float", kFloat, TypedValue(123456789012345678.0), "1.23456789012346E+17"},
    });
}

TEST(EnUs, DatesAndTimesUseTheShortDateAndLongTimeFormats)
{
    ExpectTexts({
        {"date", kDate, TypedValue(At(2024, 3, 5)), "3/5/24"},
        {"time", kTime, TypedValue(At(1899, 12, 30, 8, 5, 3)), "8:05:03 AM"},
        {"afternoon", kTime, TypedValue(At(1899, 12, 30, 17, 0, 0)), "5:00:00 PM"},
        {"time stamp", kDateTime, TypedValue(At(2024, 3, 5, 17, 0, 1)), "3/5/24 5:00:01 PM"},
        {"time stamp at midnight", kDateTime, TypedValue(At(2024, 3, 5)), "3/5/24"},
    });
}

} // namespace
