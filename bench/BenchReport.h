#pragma once
// The figures of one size of source, and how they are printed.

#include "FormRun.h"
#include "RunFigures.h"

#include <ostream>
#include <vector>

struct SizeFigures {
    int entries = 0;
    FormFigures form;
    RunFigures formHidden;  // the first run with the window not shown
    RunFigures prescribed;  // reference loop 1
    RunFigures minimal;     // reference loop 2
};

void PrintSize(std::ostream& out, const SizeFigures& figures);
// How time and memory per entry change from the smallest size to the largest.
void PrintGrowth(std::ostream& out, const std::vector<SizeFigures>& sizes);
