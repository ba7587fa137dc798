/*
 * Checks how the column names a server returns are turned into distinct field names, comparing
 * without regard to case and shortening a name where its number would not fit.
 */
#include "IBColumnNames.h"

#include <gtest/gtest.h>

TEST(UniqueColumnNames, ARepeatedNameTakesTheFirstFreeNumberWithinThirtyOneCharacters)
{
    using Names = std::vector<std::string>;
    const std::string longest(31, 'X');
    struct Case {
        Names server;
        Names fields;
    };
    // In {"A", "A", "A1"} the second A takes A1, so the server's own A1 is the repeat and becomes
    // A11.
    const std::vector<Case> cases = {
        {{"NOSSO_NUMERO", "AREA", "VALOR"}, {"NOSSO_NUMERO", "AREA", "VALOR"}},
        {{"NOSSO_NUMERO", "AREA", "NOSSO_NUMERO", "AREA"}, {"NOSSO_NUMERO", "AREA", "NOSSO_NUMERO1", "AREA1"}},
        {{"N", "n", "N"}, {"N", "n1", "N2"}},
        {{"A", "A1", "A"}, {"A", "A1", "A2"}},
        {{"A", "A", "A1"}, {"A", "A1", "A11"}},
        {{longest, longest}, {longest, std::string(30, 'X') + "1"}},
        {{"", ""}, {"", "1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UniqueColumnNames(c.server), c.fields);

    // The first keeps all 31 characters and the next nine lose one to their digit; the eleventh
    // needs "10" and keeps 29.
    const Names eleven(11, longest);
    const Names fields = UniqueColumnNames(eleven);
    EXPECT_EQ(fields[9], std::string(30, 'X') + "9");
    EXPECT_EQ(fields[10], std::string(29, 'X') + "10");
}
