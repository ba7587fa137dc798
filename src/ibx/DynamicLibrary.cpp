#include "DynamicLibrary.h"

#include <dlfcn.h>

DynamicLibrary::DynamicLibrary(const std::string& fileName) noexcept
    : handle_(dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL))
{
}

DynamicLibrary::~DynamicLibrary()
{
    if (handle_)
        dlclose(handle_);
}

void* DynamicLibrary::Function(const char* name) const noexcept
{
    dlerror();
    return handle_ ? dlsym(handle_, name) : nullptr;
}

// dlsym reports its failures as text only (dlerror), never as an error number.
int DynamicLibrary::LastErrorNumber() noexcept { return 0; }
