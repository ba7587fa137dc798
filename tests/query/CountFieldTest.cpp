// The count query's persistent field, attached by name at every open.

#include "ErrorMessage.h"
#include "Field.h"
#include "IBErrors.h"
#include "IntegerFields.h"
#include "QueryFixture.h"
#include "TransferStatements.h"

#include <ibase.h>

class CountField : public QueryTest {
protected:
    void SetUp() override { CreateTransferTables(database); }
};

// An ungrouped count returns one row even when nothing joins, so the query is not empty and zero
// is a value read from that row. The first Next then finds no second row and sets Eof.
TEST_F(CountField, AnEmptyJoinCountsZeroInADialectThreeBigintColumn)
{
    TIBQuery* count = NewQuery("IBQuery1", CountLines());
    TIntegerField* tot = NewCountField(&form, count);
    count->Open();
    EXPECT_EQ(count->RowLayout().Column(0).sqlType, SQL_INT64);
    EXPECT_FALSE(count->IsEmpty());
    EXPECT_EQ(tot->AsInteger(), 0);
    count->Next();
    EXPECT_TRUE(count->Eof());
}

// The check at open looks at the column's type and, for a BIGINT, at the fetched value: 7 is
// taken, while 5000000000 is past 2147483647 and is refused as LargeInt. A NUMERIC is refused even
// when it holds 0.
TEST_F(CountField, OnlyAnIntegerColumnOfThatNameWithA32BitValueIsTakenWhenTheQueryOpens)
{
    struct Case {
        std::string select;
        std::string failure;  // at open; empty when the count reads as 7
    };
    const std::vector<Case> cases = {
        {"select cast(7 as smallint) as tot from rdb$database", ""},
        {"select cast(7 as integer) as Tot from rdb$database", ""},
        {"select cast(7 as bigint) as tot from rdb$database", ""},
        {"select cast(count(*) as double precision) as tot from movimento_mes",
         "IBQuery1: Type mismatch for field 'TOT', expecting: Integer actual: Float"},
        {"select cast(0 as numeric(9,2)) as tot from rdb$database",
         "IBQuery1: Type mismatch for field 'TOT', expecting: Integer actual: BCD"},
        {"select 1 as total from rdb$database", "IBQuery1: Field 'TOT' not found"},
        {"select cast(5000000000 as bigint) as tot from rdb$database",
         "IBQuery1: Type mismatch for field 'TOT', expecting: Integer actual: LargeInt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select);
        TIBQuery* count = NewQuery("IBQuery1", {c.select});
        // The field has to be attached before Open, because the match by name and type happens
        // there.
        TIntegerField* tot = NewCountField(&form, count);
        if (!c.failure.empty()) {
            EXPECT_EQ(MessageOf<EDatabaseError>([&] { count->Open(); }), c.failure);
            EXPECT_FALSE(count->Active());
            // A refused open must also end the transaction it started, or the next case would
            // begin inside it.
            EXPECT_FALSE(transaction->Active());
        } else {
            count->Open();
            EXPECT_EQ(tot->AsInteger(), 7);
            count->Close();
        }
    }
}
