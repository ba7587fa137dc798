#pragma once
// The top-level error handling: an error that leaves the program's main block.

#include <exception>
#include <string>

// The start-up error box's text for the error: its kind, the module and address at which
// it was raised, and its message.
std::string StartupErrorTextFor(const std::exception_ptr& error);

// Shows the start-up error box for the error and gives the exit code that ends the
// program after it: 1.
int HandleTopLevelError(const std::exception_ptr& error) noexcept;
