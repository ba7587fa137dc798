/*
 * Registers a factory with QAccessible that answers for label widgets with an interface reading
 * the widget's current text. LabelNameChanged raises the event that tells a listener to ask again.
 */
#include "LabelAccessible.h"

#include "LabelWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(LabelWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const LabelWidget*>(widget())->Text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* LabelInterface(const QString&, QObject* object)
{
    if (auto* label = dynamic_cast<LabelWidget*>(object))
        return new LabelAccessible(label);
    // Null tells Qt that this factory does not serve the object, so other widgets keep their usual
    // interfaces.
    return nullptr;
}
}  // namespace

void ServeLabelNames()
{
    // The initialiser of a local static runs once, so repeated calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(LabelInterface);
        return true;
    }();
    (void)installed;
}

void LabelNameChanged(LabelWidget* label)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
