/*
 * Checks how the client library is loaded: on demand by the first component, and by name through
 * Open, which is given a missing file and two stub libraries. The stubs let a required function or
 * the version 6 functions be absent without another server installation.
 */
#include "IBClientLibrary.h"

#include "IBDatabase.h"
#include "IBErrors.h"
#include "IBTransaction.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {
// Calls a client function with zeroed arguments of its own types.
template <typename Result, typename... Arguments> void CallWithZeroes(Result (*function)(Arguments...))
{
    // The empty tuple zeroes each argument, pointers to null, and apply passes them with the
    // function's exact types.
    std::apply(function, std::tuple<Arguments...>{});
}

const std::string version6Text =
    " is an InterBase 6 function. Please upgrade to InterBase 6 to use this functonality";
}  // namespace

TEST(ClientLibrary, CreatingAConnectionOrTransactionLoadsTheRealLibraryOnce)
{
    // Holds only if nothing in this process has loaded the library before this test.
    ASSERT_FALSE(IBLibraryLoaded());
    TIBTransaction transaction(nullptr);
    ASSERT_TRUE(IBLibraryLoaded());
    const IBClientFunctions* first = &IBClient();
    TIBDatabase database(nullptr);
    // The same address means that the second component reused the loaded function table.
    EXPECT_EQ(&IBClient(), first);
    EXPECT_TRUE(first->version6);
    EXPECT_NE(first->isc_rollback_retaining, nullptr);
    EXPECT_NE(first->isc_encode_timestamp, nullptr);
}

TEST(ClientLibrary, AMissingLibraryFailsWithTheClientErrorText)
{
    try {
        IBClientLibrary::Open("libfbclient-not-installed.so.2");
        FAIL() << "a missing library loaded";
    } catch (const EIBClientError& error) {
        // The text names libfbclient.so.2 although another file was asked for.
        EXPECT_EQ(error.Message(), "InterBase library libfbclient.so.2 not found in the path. Please install "
                                   "InterBase to use this functionality");
        EXPECT_STREQ(error.ClassName(), "EIBClientError");
    }
}

TEST(ClientLibrary, ALibraryLackingARequiredFunctionFailsWithTheSystemErrorText)
{
    try {
        IBClientLibrary::Open(STUB_MISSING_FUNCTION);
        FAIL() << "a library without isc_dsql_fetch loaded";
    } catch (const EOSError& error) {
        // dlsym reports no error number, so the text is the one without a number.
        EXPECT_EQ(error.Message(), "A call to an OS function failed");
        EXPECT_EQ(error.ErrorCode(), 0);
        EXPECT_STREQ(error.ClassName(), "EOSError");
    }
}

TEST(ClientLibrary, AVersion5LibraryLoadsAndItsVersion6FunctionsFailWhenCalled)
{
    // Keep library alive for the whole test, since f refers to what it holds.
    auto library = IBClientLibrary::Open(STUB_VERSION5);
    const IBClientFunctions& f = library->Functions();
    EXPECT_FALSE(f.version6);

    // Each substitute names its own function.
    auto expectSubstitute = [](const char* name, auto function) {
        try {
            CallWithZeroes(function);
            ADD_FAILURE() << name << " did not fail";
        } catch (const EIBClientError& error) {
            EXPECT_EQ(error.Message(), name + version6Text);
        }
    };
    expectSubstitute("isc_rollback_retaining", f.isc_rollback_retaining);
// Run over the version 6 list, this checks each name in it, so a function added there is covered
// without a change here.
#define EXPECT_SUBSTITUTE(name) expectSubstitute(#name, f.name);
    IB_VERSION6_CLIENT_FUNCTIONS(EXPECT_SUBSTITUTE)
#undef EXPECT_SUBSTITUTE
}
