/*
 * Converts the raw bytes of a row's columns into typed values, choosing the conversion by SQL
 * type. Whole and fixed-point numbers share one path: the stored integer is read first, then the
 * field kind picks an integer, currency or floating-point result. The work is split in time:
 * CheckFetchedRow() must have accepted a row when it was fetched, because ColumnValue() later
 * relies on its currency values fitting. Dates and times are decoded through the loaded client
 * library.
 */
#include "IBFieldData.h"

#include "FieldKind.h"
#include "IBCharacterSets.h"
#include "IBClientErrors.h"
#include "IBClientLibrary.h"
#include "IBSqlDescriptor.h"

#include <cstring>
#include <ctime>
#include <limits>

namespace {

// Copies the bytes out instead of casting the pointer, so the data needs no particular alignment.
// The caller must make sure that sizeof(T) bytes are there.
template <class T> T Read(const std::byte* data) noexcept
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

std::int64_t ScaledInteger(short sqlType, const std::byte* data) noexcept
{
    switch (sqlType) {
    case SQL_SHORT: return Read<ISC_SHORT>(data);
    case SQL_LONG: return Read<ISC_LONG>(data);
    // Every other type is read as eight bytes, so callers must first make sure that the column is
    // SQL_SHORT, SQL_LONG or SQL_INT64.
    default: return Read<ISC_INT64>(data);
    }
}

double PowerOfTen(int exponent) noexcept
{
    double power = 1.0;
    for (int i = 0; i < exponent; ++i)
        power *= 10.0;
    return power;
}

CalendarFields FieldsOf(const std::tm& parts) noexcept
{
    // std::tm counts years from 1900 and months from 0, hence the two corrections: 124 and 0 mean
    // January 2024.
    return CalendarFields{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

DateTime DecodedTimestamp(const std::byte* data)
{
    ISC_QUAD stamp = Read<ISC_QUAD>(data);
    std::tm parts{};
    IBClient().isc_decode_date(&stamp, &parts);
    return EncodeDateTime(FieldsOf(parts));
}

DateTime DecodedDate(const std::byte* data)
{
    const ISC_DATE date = Read<ISC_DATE>(data);
    std::tm parts{};
    IBClient().isc_decode_sql_date(&date, &parts);
    return EncodeDateTime(FieldsOf(parts));
}

DateTime DecodedTime(const std::byte* data)
{
    const ISC_TIME time = Read<ISC_TIME>(data);
    std::tm parts{};
    IBClient().isc_decode_sql_time(&time, &parts);
    CalendarFields fields;  // day 0
    fields.hour = parts.tm_hour;
    fields.minute = parts.tm_min;
    fields.second = parts.tm_sec;
    return EncodeDateTime(fields);
}

std::string Text(const char* data, std::size_t length)
{
    return std::string(data, length);
}

TypedValue NumberValue(const IBColumnSlot& column, const std::byte* data)
{
    const std::int64_t scaled = ScaledInteger(column.sqlType, data);
    // Type, scale, subtype and length together decide the field kind, so two columns with the same
    // storage type can give different kinds of value.
    const std::optional<FieldKind> kind = FieldKindForColumn(
        ColumnDescription{column.sqlType, column.sqlScale, column.sqlSubType, column.sqlLength});
    switch (kind->dataType) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger: return TypedValue(static_cast<std::int32_t>(scaled));
    case TFieldType::ftLargeint: return TypedValue(scaled);
    case TFieldType::ftBCD: {
        // CheckFetchedRow let no value into the cache that does not fit.
        return TypedValue(*ScaledToCurrency(scaled, column.sqlScale));
    }
    // The scale is negative for decimals, so its negation is the number of places: 1234567 with
    // scale -5 is divided by 100000 and gives 12.34567.
    default: return TypedValue(static_cast<double>(scaled) / PowerOfTen(-column.sqlScale));
    }
}

// An integer column counts as fixed-point only when its scale is not 0. Plain integers never
// become currency through this test and need no range check.
bool IsFixedPoint(const IBColumnSlot& column) noexcept
{
    const bool scaledType = column.sqlType == SQL_SHORT || column.sqlType == SQL_LONG || column.sqlType == SQL_INT64;
    return scaledType && column.sqlScale != 0;
}

}  // namespace

std::optional<Currency> ScaledToCurrency(std::int64_t scaled, short scale) noexcept
{
    // Ten-thousandths are scale -4: a value with fewer decimals is multiplied up.
    std::int64_t count = scaled;
    // With scale -2, 12345 is multiplied by 10 twice and becomes 1234500 ten-thousandths, which is
    // 123.45.
    for (int step = scale; step > -4; --step) {
        // The limit is tested before multiplying, because signed overflow is undefined in C++.
        // With scale -2, 10^17 passes the first step but not the second, as 10^19 exceeds 64 bits,
        // and the result is empty.
        if (count > std::numeric_limits<std::int64_t>::max() / 10 || count < std::numeric_limits<std::int64_t>::min() / 10)
            return std::nullopt;
        count *= 10;
    }
    // Further decimals are cut off, not rounded: 123456 with scale -5 becomes 12345. At most one
    // of the two loops runs.
    for (int step = scale; step < -4; ++step)
        count /= 10;
    return Currency::FromCount(count);
}

TypedValue ColumnValue(const IBColumnSlot& column, const std::byte* slot)
{
    // Null is tested before the data is touched, so the bytes of a null column are never
    // interpreted.
    if (IBRowLayout::IsNull(column, slot))
        return TypedValue();
    const std::byte* data = slot + column.dataOffset;
    switch (column.sqlType) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return NumberValue(column, data);
    case SQL_FLOAT: return TypedValue(static_cast<double>(Read<float>(data)));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return TypedValue(Read<double>(data));
    case SQL_TIMESTAMP: return TypedValue(DecodedTimestamp(data));
    case SQL_TYPE_DATE: return TypedValue(DecodedDate(data));
    case SQL_TYPE_TIME: return TypedValue(DecodedTime(data));
    case SQL_TEXT:
        // The whole declared data size is passed with the character set, since a character may
        // take several bytes and the padded length is counted in characters.
        return TypedValue(
            FixedLengthText(reinterpret_cast<const char*>(data), column.dataSize, CharacterSetOf(column.sqlSubType)));
    case SQL_VARYING: {
        // The slot begins with a two-byte length in bytes, followed by the text. Only that many
        // bytes are taken, and the rest of the slot is ignored.
        const auto length = Read<ISC_USHORT>(data);
        return TypedValue(Text(reinterpret_cast<const char*>(data) + sizeof(ISC_USHORT), length));
    }
    default: return TypedValue();  // no field reads these
    }
}

bool IsBlobColumn(const IBColumnSlot& column) noexcept
{
    return column.sqlType == SQL_BLOB;
}

ISC_QUAD BlobIdOf(const IBColumnSlot& column, const std::byte* slot) noexcept
{
    // Nothing here tests for null or for the column's type, so the caller must check both before
    // using the id.
    return Read<ISC_QUAD>(slot + column.dataOffset);
}

void CheckFetchedRow(const IBRowLayout& layout, const IBSqlDescriptor& columns)
{
    for (int i = 0; i < layout.ColumnCount(); ++i) {
        const IBColumnSlot& column = layout.Column(i);
        // Values with more than four decimals are skipped, as scaling them down cannot overflow.
        // Null columns are skipped because they hold no value to check.
        if (!IsFixedPoint(column) || -column.sqlScale > 4 || columns.IsNull(i))
            continue;
        // This reads from the statement's own descriptor rather than from a cached slot, so a
        // value that does not fit is refused before the row is kept.
        const auto* data = reinterpret_cast<const std::byte*>(columns.Data(i));
        if (!ScaledToCurrency(ScaledInteger(column.sqlType, data), column.sqlScale))
            IBClientError(IBClientErrorCode::InvalidDataConversion);
    }
}
