// The chain of the copied row: source column -> field -> typed value -> insert parameter
// -> destination column, through real inserts, read back from a second connection.

#include "ErrorMessage.h"
#include "Field.h"
#include "IBErrors.h"
#include "IBSqlDescriptor.h"
#include "QueryFixture.h"
#include "TransferStatements.h"

#include <cstring>
#include <numeric>

namespace {

// One column as it exists in both tables. Tests that insert their rows by hand leave the two
// values empty and use only the name and types.
struct ColumnCase {
    std::string name;
    std::string sourceType;
    std::string sourceValue;  // SQL literal
    std::string destinationType;
    std::optional<std::string> arrives;  // as TempDatabase::Query gives it
};

// The prefix goes before each part and the separator between them: "k" and "c_char" with ", " and
// ":" give ":k, :c_char". A text still empty marks the first part, so the parts themselves should
// not be empty.
std::string Joined(const std::vector<std::string>& parts, const std::string& separator, const std::string& prefix = "")
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + prefix + part;
    return text;
}

}  // namespace

// The source on the fixture's connection; the destination on a second one, as in the run.
class CopyRow : public QueryTest {
protected:
    // The members are set up in the order they are declared: the transaction needs the connection,
    // and both queries need the two of them. The insert has no text yet.
    CopyRow()
        : destinationConnection(NewConnection(&form, "IbDestino", database)),
          destinationTransaction(NewTransaction(&form, "ibTransD", destinationConnection)),
          insert(::NewQuery(&form, "d_apoio", destinationConnection, destinationTransaction, {})),
          lookup(::NewQuery(&form, "d_geral", destinationConnection, destinationTransaction,
                            {"select * from rdb$database"}))
    {
    }

    // Both tables begin with the key k, followed by the columns in the order given, so case i is
    // found at position i + 1 of a row.
    void CreateTables(const std::vector<ColumnCase>& columns)
    {
        std::vector<std::string> source{"k integer"}, destination{"k integer"};
        for (const ColumnCase& c : columns) {
            source.push_back(c.name + " " + c.sourceType);
            destination.push_back(c.name + " " + c.destinationType);
        }
        database.ExecAll({"create table src (" + Joined(source, ", ") + ")",
                          "create table dst (" + Joined(destination, ", ") + ")"});
    }

    // One run: the insert's text written anew, then for every source row its fields given to
    // the parameters of the same names and the insert executed, while a look-up of the
    // destination transaction stays open. The first failure's message, "" when none.
    std::string CopyRun(const std::vector<std::string>& columns)
    {
        // Opened first, so that the destination transaction already runs: each insert then joins
        // it instead of starting and committing one of its own.
        lookup->Open();
        // Rewriting the text also renews the parameters, which lose the types that values of an
        // earlier run gave them.
        insert->SQL().Clear();
        insert->SQL().Add("insert into dst (" + Joined(columns, ", ") + ") ");
        insert->SQL().Add(" values (" + Joined(columns, ", ", ":") + ")");
        TIBQuery* walk = NewQuery("o_movmes", {"select * from src order by k"});
        std::string failure;
        try {
            for (walk->Open(); !walk->Eof(); walk->Next()) {
                for (const std::string& column : columns)
                    insert->ParamByName(column).SetValue(walk->FieldByName(column)->AsValue());
                insert->ExecSQL();
            }
        } catch (const Exception& error) {
            // The first error ends the walk, so later rows are not tried; the inserts before it
            // remain pending and are committed by the look-up's close.
            failure = error.Message();
        }
        walk->Close();
        lookup->Close();  // commits what the run inserted
        return failure;
    }

    // The key comes first because it is copied like the other columns and the results are ordered
    // by it.
    static std::vector<std::string> Names(const std::vector<ColumnCase>& columns)
    {
        std::vector<std::string> names{"k"};
        for (const ColumnCase& c : columns)
            names.push_back(c.name);
        return names;
    }

    TIBDatabase* destinationConnection;
    TIBTransaction* destinationTransaction;
    TIBQuery* insert;
    TIBQuery* lookup;
};

