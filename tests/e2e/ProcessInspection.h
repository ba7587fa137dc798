#pragma once
// What the system tells about a running process of the tests.

#include <QString>
#include <QtGlobal>

// Whether a file whose name holds `name` is mapped into the process.
bool MapsFile(qint64 pid, const QString& name);
// Whether the process holds a TCP connection of its own to that port of any host, not
// one that it inherited from the calling process.
bool ConnectedToPort(qint64 pid, int port);
