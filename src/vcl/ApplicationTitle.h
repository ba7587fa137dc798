#pragma once
// The application title: the program file's name without its folder and without
// everything from its first full stop on, its first character as it is and the rest in
// lower case for the user's language.

#include <QLocale>
#include <QString>

QString ApplicationTitleFromPath(const QString& programPath, const QLocale& locale = QLocale::system());

// The title of the running program.
QString RunningProgramTitle();
