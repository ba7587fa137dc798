#include "IBLoginSettings.h"

#include "IBDatabase.h"
#include "IBErrors.h"
#include "IBTestConnection.h"
#include "TempDatabase.h"
#include "TestServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString WriteSettings(const QTemporaryDir& dir, const std::string& content, QFile::Permissions permissions)
{
    QString path = dir.filePath("Transfere.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content.data(), static_cast<qint64>(content.size())) != static_cast<qint64>(content.size()))
        throw std::runtime_error("cannot write the settings file");
    file.close();
    file.setPermissions(permissions);
    return path;
}
}  // namespace

TEST(LoginSettings, AreReadFromTheFileAndAPasswordNeedsAnOwnerOnlyFile)
{
    struct Case {
        const char* what;
        std::string content;  // empty: no file at all
        QFile::Permissions permissions;
        std::string userName;
        std::string password;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"owner-only file", "user_name=ana\npassword=pw-1\n", ownerOnly, "ana", "pw-1", false},
        {"no file: the defaults", "", ownerOnly, "sysdba", "", false},
        {"no user name: the default", "password=pw-2\n", ownerOnly, "sysdba", "pw-2", false},
        {"quoted values keep blanks and commas", "user_name=\" a b \"\npassword=\"x, y\"\n", ownerOnly, " a b ",
         "x, y", false},
        {"group may read it, no password", "user_name=ana\n", ownerOnly | QFile::ReadGroup, "ana", "", false},
        {"group may read the password", "password=pw-3\n", ownerOnly | QFile::ReadGroup, "", "", true},
        {"others may read the password", "password=pw-4\n", ownerOnly | QFile::ReadOther, "", "", true},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        QString path = c.content.empty() ? dir.filePath("Transfere.ini") : WriteSettings(dir, c.content, c.permissions);
        try {
            IBLoginSettings settings = ReadLoginSettings(path);
            EXPECT_FALSE(c.refused) << c.what;
            EXPECT_EQ(settings.userName, c.userName) << c.what;
            EXPECT_TRUE(settings.password == c.password) << c.what;  // not printed
        } catch (const EIBClientError& error) {
            EXPECT_TRUE(c.refused) << c.what;
            std::string file = path.toStdString();
            EXPECT_EQ(error.Message(), "The settings file " + file +
                                           " holds a password and can be read by other users. Make it readable by "
                                           "its owner only (chmod 600 " + file + ")");
            EXPECT_EQ(error.Message().find("pw-"), std::string::npos) << c.what;
        }
    }
}

TEST(LoginSettings, TheFileLivesInTheUsersConfigurationFolder)
{
    QTemporaryDir dir;
    ASSERT_EQ(setenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData(), 1), 0);
    EXPECT_EQ(DefaultLoginSettingsPath(), dir.path() + "/Transfere/Transfere.ini");
    ASSERT_EQ(unsetenv("XDG_CONFIG_HOME"), 0);
    EXPECT_EQ(DefaultLoginSettingsPath(), QDir::homePath() + "/.config/Transfere/Transfere.ini");
}

TEST(LoginSettings, AConnectionTakesItsTwoParamsLinesFromTheFileAtConnect)
{
    TempDatabase database("settings");
    const TestServer& server = TestServer::Get();
    QTemporaryDir dir;
    TComponent form(nullptr);
    TIBDatabase* connection = NewConnection(&form, "IbOrigem", database);
    connection->Params().clear();

    QString path = WriteSettings(dir, "user_name=" + server.user + "\npassword=" + server.password + "\n",
                                 ownerOnly | QFile::ReadGroup);
    connection->UseLoginSettingsFile(path);
    EXPECT_THROW(connection->Open(), EIBClientError);
    EXPECT_FALSE(connection->Connected());

    QFile::setPermissions(path, ownerOnly);
    connection->Open();
    EXPECT_TRUE(connection->Connected());
    EXPECT_EQ(connection->Params().size(), 2u);
    EXPECT_EQ(connection->Params()[0], "user_name=" + server.user);
}
