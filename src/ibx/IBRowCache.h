#pragma once
// Every row a query has fetched since it opened, in fetch order: one block of equal slots.
// The block has room for a chunk of rows at first and is enlarged by another chunk as soon
// as its last slot is filled; it never shrinks and is freed whole.

#include <cstddef>
#include <cstdlib>
#include <memory>

class IBRowCache {
public:
    // Frees what it held and makes room for chunkRows rows (at least one) of slotSize bytes.
    void Reserve(std::size_t slotSize, int chunkRows);
    void Free() noexcept;

    // Lets fill write the next free slot, which then holds the last row.
    template <class Fill> void Append(Fill&& fill)
    {
        if (rowCount_ == roomRows_)
            Grow();  // a previous enlargement failed
        fill(block_.get() + static_cast<std::size_t>(rowCount_) * slotSize_);
        ++rowCount_;
        if (rowCount_ == roomRows_)
            Grow();
    }

    int RowCount() const noexcept { return rowCount_; }
    int RoomRows() const noexcept { return roomRows_; }
    std::size_t SlotSize() const noexcept { return slotSize_; }
    std::size_t ReservedBytes() const noexcept { return static_cast<std::size_t>(roomRows_) * slotSize_; }
    // A fetched row, numbered from 0.
    const std::byte* Row(int index) const noexcept { return block_.get() + static_cast<std::size_t>(index) * slotSize_; }

private:
    void Grow();

    struct FreeBlock {
        void operator()(std::byte* block) const noexcept { std::free(block); }
    };
    // Rows are plain bytes, so the block grows by realloc, which can extend it in place.
    std::unique_ptr<std::byte, FreeBlock> block_;
    std::size_t slotSize_ = 0;
    int chunkRows_ = 1;
    int roomRows_ = 0;
    int rowCount_ = 0;
};