TEST_F(CopyRow, EveryColumnKindArrivesWithTheValueAndTypeItsFieldGives)
{
    const std::string memo(40000, 'm');  // longer than one segment
    // Some values change on the way. A date gains midnight, a time gains the day 1899-12-30, and a
    // timestamp loses its fraction of a second, 30.7500 becoming 30.0000. The char(10) value comes
    // back padded with blanks to its full width. The blob literal is split before "A" because the
    // hex escape would otherwise swallow that letter, and it is given its length because it starts
    // with a zero byte.
    const std::vector<ColumnCase> columns = {
        {"c_smallint", "smallint", "-123", "smallint", "-123"},
        {"c_integer", "integer", "2147483647", "integer", "2147483647"},
        {"c_num2", "numeric(9,2)", "12.50", "numeric(9,2)", "12.50"},
        // Exact only as a count of ten-thousandths: a double has not got 18 digits.
        {"c_num4", "numeric(18,4)", "12345678901234.5678", "numeric(18,4)", "12345678901234.5678"},
        {"c_num6", "numeric(18,6)", "1234.567891", "numeric(18,6)", "1234.567891"},
        {"c_double", "double precision", "3.25", "double precision", "3.25"},
        {"c_date", "date", "'2024-02-29'", "date", "2024-02-29"},
        {"c_date_stamp", "date", "'2024-02-29'", "timestamp", "2024-02-29 00:00:00.0000"},
        {"c_time_stamp", "time", "'08:00:00'", "timestamp", "1899-12-30 08:00:00.0000"},
        {"c_stamp", "timestamp", "'2024-02-29 10:15:30.7500'", "timestamp", "2024-02-29 10:15:30.0000"},
        {"c_char", "char(10)", "'ab'", "char(10)", "ab        "},
        {"c_empty", "varchar(20)", "''", "varchar(20)", ""},
        {"c_memo", "blob sub_type 1", "'" + memo + "'", "blob sub_type 1", memo},
        {"c_blob", "blob sub_type 0", "x'00FF41'", "blob sub_type 0", std::string("\0\xFF" "A", 3)},
    };
    CreateTables(columns);
    std::vector<std::string> names, values;
    for (const ColumnCase& c : columns) {
        names.push_back(c.name);
        values.push_back(c.sourceValue);
    }
    // The row of nulls comes first: its parameters stay untyped and bind as null.
    database.ExecAll({"insert into src (k) values (1)",
                      "insert into src (k, " + Joined(names, ", ") + ") values (2, " + Joined(values, ", ") + ")"});

    EXPECT_EQ(CopyRun(Names(columns)), "");
    const std::vector<Row> rows = database.Query("select * from dst order by k");
    ASSERT_EQ(rows.size(), 2u);
    for (size_t i = 0; i < columns.size(); ++i) {
        // Row 0 is the row of nulls and row 1 the row of values; position 0 in each is the key.
        EXPECT_EQ(rows[0][i + 1], std::nullopt) << columns[i].name;
        EXPECT_EQ(rows[1][i + 1], columns[i].arrives) << columns[i].name;
    }
    // Types left by the last row copied. The field's type decides, not the column's: a smallint
    // travels as an integer, two decimals as BCD, six decimals as floating point, and a time as a
    // date with time.
    EXPECT_EQ(insert->ParamByName("c_smallint").DataType(), TFieldType::ftInteger);
    EXPECT_EQ(insert->ParamByName("c_num2").DataType(), TFieldType::ftBCD);
    EXPECT_EQ(insert->ParamByName("c_num6").DataType(), TFieldType::ftFloat);
    EXPECT_EQ(insert->ParamByName("c_time_stamp").DataType(), TFieldType::ftDateTime);
    EXPECT_EQ(insert->ParamByName("c_memo").DataType(), TFieldType::ftString);
}

TEST_F(CopyRow, ATextLongerThanItsDestinationColumnIsNotSent)
{
    // The char(10) source pads 'ab' to ten characters, and that padded length is what is compared
    // with the five of the destination.
    CreateTables({{"c_char", "char(10)", "", "varchar(5)", ""}});
    database.ExecAll({"insert into src values (1, null)", "insert into src values (2, 'ab')"});
    EXPECT_EQ(CopyRun({"k", "c_char"}), "Trying to store a string of length 10 into a field that can only contain 5");
    // The row with the null went in before the failure and is committed; the second row is
    // missing.
    EXPECT_EQ(database.Query("select k, c_char from dst"), (std::vector<Row>{{"1", std::nullopt}}));
}

