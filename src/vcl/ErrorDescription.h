#pragma once
// What the boxes need to know of a caught error, whatever its C++ type.

#include <exception>
#include <string>

struct ErrorDescription {
    std::string className;              // the error kind's name
    std::string message;                // bytes
    const void* raiseAddress = nullptr; // the raising code, when the kind records it
    bool silent = false;                // EAbort and its kinds: nothing is shown
};

ErrorDescription DescribeError(const std::exception_ptr& error);
