#pragma once
// Makes the field that a field kind calls for.

#include "FieldKind.h"

class TComponent;
class TField;

// The field is owned by owner; its FieldName and data set are still to be given.
TField* CreateField(const FieldKind& kind, TComponent* owner);
