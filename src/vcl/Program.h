#pragma once
// The run-time around the program's main block: the Qt platform and the application
// object come first, the shut-down and the exit code last, and an error that leaves the
// main block goes to the top-level error handling. The system's requests to end the
// program are close requests, and a lost display ends it at once.

#include "PlatformSignals.h"

#include <QApplication>
#include <QByteArray>

#include <functional>
#include <memory>

class TApplication;

class TProgram {
public:
    // The run-time start-up: the Qt platform, then the application object with its title.
    // The program takes no arguments, and Qt gets none of its own: only the program's name.
    TProgram();
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // Runs the main block, then the shut-down that the message loop registered, and gives
    // 0. When an error leaves either, shows the start-up error box and ends the process
    // with exit code 1 at once.
    int Run(const std::function<void()>& mainBlock);

private:
    CloseSignals closeSignals_;  // before Qt starts any thread
    QByteArray programName_;
    int qtArgumentCount_ = 1;
    char* qtArguments_[2];
    std::unique_ptr<QApplication> platform_;
    std::unique_ptr<TApplication> application_;  // goes before the platform
};
