#include "IBRowCache.h"

#include <algorithm>
#include <cstring>

void IBRowCache::Reserve(std::size_t slotSize, int chunkRows)
{
    Free();
    slotSize_ = slotSize;
    chunkRows_ = std::max(chunkRows, 1);
    Grow();
}

void IBRowCache::Free() noexcept
{
    block_.reset();
    roomRows_ = 0;
    rowCount_ = 0;
}

void IBRowCache::Grow()
{
    const int room = roomRows_ + chunkRows_;
    // A slot of no bytes (a result without columns) still gets an address of its own.
    auto block = std::make_unique_for_overwrite<std::byte[]>(std::max<std::size_t>(static_cast<std::size_t>(room) * slotSize_, 1));
    if (block_)
        std::memcpy(block.get(), block_.get(), static_cast<std::size_t>(rowCount_) * slotSize_);
    block_ = std::move(block);
    roomRows_ = room;
}
