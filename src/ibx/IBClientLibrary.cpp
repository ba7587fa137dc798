/*
 * Opens a client library by file name, fills a table of function pointers from it, and keeps one
 * such library for the whole process. Open() looks up the required functions, then uses the
 * presence of isc_rollback_retaining to decide whether the version 6 pointers are real or raising
 * substitutes. LoadIBLibrary() publishes the finished object through an atomic pointer, and
 * IBClient() hands out its table.
 */
#include "IBClientLibrary.h"

#include "DynamicLibrary.h"
#include "IBClientErrors.h"

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

[[noreturn]] void RaiseLastOSError()
{
    int code = DynamicLibrary::LastErrorNumber();
    // With no error number there is no system text to quote, so a fixed message with code 0 is
    // raised.
    if (code == 0)
        throw EOSError("A call to an OS function failed", 0);
    throw EOSError("System Error.  Code: " + std::to_string(code) + ".\r\n" + std::strerror(code), code);
}

template <typename Pointer>
void Resolve(const DynamicLibrary& library, const char* name, Pointer& pointer)
{
    void* address = library.Function(name);
    if (!address)
        RaiseLastOSError();
    pointer = reinterpret_cast<Pointer>(address);
}

// Extracts the result type of a function pointer, which a substitute must declare to be
// convertible to that pointer type although it never returns.
template <typename Pointer> struct ReturnOf;
template <typename Result, typename... Arguments> struct ReturnOf<Result (*)(Arguments...)> {
    using type = Result;
};

[[noreturn]] void RaiseVersion6Function(const char* name)
{
    IBClientError(IBClientErrorCode::Version6Function, {name});
}

}  // namespace

IBClientLibrary::IBClientLibrary(std::unique_ptr<DynamicLibrary> library) : library_(std::move(library)) {}

IBClientLibrary::~IBClientLibrary() = default;

std::unique_ptr<IBClientLibrary> IBClientLibrary::Open(const std::string& fileName)
{
    auto library = std::make_unique<DynamicLibrary>(fileName);
    if (!library->Loaded())
        IBClientError(IBClientErrorCode::LibraryNotFound);
    // The client takes ownership of the library here because the addresses in its table are valid
    // only while that library is loaded.
    std::unique_ptr<IBClientLibrary> client(new IBClientLibrary(std::move(library)));
    IBClientFunctions& f = client->functions_;
    const DynamicLibrary& lib = *client->library_;

#define IB_RESOLVE(name) Resolve(lib, #name, f.name);
    IB_REQUIRED_CLIENT_FUNCTIONS(IB_RESOLVE)
    f.isc_rollback_retaining =
        reinterpret_cast<decltype(&::isc_rollback_retaining)>(lib.Function("isc_rollback_retaining"));
    // This one function is looked up without Resolve(), so its absence selects the substitutes
    // below instead of raising.
    f.version6 = f.isc_rollback_retaining != nullptr;
    if (f.version6) {
        IB_VERSION6_CLIENT_FUNCTIONS(IB_RESOLVE)
    } else {
#define IB_SUBSTITUTE(name) \
    f.name = [](auto...) -> ReturnOf<decltype(&::name)>::type { RaiseVersion6Function(#name); };
        IB_SUBSTITUTE(isc_rollback_retaining)
        IB_VERSION6_CLIENT_FUNCTIONS(IB_SUBSTITUTE)
#undef IB_SUBSTITUTE
    }
#undef IB_RESOLVE
    return client;
}

namespace {
std::mutex loadLock;
std::atomic<const IBClientLibrary*> processLibrary{nullptr};
}  // namespace

void LoadIBLibrary()
{
    if (processLibrary.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> guard(loadLock);
    // Another thread may have finished loading while this one waited for the lock. The mutex
    // already orders the two, so a relaxed read is enough here, whereas the unlocked check above
    // needs acquire to see a completely filled table.
    if (processLibrary.load(std::memory_order_relaxed))
        return;
    // Never freed: the library stays loaded, and its table valid, until the process ends.
    processLibrary.store(IBClientLibrary::Open(IBClientLibrary::kFileName).release(), std::memory_order_release);
}

bool IBLibraryLoaded() noexcept { return processLibrary.load(std::memory_order_acquire) != nullptr; }

const IBClientFunctions& IBClient()
{
    LoadIBLibrary();
    return processLibrary.load(std::memory_order_acquire)->Functions();
}
