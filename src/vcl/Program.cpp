#include "Program.h"

#include "Application.h"
#include "StartupError.h"

#include <cstdio>
#include <cstdlib>

TProgram::TProgram(int& argc, char** argv)
    : platform_(std::make_unique<QApplication>(argc, argv)), application_(std::make_unique<TApplication>())
{
}

TProgram::~TProgram() = default;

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
