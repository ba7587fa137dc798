/*
 * Answers questions about the running process through /proc, the dynamic loader and the C++ ABI
 * library. LocateCode asks the loader which module holds an address, and turns to ProgramFilePath
 * when that module is the program itself or when none is found. Failures give a plainer answer
 * instead of an error: an empty path, offset 0 or the raw type name.
 */
#include "Platform.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace {

std::string WithoutFolder(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string ProgramFilePath()
{
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0)
            return {};
        // readlink neither ends the text with a null nor reports a cut, so only a result shorter
        // than the buffer is known to be whole: 256 bytes in a buffer of 256 lead to another try
        // with 512.
        if (static_cast<size_t>(length) < path.size()) {
            path.resize(static_cast<size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);  // may have been cut: try again with more room
    }
}

CodeLocation LocateCode(const void* address)
{
    Dl_info info{};
    link_map* module = nullptr;
    if (address && dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) &&
        info.dli_fbase) {
        // The program itself has no name of its own in the loader's list.
        const bool isProgram = !module || !module->l_name || module->l_name[0] == '\0';
        const std::string path = isProgram ? ProgramFilePath() : std::string(module->l_name);
        // Taking off the load base makes the offset independent of where the module was loaded:
        // 0x7f0000001234 with base 0x7f0000000000 gives 0x1234.
        return {WithoutFolder(path), reinterpret_cast<std::uintptr_t>(address) -
                                         reinterpret_cast<std::uintptr_t>(info.dli_fbase)};
    }
    return {WithoutFolder(ProgramFilePath()), 0};
}

std::optional<int> ProcessShowRequest()
{
    return std::nullopt;
}

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}
