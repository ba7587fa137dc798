/*
 * Checks how the two log-in settings get from a settings file into a connection. Some tests write
 * a small file into a temporary folder, read it with ReadLoginSettings and compare either the
 * values or the refusal's text. Others hand the file's path to a TIBDatabase and open it against
 * the test server. ReadingOf turns success and refusal into one string, so that a case table can
 * list both side by side.
 */
#include "IBLoginSettings.h"

#include "ErrorMessage.h"
#include "IBDatabase.h"
#include "IBErrors.h"
#include "IBTestConnection.h"
#include "TempDatabase.h"
#include "TestLogin.h"
#include "TestServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {
const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

// Replaces an earlier Transfere.ini in the folder and returns its path. A failed or short write
// throws, so that no test goes on with half a file.
QString WriteSettings(const QTemporaryDir& dir, const std::string& content, QFile::Permissions permissions)
{
    QString path = dir.filePath("Transfere.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content.data(), static_cast<qint64>(content.size())) != static_cast<qint64>(content.size()))
        throw std::runtime_error("cannot write the settings file");
    file.close();
    // Set explicitly, since the mode of a newly created file otherwise depends on the process's
    // umask.
    file.setPermissions(permissions);
    return path;
}

// The error's message with the file's path in place of %f, or "read" when there was none.
std::string ReadingOf(const QString& path, IBLoginSettings& settings)
{
    try {
        // The caller's settings are assigned only when the reading succeeds; on a refusal they
        // keep what they had.
        settings = ReadLoginSettings(path);
        return "read";
    } catch (const EIBClientError& error) {
        std::string message = error.Message();
        const std::string file = path.toStdString();
        // The path can occur more than once: the refusal over permissions names it twice. Each
        // search starts from the beginning again, and the loop ends because "%f" does not contain
        // the path.
        for (size_t at = message.find(file); at != std::string::npos; at = message.find(file))
            message.replace(at, file.size(), "%f");
        return message;
    }
}
}  // namespace

