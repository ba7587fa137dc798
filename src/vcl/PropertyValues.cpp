/*
 * Lays the settings of a stored JSON object over a copy of a base font. Each value goes through
 * the typed readers of StoredValues, which fail on a wrong kind, and the error then names the part
 * as property.key, such as Font.Height. Unknown keys and unknown style flags fail as well, so a
 * misspelled setting is reported instead of being passed over.
 */
#include "PropertyValues.h"

#include "Component.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

QFont FontProperty(const TComponent& component, const QString& property, const QJsonValue& value,
                   const QFont& base)
{
    if (!value.isObject())
        InvalidPropertyValue(component, property);
    QFont font = base;
    const QJsonObject settings = value.toObject();
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const QString key = it.key();
        const QString name = property + "." + key;
        if (key == QLatin1String("Name")) {
            font.setFamily(StringProperty(component, name, it.value()));
        } else if (key == QLatin1String("Height")) {
            const int height = IntegerProperty(component, name, it.value());
            if (height >= 0)
                InvalidPropertyValue(component, name);
            // Turns a stored -11 into 11 pixels. Zero and positive heights were refused above, and
            // IntegerProperty's range keeps the negation from overflowing.
            font.setPixelSize(-height);
        } else if (key == QLatin1String("Style")) {
            if (!it.value().isArray())
                InvalidPropertyValue(component, name);
            // A given list replaces the base font's style as a whole, so an empty list makes a
            // bold base font plain.
            font.setBold(false);
            font.setItalic(false);
            font.setUnderline(false);
            font.setStrikeOut(false);
            for (const QJsonValue& style : it.value().toArray()) {
                const QString flag = StringProperty(component, name, style);
                if (flag == QLatin1String("fsBold"))
                    font.setBold(true);
                else if (flag == QLatin1String("fsItalic"))
                    font.setItalic(true);
                else if (flag == QLatin1String("fsUnderline"))
                    font.setUnderline(true);
                else if (flag == QLatin1String("fsStrikeOut"))
                    font.setStrikeOut(true);
                else
                    InvalidPropertyValue(component, name);
            }
        } else {
            InvalidPropertyValue(component, name);
        }
    }
    return font;
}
