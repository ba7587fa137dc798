#include "IBLoginSettings.h"

#include "IBClientErrors.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace {
// The INI format reads a value with commas as a list; the setting is the text as written.
QString SettingText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool ReadableByOthers(const QString& path)
{
    QFile::Permissions permissions = QFileInfo(path).permissions();
    return permissions & (QFile::ReadGroup | QFile::ReadOther);
}
}  // namespace

QString DefaultLoginSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Transfere/Transfere.ini");
}

IBLoginSettings ReadLoginSettings(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    IBLoginSettings settings;
    settings.userName =
        SettingText(file.value(QStringLiteral("user_name"), QStringLiteral("sysdba"))).toLocal8Bit().toStdString();
    QString password = SettingText(file.value(QStringLiteral("password")));
    if (!password.isEmpty() && ReadableByOthers(path)) {
        std::string name = path.toLocal8Bit().toStdString();
        IBClientError(IBClientErrorCode::LoginSettingsReadableByOthers, {name, name});
    }
    settings.password = password.toLocal8Bit().toStdString();
    return settings;
}

std::vector<std::string> LoginParams(const IBLoginSettings& settings)
{
    return {"user_name=" + settings.userName, "password=" + settings.password};
}
