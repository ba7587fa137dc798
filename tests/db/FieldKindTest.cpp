// Which field each column description gives.

#include "DateTimeFields.h"
#include "FieldFactory.h"
#include "IntegerFields.h"
#include "NumericFields.h"
#include "TextFields.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// One column as described by the server and what must come of it. The type information is held by
// reference because std::type_info cannot be copied; objects named by typeid last until the
// program ends.
struct KindCase {
    ColumnDescription column;
    TFieldType type;
    FieldClass fieldClass;
    const std::type_info& classType;
    int size;
    int precision;
    bool fixed;
};

TEST(FieldKind, FollowsTypeCodeScaleAndSubTypeWithTheNullableBitCleared)
{
    // An odd type code is the even code with the nullable bit set, so 500 and 501 must give the
    // same kind. For scaled integers the digits after the point become the size and the storage
    // width sets the precision: 2 bytes give 4, 4 bytes give 9, 8 bytes give 18. Scale -4 is the
    // last that stays fixed-point; at -5 and -6 the column becomes a float with size and precision
    // 0. Sub type 1 makes a memo, while 0 and 2 both give a blob.
    const KindCase cases[] = {
        {{500, 0, 0, 2}, TFieldType::ftSmallint, FieldClass::Smallint, typeid(TSmallintField), 0, 0, false},
        {{501, 0, 0, 2}, TFieldType::ftSmallint, FieldClass::Smallint, typeid(TSmallintField), 0, 0, false},
        {{497, 0, 0, 4}, TFieldType::ftInteger, FieldClass::Integer, typeid(TIntegerField), 0, 0, false},
        {{581, 0, 0, 8}, TFieldType::ftLargeint, FieldClass::Largeint, typeid(TLargeintField), 0, 0, false},
        {{500, -2, 0, 2}, TFieldType::ftBCD, FieldClass::IBBCD, typeid(TIBBCDField), 2, 4, false},
        {{496, -1, 0, 4}, TFieldType::ftBCD, FieldClass::IBBCD, typeid(TIBBCDField), 1, 9, false},
        {{497, -4, 0, 4}, TFieldType::ftBCD, FieldClass::IBBCD, typeid(TIBBCDField), 4, 9, false},
        {{580, -2, 0, 8}, TFieldType::ftBCD, FieldClass::IBBCD, typeid(TIBBCDField), 2, 18, false},
        {{496, -5, 0, 4}, TFieldType::ftFloat, FieldClass::Float, typeid(TFloatField), 0, 0, false},
        {{580, -6, 0, 8}, TFieldType::ftFloat, FieldClass::Float, typeid(TFloatField), 0, 0, false},
        {{482, 0, 0, 4}, TFieldType::ftFloat, FieldClass::Float, typeid(TFloatField), 0, 0, false},
        {{481, 0, 0, 8}, TFieldType::ftFloat, FieldClass::Float, typeid(TFloatField), 0, 0, false},
        {{570, 0, 0, 4}, TFieldType::ftDate, FieldClass::Date, typeid(TDateField), 0, 0, false},
        {{561, 0, 0, 4}, TFieldType::ftTime, FieldClass::Time, typeid(TTimeField), 0, 0, false},
        {{510, 0, 0, 8}, TFieldType::ftDateTime, FieldClass::DateTime, typeid(TDateTimeField), 0, 0, false},
        {{453, 0, 0, 10}, TFieldType::ftString, FieldClass::IBString, typeid(TIBStringField), 10, 0, true},
        {{448, 0, 0, 5}, TFieldType::ftString, FieldClass::IBString, typeid(TIBStringField), 5, 0, false},
        {{521, 0, 1, 8}, TFieldType::ftMemo, FieldClass::Memo, typeid(TMemoField), 0, 0, false},
        {{520, 0, 0, 8}, TFieldType::ftBlob, FieldClass::Blob, typeid(TBlobField), 0, 0, false},
        {{520, 0, 2, 8}, TFieldType::ftBlob, FieldClass::Blob, typeid(TBlobField), 0, 0, false},
    };
    // The created fields are handed to this owner and none is deleted in the loop, so it is
    // declared outside and spans all cases.
    TComponent owner(nullptr);
    for (const KindCase& c : cases) {
        const auto kind = FieldKindForColumn(c.column);
        // An assertion rather than an expectation, because the lines below dereference the result
        // and an empty one must end the test here.
        ASSERT_TRUE(kind) << c.column.sqlType << " scale " << c.column.sqlScale;
        EXPECT_EQ(kind->dataType, c.type) << c.column.sqlType << " scale " << c.column.sqlScale;
        EXPECT_EQ(kind->fieldClass, c.fieldClass) << c.column.sqlType;
        EXPECT_EQ(kind->size, c.size) << c.column.sqlType;
        EXPECT_EQ(kind->precision, c.precision) << c.column.sqlType;
        EXPECT_EQ(kind->fixedLength, c.fixed) << c.column.sqlType;

        TField* field = CreateField(*kind, &owner);
        // The pointer is dereferenced so that typeid reports the class of the object itself;
        // without that it would name the pointer type for every case.
        EXPECT_EQ(typeid(*field), c.classType) << c.column.sqlType;
        EXPECT_EQ(field->DataType(), c.type);
        EXPECT_EQ(field->Size(), c.size);
    }
}

TEST(FieldKind, ArraysAndOtherTypesGetNoField)
{
    // Scale and sub type are 0 throughout, so the type code alone leads to the refusal. The result
    // is empty; no exception is expected.
    for (short type : {540, 541, 550, 530, 32764, 32765, 32766, 0})
        EXPECT_FALSE(FieldKindForColumn({type, 0, 0, 8})) << type;
}

} // namespace
