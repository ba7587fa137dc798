#include "RunFigures.h"

RunMeter::RunMeter()
{
    ResetPeak();
    before_ = TakeSnapshot();
    start_ = Clock::now();
}

void RunMeter::Stop(RunFigures& figures, Clock::time_point end) const
{
    figures.seconds = std::chrono::duration<double>(end - start_).count();
    const MemorySnapshot after = TakeSnapshot();
    figures.peakGrowthBytes = after.peakResidentBytes - before_.residentBytes;
    figures.heapGrowthBytes = after.heapInUseBytes - before_.heapInUseBytes;
}
