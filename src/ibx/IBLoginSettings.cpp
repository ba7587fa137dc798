/*
 * Turns the settings file into the user name and password that LoginParams formats for the
 * connection. ReadLoginSettings splits the whole file into lines, passes over those Skipped
 * accepts and cuts the rest at the first "=". Faults in a line are reported as they are met, while
 * the permission check waits until the lines have shown whether there is a password to protect.
 */
#include "IBLoginSettings.h"

#include "IBClientErrors.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

namespace {
bool ReadableByOthers(const QString& path)
{
    QFile::Permissions permissions = QFileInfo(path).permissions();
    return permissions & (QFile::ReadGroup | QFile::ReadOther);
}

bool Skipped(const QByteArray& line)
{
    // Only the very first character marks a comment: "  # note" is not skipped and must then hold
    // an "=" like a setting.
    if (line.startsWith('#') || line.startsWith(';'))
        return true;
    for (const char c : line)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}
}  // namespace

QString DefaultLoginSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Transfere/Transfere.ini");
}

IBLoginSettings ReadLoginSettings(const QString& path)
{
    IBLoginSettings settings{"sysdba", ""};
    QFile file(path);
    if (!file.exists())
        return settings;
    const std::string name = path.toLocal8Bit().toStdString();
    if (!file.open(QIODevice::ReadOnly))
        IBClientError(IBClientErrorCode::LoginSettingsUnreadable, {name, file.errorString().toStdString()});
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (Skipped(line))
            continue;
        const std::string number = std::to_string(i + 1);
        // The first "=" splits the line, so "password=a=b" gives the value "a=b". The name is not
        // trimmed: "password =x" is an unknown setting.
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            IBClientError(IBClientErrorCode::LoginSettingsLineWithoutEquals, {name, number});
        const QByteArray key = line.left(equals);
        const std::string value = line.mid(equals + 1).toStdString();
        // A repeated name overwrites the earlier value, so the last line wins.
        if (key == "user_name")
            settings.userName = value;
        else if (key == "password")
            settings.password = value;
        else
            IBClientError(IBClientErrorCode::LoginSettingsUnknownSetting, {name, number});
    }
    if (!settings.password.empty() && ReadableByOthers(path))
        IBClientError(IBClientErrorCode::LoginSettingsReadableByOthers, {name, name});
    return settings;
}

std::vector<std::string> LoginParams(const IBLoginSettings& settings)
{
    return {"user_name=" + settings.userName, "password=" + settings.password};
}
