#pragma once
// The data-set layer's messages, one function per failure. A message of a data set or of a
// query's parameters is prefixed "Name: " with that component's name when it has one; a
// conversion's message quotes the text that could not be read.

#include <cstddef>
#include <string>
#include <string_view>

class TComponent;

// EDatabaseError, prefixed with the data set's name.
// "Field '%s' not found".
[[noreturn]] void RaiseFieldNotFound(std::string_view fieldName, const TComponent* dataSet);
// "Cannot perform this operation on a closed dataset" / "... on an open dataset".
[[noreturn]] void RaiseDataSetClosed(const TComponent* dataSet);
[[noreturn]] void RaiseDataSetOpen(const TComponent* dataSet);
// "Type mismatch for field '%s', expecting: %s actual: %s".
[[noreturn]] void RaiseFieldTypeMismatch(std::string_view fieldName, std::string_view expected,
                                         std::string_view actual, const TComponent* dataSet);
// EDatabaseError "Cannot access field '%s' as type %s", without a prefix.
[[noreturn]] void RaiseFieldAccessError(std::string_view fieldName, std::string_view typeName);
// EDatabaseError "Parameter '%s' not found", prefixed with the owner's name.
[[noreturn]] void RaiseParameterNotFound(std::string_view name, const TComponent* owner);

// EConvertError "'%s' is not a valid integer value", "... floating point value",
// "... date and time".
[[noreturn]] void RaiseNotAnInteger(const std::string& text);
[[noreturn]] void RaiseNotAFloat(const std::string& text);
[[noreturn]] void RaiseNotADateTime(const std::string& text);

// Exception, for a stored definition of the wrong shape: "Invalid line list: ..." and
// "Invalid parameter definition[ at entry %d]: ...".
[[noreturn]] void RaiseLineListNotAList();
[[noreturn]] void RaiseLineNotAText();
[[noreturn]] void RaiseParamListNotAList();
[[noreturn]] void RaiseParamEntryNotAnObject(std::ptrdiff_t index);
[[noreturn]] void RaiseParamEntryNotAText(std::ptrdiff_t index, std::string_view key);
[[noreturn]] void RaiseParamEntryUnknown(std::ptrdiff_t index, std::string_view key);
