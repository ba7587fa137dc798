#pragma once
// The base of every component of the form: a name, an owner, and the list of owned
// components that the owner frees. Freeing is two steps: BeforeDestruction(), which may
// raise (a commit refused while a query closes at shut-down), then the C++ destructor,
// which never raises.

#include <QString>

#include <memory>
#include <vector>

class QJsonValue;

class TComponent {
public:
    // The owner takes ownership: it frees this component with its own.
    explicit TComponent(TComponent* owner);
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    // Frees the components still owned, newest first, ignoring their BeforeDestruction
    // errors: use FreeComponentsNewestFirst() where such an error must reach the caller.
    virtual ~TComponent();

    const QString& Name() const noexcept { return name_; }
    void SetName(const QString& name) { name_ = name; }
    TComponent* Owner() const noexcept { return owner_; }

    int ComponentCount() const noexcept { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
    // The owned component of that name, letter case ignored; nullptr when there is none.
    TComponent* FindComponent(const QString& name) const;

    // The part of freeing that may raise. Called once by the owner before it deletes
    // the component.
    virtual void BeforeDestruction() {}

    // Frees one owned component: BeforeDestruction(), then delete. When
    // BeforeDestruction() raises, the component stays owned and untouched and the error
    // goes on to the caller.
    void FreeComponent(TComponent* component);
    // Frees the owned components newest first; the first error stops it and goes on, and
    // the components not yet freed stay as they are.
    void FreeComponentsNewestFirst();
    // Gives up every owned component without freeing it: after a refused commit at
    // shut-down nothing more may be committed or closed.
    void AbandonComponents() noexcept;

    // Form definition support. A stored setting is given while the definition is read; a
    // setting that names another component is given once everything is read, with the
    // component it names; Loaded() follows once every link is made. The default refuses
    // any setting it does not know.
    virtual void ReadProperty(const QString& property, const QJsonValue& value);
    virtual void ResolveLink(const QString& property, TComponent* target);
    virtual void Loaded() {}

private:
    void RemoveComponent(TComponent* component) noexcept;

    QString name_;
    TComponent* owner_;
    std::vector<TComponent*> components_;  // in creation order
};
