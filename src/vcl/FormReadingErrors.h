#pragma once
// The messages of reading a stored form definition, each raised as Exception. A setting's
// message names the component and the setting: "Error reading Name.Setting: ...".

#include <QString>

class TComponent;

// "Error reading Name.Setting: Invalid property value".
[[noreturn]] void InvalidPropertyValue(const TComponent& component, const QString& property);
// "Error reading Name.Setting: Property Setting does not exist".
[[noreturn]] void PropertyDoesNotExist(const TComponent& component, const QString& property);
// "Error reading FormName: the field Name is of another class".
[[noreturn]] void FieldOfAnotherClass(const TComponent& form, const TComponent& component);
// "Invalid stream format": the definition is not of the reader's shape.
[[noreturn]] void InvalidStreamFormat();
// "A component named Name already exists".
[[noreturn]] void ComponentAlreadyExists(const QString& name);
// "Class Name not found".
[[noreturn]] void ClassNotFound(const QString& className);
// "Resource Path not found".
[[noreturn]] void ResourceNotFound(const QString& path);
