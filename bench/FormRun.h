#pragma once
// Runs of the real main window over one pair of databases: the first walks the source, the
// second (same boxes) replays the walk from the row cache. Each run is timed from the click
// to the moment its closing message comes up.

#include "RunFigures.h"

#include <string>

// The databases that a run's boxes name, as the server sees them.
struct RunTarget {
    std::string host;
    std::string source;
    std::string destination;
};

struct FormFigures {
    RunFigures first;
    RunFigures replay;  // empty when not asked for
};

// Shown: the window is on the screen of the application's platform and has been painted
// once before the click. Hidden: nothing is painted at the message points.
enum class FormWindow { Shown, Hidden };
enum class Replay { Run, Skip };

// Needs a QApplication and a TApplication, and the log-in settings file in place.
FormFigures RunThroughForm(const RunTarget& target, FormWindow window, Replay replay);
