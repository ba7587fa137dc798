#pragma once
// Stored settings of the form definition (JSON) read as values of their kind. A value of
// another kind fails with the reader's error "Error reading Name.Property: Invalid property
// value", which names the component and the setting.

#include "FormReadingErrors.h"

#include <QJsonValue>
#include <QString>

#include <string>
#include <vector>

class TComponent;

int IntegerProperty(const TComponent& component, const QString& property, const QJsonValue& value);
bool BooleanProperty(const TComponent& component, const QString& property, const QJsonValue& value);
QString StringProperty(const TComponent& component, const QString& property, const QJsonValue& value);
// A string as bytes in the locale's encoding.
std::string TextProperty(const TComponent& component, const QString& property, const QJsonValue& value);
// An array of strings, one per line, as bytes.
std::vector<std::string> LinesProperty(const TComponent& component, const QString& property,
                                       const QJsonValue& value);
// One of the names, given as a string; gives its index.
int ChoiceProperty(const TComponent& component, const QString& property, const QJsonValue& value,
                   const std::vector<const char*>& names);

// The component that a link names, as the class that the setting needs; a component of
// another class fails with the reader's error. A link to nothing gives null.
template <class Target>
Target* LinkedComponent(const TComponent& component, const QString& property, TComponent* target)
{
    auto* linked = dynamic_cast<Target*>(target);
    if (target && !linked)
        InvalidPropertyValue(component, property);
    return linked;
}
