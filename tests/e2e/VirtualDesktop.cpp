#include "VirtualDesktop.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

void Stop(QProcess* process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(5000);
    }
}

// The first line that the process writes, once it is there; empty when none comes in time.
QString FirstLine(QProcess& process, const QDeadlineTimer& deadline)
{
    while (!process.canReadLine() && !deadline.hasExpired())
        process.waitForReadyRead(100);
    return QString::fromLatin1(process.readLine()).trimmed();
}

}  // namespace

VirtualDesktop::VirtualDesktop()
{
    ready_ = Start();
}

VirtualDesktop::~VirtualDesktop()
{
    Stop(windowManager_.get());
    Stop(sessionBus_.get());
    Stop(server_.get());
}

bool VirtualDesktop::Start()
{
    // The server picks a free display itself and writes its number to the given stream.
    // It must not start afresh when its last client goes (its default): a program or a tool
    // that connects while it does is turned away.
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::SeparateChannels);
    server_->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    if (!server_->waitForStarted(5000)) {
        problem_ = "Xvfb did not start";
        return false;
    }
    // Generous: on a loaded machine the three can take a while to come up.
    QDeadlineTimer deadline(30000);
    const QString number = FirstLine(*server_, deadline);
    if (number.isEmpty()) {
        problem_ = "Xvfb gave no display number";
        return false;
    }
    display_ = ":" + number;

    // A session bus of the desktop's own carries its accessibility service, which the
    // desktop starts on demand and which goes with the bus.
    sessionBus_ = std::make_unique<QProcess>();
    sessionBus_->setProcessEnvironment(Environment());
    sessionBus_->start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!sessionBus_->waitForStarted(5000)) {
        problem_ = "dbus-daemon did not start";
        return false;
    }
    busAddress_ = FirstLine(*sessionBus_, deadline);
    if (busAddress_.isEmpty()) {
        problem_ = "dbus-daemon gave no address";
        return false;
    }

    windowManager_ = std::make_unique<QProcess>();
    windowManager_->setProcessEnvironment(Environment());
    windowManager_->setProcessChannelMode(QProcess::MergedChannels);
    windowManager_->start("openbox", {});
    if (!windowManager_->waitForStarted(5000)) {
        problem_ = "openbox did not start";
        return false;
    }
    while (!deadline.hasExpired()) {
        const ToolResult check = Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        if (check.exitCode == 0 && check.output.contains("window id"))
            return true;
        QThread::msleep(100);
    }
    problem_ = "openbox did not take over the display " + display_ + " (" +
               (windowManager_->state() == QProcess::Running ? QString("running") : QString("ended")) +
               "): " + QString::fromLocal8Bit(windowManager_->readAll());
    return false;
}

void VirtualDesktop::KillDisplay()
{
    // Ended by a signal, as when its session goes; it leaves no lock behind for the next one.
    server_->terminate();
    if (!server_->waitForFinished(5000))
        server_->kill();
    server_->waitForFinished(5000);
}

QProcessEnvironment VirtualDesktop::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    if (!busAddress_.isEmpty())
        environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress_);
    // Qt programs publish their windows' contents only when asked to.
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

ToolResult VirtualDesktop::Run(const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    ToolResult result;
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(1000);
        return result;
    }
    result.finished = true;
    result.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    result.output = QString::fromLocal8Bit(tool.readAll());
    return result;
}
