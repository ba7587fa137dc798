#include "TempDatabase.h"

#include <gtest/gtest.h>

// The fixture itself must read back what it wrote, or every test built on it lies.
TEST(TempDatabase, ReadsBackEveryKindItWrites)
{
    TempDatabase db("selftest");
    db.ExecAll({
        "create table t (i integer, n numeric(9,2), d date, ts timestamp, c char(4), v varchar(10), b blob sub_type 1)",
        "insert into t values (-7, 12.5, '2024-02-29', '2024-02-29 10:15:30.7500', 'ab', '', 'memo')",
        "insert into t (i) values (null)",
    });
    std::vector<Row> rows = db.Query("select i, n, d, ts, c, v, b from t order by i nulls last");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (Row{"-7", "12.50", "2024-02-29", "2024-02-29 10:15:30.7500", "ab  ", "", "memo"}));
    EXPECT_FALSE(rows[1][0].has_value());
    EXPECT_EQ(db.Scalar("select count(*) from t"), "2");
}
