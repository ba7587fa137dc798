/*
 * Reads JSON values strictly: a value of the wrong kind fails through InvalidPropertyValue and is
 * not converted, so the string "5" is no integer. The text readers all go through StringProperty.
 * A bad entry in a list of lines is therefore reported under the list's own property.
 */
#include "StoredValues.h"

#include <QJsonArray>

#include <cmath>

int IntegerProperty(const TComponent& component, const QString& property, const QJsonValue& value)
{
    const double number = value.toDouble(NAN);
    // Accepts 2.0 but not 2.5, and holds the size to 2147483647 either way, so that the cast to
    // int below is defined; -2147483648 is refused too.
    if (!value.isDouble() || number != std::trunc(number) || std::fabs(number) > 2147483647.0)
        InvalidPropertyValue(component, property);
    return static_cast<int>(number);
}

bool BooleanProperty(const TComponent& component, const QString& property, const QJsonValue& value)
{
    if (!value.isBool())
        InvalidPropertyValue(component, property);
    return value.toBool();
}

QString StringProperty(const TComponent& component, const QString& property, const QJsonValue& value)
{
    if (!value.isString())
        InvalidPropertyValue(component, property);
    return value.toString();
}

std::string TextProperty(const TComponent& component, const QString& property, const QJsonValue& value)
{
    return StringProperty(component, property, value).toLocal8Bit().toStdString();
}

std::vector<std::string> LinesProperty(const TComponent& component, const QString& property,
                                       const QJsonValue& value)
{
    if (!value.isArray())
        InvalidPropertyValue(component, property);
    std::vector<std::string> lines;
    for (const QJsonValue& line : value.toArray())
        lines.push_back(TextProperty(component, property, line));
    return lines;
}

int ChoiceProperty(const TComponent& component, const QString& property, const QJsonValue& value,
                   const std::vector<const char*>& names)
{
    // The match is exact, case included, and the first equal name wins.
    const std::string text = TextProperty(component, property, value);
    for (size_t i = 0; i < names.size(); ++i)
        if (text == names[i])
            return static_cast<int>(i);
    InvalidPropertyValue(component, property);
}
