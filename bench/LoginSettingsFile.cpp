/*
 * Writes the settings before the environment names their temporary folder, which is deleted with
 * the guard.
 */
#include "LoginSettingsFile.h"

#include "LoginSettings.h"

#include <stdexcept>

LoginSettingsFile::LoginSettingsFile()
{
    if (!folder_.isValid())
        throw std::runtime_error("cannot make a configuration folder");
    WriteLoginSettings(folder_.path());
    qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
}
