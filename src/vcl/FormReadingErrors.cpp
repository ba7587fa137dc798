/*
 * Each function here builds one message and leaves by throwing, so callers need no return or
 * fallback after the call. Errors tied to a setting share one helper, which puts the component and
 * the setting in front of the problem.
 */
#include "FormReadingErrors.h"

#include "Component.h"
#include "Exceptions.h"

#include <string>

namespace {

// For a component Edit1 and its setting Left, the text becomes "Error reading Edit1.Left: "
// followed by the problem.
[[noreturn]] void SettingError(const TComponent& component, const QString& property, const std::string& problem)
{
    throw Exception("Error reading " + component.Name().toStdString() + "." + property.toStdString() + ": " +
                    problem);
}

}  // namespace

void InvalidPropertyValue(const TComponent& component, const QString& property)
{
    SettingError(component, property, "Invalid property value");
}

void PropertyDoesNotExist(const TComponent& component, const QString& property)
{
    SettingError(component, property, "Property " + property.toStdString() + " does not exist");
}

void FieldOfAnotherClass(const TComponent& form, const TComponent& component)
{
    throw Exception("Error reading " + form.Name().toStdString() + ": the field " + component.Name().toStdString() +
                    " is of another class");
}

void InvalidStreamFormat()
{
    throw Exception("Invalid stream format");
}

void ComponentAlreadyExists(const QString& name)
{
    // Takes a bare name, since the reader raises this before the second component exists.
    throw Exception("A component named " + name.toStdString() + " already exists");
}

void ClassNotFound(const QString& className)
{
    throw Exception("Class " + className.toStdString() + " not found");
}

void ResourceNotFound(const QString& path)
{
    throw Exception("Resource " + path.toStdString() + " not found");
}
