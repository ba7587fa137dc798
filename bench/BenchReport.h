#pragma once
// The figures of one size of source, round by round, and how they are printed: medians
// over the rounds, and for the ratios the range of the rounds as well.

#include "FormRun.h"
#include "RunFigures.h"

#include <ostream>
#include <vector>

struct RoundFigures {
    FormFigures formOnX;       // shown on the X display: the first run and the replay
    RunFigures formOffscreen;  // shown on the offscreen platform, the first run
    RunFigures formHidden;     // the first run with the window not shown
    RunFigures prescribed;     // reference loop 1
    RunFigures minimal;        // reference loop 2
};

struct SizeFigures {
    int entries = 0;
    std::vector<RoundFigures> rounds;
};

void PrintSize(std::ostream& out, const SizeFigures& figures);
// How time and memory per entry change from the smallest size to the largest.
void PrintGrowth(std::ostream& out, const std::vector<SizeFigures>& sizes);
