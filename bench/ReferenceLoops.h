#pragma once
// Two transfers written directly on the client API over the same databases as the form's
// run, each timed from the first connect to the end of the walk (the commit is not timed).
//
// The prescribed loop makes the client calls that the tool makes: every statement prepared
// with a separate type query and describe steps; per source row the general look-up's
// cursor closed and run again (execute2, cursor name, row-count query, one fetch), the
// entry look-up likewise, and the insert executed; the look-ups prepared once and the
// insert at its first execution.
//
// The minimal loop makes only the calls a row-by-row transfer needs: every statement
// prepared once, per look-up one execute, one fetch and the cursor's close (without which
// the statement cannot run again), per insert one execute.

#include "RunFigures.h"

class TransferData;

RunFigures RunPrescribedLoop(TransferData& data);
RunFigures RunMinimalLoop(TransferData& data);
