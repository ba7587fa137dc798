/*
 * Maps a value's kind to a field type. The switch has no default label, so a compiler can warn
 * when a new kind is left out; null reaches the final return.
 */
#include "TypedValue.h"

TFieldType FieldTypeOfKind(ValueKind kind) noexcept
{
    switch (kind) {
    case ValueKind::Integer:
        return TFieldType::ftInteger;
    case ValueKind::Largeint:
        return TFieldType::ftLargeint;
    case ValueKind::Double:
        return TFieldType::ftFloat;
    case ValueKind::Currency:
        return TFieldType::ftBCD;
    case ValueKind::DateTime:
        return TFieldType::ftDateTime;
    case ValueKind::Text:
        return TFieldType::ftString;
    case ValueKind::Null:
        break;
    }
    return TFieldType::ftUnknown;
}
