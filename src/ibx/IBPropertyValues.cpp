/*
 * Checks JSON values from a form definition and converts them to plain C++ types. Each reader
 * tests the JSON type first, since Qt's conversions would quietly return a default for a wrong
 * one, and reports a mismatch through InvalidPropertyValue. PropertyLines and PropertyChoice build
 * on PropertyText, so their strings get the same check and encoding.
 */
#include "IBPropertyValues.h"

#include "Component.h"
#include "Exceptions.h"

#include <QJsonArray>

#include <cmath>

void InvalidPropertyValue(const TComponent& component, const QString& property)
{
    throw Exception("Error reading " + component.Name().toStdString() + "." + property.toStdString() +
                    ": Invalid property value");
}

std::string PropertyText(const TComponent& component, const QString& property, const QJsonValue& value)
{
    if (!value.isString())
        InvalidPropertyValue(component, property);
    return value.toString().toLocal8Bit().toStdString();
}

bool PropertyBool(const TComponent& component, const QString& property, const QJsonValue& value)
{
    if (!value.isBool())
        InvalidPropertyValue(component, property);
    return value.toBool();
}

int PropertyInt(const TComponent& component, const QString& property, const QJsonValue& value)
{
    // Accepts whole numbers only: 3.0 gives 3, while 3.5 is refused. The range is tested before
    // the cast and is symmetric, so -2147483648 is refused too.
    double number = value.toDouble(NAN);
    if (!value.isDouble() || number != std::trunc(number) || std::fabs(number) > 2147483647.0)
        InvalidPropertyValue(component, property);
    return static_cast<int>(number);
}

std::vector<std::string> PropertyLines(const TComponent& component, const QString& property, const QJsonValue& value)
{
    if (!value.isArray())
        InvalidPropertyValue(component, property);
    std::vector<std::string> lines;
    // An item that is not a string fails the whole property, and the message names the property,
    // not the item. An empty array gives no lines.
    for (const QJsonValue& line : value.toArray())
        lines.push_back(PropertyText(component, property, line));
    return lines;
}

int PropertyChoice(const TComponent& component, const QString& property, const QJsonValue& value,
                   const std::vector<const char*>& names)
{
    std::string text = PropertyText(component, property, value);
    // The match is exact, letter case included, and the first of equal names wins.
    for (size_t i = 0; i < names.size(); ++i)
        if (text == names[i])
            return static_cast<int>(i);
    InvalidPropertyValue(component, property);
}
