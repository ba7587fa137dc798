#include "LoginSettingsFile.h"

#include "TestServer.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

LoginSettingsFile::LoginSettingsFile()
{
    if (!folder_.isValid() || !QDir(folder_.path()).mkpath(QStringLiteral("Transfere")))
        throw std::runtime_error("cannot make a configuration folder");
    const TestServer& server = TestServer::Get();
    QFile file(folder_.filePath(QStringLiteral("Transfere/Transfere.ini")));
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw std::runtime_error("cannot write the log-in settings");
    file.write(("user_name=" + server.user + "\npassword=" + server.password + "\n").c_str());
    file.close();
    qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
}
