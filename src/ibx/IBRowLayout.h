#pragma once
// How one fetched row sits in a slot of the row cache, worked out from the server's
// description of the result's columns: a null flag per column, then each column's data as
// the client library delivers it (a VARCHAR with its two length bytes, a BLOB as its id).
// Every slot of a result has the same size.

#include <ibase.h>

#include <cstddef>
#include <vector>

class IBSqlDescriptor;

struct IBColumnSlot {
    short sqlType = 0;  // the nullable bit cleared
    short sqlScale = 0;
    short sqlSubType = 0;
    short sqlLength = 0;  // as described; the data of a VARCHAR is two bytes longer
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;
    std::size_t nullOffset = 0;
};

class IBRowLayout {
public:
    IBRowLayout() = default;
    explicit IBRowLayout(const IBSqlDescriptor& columns);

    std::size_t SlotSize() const noexcept { return slotSize_; }
    int ColumnCount() const noexcept { return static_cast<int>(columns_.size()); }
    const IBColumnSlot& Column(int index) const { return columns_.at(static_cast<std::size_t>(index)); }

    // Copies the row that the last fetch left in the column buffers into a slot.
    void Store(const IBSqlDescriptor& columns, std::byte* slot) const;
    static bool IsNull(const IBColumnSlot& column, const std::byte* slot) noexcept
    {
        return slot[column.nullOffset] != std::byte{0};
    }

private:
    std::vector<IBColumnSlot> columns_;
    std::size_t slotSize_ = 0;
};
