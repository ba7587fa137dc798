#pragma once
// The main window's run on a real X display (Qt's xcb platform, as a desktop runs it),
// beside the offscreen runs. A process serves one platform only, so the benchmark starts
// itself again for it: the child runs the form over the databases it is given, its first
// run and the replay, and writes the figures to its standard output for the parent.

#include "FormRun.h"

// Parent: the form shown on the display that DISPLAY names. Needs a QCoreApplication.
FormFigures RunOnXDisplay(const RunTarget& target);

// Whether the arguments are those of the child.
bool IsXDisplayChild(int argc, char** argv);
// Child: the runs and their figures; gives the exit code.
int RunXDisplayChild(int argc, char** argv);
