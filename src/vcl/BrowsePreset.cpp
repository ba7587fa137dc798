/*
 * Turns the text of a file box into the start of a browse dialog, and the chosen path back into
 * box text. BrowsePresetText() picks the preset and DialogStartFor() splits it into folder and
 * file name. BoxTextForChosenPath() adds the quotes that FirstCommandLineWord() drops again at the
 * next browse. The file system is reached only through the PathTest functions passed in.
 */
#include "BrowsePreset.h"

namespace {

bool IsSeparator(QChar c)
{
    // Tabs, line ends and the null character count too; a no-break space does not.
    return c.unicode() <= ' ';
}

QString FolderPart(const QString& path)
{
    // Without a slash lastIndexOf() gives -1, so the length is 0 and the folder empty;
    // "/data/a.txt" gives "/data/".
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FileNamePart(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace

QString FirstCommandLineWord(const QString& text)
{
    constexpr qsizetype kMaxLength = 256;
    qsizetype i = 0;
    while (i < text.size() && IsSeparator(text.at(i)))
        ++i;
    QString word;
    bool quoted = false;
    // A quote toggles the state and is not copied, so "/my files/a" -x yields /my files/a. An
    // unclosed quote takes in the rest of the text.
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && IsSeparator(c))
            break;
        else if (word.size() < kMaxLength)
            word += c;
    }
    return word;
}

QString BrowsePresetText(const QString& boxText, const PathTest& fileExists)
{
    // Lets an unquoted name with blanks, such as /my files/a.txt, stay whole; if no such file
    // exists, only /my is left.
    if (!boxText.isEmpty() && fileExists(boxText))
        return boxText;
    return FirstCommandLineWord(boxText);
}

bool IsPresetName(const QString& name)
{
    for (const QChar c : name)
        if (QStringLiteral("<>[]|\"").contains(c))
            return false;
    return true;
}

BrowseStart DialogStartFor(const QString& preset, const BrowseStart& previous, const PathTest& folderExists)
{
    if (preset.isEmpty() || !IsPresetName(preset))
        return previous;
    // A missing folder keeps the previous one, though the file name is still replaced below.
    BrowseStart start = previous;
    const QString folder = FolderPart(preset);
    if (!folder.isEmpty() && folderExists(folder))
        start.folder = folder;
    const QString fileName = FileNamePart(preset);
    // The whole preset is kept, not just its last part; "/data/" has no last part and gives an
    // empty name.
    start.fileName = fileName.isEmpty() || !IsPresetName(fileName) ? QString() : preset;
    return start;
}

QString BoxTextForChosenPath(const QString& path)
{
    if (path.contains(QLatin1Char(' ')) && !path.startsWith(QLatin1Char('"')))
        return QLatin1Char('"') + path + QLatin1Char('"');
    return path;
}

QString FolderOfChosenPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    // "/a.txt" gives "/", while "/data/a.txt" gives "/data".
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QStringList DialogNameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Takes description and patterns in pairs and drops an odd last part: "Text|*.txt;*.*|All"
    // gives the one entry "Text (*.txt *)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        // The dialog shows only the description: it hides the last bracketed pattern list.
        result.append(parts.at(i) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return result;
}
