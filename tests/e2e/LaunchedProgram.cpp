/*
 * Starts a program in the environment of a virtual desktop, with a temporary home prepared before
 * the launch, and follows it until it ends. A failure while preparing or starting leaves the
 * object usable but not started, with the reason kept as text, so callers check that first.
 * Signals, exit code and error output all go through the one QProcess, and destruction kills
 * whatever still runs.
 */
#include "LaunchedProgram.h"

#include "LoginSettings.h"

#include <QDir>
#include <QFile>

#include <csignal>

LaunchedProgram::LaunchedProgram(const VirtualDesktop& desktop, const QString& path, const QStringList& wrapper,
                                 const QStringList& arguments)
{
    if (!home_.isValid() || !PrepareHome()) {
        problem_ = "the program's settings and runtime folders could not be made";
        return;
    }
    QProcessEnvironment environment = desktop.Environment();
    environment.insert("XDG_CONFIG_HOME", home_.path() + "/config");
    // Qt wants one, and complains on standard error without it.
    environment.insert("XDG_RUNTIME_DIR", home_.path() + "/runtime");
    // The program reads its log-in from its settings file only.
    environment.remove("TRANSFERE_TEST_PASSWORD");
    process_.setProcessEnvironment(environment);
    // A wrapper's first element is the command, the rest its arguments: {"env", "A=b"} runs as env
    // A=b path arguments. A successful start then only shows that the wrapper started.
    if (wrapper.isEmpty())
        process_.start(path, arguments);
    else
        process_.start(wrapper.first(), wrapper.mid(1) << path << arguments);
    started_ = process_.waitForStarted(5000);
    if (!started_)
        problem_ = "the program did not start: " + process_.errorString();
}

LaunchedProgram::~LaunchedProgram()
{
    // The process must be gone before the members are destroyed, since the temporary home it uses
    // is removed with them.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool LaunchedProgram::PrepareHome()
{
    const QString runtime = home_.path() + "/runtime";
    if (!QDir().mkdir(runtime) || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;

    // An exception turns into false here, so that the constructor can report it as its problem
    // text instead of throwing.
    try {
        WriteLoginSettings(home_.path() + "/config");
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool LaunchedProgram::WaitForEnd(int timeoutMs)
{
    // The state is asked first because waitForFinished() returns false for a process that has
    // already ended.
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
}

int LaunchedProgram::ExitCode() const
{
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

void LaunchedProgram::Kill() { process_.kill(); }

bool LaunchedProgram::Signal(int signal) const
{
    // Without the check an ended program would have id 0, and kill() with 0 signals the caller's
    // whole process group, the tests included.
    return Running() && ::kill(static_cast<pid_t>(Pid()), signal) == 0;
}

QString LaunchedProgram::ErrorOutput()
{
    // Reading drains the pipe, so each piece is appended; a later call still returns everything
    // from the start.
    errorOutput_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return errorOutput_;
}
