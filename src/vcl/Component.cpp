/*
 * Keeps the ownership tree: a constructor adds the component to its owner's list, and freeing
 * takes it out and deletes it. FreeComponent() lets an error of BeforeDestruction() out before it
 * changes anything, while the destructor ignores it and deletes regardless. Both clear owner_
 * before the delete, so the child's destructor leaves the owner's list alone.
 */
#include "Component.h"

#include "FormReadingErrors.h"
#include "LinkedLists.h"

#include <QJsonValue>

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_)
        AddLink(owner_->components_, this);
}

TComponent::~TComponent()
{
    while (!components_.empty()) {
        TComponent* newest = components_.back();
        try {
            newest->BeforeDestruction();
        } catch (...) {
            // A destructor must not raise; callers that need the error free explicitly.
        }
        components_.pop_back();
        newest->owner_ = nullptr;
        delete newest;
    }
    // Still set when a component is deleted directly, as TApplication::FreeFormsQuietly() does
    // after an error.
    if (owner_)
        owner_->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    // Of two components with the same name, the one created first is found.
    for (TComponent* component : components_)
        if (component->name_.compare(name, Qt::CaseInsensitive) == 0)
            return component;
    return nullptr;
}

void TComponent::FreeComponent(TComponent* component)
{
    component->BeforeDestruction();
    RemoveComponent(component);
    component->owner_ = nullptr;
    delete component;
}

void TComponent::FreeComponentsNewestFirst()
{
    while (!components_.empty())
        FreeComponent(components_.back());
}

void TComponent::AbandonComponents() noexcept
{
    // Cleared so that a later delete of such a component does not reach back into this list.
    for (TComponent* component : components_)
        component->owner_ = nullptr;
    components_.clear();
}

void TComponent::RemoveComponent(TComponent* component) noexcept
{
    RemoveLink(components_, component);
}

void TComponent::ReadProperty(const QString& property, const QJsonValue&)
{
    PropertyDoesNotExist(*this, property);
}

void TComponent::ResolveLink(const QString& property, TComponent*)
{
    PropertyDoesNotExist(*this, property);
}
