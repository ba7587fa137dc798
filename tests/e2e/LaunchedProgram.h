#pragma once
// The real program started on a desktop, with a settings folder of its own that holds
// the test server's log-in, so that no user's own settings are read or touched, and a
// runtime folder of its own.

#include "VirtualDesktop.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class LaunchedProgram {
public:
    // Runs `wrapper` with its arguments followed by the program's path when a wrapper is
    // given, so that the program runs inside it; the program gets `arguments`.
    LaunchedProgram(const VirtualDesktop& desktop, const QString& path, const QStringList& wrapper = {},
                    const QStringList& arguments = {});
    ~LaunchedProgram();
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;

    bool Started() const noexcept { return started_; }
    const QString& Problem() const noexcept { return problem_; }
    qint64 Pid() const { return process_.processId(); }
    bool Running() const { return process_.state() == QProcess::Running; }

    // True when it ended within that time; then ExitCode() is its code, or -1 when a signal ended it.
    bool WaitForEnd(int timeoutMs);
    int ExitCode() const;
    void Kill();
    // Sends it that signal.
    bool Signal(int signal) const;
    // What it wrote to standard error so far.
    QString ErrorOutput();

private:
    bool PrepareHome();

    QTemporaryDir home_;
    QProcess process_;
    QString errorOutput_;
    bool started_ = false;
    QString problem_;
};
