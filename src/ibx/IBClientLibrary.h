#pragma once
// The client library, loaded at run time and never linked: its functions, resolved by name
// once into one table. Every call of the layer goes through IBClient().

#include "IBClientFunctionNames.h"

#include <ibase.h>

#include <memory>
#include <string>

class DynamicLibrary;

struct IBClientFunctions {
#define IB_CLIENT_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
    IB_REQUIRED_CLIENT_FUNCTIONS(IB_CLIENT_FUNCTION_POINTER)
    IB_VERSION6_CLIENT_FUNCTIONS(IB_CLIENT_FUNCTION_POINTER)
    IB_CLIENT_FUNCTION_POINTER(isc_rollback_retaining)
#undef IB_CLIENT_FUNCTION_POINTER
    // A version 5 client lacks isc_rollback_retaining; its version 6 functions are then
    // substitutes that raise EIBClientError when called.
    bool version6 = false;
};

class IBClientLibrary {
public:
    // The file that the system's library search is asked for.
    static constexpr const char* kFileName = "libfbclient.so.2";

    // Loads a client library and resolves its functions. A library that cannot be loaded
    // raises EIBClientError; one that lacks a required function raises EOSError.
    // Tests pass another file; the tool only ever uses LoadIBLibrary().
    static std::unique_ptr<IBClientLibrary> Open(const std::string& fileName);
    ~IBClientLibrary();
    IBClientLibrary(const IBClientLibrary&) = delete;
    IBClientLibrary& operator=(const IBClientLibrary&) = delete;

    const IBClientFunctions& Functions() const noexcept { return functions_; }

private:
    explicit IBClientLibrary(std::unique_ptr<DynamicLibrary> library);

    std::unique_ptr<DynamicLibrary> library_;
    IBClientFunctions functions_;
};

// Makes sure the process's client library is loaded: the first call loads libfbclient.so.2
// (every creation of a connection, transaction or query calls this); later calls do
// nothing. A failed load raises and is tried again by the next call. The library stays
// loaded until the process ends. Thread-safe.
void LoadIBLibrary();
bool IBLibraryLoaded() noexcept;

// The process's client functions; loads the library first if needed.
const IBClientFunctions& IBClient();
