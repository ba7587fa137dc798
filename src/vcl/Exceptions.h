#pragma once
// The run-time library's error kinds. Every error the tool can meet is one of these or a
// kind derived from them; each carries its message as bytes (the text the boxes show) and
// the code address at which it was raised (for the start-up error box).

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() override = default;

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    // The kind's name as the start-up error box prints it.
    virtual const char* ClassName() const noexcept { return "Exception"; }
    // The address in the code that constructed the error: the raising code.
    const void* RaiseAddress() const noexcept { return raiseAddress_; }

private:
    std::string message_;
    const void* raiseAddress_ = nullptr;
};

// The silent kind: the default error handling shows nothing for it.
class EAbort : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EAbort"; }
};

// A failed system call; carries the system's error number (0 when there is none).
class EOSError : public Exception {
public:
    EOSError(std::string message, int errorCode) : Exception(std::move(message)), errorCode_(errorCode) {}
    int ErrorCode() const noexcept { return errorCode_; }
    const char* ClassName() const noexcept override { return "EOSError"; }

private:
    int errorCode_;
};

// A text that cannot be read as a number or as a date and time.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EConvertError"; }
};
