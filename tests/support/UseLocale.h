#pragma once
// The regional settings of one locale, in force while the guard lives: the tool's regional
// settings are those of Qt's default locale, so a test that checks regional texts sets the
// locale it means instead of taking whatever its environment gives.

#include <QLocale>
#include <QString>

class UseLocale {
public:
    explicit UseLocale(const char* name) : previous_(QLocale()) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~UseLocale() { QLocale::setDefault(previous_); }
    UseLocale(const UseLocale&) = delete;
    UseLocale& operator=(const UseLocale&) = delete;

private:
    QLocale previous_;
};
