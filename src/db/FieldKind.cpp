/*
 * Maps the description of a result column to the plain data from which CreateField can make a
 * field. The SQL type picks the case; integer storage is then split by scale, and blobs by
 * subtype. A type without a case gives an empty result instead of an error, so callers must test
 * for it.
 */
#include "FieldKind.h"

#include <ibase.h>

#include <algorithm>

namespace {

constexpr short kTextBlobSubType = 1;
constexpr int kMostCurrencyDecimals = 4;

FieldKind Kind(TFieldType type, FieldClass fieldClass)
{
    return FieldKind{type, fieldClass, 0, 0, false};
}

// A scaled integer column: exact as currency up to four decimals, a double beyond.
FieldKind FixedPoint(short scale, int precision)
{
    // The scale is negative for decimals: -2 gives an exact field of size 2, while -6 means six
    // decimals and falls to the double.
    if (-scale > kMostCurrencyDecimals)
        return Kind(TFieldType::ftFloat, FieldClass::Float);
    return FieldKind{TFieldType::ftBCD, FieldClass::IBBCD, -scale, precision, false};
}

int DeclaredLength(const ColumnDescription& column)
{
    // A column of 40 bytes with up to 4 bytes per character has length 10. The lower bound of 1
    // prevents a division by zero.
    return column.sqlLength / std::max(column.bytesPerCharacter, 1);
}

}  // namespace

std::optional<FieldKind> FieldKindForColumn(const ColumnDescription& column) noexcept
{
    const short scale = column.sqlScale;
    // Clearing the lowest bit drops the nullable mark, so nullable and NOT NULL columns reach the
    // same case.
    switch (column.sqlType & ~1) {
    case SQL_SHORT:
        // Fixed-point in 16-bit storage holds at most four decimals.
        if (scale == 0)
            return Kind(TFieldType::ftSmallint, FieldClass::Smallint);
        return FieldKind{TFieldType::ftBCD, FieldClass::IBBCD, -scale, 4, false};
    case SQL_LONG:
        if (scale == 0)
            return Kind(TFieldType::ftInteger, FieldClass::Integer);
        // Any number of nine decimal digits fits 32 bits, and any of eighteen fits 64 bits, hence
        // the two precisions.
        return FixedPoint(scale, 9);
    case SQL_INT64:
        if (scale == 0)
            return Kind(TFieldType::ftLargeint, FieldClass::Largeint);
        return FixedPoint(scale, 18);
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return Kind(TFieldType::ftFloat, FieldClass::Float);
    case SQL_TYPE_DATE:
        return Kind(TFieldType::ftDate, FieldClass::Date);
    case SQL_TYPE_TIME:
        return Kind(TFieldType::ftTime, FieldClass::Time);
    case SQL_TIMESTAMP:
        return Kind(TFieldType::ftDateTime, FieldClass::DateTime);
    case SQL_TEXT:
        return FieldKind{TFieldType::ftString, FieldClass::IBString, DeclaredLength(column), 0, true};
    case SQL_VARYING:
        return FieldKind{TFieldType::ftString, FieldClass::IBString, DeclaredLength(column), 0, false};
    case SQL_BLOB:
        // Only the text subtype becomes a memo; every other subtype is treated as binary.
        if (column.sqlSubType == kTextBlobSubType)
            return Kind(TFieldType::ftMemo, FieldClass::Memo);
        return Kind(TFieldType::ftBlob, FieldClass::Blob);
    default:
        return std::nullopt;
    }
}
