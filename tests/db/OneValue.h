/*
 * Puts one value behind a real field, so that a test can read it as a caller of a data set would.
 * The constructor builds a data set with one column and one row and opens it, and the arrow
 * operator then leads straight to the field. The kind constants and the value helpers below supply
 * the arguments.
 */
#pragma once
// A field of the given kind over a one-row data set holding the value.

#include "FieldKind.h"
#include "MemoryDataSet.h"

#include <memory>

class OneValue {
public:
    OneValue(const FieldKind& kind, TypedValue value, std::string fieldName = "C")
        : dataSet_(new MemoryDataSet(&owner_, {ResultColumn{std::move(fieldName), kind}}, {{std::move(value)}}))
    {
        dataSet_->Open();
    }
    // Looked up afresh at each call; the reference belongs to the data set and must not be kept
    // beyond this object.
    TField& Field() const { return *dataSet_->Fields(0); }
    TField* operator->() const { return &Field(); }

private:
    // Declared before the data set pointer so that it is constructed first: the data set receives
    // its address as owner.
    TComponent owner_{nullptr};
    MemoryDataSet* dataSet_;
};

inline FieldKind KindOf(TFieldType type, FieldClass fieldClass, int size = 0, bool fixed = false)
{
    return FieldKind{type, fieldClass, size, 0, fixed};
}

inline const FieldKind kSmallint = KindOf(TFieldType::ftSmallint, FieldClass::Smallint);
inline const FieldKind kInteger = KindOf(TFieldType::ftInteger, FieldClass::Integer);
inline const FieldKind kLargeint = KindOf(TFieldType::ftLargeint, FieldClass::Largeint);
// The size of 2 is the number of decimals.
inline const FieldKind kBCD = KindOf(TFieldType::ftBCD, FieldClass::IBBCD, 2);
inline const FieldKind kFloat = KindOf(TFieldType::ftFloat, FieldClass::Float);
inline const FieldKind kDate = KindOf(TFieldType::ftDate, FieldClass::Date);
inline const FieldKind kTime = KindOf(TFieldType::ftTime, FieldClass::Time);
inline const FieldKind kDateTime = KindOf(TFieldType::ftDateTime, FieldClass::DateTime);
inline const FieldKind kChar10 = KindOf(TFieldType::ftString, FieldClass::IBString, 10, true);
inline const FieldKind kVarchar = KindOf(TFieldType::ftString, FieldClass::IBString, 20);
inline const FieldKind kMemo = KindOf(TFieldType::ftMemo, FieldClass::Memo);
inline const FieldKind kBlob = KindOf(TFieldType::ftBlob, FieldClass::Blob);

inline DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return EncodeDateTime(CalendarFields{year, month, day, hour, minute, second});
}

// Takes a count of ten-thousandths, so 25000 is 2.5, exact without passing through a double.
inline Currency Amount(std::int64_t tenThousandths)
{
    return Currency::FromCount(tenThousandths);
}
