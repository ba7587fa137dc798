#pragma once
// Fields of text and BLOBs. Their values are bytes, as the database delivers them.

#include "Field.h"

// CHAR and VARCHAR: the characters as held, up to a NUL if one occurs; a CHAR value with
// the blanks that fill it to its length. Read as an integer, the text must be a 32-bit
// whole number; a null reads as the empty text and fails the same way.
class TIBStringField : public TField {
public:
    explicit TIBStringField(TComponent* owner) : TField(owner, TFieldType::ftString) {}
    bool FixedChar() const noexcept { return fixedChar_; }
    void SetFixedChar(bool fixedChar) noexcept { fixedChar_ = fixedChar; }
    std::string AsString() const override;
    std::int32_t AsInteger() const override;
    TypedValue AsValue() const override;

private:
    bool fixedChar_ = false;
};

// BLOBs: the whole content. A null BLOB reads as the empty text and as null, so that it
// goes on as a null. They cannot be read as integers.
class TBlobField : public TField {
public:
    explicit TBlobField(TComponent* owner) : TBlobField(owner, TFieldType::ftBlob) {}
    std::string AsString() const override;
    TypedValue AsValue() const override;

protected:
    TBlobField(TComponent* owner, TFieldType dataType) : TField(owner, dataType) {}
};

// Text BLOBs.
class TMemoField : public TBlobField {
public:
    explicit TMemoField(TComponent* owner) : TBlobField(owner, TFieldType::ftMemo) {}
};
