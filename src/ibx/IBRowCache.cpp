#include "IBRowCache.h"

#include <algorithm>
#include <new>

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
    const std::size_t bytes = std::max<std::size_t>(static_cast<std::size_t>(room) * slotSize_, 1);
    void* block = std::realloc(block_.get(), bytes);
    if (!block)
        throw std::bad_alloc();  // the old block stays as it was
    block_.release();
    block_.reset(static_cast<std::byte*>(block));
    roomRows_ = room;
}