TEST_F(CopyRow, A64BitIntegerFailsOnlyAtTheFirstValueOtherThanNullOfARun)
{
    // The column can be prepared and copied as long as it holds nulls; the type matters only once
    // there is a value to carry.
    CreateTables({{"c_bigint", "bigint", "", "bigint", ""}});
    database.ExecAll({"insert into src values (1, null)", "insert into src values (2, null)"});
    EXPECT_EQ(CopyRun({"k", "c_bigint"}), "");
    // The second run copies rows 1 and 2 again and stops at row 3, whose value is 5. Emptying dst
    // first keeps the result of the first run out of the last check.
    database.ExecAll({"delete from dst", "insert into src values (3, 5)"});
    EXPECT_EQ(CopyRun({"k", "c_bigint"}), "Unsupported feature");
    EXPECT_EQ(database.Query("select k from dst order by k"), (std::vector<Row>{{"1"}, {"2"}}));
}

// The run's insert, fed from the walk: a null Valor first, then 12.5.
TEST_F(CopyRow, AFixedPointParameterTakesItsTypeFromItsFirstValueAndGoesAsScaledInteger)
{
    CreateTransferTables(database);
    database.ExecAll({"insert into movimento_mes values (1, 1, 1, 'Juros', '2024-01-31', 341, 'C', null)",
                      "insert into movimento_mes values (2, 1, 1, 'Juros', '2024-01-31', 341, 'C', 12.50)"});
    TIBQuery* walk = NewQuery("o_movmes", {"select * from movimento_mes order by nosso_numero"});
    const std::vector<std::string> copied = {"Nosso_Numero", "Area",      "Data_Movimento", "Cod_Banco",
                                             "Tip_Movimento", "Descricao", "Valor"};
    // Stays open over both runs, so the copied rows are uncommitted while the walk reads the same
    // table from the other connection. The second run therefore finds the two original rows again
    // and not the copies.
    lookup->Open();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        insert->SQL().Clear();
        insert->SQL().Add(InsertLine1());
        insert->SQL().Add(InsertLine2());
        // In the second run this shows that the new text made the parameter forget the BCD type it
        // had from the first run.
        EXPECT_EQ(insert->ParamByName("Valor").DataType(), TFieldType::ftUnknown);
        walk->Close();
        for (walk->Open(); !walk->Eof(); walk->Next()) {
            for (const std::string& column : copied)
                insert->ParamByName(column).SetValue(walk->FieldByName(column)->AsValue());
            insert->ExecSQL();
            // The slots follow the order of the parameters in the insert, and Valor is the
            // seventh.
            const XSQLVAR& valor = insert->ParameterSlots().Var(6);
            if (walk->FieldByName("Valor")->IsNull()) {
                EXPECT_EQ(insert->ParamByName("Valor").DataType(), TFieldType::ftUnknown);
                // A null needs both marks: the low bit of sqltype, which makes the indicator
                // count, and the indicator at -1.
                EXPECT_TRUE(valor.sqltype & 1);
                EXPECT_EQ(*valor.sqlind, -1);
                continue;
            }
            EXPECT_EQ(insert->ParamByName("Valor").DataType(), TFieldType::ftBCD);
            EXPECT_EQ(valor.sqltype & ~1, SQL_INT64);
            EXPECT_EQ(valor.sqllen, 8);
            // The slot holds a whole number of ten-thousandths: 12.50 goes as 125000, since 12.50
            // times 10000 is 125000. No floating-point value is involved in the slot.
            EXPECT_EQ(valor.sqlscale, -4);
            ISC_INT64 sent = 0;
            std::memcpy(&sent, valor.sqldata, sizeof sent);
            EXPECT_EQ(sent, 125000);
        }
    }
    walk->Close();
    lookup->Close();
    // Two original rows and two copies from each of the two runs make six: three nulls, which sort
    // first, and three times 12.50.
    EXPECT_EQ(database.Query("select valor from movimento_mes where descricao = 'Juros' order by valor"),
              (std::vector<Row>{{std::nullopt}, {std::nullopt}, {std::nullopt}, {"12.50"}, {"12.50"}, {"12.50"}}));
}
