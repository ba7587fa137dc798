#pragma once
// The data framework's error kind.

#include "Exceptions.h"

class TComponent;

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EDatabaseError"; }
};

// Raises EDatabaseError with the message, prefixed "Name: " when a named component is given.
[[noreturn]] void DatabaseError(const std::string& message, const TComponent* component = nullptr);
