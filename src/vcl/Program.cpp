#include "Program.h"

#include "Application.h"
#include "StartupError.h"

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
        return HandleTopLevelError(std::current_exception());
    }
    return 0;
}
