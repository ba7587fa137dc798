/*
 * Stores a parameter's value along with its null flag and type, and copies these between
 * parameters when a list is rebuilt.
 */
#include "Param.h"

void TParam::SetValue(TypedValue value)
{
    // The flag and the type are taken before the value is moved from.
    nullFlag_ = value.IsNull();
    if (dataType_ == TFieldType::ftUnknown)
        dataType_ = FieldTypeOfKind(value.Kind());
    value_ = std::move(value);
}

void TParam::TakeOver(const TParam& old)
{
    dataType_ = old.dataType_;
    value_ = old.value_;
    nullFlag_ = old.nullFlag_;
    size_ = old.size_;
    precision_ = old.precision_;
    numericScale_ = old.numericScale_;
    name_ = old.name_;
}
