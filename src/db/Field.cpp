/*
 * Ties a field to its data set and reads its value from there. SetDataSet and the destructor keep
 * the data set's field list in step with dataSet_, while reads run from StoredValue through
 * CurrentValue to TDataSet::FieldValue.
 */
#include "Field.h"

#include "DataSet.h"
#include "DataSetErrors.h"
#include "StoredValues.h"

#include <QJsonValue>

#include <algorithm>

TField::TField(TComponent* owner, TFieldType dataType) : TComponent(owner), dataType_(dataType) {}

TField::~TField()
{
    if (dataSet_)
        dataSet_->RemoveField(this);
}

void TField::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == dataSet_)
        return;
    if (dataSet_)
        dataSet_->CheckInactive();
    // Both data sets are checked before anything changes, so a refusal leaves the field attached
    // where it was.
    if (dataSet)
        dataSet->CheckInactive();
    if (dataSet_)
        dataSet_->RemoveField(this);
    dataSet_ = dataSet;
    // The old number referred to the former data set's columns; CreateOrBindFields assigns a new
    // one at open.
    fieldNo_ = 0;
    if (dataSet_)
        dataSet_->AddField(this);
}

std::int32_t TField::AsInteger() const
{
    RaiseAccessError("Integer");
}

void TField::RaiseTypeMismatch(TFieldType actual) const
{
    RaiseFieldTypeMismatch(FieldName(), FieldTypeName(dataType_), FieldTypeName(actual), dataSet_);
}

void TField::BeforeDestruction()
{
    // Closes the data set before it loses a field. For fields freed by DestroyCreatedFields this
    // does nothing, as active_ is already false.
    if (dataSet_)
        dataSet_->Close();
}

void TField::ReadProperty(const QString& property, const QJsonValue& value)
{
    if (property == u"FieldName" && value.isString())
        SetFieldName(value.toString().toLocal8Bit().toStdString());
    else if (property == u"Required" && value.isBool())
        required_ = value.toBool();
    else
        TComponent::ReadProperty(property, value);
}

void TField::ResolveLink(const QString& property, TComponent* target)
{
    if (property == u"DataSet")
        SetDataSet(LinkedComponent<TDataSet>(*this, property, target));
    else
        TComponent::ResolveLink(property, target);
}

TypedValue TField::CurrentValue() const
{
    return dataSet_ ? dataSet_->FieldValue(*this) : TypedValue();
}

TypedValue TField::StoredValue(std::initializer_list<ValueKind> kinds) const
{
    TypedValue value = CurrentValue();
    // A null passes whatever kinds are listed; another kind raises the type mismatch.
    if (!value.IsNull() && std::find(kinds.begin(), kinds.end(), value.Kind()) == kinds.end())
        RaiseTypeMismatch(FieldTypeOfKind(value.Kind()));
    return value;
}

void TField::RaiseAccessError(std::string_view typeName) const
{
    RaiseFieldAccessError(FieldName(), typeName);
}

std::int32_t TField::FittingInteger(const std::optional<std::int32_t>& converted) const
{
    if (!converted)
        RaiseNotAnInteger(AsString());
    return *converted;
}
