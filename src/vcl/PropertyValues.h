#pragma once
// Stored settings of the form definition read as values of their kind. A value of
// another kind fails with the reader's error, which names the component and the setting.

#include <QFont>
#include <QString>

class QJsonValue;
class TComponent;

[[noreturn]] void InvalidPropertyValue(const TComponent& component, const QString& property);

int IntegerProperty(const TComponent& component, const QString& property, const QJsonValue& value);
bool BooleanProperty(const TComponent& component, const QString& property, const QJsonValue& value);
QString StringProperty(const TComponent& component, const QString& property, const QJsonValue& value);
// A font as {"Name", "Height" (negative: the characters' height in pixels), "Style"
// (a list of fsBold, fsItalic, fsUnderline, fsStrikeOut)}; what is not given stays as in
// the base font.
QFont FontProperty(const TComponent& component, const QString& property, const QJsonValue& value,
                   const QFont& base);
