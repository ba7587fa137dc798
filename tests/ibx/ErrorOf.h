#pragma once
// The message of the error of one kind that an action raises, or a note that it raised none.

#include <functional>
#include <string>

template <typename Kind> std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Kind& error) {
        return error.Message();
    }
    return "(no error of the expected kind)";
}
