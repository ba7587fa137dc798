/*
 * Runs the form on the X display in a second process and brings its figures back as text. The
 * parent starts its own executable with the child option and the three parts of the target, waits
 * for it to end, then parses its standard output. Write and Read are the two ends of that
 * exchange, so their field order must change together.
 */
#include "XDisplayRun.h"

#include "Application.h"
#include "PlatformFramePush.h"

#include <QApplication>
#include <QProcess>

#include <cstring>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {
const char* const ChildOption = "--on-x-display";
// 1,800,000 ms, half an hour for the first run and the replay together.
constexpr int kChildTimeoutMs = 30 * 60 * 1000;

// The fields are parted by blanks, so a name must be a single word. Times keep nine significant
// digits.
void Write(std::ostream& out, const char* name, const RunFigures& run)
{
    out << std::setprecision(9) << name << ' ' << run.walked << ' ' << run.inserted << ' ' << run.seconds << ' '
        << run.cpuSeconds << ' ' << run.peakGrowthBytes << ' ' << run.heapGrowthBytes << ' ' << run.walkRowBytes << '\n';
}

RunFigures Read(std::istream& in, const std::string& name)
{
    std::string word;
    RunFigures run;
    in >> word >> run.walked >> run.inserted >> run.seconds >> run.cpuSeconds >> run.peakGrowthBytes >>
        run.heapGrowthBytes >> run.walkRowBytes;
    // Catches output that is cut short or malformed as well as lines that come in another order.
    if (!in || word != name)
        throw std::runtime_error("the run on the X display gave no figures for its " + name + " run");
    return run;
}
}  // namespace

FormFigures RunOnXDisplay(const RunTarget& target)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value("DISPLAY").isEmpty())
        throw std::runtime_error("no X display: DISPLAY is not set (scripts/bench.sh starts a virtual one)");
    // The benchmark sets this variable to offscreen for itself, and the child would inherit that.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess child;
    child.setProcessEnvironment(environment);
    // Errors go straight to the parent's error stream, which leaves standard output holding the
    // figures for Read.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {ChildOption, QString::fromStdString(target.host), QString::fromStdString(target.source),
                 QString::fromStdString(target.destination)});
    // The wait also fails when the child never started. After a timeout the child is still
    // running, hence the kill.
    if (!child.waitForFinished(kChildTimeoutMs) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        child.kill();
        throw std::runtime_error("the run on the X display failed");
    }
    std::istringstream figures(child.readAllStandardOutput().toStdString());
    FormFigures form;
    // Read takes the lines in the order in which the child writes them.
    form.first = Read(figures, "first");
    form.replay = Read(figures, "replay");
    return form;
}

// Five arguments are the program, the option, the host, the source and the destination.
bool IsXDisplayChild(int argc, char** argv) { return argc == 5 && std::strcmp(argv[1], ChildOption) == 0; }

// Reads argv[2] to argv[4] without checking, so IsXDisplayChild must have accepted the arguments
// first. An exception becomes exit code 1, which the parent turns into an exception of its own.
int RunXDisplayChild(int argc, char** argv)
{
    try {
        // The platform starts as the tool's own start-up starts it.
        PushFramesThroughTheDisplayConnection();
        QApplication platform(argc, argv);
        TApplication application;
        const FormFigures form = RunThroughForm({argv[2], argv[3], argv[4]}, FormWindow::Shown, Replay::Run);
        Write(std::cout, "first", form.first);
        Write(std::cout, "replay", form.replay);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "transfer_bench on the X display: " << error.what() << "\n";
        return 1;
    }
}
