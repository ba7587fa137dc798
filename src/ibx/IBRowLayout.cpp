/*
 * Works out where each column of a fetched row lies in a cache slot and copies rows there. The
 * constructor fixes the offsets once; Store relies on them, so it needs a descriptor with the same
 * columns, types and lengths.
 */
#include "IBRowLayout.h"

#include "IBSqlDescriptor.h"

#include <cstring>

IBRowLayout::IBRowLayout(const IBSqlDescriptor& columns)
{
    const int count = columns.Count();
    columns_.resize(static_cast<std::size_t>(count));
    // The null flags first, one byte each; the data follows, packed, and is read by copying.
    std::size_t offset = static_cast<std::size_t>(count);
    for (int i = 0; i < count; ++i) {
        IBColumnSlot& column = columns_[static_cast<std::size_t>(i)];
        column.sqlType = columns.TypeCode(i);
        column.sqlScale = columns.Scale(i);
        column.sqlSubType = columns.SubType(i);
        column.sqlLength = columns.Length(i);
        column.nullOffset = static_cast<std::size_t>(i);
        column.dataOffset = offset;
        column.dataSize = columns.DataSize(i);
        // A 4-byte SQL_LONG and a VARCHAR of length 10 give flags at 0 and 1, data at 2 and 6, and
        // a slot of 18 bytes.
        offset += column.dataSize;
    }
    slotSize_ = offset;
}

void IBRowLayout::Store(const IBSqlDescriptor& columns, std::byte* slot) const
{
    for (int i = 0; i < ColumnCount(); ++i) {
        const IBColumnSlot& column = columns_[static_cast<std::size_t>(i)];
        const bool null = columns.IsNull(i);
        slot[column.nullOffset] = null ? std::byte{1} : std::byte{0};
        // The data bytes of a null column are left unwritten, so a reader must look at the flag
        // first.
        if (!null)
            std::memcpy(slot + column.dataOffset, columns.Data(i), column.dataSize);
    }
}
