#pragma once
// The stored settings' values as the form definition gives them (JSON): a wrong form
// raises the definition reader's error "Error reading Name.Property: Invalid property value".

#include <QJsonValue>
#include <QString>

#include <string>
#include <vector>

class TComponent;

std::string PropertyText(const TComponent& component, const QString& property, const QJsonValue& value);
bool PropertyBool(const TComponent& component, const QString& property, const QJsonValue& value);
int PropertyInt(const TComponent& component, const QString& property, const QJsonValue& value);
// An array of strings, one per line.
std::vector<std::string> PropertyLines(const TComponent& component, const QString& property, const QJsonValue& value);
// One of the names, given as a string; its index.
int PropertyChoice(const TComponent& component, const QString& property, const QJsonValue& value,
                   const std::vector<const char*>& names);
[[noreturn]] void InvalidPropertyValue(const TComponent& component, const QString& property);
