/*
 * Writes the test server's user and password into a settings file the tool can log in with: the
 * folder comes first, then the file, and a step that reports failure ends it with an exception.
 */
#include "LoginSettings.h"

#include "TestServer.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

void WriteLoginSettings(const QString& configHome)
{
    const QString folder = configHome + QStringLiteral("/Transfere");
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot make the configuration folder " + folder.toStdString());
    const TestServer& server = TestServer::Get();
    QFile file(folder + QStringLiteral("/Transfere.ini"));
    // Opening empties a file left from before, and the permissions are narrowed while it is still
    // empty, so the password never lies in a file with wider ones.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw std::runtime_error("cannot write the log-in settings in " + folder.toStdString());
    const std::string content = "user_name=" + server.user + "\npassword=" + server.password + "\n";
    if (file.write(content.data(), static_cast<qint64>(content.size())) != static_cast<qint64>(content.size()))
        throw std::runtime_error("cannot write the log-in settings in " + folder.toStdString());
}
