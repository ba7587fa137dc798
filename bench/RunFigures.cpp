/*
 * Takes clock and memory readings when a run starts and turns them into differences when it stops.
 */
#include "RunFigures.h"

RunMeter::RunMeter()
{
    ResetPeak();
    before_ = TakeSnapshot();
    start_ = Clock::now();
    cpuStart_ = std::clock();
}

void RunMeter::Stop(RunFigures& figures, Clock::time_point end) const
{
    // The caller's end time was fixed before this body ran, so the snapshot below adds nothing to
    // the seconds.
    figures.seconds = std::chrono::duration<double>(end - start_).count();
    figures.cpuSeconds = double(std::clock() - cpuStart_) / CLOCKS_PER_SEC;
    const MemorySnapshot after = TakeSnapshot();
    figures.peakGrowthBytes = after.peakResidentBytes - before_.residentBytes;
    figures.heapGrowthBytes = after.heapInUseBytes - before_.heapInUseBytes;
}
