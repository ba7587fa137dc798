#pragma once
// The message of the error of that kind that an action raises; "<no error>" when it
// raises none (another kind goes on to the test).

#include <string>

// What MessageOf gives for an action that raises nothing.
constexpr const char* kNoError = "<no error>";

template <class Error, class Action>
std::string MessageOf(Action&& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.Message();
    }
    return kNoError;
}
