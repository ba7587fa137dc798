/*
 * Fills a cache with seven eight-byte rows at three rows a chunk, checking the room after each
 * append, then the order of the rows, and that freeing brings its counts to zero.
 */
#include "IBRowCache.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(RowCache, GrowsByAChunkAsSoonAsItsLastSlotFillsAndKeepsTheRowsInFetchOrder)
{
    IBRowCache cache;
    cache.Reserve(8, 3);
    EXPECT_EQ(cache.RoomRows(), 3);
    EXPECT_EQ(cache.ReservedBytes(), 24u);

    for (std::uint64_t row = 0; row < 7; ++row) {
        cache.Append([&](std::byte* slot) { std::memcpy(slot, &row, sizeof row); });
        // The chunk is added when the last slot fills, not on the next append: after row 2 the
        // room is already 3 / 3 * 3 + 3 = 6.
        const int expectedRoom = (static_cast<int>(row) + 1) / 3 * 3 + 3;
        EXPECT_EQ(cache.RoomRows(), expectedRoom) << "after row " << row;
    }
    for (int row = 0; row < cache.RowCount(); ++row) {
        std::uint64_t value;
        std::memcpy(&value, cache.Row(row), sizeof value);
        EXPECT_EQ(value, static_cast<std::uint64_t>(row));
    }
    cache.Free();
    EXPECT_EQ(cache.RowCount(), 0);
    EXPECT_EQ(cache.ReservedBytes(), 0u);
}
