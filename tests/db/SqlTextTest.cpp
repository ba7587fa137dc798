// Statement texts: the lines joined, the text sent to the server, the parameter list built
// from the text and what a text change hands on.

#include "Params.h"
#include "SqlParamNames.h"
#include "SqlTextSent.h"
#include "Strings.h"

#include "ErrorMessage.h"
#include "Exceptions.h"

#include <QJsonArray>
#include <QJsonValue>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

// Shared by the two statements below, which differ in their first line and their ending. The
// leading blanks are part of the expected text.
const Lines kWalkBody = {
    "     From movimento_mes m,", "              movimento_geral g",   " where m.nosso_numero = g.nosso_numero",
    "    and m.area = g.area",    "    and m.descricao like '%Juro%'",
};

Lines Walk()
{
    Lines lines{"SELECT * "};
    lines.insert(lines.end(), kWalkBody.begin(), kWalkBody.end());
    lines.insert(lines.end(), {"", "Order by m.nosso_numero"});
    return lines;
}

// The two empty lines at the end matter: each one adds a bare line break to the text sent.
Lines Count()
{
    Lines lines{"SELECT count(*) as Tot "};
    lines.insert(lines.end(), kWalkBody.begin(), kWalkBody.end());
    lines.insert(lines.end(), {"", ""});
    return lines;
}

// The blanks at the end of this line and the next belong to the statement, so an editor that trims
// strings would change what is tested.
const std::string kInsertLine1 =
    "Insert Into Movimento_Mes ( Nosso_Numero, Area, Data_Movimento, Cod_Banco, Tip_Movimento, Descricao, Valor ) ";
const std::string kInsertLine2 =
    " values  ( :Nosso_Numero, :Area, :Data_Movimento, :Cod_Banco, :Tip_Movimento, :Descricao, :Valor )         ";
// In the order of the markers and with the spelling of the text, since the parameter list is
// compared entry by entry.
const Names kInsertNames = {"Nosso_Numero",  "Area",      "Data_Movimento", "Cod_Banco",
                            "Tip_Movimento", "Descricao", "Valor"};

// Goes through TStrings so that the joining is tested too: every line is followed by a carriage
// return and a line feed, the last one included.
std::string SentFor(const Lines& lines)
{
    TStrings sql;
    sql.Assign(lines);
    return TextSentToServer(sql.Text());
}

