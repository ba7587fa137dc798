#pragma once
// The pure steps of a file box's browse: what the dialog starts with, and what goes into
// the box once a file is chosen. Paths use "/".

#include <QString>
#include <QStringList>

#include <functional>

using PathTest = std::function<bool(const QString& path)>;

// Where the browse dialog starts: its folder and its file name (either may be empty).
struct BrowseStart {
    QString folder;
    QString fileName;
    bool operator==(const BrowseStart&) const = default;
};

// The first word of the text read as a command line: words are separated by blanks and
// control characters; a stretch in double quotes belongs to its word, blanks included,
// and the quotes are dropped. At most 256 characters are kept.
QString FirstCommandLineWord(const QString& text);

// The preset text of a browse: the box's text itself when a file of exactly that name
// exists, otherwise its first command-line word.
QString BrowsePresetText(const QString& boxText, const PathTest& fileExists);

// Whether a name holds none of <, >, [, ], | and the double quote.
bool IsPresetName(const QString& name);

// The dialog's start from the preset text: when the preset is not empty and a proper
// name, its folder (if that folder exists) and the preset as the file name (empty when it
// has no proper file-name part); otherwise what the previous browse left.
BrowseStart DialogStartFor(const QString& preset, const BrowseStart& previous, const PathTest& folderExists);

// The box's text for a chosen path: in double quotes when it holds a blank and does not
// begin with a double quote, otherwise unchanged.
QString BoxTextForChosenPath(const QString& path);

// The folder of a chosen path, without a trailing "/" unless it is the root.
QString FolderOfChosenPath(const QString& path);

// The dialog's name filters for a filter given as "description|patterns|...": each
// listed under its description, and a "*.*" pattern matching every file, with a dot in
// its name or without.
QStringList DialogNameFilters(const QString& filter);
