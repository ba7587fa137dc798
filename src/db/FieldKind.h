#pragma once
// Which field a result column gets, from the server's description of the column.

#include "FieldType.h"

#include <optional>

// The parts of a column's description (an XSQLVAR) that decide its field.
struct ColumnDescription {
    short sqlType = 0;  // the nullable bit may be set; it plays no part
    short sqlScale = 0;
    short sqlSubType = 0;
    short sqlLength = 0;
    // Text: the most bytes one character of the column's character set takes, so that the
    // declared length in characters is sqlLength divided by it.
    int bytesPerCharacter = 1;
};

enum class FieldClass {
    Smallint,
    Integer,
    Largeint,
    IBBCD,
    Float,
    Date,
    Time,
    DateTime,
    IBString,
    Memo,
    Blob,
};

struct FieldKind {
    TFieldType dataType = TFieldType::ftUnknown;
    FieldClass fieldClass = FieldClass::Integer;
    int size = 0;           // text: the declared length in characters; fixed-point: the number of decimals
    int precision = 0;      // fixed-point only
    bool fixedLength = false;  // CHAR

    friend bool operator==(const FieldKind&, const FieldKind&) = default;
};

// Empty for a column that gets no field (ARRAY and every type without a field kind).
std::optional<FieldKind> FieldKindForColumn(const ColumnDescription& column) noexcept;