TEST(TextSent, TheFiveStatementsGoCharacterForCharacter)
{
    // The expected text of the insert is built from these same constants, so a lost blank would
    // change both sides alike and pass unseen. The fixed lengths catch that, and ASSERT stops the
    // test before it compares the wrong text.
    ASSERT_EQ(kInsertLine1.size(), 109u);
    ASSERT_EQ(kInsertLine2.size(), 107u);
    // Written out by hand instead of joined from kWalkBody, so the line breaks are checked against
    // something TStrings did not produce.
    const std::string body = "     From movimento_mes m,\r\n"
                             "              movimento_geral g\r\n"
                             " where m.nosso_numero = g.nosso_numero\r\n"
                             "    and m.area = g.area\r\n"
                             "    and m.descricao like '%Juro%'\r\n";
    struct Case {
        const char* query;
        Lines lines;
        std::string sent;
    };
    // Only the markers change. In the insert, the first line holds no colon and goes out as it is,
    // while the seven names of the second become seven question marks and the blanks around them
    // stay.
    const Case cases[] = {
        {"o_movmes", Walk(), "SELECT * \r\n" + body + "\r\nOrder by m.nosso_numero\r\n"},
        {"IBQuery1", Count(), "SELECT count(*) as Tot \r\n" + body + "\r\n\r\n"},
        {"d_geral",
         {"select * from movimento_geral m", "where nosso_numero = :nosso_numero", "  and area = :area"},
         "select * from movimento_geral m\r\nwhere nosso_numero = ?\r\n  and area = ?\r\n"},
        {"d_movmes",
         {"select * from movimento_mes m", "where nosso_numero = :nosso_numero", "  and area = :area",
          "  and sequencial = :sequencial"},
         "select * from movimento_mes m\r\nwhere nosso_numero = ?\r\n  and area = ?\r\n  and sequencial = ?\r\n"},
        {"d_apoio",
         {kInsertLine1, kInsertLine2},
         kInsertLine1 + "\r\n" + " values  ( ?, ?, ?, ?, ?, ?, ? )         \r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SentFor(c.lines), c.sent) << c.query;
    // One break ends the line with the pattern and one comes from each of the two empty lines,
    // three in all.
    EXPECT_TRUE(SentFor(Count()).ends_with("'%Juro%'\r\n\r\n\r\n"));
}

TEST(TextSent, MarkersAreColonsOutsideQuotesFollowedByANameCharacter)
{
    struct Case {
        std::string text;
        std::string sent;
    };
    // A marker takes in letters, digits, underscores and dollar signs and stops at anything else,
    // so ":a+1" becomes "?+1". A doubled quote closes and reopens the string, which leaves ":no"
    // inside it. Backticks do not count as quotes here. In "a::int" the first colon has no name
    // character after it and stays, and the second begins a marker.
    const Case cases[] = {
        {"a = :a_1$ and b=:B", "a = ? and b=?"},
        {":a+1", "?+1"},
        {"(:a)", "(?)"},
        {"'x:y' :z", "'x:y' ?"},
        {"\"x:y\" :z", "\"x:y\" ?"},
        {"'it''s :no' :yes", "'it''s :no' ?"},
        {"'a \" :no' :yes", "'a \" :no' ?"},
        {"`:a`", "`?`"},
        {": a", ": a"},
        {"a::int", "a:?"},
        {"ends with :", "ends with :"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextSentToServer(c.text), c.sent) << c.text;
}

TEST(ParamNames, FollowTheMarkersOfTheText)
{
    struct Case {
        std::string text;
        Names names;
    };
    // Names are cut by other rules than the markers of the text sent: "a+1" and "b.c" are whole
    // names here, backticks hide what they enclose, and a double colon names nothing. A quote that
    // is never closed hides the rest of the text. Whoever changes one scanner should compare both
    // tables, because the two can disagree on the same text.
    const Case cases[] = {
        {"select * from t", {}},
        {"where a = :a and b = :B", {"a", "B"}},
        {":a b", {"a"}},
        {":a,b", {"a"}},
        {":a;", {"a"}},
        {"(:a)", {"a"}},
        {":a\r\n:b\n:c\r", {"a", "b", "c"}},
        {":last", {"last"}},
        {":a+1 :b.c", {"a+1", "b.c"}},
        {"'x :no' :yes", {"yes"}},
        {"\"x :no\" :yes", {"yes"}},
        {"`x :no` :yes", {"yes"}},
        {"x::int, :a", {"a"}},
        {"'unclosed :no", {}},
        {kInsertLine1 + "\r\n" + kInsertLine2 + "\r\n", kInsertNames},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParamNamesInText(c.text), c.names) << c.text;
}

TEST(ParamNames, TheStoredLookUpsFindTheSameMarkersAsTheTextSent)
{
    const std::string text =
        "where nosso_numero = :nosso_numero\r\n  and area = :area\r\n  and sequencial = :sequencial\r\n";
    EXPECT_EQ(ParamNamesInText(text), (Names{"nosso_numero", "area", "sequencial"}));
    const std::string sent = TextSentToServer(text);
    // For texts of this plain form the two scanners must agree: three names, so three question
    // marks.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '?'), 3);
}

TEST(TextReplacement, HandsTypeValueAndSpellingOnByName)
{
    TParams params;
    // The third name is dropped by the next text, where `new` takes the same position. Handing on
    // by position instead of by name would give `new` the value 1.5.
    params.RebuildFromText(":Area, :nosso_numero, :gone");
    params.Items(0).SetValue(TypedValue(3));
    params.Items(0).SetSize(4);
    params.Items(0).SetPrecision(9);
    params.Items(0).SetNumericScale(-2);
    params.Items(1).SetValue(TypedValue("12"));
    params.Items(2).SetValue(TypedValue(1.5));

    // Names are matched without regard to case. `:AREA` takes over the entry `Area` together with
    // its spelling, and by the time the second `:area` is reached that entry is used up.
    params.RebuildFromText(":AREA :NOSSO_NUMERO :new :area");
    // ASSERT, because the lines below index up to entry 3.
    ASSERT_EQ(params.Count(), 4);
    const TParam& area = params.Items(0);
    EXPECT_EQ(area.Name(), "Area") << "the old spelling";
    EXPECT_EQ(area.DataType(), TFieldType::ftInteger);
    EXPECT_EQ(area.Value(), TypedValue(3));
    EXPECT_EQ(area.Size(), 4);
    EXPECT_EQ(area.Precision(), 9);
    EXPECT_EQ(area.NumericScale(), -2);
    EXPECT_EQ(params.Items(1).Name(), "nosso_numero");
    EXPECT_EQ(params.Items(1).Value(), TypedValue("12"));
    for (int i : {2, 3}) {
        EXPECT_EQ(params.Items(i).DataType(), TFieldType::ftUnknown) << "only the first of a name takes over";
        EXPECT_TRUE(params.Items(i).IsNull());
        EXPECT_EQ(params.Items(i).ParamType(), TParamType::ptUnknown);
    }
    // An entry that takes nothing over is spelled as in the new text.
    EXPECT_EQ(params.Items(3).Name(), "area");
}

TEST(TextReplacement, AnUntypedNullHandsOnAsUntypedNull)
{
    TParams params;
    params.RebuildFromText(":a");
    // Sets a null explicitly, which must leave the entry just as untyped as one that was never
    // given a value.
    params.Items(0).SetValue(TypedValue());
    params.RebuildFromText(":a :b");
    EXPECT_EQ(params.Items(0).DataType(), TFieldType::ftUnknown);
    EXPECT_TRUE(params.Items(0).IsNull());
}

// The insert's text as every run writes it: the list is rebuilt from the whole text after
// each change of the lines, as a query wires its SQL to its Params.
class InsertText : public ::testing::Test {
protected:
    InsertText()
    {
        // Runs before the lines change, so the count recorded is the old one. Both callbacks
        // capture the fixture, which owns `sql` and therefore lives as long as they can be called.
        sql.SetOnChanging([this] { linesAtChanging.push_back(sql.Count()); });
        sql.SetOnChange([this] {
            ++changes;
            params.RebuildFromText(sql.Text());
        });
    }
    // Clear and both Add calls can each rebuild the list, so the counts in between are noted at
    // once; the last rebuild would hide them.
    void WriteInsert()
    {
        sql.Clear();
        afterClear = params.Count();
        sql.Add(kInsertLine1);
        afterLine1 = params.Count();
        sql.Add(kInsertLine2);
    }
    void ExpectSevenUntyped()
    {
        // This ASSERT leaves only the helper, not the test that called it; it keeps the loop from
        // indexing a shorter list.
        ASSERT_EQ(params.Count(), 7);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(params.Items(i).Name(), kInsertNames[static_cast<size_t>(i)]);
            EXPECT_EQ(params.Items(i).DataType(), TFieldType::ftUnknown);
            EXPECT_TRUE(params.Items(i).IsNull());
            EXPECT_EQ(params.Items(i).ParamType(), TParamType::ptUnknown);
        }
    }

    TStrings sql;
    TParams params;
    // Adds up over all runs within one test, so a second WriteInsert continues from the first.
    int changes = 0;
    std::vector<int> linesAtChanging;
    // A count cannot be negative, so -1 shows that WriteInsert has not run yet.
    int afterClear = -1;
    int afterLine1 = -1;
};

TEST_F(InsertText, FirstRunClearingTheEmptyTextChangesNothing)
{
    WriteInsert();
    // Clearing a list that is already empty calls neither callback. The two Add calls then report
    // 0 and 1 lines beforehand.
    EXPECT_EQ(changes, 2) << "only the two added lines";
    EXPECT_EQ(linesAtChanging, (std::vector<int>{0, 1})) << "told before each change";
    EXPECT_EQ(afterLine1, 0);
    ExpectSevenUntyped();
}

TEST_F(InsertText, SecondRunStartsEveryParameterUntypedAgain)
{
    WriteInsert();
    // Gives two entries a value, so that the next run has something to lose.
    params.ParamByName("Descricao").SetValue(TypedValue("Juro"));
    params.ParamByName("Valor").SetValue(TypedValue(Currency::FromCount(125000)));

    WriteInsert();
    // Two changes from the first run and three from the second, where Clear has lines to remove
    // and counts as well.
    EXPECT_EQ(changes, 5);
    // This step is what forgets the values: entries are handed on only from one list to the next,
    // and the list in between is empty.
    EXPECT_EQ(afterClear, 0) << "clearing rebuilds the list from an empty text";
    EXPECT_EQ(afterLine1, 0);
    ExpectSevenUntyped();
    EXPECT_EQ(sql.Text(), kInsertLine1 + "\r\n" + kInsertLine2 + "\r\n");
}

TEST_F(InsertText, AddingALineKeepsWhatTheEntriesAlreadyHeld)
{
    sql.Add("where a = :a");
    params.ParamByName("a").SetValue(TypedValue(5));
    // Rebuilds the list from both lines. Without a Clear in between, `a` is still in the old list
    // and passes its type and value on.
    sql.Add("  and b = :b");
    ASSERT_EQ(params.Count(), 2);
    EXPECT_EQ(params.Items(0).DataType(), TFieldType::ftInteger);
    EXPECT_EQ(params.Items(0).Value(), TypedValue(5));
    EXPECT_TRUE(params.Items(1).IsNull());
}

TEST(LineList, ReadsStoredLinesAndRefusesOtherDefinitions)
{
    // The empty text in the middle must survive as a line, since dropping it would change the
    // statement sent.
    const QJsonArray stored{QString("select * from movimento_geral m"), QString(""), QString("  and area = :area")};
    EXPECT_EQ(LinesFromJson(stored), (Lines{"select * from movimento_geral m", "", "  and area = :area"}));
    // A single text is not taken as a list of one line, and an array with other elements is
    // refused with a message of its own.
    EXPECT_EQ(MessageOf<Exception>([] { LinesFromJson(QJsonValue(QString("one line"))); }),
              "Invalid line list: a list of texts is expected");
    EXPECT_EQ(MessageOf<Exception>([] { LinesFromJson(QJsonArray{1, 2}); }),
              "Invalid line list: every line must be a text");
}

} // namespace
