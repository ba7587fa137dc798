#include "Program.h"

#include "Application.h"
#include "ApplicationTitle.h"
#include "PlatformDisplay.h"
#include "PlatformFramePush.h"
#include "StartupError.h"

#include <cstdio>
#include <cstdlib>

namespace {
std::unique_ptr<QApplication> StartQtPlatform(int& argumentCount, char** arguments)
{
    PushFramesThroughTheDisplayConnection();
    return std::make_unique<QApplication>(argumentCount, arguments);
}
}  // namespace

// Qt names a window whose caption is empty after the program, so the name that it gets is
// the application title: an empty title leaves such a caption empty.
TProgram::TProgram()
    : programName_(RunningProgramTitle().toLocal8Bit()),
      qtArguments_{programName_.data(), nullptr},
      platform_(StartQtPlatform(qtArgumentCount_, qtArguments_)),
      application_(std::make_unique<TApplication>())
{
    EndAtOnceWhenTheDisplayIsLost();
    closeSignals_.Watch([] { Application->Terminate(); });
}

TProgram::~TProgram()
{
    closeSignals_.StopWatching();
}

int TProgram::Run(const std::function<void()>& mainBlock)
{
    try {
        mainBlock();
        application_->ShutDown();
    } catch (...) {
        const int exitCode = HandleTopLevelError(std::current_exception());
        // Ends here, without the exit handlers of the libraries: a shut-down stopped by an
        // error leaves its components (and their client handles) as they were, and the
        // client library's own clean-up at exit must not touch them.
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return 0;
}
