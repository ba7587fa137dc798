#include "LaunchedProgram.h"

#include "TestServer.h"

#include <QDir>
#include <QFile>
#include <QSettings>

LaunchedProgram::LaunchedProgram(const VirtualDesktop& desktop, const QString& path, const QStringList& wrapper)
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
    if (wrapper.isEmpty())
        process_.start(path, {});
    else
        process_.start(wrapper.first(), wrapper.mid(1) << path);
    started_ = process_.waitForStarted(5000);
    if (!started_)
        problem_ = "the program did not start: " + process_.errorString();
}

LaunchedProgram::~LaunchedProgram()
{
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

    const TestServer& server = TestServer::Get();
    const QString folder = home_.path() + "/config/Transfere";
    const QString file = folder + "/Transfere.ini";
    if (!QDir().mkpath(folder))
        return false;
    // Owner-only before the password goes in: the program refuses the file otherwise.
    QFile empty(file);
    if (!empty.open(QIODevice::WriteOnly) || !empty.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    empty.close();
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue("user_name", QString::fromStdString(server.user));
    settings.setValue("password", QString::fromStdString(server.password));
    settings.sync();
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    return settings.status() == QSettings::NoError && !(QFile::permissions(file) & others);
}

bool LaunchedProgram::WaitForEnd(int timeoutMs)
{
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
}

int LaunchedProgram::ExitCode() const
{
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

void LaunchedProgram::Kill() { process_.kill(); }

QString LaunchedProgram::ErrorOutput()
{
    errorOutput_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return errorOutput_;
}
