#pragma once
// What a field reads from a cached row: the column's data turned into a typed value.
// Integers give 32- or 64-bit integers; fixed-point numbers of up to four decimals give
// currency, exactly; those with more decimals, FLOAT and DOUBLE PRECISION give doubles;
// DATE, TIME and TIMESTAMP give date-times to the whole second (decoded by the client
// library); CHAR gives its text padded to its declared number of characters (whatever its
// character set), VARCHAR its own length. A BLOB
// column holds only the BLOB's id; its content is read through the connection.

#include "IBRowLayout.h"
#include "TypedValue.h"

#include <ibase.h>

#include <optional>

// The value of a column that is not a BLOB; null when the row holds null there.
TypedValue ColumnValue(const IBColumnSlot& column, const std::byte* slot);

bool IsBlobColumn(const IBColumnSlot& column) noexcept;
ISC_QUAD BlobIdOf(const IBColumnSlot& column, const std::byte* slot) noexcept;

// A fixed-point value as a count of ten-thousandths; empty when it does not fit.
std::optional<Currency> ScaledToCurrency(std::int64_t scaled, short scale) noexcept;

// For the fetch: fails with EIBClientError "Invalid data conversion" when a fixed-point
// value of the fetched row cannot be held as currency.
void CheckFetchedRow(const IBRowLayout& layout, const IBSqlDescriptor& columns);
