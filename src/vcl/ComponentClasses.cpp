/*
 * One process-wide map ties class names to factories; registering writes it and finding reads it,
 * so registration must come first.
 */
#include "ComponentClasses.h"

#include "FormReadingErrors.h"

#include <map>

namespace {

std::map<QString, ComponentFactory>& Classes()
{
    static std::map<QString, ComponentFactory> classes;
    return classes;
}

}  // namespace

void RegisterComponentClass(const QString& className, ComponentFactory factory)
{
    // A second registration under the same name replaces the first.
    Classes()[className] = std::move(factory);
}

const ComponentFactory& FindComponentClass(const QString& className)
{
    const auto it = Classes().find(className);
    if (it == Classes().end())
        ClassNotFound(className);
    return it->second;
}
