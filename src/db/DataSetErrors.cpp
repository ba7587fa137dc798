/*
 * Builds the text of each failure and throws it. Failures tied to a component go through
 * DatabaseError, which adds the name prefix; the others are thrown directly with their own
 * exception class. None of these functions returns, so a caller can go on after its check as if
 * the condition held.
 */
#include "DataSetErrors.h"

#include "DatabaseError.h"

namespace {

// Quotes inside the text are not doubled: it's becomes 'it's'. The view is copied into a string
// because the concatenation needs one.
std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// The index is printed as given, without a shift: 0 reads "at entry 0".
[[noreturn]] void RaiseBadParamEntry(std::ptrdiff_t index, const std::string& problem)
{
    throw Exception("Invalid parameter definition at entry " + std::to_string(index) + ": " + problem);
}

}  // namespace

void RaiseFieldNotFound(std::string_view fieldName, const TComponent* dataSet)
{
    // A null dataSet is allowed; the message then goes out without a prefix.
    DatabaseError("Field " + Quoted(fieldName) + " not found", dataSet);
}

void RaiseDataSetClosed(const TComponent* dataSet)
{
    DatabaseError("Cannot perform this operation on a closed dataset", dataSet);
}

void RaiseDataSetOpen(const TComponent* dataSet)
{
    DatabaseError("Cannot perform this operation on an open dataset", dataSet);
}

void RaiseFieldTypeMismatch(std::string_view fieldName, std::string_view expected, std::string_view actual,
                            const TComponent* dataSet)
{
    DatabaseError("Type mismatch for field " + Quoted(fieldName) + ", expecting: " + std::string(expected) +
                      " actual: " + std::string(actual),
                  dataSet);
}

void RaiseFieldAccessError(std::string_view fieldName, std::string_view typeName)
{
    throw EDatabaseError("Cannot access field " + Quoted(fieldName) + " as type " + std::string(typeName));
}

void RaiseParameterNotFound(std::string_view name, const TComponent* owner)
{
    DatabaseError("Parameter " + Quoted(name) + " not found", owner);
}

void RaiseNotAnInteger(const std::string& text)
{
    throw EConvertError(Quoted(text) + " is not a valid integer value");
}

void RaiseNotAFloat(const std::string& text)
{
    throw EConvertError(Quoted(text) + " is not a valid floating point value");
}

void RaiseNotADateTime(const std::string& text)
{
    throw EConvertError(Quoted(text) + " is not a valid date and time");
}

void RaiseLineListNotAList()
{
    throw Exception("Invalid line list: a list of texts is expected");
}

void RaiseLineNotAText()
{
    throw Exception("Invalid line list: every line must be a text");
}

void RaiseParamListNotAList()
{
    throw Exception("Invalid parameter definition: a list of entries is expected");
}

void RaiseParamEntryNotAnObject(std::ptrdiff_t index)
{
    RaiseBadParamEntry(index, "an object is expected");
}

void RaiseParamEntryNotAText(std::ptrdiff_t index, std::string_view key)
{
    // For index 2 and key "Name" the full message is "Invalid parameter definition at entry 2:
    // Name must be a text".
    RaiseBadParamEntry(index, std::string(key) + " must be a text");
}

void RaiseParamEntryUnknown(std::ptrdiff_t index, std::string_view key)
{
    RaiseBadParamEntry(index, "unknown " + std::string(key));
}
