#pragma once
// A desktop of the test's own: an X server on a free display, a session bus with the
// accessibility service, and a window manager, so that windows get frames, close
// requests arrive as a desktop sends them, and what a window shows can be read. All are
// stopped when it goes.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

struct ToolResult {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    bool Ready() const noexcept { return ready_; }
    const QString& Problem() const noexcept { return problem_; }
    // The environment of a program that shows its windows on this desktop.
    QProcessEnvironment Environment() const;
    // Ends the X server, as a display that goes away under its programs.
    void KillDisplay();
    // Runs an X tool on this desktop and waits for it at most that long.
    ToolResult Run(const QString& program, const QStringList& arguments, int timeoutMs = 10000) const;

private:
    bool Start();

    QString display_;
    QString busAddress_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> sessionBus_;
    std::unique_ptr<QProcess> windowManager_;
    bool ready_ = false;
    QString problem_;
};
