#pragma once
// A field: one column of a data set's current row, read as text, as an integer or as a
// typed value. The field holds no value of its own; every read asks its data set afresh for
// the current row's value (TDataSet::FieldValue), so the field classes know nothing of how
// a data set keeps its rows.
//
// A field belongs either to its data set (made at open, freed at close) or, when it is
// persistent, to the form, and is then attached to a result column of its FieldName at
// every open. Freeing a field closes its data set first, which may raise (a commit refused
// by the auto-stop check).

#include "Component.h"
#include "FieldType.h"
#include "NameMatch.h"
#include "TypedValue.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

class TDataSet;

class TField : public TComponent {
public:
    TField(TComponent* owner, TFieldType dataType);
    ~TField() override;

    const std::string& FieldName() const noexcept { return fieldName_.Text(); }
    void SetFieldName(std::string name) { fieldName_ = LookupName(std::move(name)); }
    // Whether the field bears that name (SameName), the asked name's plainness given.
    bool HasName(std::string_view name, bool plainAscii) const { return fieldName_.Matches(name, plainAscii); }
    TFieldType DataType() const noexcept { return dataType_; }
    int Size() const noexcept { return size_; }
    void SetSize(int size) noexcept { size_ = size; }
    bool Required() const noexcept { return required_; }
    void SetRequired(bool required) noexcept { required_ = required; }

    TDataSet* DataSet() const noexcept { return dataSet_; }
    // Joins the data set's field list (and leaves the former one's); both must be closed.
    void SetDataSet(TDataSet* dataSet);
    // The result column this field reads, counted from 1; 0 while it is attached to none.
    int FieldNo() const noexcept { return fieldNo_; }

    bool IsNull() const { return CurrentValue().IsNull(); }
    virtual std::string AsString() const = 0;
    // Fails with "Cannot access field '%s' as type Integer" unless the class can give one.
    virtual std::int32_t AsInteger() const;
    virtual TypedValue AsValue() const = 0;

    // Whether a result column of that type can be attached to this persistent field.
    virtual bool AcceptsDataType(TFieldType columnType) const { return columnType == dataType_; }
    // For a persistent field, once its data set has fetched its first row at open: fails as
    // a read would when the field cannot hold the column's value.
    virtual void CheckValue() const {}
    // "Type mismatch for field '%s', expecting: %s actual: %s", with the data set's name.
    [[noreturn]] void RaiseTypeMismatch(TFieldType actual) const;

    void BeforeDestruction() override;
    void ReadProperty(const QString& property, const QJsonValue& value) override;
    void ResolveLink(const QString& property, TComponent* target) override;

protected:
    // The current row's value as the data set stores it; null when there is no current row.
    TypedValue CurrentValue() const;
    // The same, checked to be null or one of the kinds this class reads.
    TypedValue StoredValue(std::initializer_list<ValueKind> kinds) const;
    [[noreturn]] void RaiseAccessError(std::string_view typeName) const;
    // A number read as an integer: the converted value, or, when it did not fit,
    // EConvertError "'%s' is not a valid integer value" quoting the field's text.
    std::int32_t FittingInteger(const std::optional<std::int32_t>& converted) const;

private:
    friend class TDataSet;  // detaches its fields when it goes

    LookupName fieldName_;
    TFieldType dataType_;
    int size_ = 0;
    bool required_ = false;
    TDataSet* dataSet_ = nullptr;
    int fieldNo_ = 0;
};
