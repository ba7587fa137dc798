#pragma once
// The loss of the connection to the display. Qt ends the program then through exit(1),
// whose exit handlers include the client library's, which shuts down attachments and
// cursors that the program still holds open and crashes on them. Once this is installed,
// a lost display ends the process at once instead: a line on standard error, exit code
// 1, no exit handler, nothing more committed. A file of this platform's calls.

// Installs it for the rest of the process; needs nothing else first.
void EndAtOnceWhenTheDisplayIsLost();
