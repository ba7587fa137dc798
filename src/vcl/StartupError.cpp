/*
 * Turns an error into the start-up box's text, resolving its raise address to a module and an
 * offset, then shows the box and returns the exit code.
 */
#include "StartupError.h"

#include "ErrorBoxes.h"
#include "ErrorDescription.h"
#include "ErrorTexts.h"
#include "Platform.h"

std::string StartupErrorTextFor(const std::exception_ptr& error)
{
    const ErrorDescription description = DescribeError(error);
    const CodeLocation location = LocateCode(description.raiseAddress);
    return StartupErrorText(description.className, location.moduleFileName, location.offset,
                            description.message);
}

int HandleTopLevelError(const std::exception_ptr& error) noexcept
{
    ShowStartupErrorBox(StartupErrorTextFor(error));
    return 1;
}
