// Where a file box's browse dialog starts, and what goes into the box afterwards.

#include "BrowsePreset.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Stands in for the file system with a fixed set of paths. They match exactly, so a folder is
// found only with its trailing slash, and they are moved into the lambda because it outlives the
// call.
PathTest OneOf(std::set<QString> paths)
{
    return [paths = std::move(paths)](const QString& path) { return paths.count(path) > 0; };
}

struct WordCase {
    const char* text;
    const char* word;
};

class FirstWordTest : public testing::TestWithParam<WordCase> {};

TEST_P(FirstWordTest, ReadsTheTextAsACommandLine)
{
    EXPECT_EQ(FirstCommandLineWord(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().word));
}

// Blanks before the word are skipped and the next blank ends it. Quotes are dropped but protect
// the blanks between them, even in the middle of a path, and an unclosed one runs to the end. A
// control character ends the word as well; its literal is split because "\x01b" would read as a
// single escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, FirstWordTest,
    testing::Values(WordCase{"/data/origem.fdb", "/data/origem.fdb"},
                    WordCase{"/data/my files/origem.fdb", "/data/my"},
                    WordCase{"\"/data/my files/origem.fdb\"", "/data/my files/origem.fdb"},
                    WordCase{"  \t/data/a.fdb tail", "/data/a.fdb"},
                    WordCase{"/data/\"my files\"/a.fdb rest", "/data/my files/a.fdb"},
                    WordCase{"\"unclosed quote and blanks", "unclosed quote and blanks"},
                    WordCase{"a\x01" "b", "a"}, WordCase{"", ""}, WordCase{"   ", ""}));

TEST(FirstCommandLineWord, KeepsAtMost256Characters)
{
    EXPECT_EQ(FirstCommandLineWord(QString(300, 'a') + " b"), QString(256, 'a'));
}

TEST(BrowsePresetText, IsTheWholeTextWhenSuchAFileExists)
{
    // Only the unquoted path exists. The second text therefore falls back to its first word, cut
    // at the blank, and the third gets its path by losing the quotes.
    const PathTest exists = OneOf({"/data/my files/a.fdb"});
    EXPECT_EQ(BrowsePresetText("/data/my files/a.fdb", exists), "/data/my files/a.fdb");
    EXPECT_EQ(BrowsePresetText("/data/my files/b.fdb", exists), "/data/my");
    EXPECT_EQ(BrowsePresetText("\"/data/my files/a.fdb\"", exists), "/data/my files/a.fdb");
}

// The expected start is a folder followed by a file name.
struct StartCase {
    const char* preset;
    BrowseStart expected;
};

class DialogStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(DialogStartTest, ComesFromThePresetOrStaysAsBefore)
{
    // Both values differ from every preset, so a result shows which half was kept.
    const BrowseStart previous{"/before", "/before/old.fdb"};
    const PathTest folders = OneOf({"/data/", "/"});
    EXPECT_EQ(DialogStartFor(QString::fromUtf8(GetParam().preset), previous, folders), GetParam().expected);
}

// A known folder replaces the old one; with "/nowhere/" or no folder at all "/before" stays, but
// the name is still taken over. A bare folder empties the name. An empty preset, or one with a
// character such as | < or [, leaves both halves as they were.
INSTANTIATE_TEST_SUITE_P(
    Presets, DialogStartTest,
    testing::Values(StartCase{"/data/a.fdb", {"/data/", "/data/a.fdb"}},
                    StartCase{"/nowhere/a.fdb", {"/before", "/nowhere/a.fdb"}},
                    StartCase{"a.fdb", {"/before", "a.fdb"}},
                    StartCase{"/data/", {"/data/", ""}},
                    StartCase{"/a.fdb", {"/", "/a.fdb"}},
                    StartCase{"", {"/before", "/before/old.fdb"}},
                    StartCase{"/data/a|b.fdb", {"/before", "/before/old.fdb"}},
                    StartCase{"/data/<a>.fdb", {"/before", "/before/old.fdb"}},
                    StartCase{"/data/[a].fdb", {"/before", "/before/old.fdb"}}));

TEST(BoxTextForChosenPath, QuotesAPathWithABlank)
{
    EXPECT_EQ(BoxTextForChosenPath("/data/my files/a.fdb"), "\"/data/my files/a.fdb\"");
    EXPECT_EQ(BoxTextForChosenPath("/data/a.fdb"), "/data/a.fdb");
    // A text that already starts with a quote is left alone, even with a blank in it and no
    // closing quote.
    EXPECT_EQ(BoxTextForChosenPath("\"/data/my files/a.fdb"), "\"/data/my files/a.fdb");
}

TEST(FolderOfChosenPath, HasNoTrailingSlashButTheRoot)
{
    EXPECT_EQ(FolderOfChosenPath("/data/my files/a.fdb"), "/data/my files");
    // For a file in the root the slash is the whole folder, and cutting it would leave nothing.
    EXPECT_EQ(FolderOfChosenPath("/a.fdb"), "/");
}

// Descriptions and patterns alternate between the bars, and semicolons become blanks. "*.*" turns
// into "*", since as a plain wildcard it would miss names without a dot; the same characters
// inside a description stay.
TEST(DialogNameFilters, ListTheDescriptionAndMatchEveryFileForStarDotStar)
{
    EXPECT_EQ(DialogNameFilters("All files (*.*)|*.*"), QStringList{"All files (*.*) (*)"});
    EXPECT_EQ(DialogNameFilters("Databases|*.fdb;*.gdb|All|*.*"),
              (QStringList{"Databases (*.fdb *.gdb)", "All (*)"}));
}

}  // namespace
