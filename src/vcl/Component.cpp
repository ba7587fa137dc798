#include "Component.h"

#include "FormReadingErrors.h"

#include <QJsonValue>

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_)
        owner_->components_.push_back(this);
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
    if (owner_)
        owner_->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const QString& name) const
{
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
    for (TComponent* component : components_)
        component->owner_ = nullptr;
    components_.clear();
}

void TComponent::RemoveComponent(TComponent* component) noexcept
{
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it != components_.end())
        components_.erase(it);
}

void TComponent::ReadProperty(const QString& property, const QJsonValue&)
{
    PropertyDoesNotExist(*this, property);
}

void TComponent::ResolveLink(const QString& property, TComponent*)
{
    PropertyDoesNotExist(*this, property);
}
