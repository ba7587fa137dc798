#pragma once
// The process's memory as this platform reports it: resident and peak resident bytes, and
// the bytes the allocator has handed out. The only file of the benchmark that uses calls
// of this platform.

#include <cstdint>

struct MemorySnapshot {
    std::int64_t residentBytes = 0;
    std::int64_t peakResidentBytes = 0;  // since the last ResetPeak()
    std::int64_t heapInUseBytes = 0;
};

// Gives free memory back to the system and starts the peak anew from the resident size;
// false when the system does not let the peak be reset.
bool ResetPeak();
MemorySnapshot TakeSnapshot();
