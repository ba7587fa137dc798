// The frame's pure rules: the application title, the texts of the two error boxes and
// the show request.

#include "ApplicationTitle.h"
#include "ErrorTexts.h"
#include "Exceptions.h"
#include "Platform.h"
#include "ShowRequest.h"
#include "StartupError.h"

#include <QLocale>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

namespace {

struct TitleCase {
    const char* programPath;
    const char* title;
};

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

// The locale is fixed so that the expected letter case does not depend on the machine's settings.
TEST_P(ApplicationTitleTest, FollowsTheProgramFileName)
{
    const TitleCase& c = GetParam();
    EXPECT_EQ(ApplicationTitleFromPath(QString::fromUtf8(c.programPath), QLocale(QLocale::Portuguese, QLocale::Brazil)),
              QString::fromUtf8(c.title));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ApplicationTitleTest,
    testing::Values(TitleCase{"/opt/tool/COPIA.EXE", "Copia"}, TitleCase{"/opt/TRANSFERE.JUROS.EXE", "Transfere"},
                    TitleCase{"copia.exe", "copia"}, TitleCase{"/opt/ÁGUA.EXE", "Água"},
                    TitleCase{"/opt/CAÇÃO.EXE", "Cação"},
                    TitleCase{"/opt/COPIA", "Copia"}, TitleCase{"/opt/.COPIA.EXE", ""},
                    TitleCase{"/usr/bin/Transfere", "Transfere"}, TitleCase{"/odd.dir/PROG", "Prog"}));

TEST(ApplicationTitle, LowersCaseByTheUsersLanguage)
{
    EXPECT_EQ(ApplicationTitleFromPath("/opt/DIYARBAKIR", QLocale(QLocale::Turkish)), QString::fromUtf8("Dıyarbakır"));
    EXPECT_EQ(ApplicationTitleFromPath("/opt/DIYARBAKIR", QLocale(QLocale::English)), QString("Diyarbakir"));
}

// Ties the tests to the name of the executable: renaming it breaks this test and the module names
// expected further down.
TEST(ApplicationTitle, OfThisProgramComesFromItsFile)
{
    EXPECT_EQ(ApplicationTitleFromPath(QString::fromStdString(ProgramFilePath())), QString("vcl_rule_tests"));
}

struct TextCase {
    std::string message;
    std::string shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<TextCase> {};

// The last byte decides: slash (0x2F) lies just above the full stop (0x2E) and gains one, while
// dash (0x2D) and the closing bracket (0x29) do not. The byte 0xFF counts as above too, which
// holds only if bytes are compared as unsigned. An empty message stays empty.
TEST_P(ErrorBoxTextTest, AppendsAFullStopAfterCharactersAboveIt)
{
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ErrorBoxTextTest,
    testing::Values(TextCase{"Field not found", "Field not found."}, TextCase{"code 42", "code 42."},
                    TextCase{"ends.", "ends."}, TextCase{"(closed)", "(closed)"}, TextCase{"dash-", "dash-"},
                    TextCase{"bang!", "bang!"}, TextCase{"blank ", "blank "}, TextCase{"two\r\nlines\r\n", "two\r\nlines\r\n"},
                    TextCase{"slash/", "slash/."}, TextCase{"colon:", "colon:."}, TextCase{"tilde~", "tilde~."},
                    TextCase{"N\xC3\xBAmero", "N\xC3\xBAmero."}, TextCase{"Decri\xC3\xA7\xC3\xA3o", "Decri\xC3\xA7\xC3\xA3o."},
                    TextCase{"byte\xFF", "byte\xFF."}, TextCase{"", ""}));

class StartupEndingTest : public testing::TestWithParam<TextCase> {};

// Unlike the error box, this text gains a full stop after a bracket, blank or dash as well. The
// address is padded to eight upper-case hex digits, so 0x1a2b reads 00001A2B. An empty message
// gets no full stop but keeps its line ending.
TEST_P(StartupEndingTest, AppendsAFullStopUnlessThereIsOne)
{
    EXPECT_EQ(StartupErrorText("EIBClientError", "Transfere", 0x1a2b, GetParam().message),
              "Exception EIBClientError in module Transfere at 00001A2B.\r\n" + GetParam().shown + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Endings, StartupEndingTest,
    testing::Values(TextCase{"library not found", "library not found."}, TextCase{"(closed)", "(closed)."},
                    TextCase{"blank ", "blank ."}, TextCase{"dash-", "dash-."}, TextCase{"ends.", "ends."},
                    TextCase{"", ""}));

// The heading with its line ending takes 60 bytes, so 963 of the 2000 x's fit and the closing full
// stop and line ending are cut off.
TEST(StartupErrorText, IsCutAfter1023Bytes)
{
    const std::string text = StartupErrorText("EOSError", "libfbclient.so.2", 0xFFFFFFFFu, std::string(2000, 'x'));
    ASSERT_EQ(text.size(), 1023u);
    EXPECT_EQ(text.substr(0, 61), "Exception EOSError in module libfbclient.so.2 at FFFFFFFF.\r\nx");
    EXPECT_EQ(text.back(), 'x');
}

// Kept out of line so that the throw stays in a function of its own instead of being merged into
// the test.
__attribute__((noinline)) void RaiseConvertError()
{
    throw EConvertError("'12a' is not a valid integer value");
}

TEST(StartupErrorText, NamesTheKindTheModuleAndTheRaisingCode)
{
    // The error is really thrown and caught, because the text must report where it was raised.
    std::exception_ptr error;
    try {
        RaiseConvertError();
    } catch (...) {
        error = std::current_exception();
    }
    const std::string text = StartupErrorTextFor(error);
    std::smatch parts;
    // The address changes from build to build, so the pattern captures its eight digits for the
    // check below instead of fixing them.
    ASSERT_TRUE(std::regex_match(text, parts,
                                 std::regex("Exception EConvertError in module vcl_rule_tests at ([0-9A-F]{8})\\.\r\n"
                                            "'12a' is not a valid integer value\\.\r\n")))
        << text;
    // The address lies in the code of this test program, not at its start.
    EXPECT_NE(std::stoul(parts[1].str(), nullptr, 16), 0u);
}

// This error is made without a throw, so there is no raising place to report: the address is all
// zeros and the module is the program itself.
TEST(StartupErrorText, NamesTheTypeOfAnErrorOfAnotherKind)
{
    const std::string text = StartupErrorTextFor(std::make_exception_ptr(std::runtime_error("disk full")));
    EXPECT_EQ(text, "Exception std::runtime_error in module vcl_rule_tests at 00000000.\r\ndisk full.\r\n");
}

TEST(CodeLocation, NamesTheLibraryThatHoldsTheAddress)
{
    const CodeLocation location = LocateCode(reinterpret_cast<const void*>(&qVersion));
    // A search from the end limited to position 0 is a prefix test, so a version suffix after .so
    // is accepted.
    EXPECT_EQ(location.moduleFileName.rfind("libQt6Core.so", 0), 0u) << location.moduleFileName;
    EXPECT_NE(location.offset, 0u);
}

TEST(ShowRequest, MaximisesOn3MinimisesOn7AndShowsNormallyOtherwise)
{
    EXPECT_EQ(ShowStateForRequest(3), TShowState::Maximized);
    EXPECT_EQ(ShowStateForRequest(7), TShowState::Minimized);
    for (int request : {0, 1, 2, 4, 5, 6, 8, 9, 10})
        EXPECT_EQ(ShowStateForRequest(request), TShowState::Normal) << request;
    EXPECT_EQ(ShowStateForRequest(std::nullopt), TShowState::Normal);
    // Holds only while the test program itself is started without a show request.
    EXPECT_EQ(ProcessShowRequest(), std::nullopt);
}

}  // namespace