// Pins where a value starts and ends. It starts right after the first "=", so "password==a=b"
// gives "=a=b", and it ends before the line break, which takes a carriage return just before it
// along: "a\rb\r\n" keeps only the inner one. Blanks, quotes, backslashes and "#" within a value
// stay. A missing user_name gives "sysdba", while an empty one gives an empty name.
TEST(LoginSettings, EachValueIsTheRestOfItsLineByteForByte)
{
    struct Case {
        const char* what;
        std::string content;
        std::string userName;
        std::string password;
    };
    const std::vector<Case> cases = {
        {"two lines", "user_name=ana\npassword=pw-1\n", "ana", "pw-1"},
        {"no user name: the default", "password=pw-2\n", "sysdba", "pw-2"},
        {"carriage returns", "user_name=ana\r\npassword=pw-3\r\n", "ana", "pw-3"},
        {"no line break at the end", "password=pw-4", "sysdba", "pw-4"},
        {"comments and blank lines", "# log-in\n; the tool's\n\n \t \nuser_name=ana\n\npassword=pw-5\n", "ana",
         "pw-5"},
        {"what an INI reader would change", "password= a;b#c, \"d\" 'e' \\t \\\\ [x] \n", "sysdba",
         " a;b#c, \"d\" 'e' \\t \\\\ [x] "},
        {"after the first =", "password==a=b\n", "sysdba", "=a=b"},
        {"a carriage return inside", "password=a\rb\r\n", "sysdba", "a\rb"},
        {"non-ASCII bytes", "user_name=jos\xc3\xa9\npassword=n\xc3\xa3o \xe7\n", "jos\xc3\xa9", "n\xc3\xa3o \xe7"},
        {"a later line wins", "password=first\npassword=second\n", "sysdba", "second"},
        {"an empty value", "user_name=\npassword=\n", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        IBLoginSettings settings;
        ASSERT_EQ(ReadingOf(WriteSettings(dir, c.content, ownerOnly), settings), "read");
        EXPECT_EQ(settings.userName, c.userName);
        EXPECT_TRUE(settings.password == c.password);  // not printed
    }
}

TEST(LoginSettings, ALineThatIsNoSettingIsRefusedByItsNumberWithoutItsText)
{
    struct Case {
        std::string content;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"user_name=ana\nsecret-one\n",
         "The settings file %f has a line without \"=\" (line 2): each line holds a setting's name, \"=\" and its "
         "value"},
        {"# note\n\nsecret-two=x\npassword=pw\n",
         "The settings file %f names an unknown setting on line 3: only user_name and password are read"},
        {"Password=secret-three\n",
         "The settings file %f names an unknown setting on line 1: only user_name and password are read"},
        {" password=secret-four\n",
         "The settings file %f names an unknown setting on line 1: only user_name and password are read"},
        {"[Transfere]\npassword=pw\n",
         "The settings file %f has a line without \"=\" (line 1): each line holds a setting's name, \"=\" and its "
         "value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        QTemporaryDir dir;
        IBLoginSettings settings;
        const std::string reading = ReadingOf(WriteSettings(dir, c.content, ownerOnly), settings);
        EXPECT_EQ(reading, c.message);
        // The first four cases carry "secret" in the refused line, so finding it here would mean
        // that the message quotes the file's content.
        EXPECT_EQ(reading.find("secret"), std::string::npos);
    }
}

// The permissions matter only when the file sets a password: a group-readable file with just a
// user name is read, while read permission for the group or for others is refused once a password
// is in it.
TEST(LoginSettings, APasswordNeedsAFileThatOnlyItsOwnerCanRead)
{
    struct Case {
        const char* what;
        std::string content;  // empty: no file at all
        QFile::Permissions permissions;
        std::string reading;
    };
    const std::string refusal = "The settings file %f holds a password and can be read by other users. Make it "
                                "readable by its owner only (chmod 600 %f)";
    const std::vector<Case> cases = {
        {"owner-only file", "password=pw-1\n", ownerOnly, "read"},
        {"no file: the defaults", "", ownerOnly, "read"},
        {"group may read it, no password", "user_name=ana\n", ownerOnly | QFile::ReadGroup, "read"},
        {"group may read the password", "password=pw-3\n", ownerOnly | QFile::ReadGroup, refusal},
        {"others may read the password", "password=pw-4\n", ownerOnly | QFile::ReadOther, refusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QString path = c.content.empty() ? dir.filePath("Transfere.ini") : WriteSettings(dir, c.content, c.permissions);
        IBLoginSettings settings;
        EXPECT_EQ(ReadingOf(path, settings), c.reading);
        if (c.content.empty()) {
            EXPECT_EQ(settings.userName, "sysdba");
            EXPECT_TRUE(settings.password.empty());
        }
    }
}

// An XDG_CONFIG_HOME that is set takes the place of the .config folder in the user's home; without
// it the path falls back to that folder.
TEST(LoginSettings, TheFileLivesInTheUsersConfigurationFolder)
{
    QTemporaryDir dir;
    ASSERT_EQ(setenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData(), 1), 0);
    EXPECT_EQ(DefaultLoginSettingsPath(), dir.path() + "/Transfere/Transfere.ini");
    ASSERT_EQ(unsetenv("XDG_CONFIG_HOME"), 0);
    EXPECT_EQ(DefaultLoginSettingsPath(), QDir::homePath() + "/.config/Transfere/Transfere.ini");
}

// The file is read at Open, not when its path is handed over: the first Open refuses the
// group-readable file, and after the change of permissions the same connection opens without being
// given the path again.
TEST(LoginSettings, AConnectionTakesItsTwoParamsLinesFromTheFileAtConnect)
{
    TempDatabase database("settings");
    const TestServer& server = TestServer::Get();
    QTemporaryDir dir;
    TComponent form(nullptr);
    TIBDatabase* connection = NewConnection(&form, "IbOrigem", database);
    // NewConnection has filled in the test log-in; it is removed so that the log-in can come only
    // from the file.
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

// Each password is the log-in of a user of its own on the server: the connection gets in
// with it as written, and not with what an INI reader would have made of it.
TEST(LoginSettings, EveryPasswordReachesTheServerAsWritten)
{
    struct Case {
        std::string password;
        std::optional<std::string> altered;  // refused by the server
    };
    // An altered form is what is left when comments, quotes, escapes or blanks are taken out:
    // "semi;colon" cut at the semicolon gives "semi". The 255-byte password still gets through,
    // while the 256-byte one after the loop does not.
    const std::vector<Case> cases = {
        {"plain", std::nullopt},
        {"semi;colon", "semi"},
        {"#hash", ""},
        {"comma, blank", "comma,blank"},
        {"\"double quoted\"", "double quoted"},
        {"'single quoted'", std::nullopt},
        {"back\\\\slash", "back\\slash"},
        {"  two leading blanks", "two leading blanks"},
        {"two trailing blanks  ", "two trailing blanks"},
        {"n\xc3\xa3o \xc3\xa7 \xe2\x82\xac", std::nullopt},
        {"a=b=c", std::nullopt},
        {"[section]", std::nullopt},
        {std::string(255, 'x'), std::nullopt},
    };
    TempDatabase database("logins");
    for (const Case& c : cases) {
        SCOPED_TRACE("password of " + std::to_string(c.password.size()) + " bytes starting " + c.password.substr(0, 2));
        TestLogin login(database, c.password);
        // How many attachments of that user the server has once the connection logged in, or
        // why it could not.
        const auto connectWith = [&](const std::string& password) -> std::string {
            QTemporaryDir dir;
            TComponent form(nullptr);
            TIBDatabase* connection = NewConnection(&form, "IbOrigem", database);
            connection->UseLoginSettingsFile(
                WriteSettings(dir, "user_name=" + login.UserName() + "\npassword=" + password + "\n", ownerOnly));
            try {
                connection->Open();
            } catch (const EIBError& error) {
                return error.Message();
            }
            // Counting by user name shows that the file's log-in took the place of the one
            // NewConnection put into Params. The connection is still attached at this point, as
            // the form is destroyed only after the count is taken.
            return database.Scalar("select count(*) from mon$attachments where mon$user = '" + login.UserName() + "'")
                .value_or("null");
        };
        EXPECT_EQ(connectWith(c.password), "1");
        if (c.altered) {
            EXPECT_EQ(connectWith(*c.altered),
                      "Your user name and password are not defined. Ask your database administrator to set up a "
                      "Firebird login");
        }
    }
    // One byte more than the parameter block can say is refused before anything is sent.
    QTemporaryDir dir;
    TComponent form(nullptr);
    TIBDatabase* connection = NewConnection(&form, "IbOrigem", database);
    connection->UseLoginSettingsFile(WriteSettings(
        dir, "user_name=" + TestServer::Get().user + "\npassword=" + std::string(256, 'x') + "\n", ownerOnly));
    EXPECT_EQ(MessageOf<EIBClientError>([&] { connection->Open(); }),
              "The log-in setting password is longer than 255 characters");
    EXPECT_FALSE(connection->Connected());
}
