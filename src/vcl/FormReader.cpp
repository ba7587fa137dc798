/*
 * Works in two passes over the parsed JSON. The first goes depth first: each component is created,
 * named, bound to its field, placed and given its settings before its own children are read, while
 * its links are only queued. The second resolves the queued links by name and then tells the
 * components that they are loaded. One Reading object keeps both the created components and the
 * queued links, so a failure in either pass can be undone from the same list.
 */
#include "FormReader.h"

#include "ComponentClasses.h"
#include "EventTarget.h"
#include "Form.h"
#include "FormReadingErrors.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace {

// A missing key arrives here as an undefined value, which is no string, so an object without its
// "name" or "class" fails as malformed.
QString Text(const QJsonValue& value)
{
    if (!value.isString())
        InvalidStreamFormat();
    return value.toString();
}

// The [name, value] pairs of a list in the definition.
std::vector<std::pair<QString, QJsonValue>> Pairs(const QJsonObject& definition, const char* key)
{
    // An array of pairs keeps the definition's own order and lets a name occur twice; the keys of
    // a QJsonObject would come back sorted.
    std::vector<std::pair<QString, QJsonValue>> pairs;
    const QJsonValue list = definition.value(QLatin1String(key));
    // Only a missing list counts as empty: an explicit null is not undefined and fails below.
    if (list.isUndefined())
        return pairs;
    if (!list.isArray())
        InvalidStreamFormat();
    for (const QJsonValue& item : list.toArray()) {
        const QJsonArray pair = item.toArray();
        if (!item.isArray() || pair.size() != 2)
            InvalidStreamFormat();
        pairs.emplace_back(Text(pair.at(0)), pair.at(1));
    }
    return pairs;
}

// The target is kept by name because it may stand later in the definition than the component that
// refers to it.
struct PendingLink {
    TComponent* component;
    QString setting;
    QString target;
};

class Reading {
public:
    explicit Reading(TForm& form) : form_(form) {}

    void ReadForm(const QJsonObject& definition)
    {
        form_.SetName(Text(definition.value(QLatin1String("name"))));
        ReadSettings(form_, definition);
        ReadComponents(definition, &form_);
    }

    void Finish()
    {
        // All links are made before the first Loaded call, so no component is told that it is
        // complete while a link is still open.
        for (const PendingLink& link : links_) {
            TComponent* target = form_.FindComponent(link.target);
            if (!target)
                InvalidPropertyValue(*link.component, link.setting);
            link.component->ResolveLink(link.setting, target);
        }
        // Creation order puts a parent before the controls placed on it.
        for (TComponent* component : created_)
            component->Loaded();
        form_.Loaded();
    }

    // Newest first, so that a control goes before the one it is placed on.
    void FreeCreated() noexcept
    {
        while (!created_.empty()) {
            TComponent* newest = created_.back();
            created_.pop_back();
            // The field is found by the component's name, so it has to be emptied while the
            // component still exists.
            form_.ClearField(newest->Name());
            try {
                form_.FreeComponent(newest);
            } catch (...) {
                delete newest;  // the reading's own error is the one that goes on
            }
        }
    }

private:
    void ReadComponents(const QJsonObject& definition, TWinControl* parent)
    {
        const QJsonValue list = definition.value(QLatin1String("components"));
        if (list.isUndefined())
            return;
        // The parent is null when the enclosing component is not a windowed control, so a
        // "components" list under a label fails, even an empty one.
        if (!list.isArray() || !parent)
            InvalidStreamFormat();
        for (const QJsonValue& item : list.toArray()) {
            if (!item.isObject())
                InvalidStreamFormat();
            ReadComponent(item.toObject(), parent);
        }
    }

    void ReadComponent(const QJsonObject& definition, TWinControl* parent)
    {
        const QString className = Text(definition.value(QLatin1String("class")));
        const QString name = Text(definition.value(QLatin1String("name")));
        // Checked before anything is created, so a duplicate leaves nothing of its own to free.
        if (form_.FindComponent(name))
            ComponentAlreadyExists(name);
        TComponent* component = FindComponentClass(className)(&form_);
        // Recorded before the naming, binding and settings, each of which can fail, so that
        // FreeCreated also reaches a half-built component.
        created_.push_back(component);
        component->SetName(name);
        form_.BindField(component);
        if (auto* control = dynamic_cast<TControl*>(component))
            control->SetParent(parent);
        ReadSettings(*component, definition);
        ReadComponents(definition, dynamic_cast<TWinControl*>(component));
    }

    void ReadSettings(TComponent& component, const QJsonObject& definition)
    {
        for (const auto& [setting, value] : Pairs(definition, "properties"))
            component.ReadProperty(setting, value);
        // Events follow the properties, so that reading a property cannot yet set off a handler
        // from this list.
        for (const auto& [event, handlerName] : Pairs(definition, "events")) {
            TNotifyEvent handler = form_.MethodAddress(Text(handlerName));
            auto* target = dynamic_cast<TEventTarget*>(&component);
            // Two cases end in the same error: the form publishes no handler of that name, or the
            // component takes no events.
            if (!handler || !target)
                InvalidPropertyValue(component, event);
            target->SetEvent(event, std::move(handler));
        }
        for (const auto& [setting, target] : Pairs(definition, "links"))
            links_.push_back({&component, setting, Text(target)});
    }

    TForm& form_;
    // In creation order and not owning: the components belong to the form.
    std::vector<TComponent*> created_;
    std::vector<PendingLink> links_;
};

}  // namespace

void ReadFormDefinition(TForm& form, const QByteArray& definition)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(definition, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        InvalidStreamFormat();
    Reading reading(form);
    try {
        reading.ReadForm(document.object());
        reading.Finish();
    } catch (...) {
        // Only the created components are undone; a name or settings that the form itself has
        // already been given stay.
        reading.FreeCreated();
        throw;
    }
}

void ReadFormResource(TForm& form, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ResourceNotFound(path);
    ReadFormDefinition(form, file.readAll());
}
