#pragma once
// The component classes that a form definition can name: class name to factory. Each
// layer registers its own classes; the form reader knows none of them.

#include <QString>

#include <functional>

class TComponent;

using ComponentFactory = std::function<TComponent*(TComponent* owner)>;

void RegisterComponentClass(const QString& className, ComponentFactory factory);

template <class ComponentClass>
void RegisterComponentClass(const QString& className)
{
    RegisterComponentClass(className, [](TComponent* owner) -> TComponent* { return new ComponentClass(owner); });
}

// The factory of that class; fails with "Class %s not found" when none is registered.
const ComponentFactory& FindComponentClass(const QString& className);
