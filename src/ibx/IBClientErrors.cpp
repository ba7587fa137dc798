/*
 * Turns a failure code into an exception in three steps: the code selects a message format, the
 * arguments replace its markers, and the text is thrown together with the code's number. The
 * arguments are already texts, so "%d" and "%s" are filled alike and no printf-style formatting
 * takes place.
 */
#include "IBClientErrors.h"

// The returned pointers are string literals and stay valid for the whole run. With no default
// label, a compiler can warn about a code without a message; a number outside the enumeration gets
// the text at the end.
const char* IBClientErrorFormat(IBClientErrorCode code) noexcept
{
    switch (code) {
    case IBClientErrorCode::LibraryNotFound:
        return "InterBase library libfbclient.so.2 not found in the path. Please install InterBase to use "
               "this functionality";
    case IBClientErrorCode::Version6Function:
        // The misspelling is the established wording of this message.
        return "%s is an InterBase 6 function. Please upgrade to InterBase 6 to use this functonality";
    case IBClientErrorCode::DatabaseOpen: return "Cannot perform operation -- DB is currently open";
    case IBClientErrorCode::DatabaseClosed: return "Cannot perform operation -- DB is not open";
    case IBClientErrorCode::DatabaseNameMissing: return "Database name is missing";
    case IBClientErrorCode::TransactionActive: return "Transaction is active";
    case IBClientErrorCode::TransactionNotActive: return "Transaction is not active";
    case IBClientErrorCode::EmptySQLStatement: return "Empty SQL Statement";
    case IBClientErrorCode::SelectWithExecute: return "use Open for a Select Statement";
    case IBClientErrorCode::SQLClosed: return "IBSQL Closed";
    case IBClientErrorCode::DatabaseNotAssigned: return "Database not assigned";
    case IBClientErrorCode::TransactionNotAssigned: return "Transaction not assigned";
    case IBClientErrorCode::UnsupportedFeature: return "Unsupported feature";
    case IBClientErrorCode::StringTooLong:
        // Arguments go in the order of the markers: the string's length first, then the limit.
        return "Trying to store a string of length %d into a field that can only contain %d";
    case IBClientErrorCode::ParamTooLong:
        return "Trying to store a string of length %d into a parameter that can only carry %d bytes";
    case IBClientErrorCode::InvalidDataConversion: return "Invalid data conversion";
    case IBClientErrorCode::SQLDialectInvalid: return "SQL Dialect Invalid";
    case IBClientErrorCode::UnknownConnectionParameter: return "Unknown connection parameter \"%s\"";
    case IBClientErrorCode::LoginSettingTooLong:
        return "The log-in setting %s is longer than 255 characters";
    case IBClientErrorCode::LoginSettingsReadableByOthers:
        // The file name fills two markers, and each marker uses up one argument, so it has to be
        // passed twice.
        return "The settings file %s holds a password and can be read by other users. Make it readable by "
               "its owner only (chmod 600 %s)";
    case IBClientErrorCode::LoginSettingsUnreadable: return "The settings file %s cannot be read: %s";
    case IBClientErrorCode::LoginSettingsLineWithoutEquals:
        // Takes the file name, then the line number as text.
        return "The settings file %s has a line without \"=\" (line %d): each line holds a setting's name, "
               "\"=\" and its value";
    case IBClientErrorCode::LoginSettingsUnknownSetting:
        return "The settings file %s names an unknown setting on line %d: only user_name and password are read";
    case IBClientErrorCode::TransactionParamsUnsupported:
        return "Transaction parameters are not supported: the server's defaults apply";
    }
    return "Unknown database layer error";
}

std::string IBClientErrorText(IBClientErrorCode code, const std::vector<std::string>& arguments)
{
    const std::string format = IBClientErrorFormat(code);
    std::string text;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        // The length test keeps the look at the next character inside the format; a "%" before
        // anything but s or d is plain text.
        bool marker = format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'd');
        // When the arguments run out, the remaining markers stay in the message as written;
        // surplus arguments are ignored.
        if (marker && next < arguments.size()) {
            // Inserted text is not scanned again, so an argument that itself contains "%s" appears
            // unchanged and takes no further argument.
            text += arguments[next++];
            // Steps onto the marker's letter, which the loop's own increment then passes.
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

void IBClientError(IBClientErrorCode code, const std::vector<std::string>& arguments)
{
    // The number is the enumerator's position counted from 1, so EmptySQLStatement carries 8.
    // Inserting or reordering enumerators would change the numbers that handlers see.
    throw EIBClientError(IBClientErrorText(code, arguments), static_cast<long>(code));
}
