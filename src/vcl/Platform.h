#pragma once
// What the frame asks of the operating system: the running program's file, the module
// that holds a code address, and the show request that the process was started with.
// The only file of the frame that uses calls of this platform.

#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>

struct CodeLocation {
    std::string moduleFileName;  // without its folder
    std::uintptr_t offset = 0;   // the address less the module's base address
};

// The full path of the running program file; empty when the system does not say.
std::string ProgramFilePath();

// The module (the program file or a loaded library) whose memory holds the address; for
// an address that no module holds, the program file at offset 0.
CodeLocation LocateCode(const void* address);

// The show request passed with the process; this platform passes none.
std::optional<int> ProcessShowRequest();

// The readable name of a C++ type, for errors that are not of the tool's own kinds.
std::string TypeName(const std::type_info& type);
