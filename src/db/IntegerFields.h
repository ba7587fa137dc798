#pragma once
// Fields of whole numbers. A null reads as the empty text, as 0 and as null.

#include "Field.h"

#include <optional>

// 32-bit integers; also the class of a persistent count field, which takes a 16-, 32- or
// 64-bit integer column (the server gives every COUNT as a 64-bit integer). A value that
// does not fit 32 bits fails the open that fetches it, and every read, with the type
// mismatch text.
class TIntegerField : public TField {
public:
    explicit TIntegerField(TComponent* owner) : TIntegerField(owner, TFieldType::ftInteger) {}
    std::string AsString() const override;
    std::int32_t AsInteger() const override;
    TypedValue AsValue() const override;
    bool AcceptsDataType(TFieldType columnType) const override;
    void CheckValue() const override { Value(); }

protected:
    TIntegerField(TComponent* owner, TFieldType dataType) : TField(owner, dataType) {}

private:
    std::optional<std::int32_t> Value() const;
};

// 16-bit integers, read as 32-bit ones.
class TSmallintField : public TIntegerField {
public:
    explicit TSmallintField(TComponent* owner) : TIntegerField(owner, TFieldType::ftSmallint) {}
};

// 64-bit integers. Read as an integer, a value outside the 32-bit range fails with
// "'%s' is not a valid integer value" rather than giving a different number.
class TLargeintField : public TField {
public:
    explicit TLargeintField(TComponent* owner) : TField(owner, TFieldType::ftLargeint) {}
    std::string AsString() const override;
    std::int32_t AsInteger() const override;
    TypedValue AsValue() const override;
};
