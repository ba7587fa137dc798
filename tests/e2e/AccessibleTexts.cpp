// Prints what a running Qt program shows in one of its windows, as the desktop's
// accessibility service sees it: one line per element inside the window, its role, a tab
// and its text. The X tools of the tests see window titles only.
//
// Arguments: the program's process id and the window's title. Ends with 1 when no such
// window of that process is found within a few seconds.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QList>
#include <QThread>

#include <cstdio>

namespace {

// How AT-SPI names an element: the bus name of the program that owns it and the object path inside
// that program.
struct Reference {
    QString service;
    QDBusObjectPath path;
};

}  // namespace

// Has to stand at global scope, which is why the unnamed namespace is closed and opened again
// around it.
Q_DECLARE_METATYPE(Reference)

namespace {

// Registration with QtDBus needs this operator as well as the reading one. The order of the
// members is the wire format, a structure of a string and an object path, so both operators must
// keep it.
QDBusArgument& operator<<(QDBusArgument& argument, const Reference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Reference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

// Limits one call, not the whole search: the deadline in main is looked at only between rounds, so
// slow answers can carry a round past it.
constexpr int CallTimeoutMs = 2000;
const char* const RootPath = "/org/a11y/atspi/accessible/root";
const char* const AccessibleInterface = "org.a11y.atspi.Accessible";

// Asks one program on one bus, with blocking calls. A call that fails gives an empty text or list,
// so an element that vanishes during the walk does not end it.
class Reader {
public:
    Reader(QDBusConnection bus, QString service) : bus_(std::move(bus)), service_(std::move(service)) {}

    QString Name(const QString& path) const
    {
        // The name is a property, not a method, so it is fetched through the standard Properties
        // interface and arrives wrapped in a variant.
        QDBusMessage call = QDBusMessage::createMethodCall(service_, path, "org.freedesktop.DBus.Properties", "Get");
        call << QString(AccessibleInterface) << QString("Name");
        const QDBusReply<QDBusVariant> reply = bus_.call(call, QDBus::Block, CallTimeoutMs);
        return reply.isValid() ? reply.value().variant().toString() : QString();
    }

    QString Role(const QString& path) const
    {
        const QDBusReply<QString> reply = bus_.call(
            QDBusMessage::createMethodCall(service_, path, AccessibleInterface, "GetRoleName"), QDBus::Block,
            CallTimeoutMs);
        return reply.isValid() ? reply.value() : QString();
    }

    QList<QString> Children(const QString& path) const
    {
        const QDBusMessage reply = bus_.call(
            QDBusMessage::createMethodCall(service_, path, AccessibleInterface, "GetChildren"), QDBus::Block,
            CallTimeoutMs);
        QList<QString> paths;
        // An error reply may carry a text as its first argument, so the type is checked before the
        // argument is read as a list.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return paths;
        const QList<Reference> children = qdbus_cast<QList<Reference>>(reply.arguments().first());
        // Only the path is kept; later calls send it to `service_`.
        for (const Reference& child : children)
            paths.append(child.path.path());
        return paths;
    }

    // Walks depth first: an element's line comes before those of its children, and siblings keep
    // the order of the reply. The element passed in is not printed itself.
    void PrintInside(const QString& path) const
    {
        for (const QString& child : Children(path)) {
            const QByteArray line = (Role(child) + '\t' + Name(child) + '\n').toUtf8();
            std::fwrite(line.data(), 1, static_cast<size_t>(line.size()), stdout);
            PrintInside(child);
        }
    }

private:
    QDBusConnection bus_;
    QString service_;
};

// Accessibility traffic runs on a bus of its own, whose address is asked for on the session bus.
// Empty when nobody answers in time.
QString AccessibilityBusAddress()
{
    const QDBusReply<QString> reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"),
        QDBus::Block, CallTimeoutMs);
    return reply.isValid() ? reply.value() : QString();
}

QString ServiceOf(const QDBusConnection& bus, uint pid)
{
    const QStringList names = bus.interface()->registeredServiceNames().value();
    for (const QString& name : names) {
        // Names with a leading colon are the unique ones, given once per connection. Skipping the
        // others avoids asking for the same process again under its aliases.
        if (name.startsWith(':') && bus.interface()->servicePid(name).value() == pid)
            return name;
    }
    return {};
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's own name counts as the first argument. Wrong usage ends with 2, which keeps it
    // apart from 1 for a window not found.
    if (arguments.size() != 3)
        return 2;
    const uint pid = arguments[1].toUInt();
    const QString title = arguments[2];
    // Must come before the first GetChildren reply is read, since the conversion there looks up
    // the registered operators.
    qDBusRegisterMetaType<Reference>();
    qDBusRegisterMetaType<QList<Reference>>();

    QDeadlineTimer deadline(5000);
    // Each round starts again from the bus address, because the program may still be starting and
    // join the bus, or open its window, only later. At least one round is made.
    do {
        const QString address = AccessibilityBusAddress();
        if (!address.isEmpty()) {
            QDBusConnection bus = QDBusConnection::connectToBus(address, "accessibility");
            const QString service = ServiceOf(bus, pid);
            if (!service.isEmpty()) {
                const Reader reader(bus, service);
                for (const QString& window : reader.Children(RootPath)) {
                    // The title must match in full, unlike the patterns used to search with the X
                    // tools.
                    if (reader.Name(window) == title) {
                        reader.PrintInside(window);
                        return 0;
                    }
                }
            }
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return 1;
}
