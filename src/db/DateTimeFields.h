#pragma once
// Fields of dates and times, held to the whole second. Shown in the regional short date
// and long time formats; they cannot be read as integers. A null reads as the empty text
// and as null.

#include "Field.h"

// TIMESTAMP: the date, then, when the time of day is not 00:00:00, a blank and the time.
class TDateTimeField : public TField {
public:
    explicit TDateTimeField(TComponent* owner) : TDateTimeField(owner, TFieldType::ftDateTime) {}
    std::string AsString() const override;
    TypedValue AsValue() const override;

protected:
    TDateTimeField(TComponent* owner, TFieldType dataType) : TField(owner, dataType) {}
    TypedValue StoredDateTime() const { return StoredValue({ValueKind::DateTime}); }
};

// DATE: no time of day.
class TDateField : public TDateTimeField {
public:
    explicit TDateField(TComponent* owner) : TDateTimeField(owner, TFieldType::ftDate) {}
    std::string AsString() const override;
    TypedValue AsValue() const override;
};

// TIME: a time of day on day 0.
class TTimeField : public TDateTimeField {
public:
    explicit TTimeField(TComponent* owner) : TDateTimeField(owner, TFieldType::ftTime) {}
    std::string AsString() const override;
    TypedValue AsValue() const override;
};
