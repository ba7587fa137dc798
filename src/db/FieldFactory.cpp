/*
 * Turns a field kind into a newly made field: the switch picks the class, and what else the kind
 * carries is set afterwards, because the constructors take only the owner.
 */
#include "FieldFactory.h"

#include "DateTimeFields.h"
#include "IntegerFields.h"
#include "NumericFields.h"
#include "TextFields.h"

TField* CreateField(const FieldKind& kind, TComponent* owner)
{
    // Each FieldClass enumerator has a case that assigns this pointer; a new enumerator needs one
    // too, since the size is set through it below.
    TField* field = nullptr;
    switch (kind.fieldClass) {
    case FieldClass::Smallint:
        field = new TSmallintField(owner);
        break;
    case FieldClass::Integer:
        field = new TIntegerField(owner);
        break;
    case FieldClass::Largeint:
        field = new TLargeintField(owner);
        break;
    // SetPrecision is not a member of TField, so it is called through the concrete type before the
    // pointer is widened.
    case FieldClass::IBBCD: {
        auto* bcd = new TIBBCDField(owner);
        bcd->SetPrecision(kind.precision);
        field = bcd;
        break;
    }
    case FieldClass::Float:
        field = new TFloatField(owner);
        break;
    case FieldClass::Date:
        field = new TDateField(owner);
        break;
    case FieldClass::Time:
        field = new TTimeField(owner);
        break;
    case FieldClass::DateTime:
        field = new TDateTimeField(owner);
        break;
    case FieldClass::IBString: {
        auto* text = new TIBStringField(owner);
        text->SetFixedChar(kind.fixedLength);
        field = text;
        break;
    }
    case FieldClass::Memo:
        field = new TMemoField(owner);
        break;
    case FieldClass::Blob:
        field = new TBlobField(owner);
        break;
    }
    // Kinds without a size carry 0 here.
    field->SetSize(kind.size);
    return field;
}
