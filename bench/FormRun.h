#pragma once
// Runs of the real main window, offscreen, over one pair of databases: the first walks the
// source, the second (same boxes) replays the walk from the row cache. Each run is timed
// from the click to the moment its closing message comes up.

#include "RunFigures.h"

class TransferData;

struct FormFigures {
    RunFigures first;
    RunFigures replay;  // empty when not asked for
};

enum class FormWindow { Shown, Hidden };  // hidden: nothing is painted at the message points
enum class Replay { Run, Skip };

// Needs a QApplication and a TApplication, and the log-in settings file in place.
FormFigures RunThroughForm(TransferData& data, FormWindow window, Replay replay);
