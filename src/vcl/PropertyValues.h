#pragma once
// The window's stored settings that need the window system: fonts. The plain kinds are
// in StoredValues.h.

#include "StoredValues.h"

#include <QFont>

// A font as {"Name", "Height" (negative: the characters' height in pixels), "Style"
// (a list of fsBold, fsItalic, fsUnderline, fsStrikeOut)}; what is not given stays as in
// the base font.
QFont FontProperty(const TComponent& component, const QString& property, const QJsonValue& value,
                   const QFont& base);
