/*
 * Reads memory figures from the proc file system and the allocator's counters. ResetPeak comes
 * before the measured work, TakeSnapshot reads the state afterwards.
 */
#include "MemoryProbe.h"

#include <fstream>
#include <sstream>
#include <string>

#include <malloc.h>

namespace {
// A "Name:   1234 kB" line of the process status.
std::int64_t StatusBytes(const std::string& status, const std::string& name)
{
    std::istringstream lines(status);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(name + ":", 0) != 0)
            continue;
        std::istringstream value(line.substr(name.size() + 1));
        std::int64_t kilobytes = 0;
        value >> kilobytes;
        return kilobytes * 1024;
    }
    // A missing line counts as 0.
    return 0;
}
}  // namespace

bool ResetPeak()
{
    // Trimming comes first, so that memory already freed does not raise the new peak's starting
    // point.
    malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // Flushing forces the write now, so a refusal shows in the stream's state.
    clear.flush();
    return static_cast<bool>(clear);
}

MemorySnapshot TakeSnapshot()
{
    std::ifstream file("/proc/self/status");
    std::stringstream status;
    status << file.rdbuf();
    const struct mallinfo2 heap = mallinfo2();
    MemorySnapshot snapshot;
    snapshot.residentBytes = StatusBytes(status.str(), "VmRSS");
    snapshot.peakResidentBytes = StatusBytes(status.str(), "VmHWM");
    // Large blocks mapped separately are counted in hblkhd, not in uordblks, so both are added.
    snapshot.heapInUseBytes = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    return snapshot;
}
