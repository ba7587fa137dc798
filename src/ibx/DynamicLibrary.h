#pragma once
// The system's loading of shared libraries: the one platform-specific file of the layer.

#include <string>

class DynamicLibrary {
public:
    // Loads through the system's library search; a name with a slash is taken as a path.
    // Loaded() tells whether it worked.
    explicit DynamicLibrary(const std::string& fileName) noexcept;
    // Unloads: no function of the library may be called after this.
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    bool Loaded() const noexcept { return handle_ != nullptr; }
    // The address of an exported function, or nullptr when the library lacks it.
    void* Function(const char* name) const noexcept;
    // The system's error number for the last failed look-up; 0 where the system gives none.
    static int LastErrorNumber() noexcept;

private:
    void* handle_;
};
