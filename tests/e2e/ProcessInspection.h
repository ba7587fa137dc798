#pragma once
// What the system tells about a running process of the tests.

#include <QString>
#include <QtGlobal>

// Whether a file whose name holds `name` is mapped into the process.
bool MapsFile(qint64 pid, const QString& name);
// Whether the process maps memory that it shares with another for writing, as an X
// client does that hands its frames to the X server through shared memory.
bool MapsWritableSharedMemory(qint64 pid);
// Whether the process holds a TCP connection of its own to that port of any host, not
// one that it inherited from the calling process.
bool ConnectedToPort(qint64 pid, int port);
