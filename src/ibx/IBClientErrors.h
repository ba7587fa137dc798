#pragma once
// The database layer's own checks: one number per failure (carried by EIBClientError in
// the place of the SQL error code) and its message text, "%s" and "%d" filled in order.

#include "IBErrors.h"

#include <string>
#include <vector>

enum class IBClientErrorCode : long {
    LibraryNotFound = 1,
    Version6Function,
    DatabaseOpen,
    DatabaseClosed,
    DatabaseNameMissing,
    TransactionActive,
    TransactionNotActive,
    EmptySQLStatement,
    SelectWithExecute,
    SQLClosed,
    DatabaseNotAssigned,
    TransactionNotAssigned,
    UnsupportedFeature,
    StringTooLong,
    InvalidDataConversion,
    SQLDialectInvalid,
    UnknownConnectionParameter,
    LoginSettingTooLong,
    LoginSettingsReadableByOthers,
    TransactionParamsUnsupported,
    ParamTooLong,
    LoginSettingsUnreadable,
    LoginSettingsLineWithoutEquals,
    LoginSettingsUnknownSetting,
};

// The message format of a code.
const char* IBClientErrorFormat(IBClientErrorCode code) noexcept;

// The message with its markers filled by the arguments, in order.
std::string IBClientErrorText(IBClientErrorCode code, const std::vector<std::string>& arguments = {});

[[noreturn]] void IBClientError(IBClientErrorCode code, const std::vector<std::string>& arguments = {});
