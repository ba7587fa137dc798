#pragma once
// What one measured run gives: its entries, its time and what it did to the memory.

#include "MemoryProbe.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>

struct RunFigures {
    int walked = 0;
    int inserted = 0;
    double seconds = 0;
    double cpuSeconds = 0;                // processor time of the whole process during the run
    std::int64_t peakGrowthBytes = 0;     // peak resident during the run less resident before it
    std::int64_t heapGrowthBytes = 0;     // heap in use after the run less before it
    std::size_t walkRowBytes = 0;         // data bytes of one walked row as the server describes it

    double EntriesPerSecond() const { return seconds > 0 ? walked / seconds : 0; }
};

// Notes the clocks and the memory as a run starts, and fills the run's time and memory
// figures when it stops.
class RunMeter {
public:
    using Clock = std::chrono::steady_clock;

    RunMeter();
    void Stop(RunFigures& figures, Clock::time_point end = Clock::now()) const;

private:
    MemorySnapshot before_;
    Clock::time_point start_;
    std::clock_t cpuStart_;
};
