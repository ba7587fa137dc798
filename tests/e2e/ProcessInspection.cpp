#include "ProcessInspection.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <unistd.h>

namespace {

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// The inodes of the sockets that the process holds open.
QSet<QString> SocketInodes(qint64 pid)
{
    QSet<QString> inodes;
    const QString folder = QString("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        char target[256];
        const ssize_t length = ::readlink(QFile::encodeName(folder + "/" + fd).constData(), target, sizeof target);
        const QString name = length > 0 ? QString::fromLatin1(target, length) : QString();
        if (name.startsWith("socket:["))
            inodes.insert(name.mid(8).chopped(1));
    }
    return inodes;
}

}  // namespace

bool MapsFile(qint64 pid, const QString& name)
{
    return Read(QString("/proc/%1/maps").arg(pid)).contains(name);
}

bool MapsWritableSharedMemory(qint64 pid)
{
    // address perms offset dev inode path
    for (const QString& line : Read(QString("/proc/%1/maps").arg(pid)).split('\n')) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() > 1 && fields[1] == QLatin1String("rw-s"))
            return true;
    }
    return false;
}

bool ConnectedToPort(qint64 pid, int port)
{
    // A child inherits the sockets of the tests' own attachments: those are not its own.
    const QSet<QString> inodes = SocketInodes(pid) - SocketInodes(::getpid());
    const QString remotePort = QString(":%1").arg(port, 4, 16, QChar('0')).toUpper();
    for (const char* table : {"tcp", "tcp6"}) {
        const QStringList lines = Read(QString("/proc/%1/net/%2").arg(pid).arg(table)).split('\n');
        for (const QString& line : lines.mid(1)) {
            // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode
            const QStringList fields = line.simplified().split(' ');
            if (fields.size() > 9 && fields[2].endsWith(remotePort) && inodes.contains(fields[9]))
                return true;
        }
    }
    return false;
}
