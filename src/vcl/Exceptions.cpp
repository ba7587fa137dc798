#include "Exceptions.h"

// Not inlined, so that the return address is the raising code's and not this file's.
__attribute__((noinline)) Exception::Exception(std::string message)
    : message_(std::move(message)), raiseAddress_(__builtin_return_address(0))
{
}
