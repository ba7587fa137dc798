/*
 * Reads text and BLOB fields by asking for the stored value as text. String fields cut it at the
 * first NUL, also before integer conversion; BLOB fields pass on every byte.
 */
#include "TextFields.h"

#include "IntegerText.h"

namespace {

std::string UpToNul(const std::string& text)
{
    // Without a NUL, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find('\0'));
}

}  // namespace

std::string TIBStringField::AsString() const
{
    const TypedValue value = StoredValue({ValueKind::Text});
    return value.IsNull() ? std::string() : UpToNul(value.AsText());
}

std::int32_t TIBStringField::AsInteger() const
{
    return TextToInteger(AsString());
}

TypedValue TIBStringField::AsValue() const
{
    const TypedValue value = StoredValue({ValueKind::Text});
    // The null test comes first because AsText() requires a text.
    return value.IsNull() ? value : TypedValue(UpToNul(value.AsText()));
}

std::string TBlobField::AsString() const
{
    const TypedValue value = StoredValue({ValueKind::Text});
    return value.IsNull() ? std::string() : value.AsText();
}

TypedValue TBlobField::AsValue() const
{
    return StoredValue({ValueKind::Text});
}
