#include "ApplicationTitle.h"

#include "Platform.h"

#include <QFile>

QString ApplicationTitleFromPath(const QString& programPath, const QLocale& locale)
{
    QString name = programPath.mid(programPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype fullStop = name.indexOf(QLatin1Char('.'));
    if (fullStop >= 0)
        name.truncate(fullStop);
    if (name.isEmpty())
        return name;
    // A character outside the basic plane takes two code units; keep both as they are.
    const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(first) + locale.toLower(name.mid(first));
}

QString RunningProgramTitle()
{
    return ApplicationTitleFromPath(QFile::decodeName(QByteArray::fromStdString(ProgramFilePath())));
}
