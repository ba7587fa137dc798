// The data-set contract: fetching on demand, the end flag, the empty test, lookups, the
// close steps and their order, failures, and persistent fields.

#include "IntegerFields.h"
#include "MemoryDataSet.h"

#include "ErrorMessage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const ResultColumn kNumber = Column("NOSSO_NUMERO", TFieldType::ftInteger, FieldClass::Integer);

// Row i holds i * 10, so a value read back tells which row is current: 30 is the third. A count of
// 0 gives an empty result.
MemoryDataSet::Rows NumberRows(int count)
{
    MemoryDataSet::Rows rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({TypedValue(i * 10)});
    return rows;
}

class DataSetTest : public ::testing::Test {
protected:
    // The form owns the data set, so the reference stays valid until the form is destroyed or the
    // test frees the data set through it.
    MemoryDataSet& Make(std::vector<ResultColumn> columns, MemoryDataSet::Rows rows)
    {
        return *new MemoryDataSet(&form, std::move(columns), std::move(rows));
    }
    static int Number(MemoryDataSet& ds) { return ds.FieldByName("nosso_numero")->AsInteger(); }

    TComponent form{nullptr};
};

TEST_F(DataSetTest, OpenFetchesOneRowAndNextFetchesOnlyPastTheLastCachedRow)
{
    MemoryDataSet& ds = Make({kNumber}, NumberRows(3));
    ds.Open();
    EXPECT_TRUE(ds.Active());
    // The counter includes a fetch that finds no row, so walking three rows takes four: one at
    // open, one for each of the first two moves, and the one that meets the end.
    EXPECT_EQ(ds.fetches, 1);
    EXPECT_FALSE(ds.Eof());
    EXPECT_FALSE(ds.IsEmpty());
    EXPECT_EQ(Number(ds), 10);

    ds.Next();
    ds.Next();
    EXPECT_EQ(ds.fetches, 3);
    EXPECT_EQ(Number(ds), 30);
    EXPECT_FALSE(ds.Eof()) << "the last row being current does not set the end flag";

    ds.Next();
    EXPECT_EQ(ds.fetches, 4);
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(Number(ds), 30) << "the last row stays current";
    EXPECT_FALSE(ds.IsEmpty());

    ds.Next();
    EXPECT_EQ(ds.fetches, 4) << "a move past the end does nothing";

    ds.First();
    EXPECT_FALSE(ds.Eof());
    EXPECT_EQ(Number(ds), 10);
    std::vector<int> replay;
    while (!ds.Eof()) {
        replay.push_back(Number(ds));
        ds.Next();
    }
    EXPECT_EQ(replay, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(ds.fetches, 4) << "a walk from the first row takes every row from the cache";
}

TEST_F(DataSetTest, FirstAfterAnEarlyStopFetchesOnlyRowsNotReachedBefore)
{
    MemoryDataSet& ds = Make({kNumber}, NumberRows(4));
    ds.Open();
    ds.Next();
    // Rows 1 and 2 are cached at this point; the walk below takes them from there and goes to the
    // cursor from row 3 on.
    ASSERT_EQ(ds.fetches, 2);

    ds.First();
    std::vector<int> walked;
    while (!ds.Eof()) {
        walked.push_back(Number(ds));
        ds.Next();
    }
    EXPECT_EQ(walked, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(ds.fetches, 5) << "rows 3 and 4 once each, then the fetch that finds none";
    EXPECT_EQ(ds.FetchedRowCount(), 4);
}

TEST_F(DataSetTest, EmptyResultSetsTheEndFlagAndFirstFetchesNothingMore)
{
    MemoryDataSet& ds = Make({kNumber}, {});
    ds.Open();
    EXPECT_TRUE(ds.Eof());
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(ds.fetches, 1);
    EXPECT_TRUE(ds.FieldByName("NOSSO_NUMERO")->IsNull()) << "no current row reads as null";
    EXPECT_EQ(ds.FieldByName("NOSSO_NUMERO")->AsInteger(), 0);

    // The open has already met the end, so neither call may ask the cursor again, and both flags
    // stay set.
    ds.First();
    ds.Next();
    EXPECT_TRUE(ds.Eof());
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(ds.fetches, 1) << "the cursor has reported its end";
}

TEST_F(DataSetTest, OpeningAnOpenDataSetAndClosingAClosedOneDoNothing)
{
    MemoryDataSet& ds = Make({kNumber}, NumberRows(2));
    ds.Close();
    EXPECT_TRUE(ds.events.empty()) << "no close steps, no check";
    EXPECT_TRUE(ds.Eof());
    EXPECT_TRUE(ds.IsEmpty());

    ds.Open();
    ds.Next();
    ds.Open();
    EXPECT_EQ(ds.events, (std::vector<std::string>{"open", "fetch", "fetch"}));
    EXPECT_EQ(Number(ds), 20) << "the position stays";
}

TEST_F(DataSetTest, CloseLeavesTheOpenStateBeforeTheCheckAndReleasesAfterIt)
{
    MemoryDataSet& ds = Make({kNumber}, NumberRows(2));
    ds.Open();
    TField* field = ds.FieldByName("nosso_numero");
    // Runs in the middle of Close and pins the order: the current row is dropped and the active
    // flag cleared, then the check runs, and the release and the freeing of the fields follow. A
    // check that fails thus meets a data set that is already closed.
    ds.onCheck = [&] {
        EXPECT_TRUE(ds.IsEmpty()) << "the current row is dropped before the check";
        EXPECT_TRUE(ds.Eof());
        EXPECT_EQ(ds.FieldCount(), 1) << "the fields go only after the check";
        EXPECT_TRUE(field->IsNull());
    };
    ds.events.clear();
    ds.Close();
    EXPECT_EQ(ds.events, (std::vector<std::string>{"check", "release"}));
    EXPECT_FALSE(ds.activeDuringCheck);
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(ds.FieldCount(), 0) << "fields made at open are freed at close";
    EXPECT_EQ(ds.FindField("nosso_numero"), nullptr);
    EXPECT_EQ(form.ComponentCount(), 1) << "only the data set is left";
    EXPECT_EQ(ds.ComponentCount(), 0);

    // The callback uses a local variable and a field that Close has freed, so it must be gone
    // before the data set is closed again, at the latest when the form is destroyed.
    ds.onCheck = nullptr;
    ds.Open();
    EXPECT_EQ(Number(ds), 10) << "a new open starts from the first row again";
}

TEST_F(DataSetTest, FailedOpenRunsTheCloseStepsAndPassesTheErrorOn)
{
    MemoryDataSet& ds = Make({kNumber}, NumberRows(1));
    ds.failOpen = true;
    EXPECT_THROW(ds.Open(), EDatabaseError);
    // No fetch appears, since the failure comes in the open step itself. The check and the release
    // run even so, which lets the same object be opened again below.
    EXPECT_EQ(ds.events, (std::vector<std::string>{"open", "check", "release"}));
    EXPECT_FALSE(ds.activeDuringCheck);
    EXPECT_FALSE(ds.Active());
    EXPECT_TRUE(ds.Eof());

    ds.failOpen = false;
    ds.Open();
    EXPECT_EQ(Number(ds), 10);
}

TEST_F(DataSetTest, RefusedCheckLeavesTheDataSetClosedAndReleased)
{
    MemoryDataSet& ds = Make({kNumber}, NumberRows(1));
    ds.Open();
    // The error must reach the caller of Close, but not before the release has run, so the fields
    // are gone although the check failed.
    ds.onCheck = [] { throw EDatabaseError("commit refused"); };
    ds.events.clear();
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds.Close(); }), "commit refused");
    EXPECT_EQ(ds.events, (std::vector<std::string>{"check", "release"}));
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(ds.FieldCount(), 0);
}

TEST_F(DataSetTest, FailedFirstFetchLeavesItOpenWithoutACurrentRow)
{
    MemoryDataSet& ds = Make({kNumber}, NumberRows(2));
    // Rows are numbered from 0 here, so the fetch made by Open itself fails. Unlike a failure of
    // the open step, this leaves the data set active, at its end and without a row.
    ds.failFetchOfRow = 0;
    EXPECT_THROW(ds.Open(), EDatabaseError);
    EXPECT_TRUE(ds.Active());
    EXPECT_TRUE(ds.Eof());
    EXPECT_TRUE(ds.IsEmpty());
}

TEST_F(DataSetTest, FailedFetchDuringAMoveKeepsTheCurrentRowAndTheCachedRows)
{
    MemoryDataSet& ds = Make({kNumber}, NumberRows(3));
    // Index 2 is the third row: the open and the first move bring 10 and 20, and the second move
    // fails. The end flag must stay clear and both cached rows must still be walkable.
    ds.failFetchOfRow = 2;
    ds.Open();
    ds.Next();
    EXPECT_THROW(ds.Next(), EDatabaseError);
    EXPECT_FALSE(ds.Eof());
    EXPECT_EQ(Number(ds), 20);
    ds.First();
    EXPECT_EQ(Number(ds), 10);
    ds.Next();
    EXPECT_EQ(Number(ds), 20);
}

TEST_F(DataSetTest, MovesOnAClosedDataSetFailWithItsName)
{
    MemoryDataSet& ds = Make({kNumber}, NumberRows(1));
    const std::string closed = "MemQuery: Cannot perform this operation on a closed dataset";
    for (auto move : {&TDataSet::First, &TDataSet::Next}) {
        EXPECT_EQ(MessageOf<EDatabaseError>([&] { (ds.*move)(); }), closed);
    }
    ds.Open();
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds.CheckInactive(); }),
              "MemQuery: Cannot perform this operation on an open dataset");
}

TEST_F(DataSetTest, FieldLookupIgnoresCaseTakesTheFirstMatchAndSkipsColumnsWithoutField)
{
    // Two columns differ in letter case alone and hold mes and outra; a lookup in either spelling
    // must give the first. LISTA has no field kind, so four columns make three fields.
    MemoryDataSet& ds =
        Make({Column("DESCRICAO", TFieldType::ftString, FieldClass::IBString, 20), ResultColumn{"LISTA", std::nullopt},
              Column("DESCRICAO1", TFieldType::ftString, FieldClass::IBString, 20),
              Column("descricao", TFieldType::ftString, FieldClass::IBString, 20)},
             {{TypedValue("mes"), TypedValue(), TypedValue("geral"), TypedValue("outra")}});
    ds.Open();
    EXPECT_EQ(ds.FieldCount(), 3) << "the column without a field kind gets no field";
    EXPECT_EQ(ds.FieldByName("descricao"), ds.FieldByName("Descricao"));
    EXPECT_EQ(ds.FieldByName("Descricao")->AsString(), "mes");
    EXPECT_EQ(ds.FieldByName("descricao1")->AsString(), "geral");
    EXPECT_EQ(ds.FindField("LISTA"), nullptr);

    // Moves past the single row to set the end flag, so that a failed lookup that cleared it would
    // show. The row stays current and can still be read.
    ds.Next();
    ASSERT_TRUE(ds.Eof());
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds.FieldByName("sequencial"); }),
              "MemQuery: Field 'sequencial' not found");
    EXPECT_TRUE(ds.Eof()) << "a failed lookup changes nothing";
    EXPECT_EQ(ds.FieldByName("DESCRICAO")->AsString(), "mes");
}

TEST_F(DataSetTest, MessagesOfAnUnnamedDataSetCarryNoPrefix)
{
    MemoryDataSet& ds = Make({kNumber}, {});
    // The prefix is the component's name and a colon; without a name both are left out.
    ds.SetName("");
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds.First(); }), "Cannot perform this operation on a closed dataset");
}

TEST_F(DataSetTest, FreeingTheOwnerClosesAnOpenDataSetFirst)
{
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* ds = new MemoryDataSet(owner.get(), {kNumber}, NumberRows(1));
    ds->Open();
    // The callback runs while the owner is freeing the data set, so its result goes into a local
    // variable; the data set and its event list must not be read afterwards. The flag stays false
    // if no check ran.
    std::vector<std::string>* events = &ds->events;
    bool closedBeforeFreeing = false;
    ds->onCheck = [&] { closedBeforeFreeing = events->back() == "check"; };
    owner->FreeComponentsNewestFirst();
    EXPECT_TRUE(closedBeforeFreeing);
}

// The count field: owned by the form, attached at every open to the column of its name.
class PersistentFieldTest : public DataSetTest {
protected:
    // The field belongs to the form, not to the data set, and must be linked while the data set is
    // closed, because SetDataSet fails on an open one.
    TIntegerField& CountField(MemoryDataSet& ds)
    {
        auto* field = new TIntegerField(&form);
        field->SetName("IBQuery1TOT");
        field->SetFieldName("TOT");
        field->SetDataSet(&ds);
        return *field;
    }
};

TEST_F(PersistentFieldTest, IsAttachedByNameAtEveryOpenAndOutlivesTheClose)
{
    // TOT is the second column, so FieldNo, counted from 1, must be 2. OTHER gets no field,
    // because the data set already has a persistent one.
    MemoryDataSet& ds = Make({Column("OTHER", TFieldType::ftInteger, FieldClass::Integer),
                              Column("TOT", TFieldType::ftLargeint, FieldClass::Largeint)},
                             {{TypedValue(1), TypedValue(std::int64_t{7})}});
    TIntegerField& tot = CountField(ds);
    EXPECT_EQ(ds.FieldCount(), 1);
    EXPECT_EQ(ds.FindField("Tot"), &tot) << "found while closed";

    // The second pass shows that a close neither frees the field nor takes it off the list, so the
    // next open can attach it again.
    for (int run = 0; run < 2; ++run) {
        ds.Open();
        EXPECT_EQ(ds.FieldCount(), 1) << "no field is made beside it";
        EXPECT_EQ(tot.FieldNo(), 2);
        EXPECT_EQ(ds.FieldByName("Tot")->AsInteger(), 7) << "a 64-bit count is taken";
        ds.Close();
        EXPECT_EQ(ds.FindField("TOT"), &tot);
        EXPECT_EQ(tot.Owner(), &form);
    }
}

TEST_F(PersistentFieldTest, OpenFailsWithoutAColumnOfItsNameOrOfItsTypeFamily)
{
    struct Case {
        const char* what;
        ResultColumn column;
        std::string message;
    };
    const Case cases[] = {
        {"no such column", Column("COUNT", TFieldType::ftInteger, FieldClass::Integer),
         "MemQuery: Field 'TOT' not found"},
        {"a float", Column("TOT", TFieldType::ftFloat, FieldClass::Float),
         "MemQuery: Type mismatch for field 'TOT', expecting: Integer actual: Float"},
        {"a fixed-point number", Column("TOT", TFieldType::ftBCD, FieldClass::IBBCD),
         "MemQuery: Type mismatch for field 'TOT', expecting: Integer actual: BCD"},
        {"a column without field kind", ResultColumn{"TOT", std::nullopt},
         "MemQuery: Type mismatch for field 'TOT', expecting: Integer actual: Unknown"},
    };
    // Each case gets its own data set and field. The column is checked before a row is read, so
    // the events hold no fetch, and the failed open runs the close steps.
    for (const Case& c : cases) {
        MemoryDataSet& ds = Make({c.column}, {{TypedValue(1)}});
        CountField(ds);
        EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds.Open(); }), c.message) << c.what;
        EXPECT_FALSE(ds.Active()) << c.what;
        EXPECT_EQ(ds.events, (std::vector<std::string>{"open", "check", "release"})) << c.what;
    }
}

TEST_F(PersistentFieldTest, ACountBeyondThirtyTwoBitsFailsTheOpenWithTheTypeMismatch)
{
    struct Case {
        std::int64_t count;
        std::string failure;  // empty: the open succeeds
    };
    const std::string mismatch = "MemQuery: Type mismatch for field 'TOT', expecting: Integer actual: LargeInt";
    // The first two are the limits of a 32-bit integer and the next two lie one beyond them. The
    // last, 5 * 2^32, has 32 zero low bits: cut down to 32 bits it would pass for 0.
    const Case cases[] = {
        {2147483647, ""},
        {-2147483648LL, ""},
        {std::int64_t{1} << 31, mismatch},
        {-2147483649LL, mismatch},
        {std::int64_t{5} << 32, mismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        MemoryDataSet& ds = Make({Column("TOT", TFieldType::ftLargeint, FieldClass::Largeint)}, {{TypedValue(c.count)}});
        TIntegerField& tot = CountField(ds);
        if (c.failure.empty()) {
            ds.Open();
            EXPECT_EQ(tot.AsInteger(), c.count);
            continue;
        }
        EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds.Open(); }), c.failure);
        EXPECT_FALSE(ds.Active());
        // The range can be judged from the value alone, so a fetch comes before the close steps,
        // unlike with a wrong column type.
        EXPECT_EQ(ds.events, (std::vector<std::string>{"open", "fetch", "check", "release"}));
    }
}

TEST_F(PersistentFieldTest, FreeingTheFieldClosesItsDataSet)
{
    MemoryDataSet& ds = Make({Column("TOT", TFieldType::ftInteger, FieldClass::Integer)}, {{TypedValue(3)}});
    TIntegerField& tot = CountField(ds);
    ds.Open();
    ds.events.clear();
    // The close steps run as part of the free, so an open data set is not left with a pointer to a
    // freed field.
    form.FreeComponent(&tot);
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(ds.events, (std::vector<std::string>{"check", "release"}));
    EXPECT_EQ(ds.FieldCount(), 0) << "the freed field has left the list";
}

TEST_F(PersistentFieldTest, AFieldWhoseDataSetGoesFirstReadsNull)
{
    MemoryDataSet& ds = Make({Column("TOT", TFieldType::ftInteger, FieldClass::Integer)}, {{TypedValue(3)}});
    TIntegerField& tot = CountField(ds);
    ds.Open();
    // From here ds refers to a freed object, so the checks read the field, which the form still
    // owns.
    form.FreeComponent(&ds);
    EXPECT_EQ(tot.DataSet(), nullptr);
    EXPECT_TRUE(tot.IsNull());
}

TEST_F(PersistentFieldTest, ChangingTheDataSetOfAnOpenOneFails)
{
    MemoryDataSet& ds = Make({Column("TOT", TFieldType::ftInteger, FieldClass::Integer)}, {{TypedValue(3)}});
    ds.Open();
    // The data set is open and already has the field made for TOT; the refused link must leave its
    // list at one. The form owns the new field and frees it.
    auto* field = new TIntegerField(&form);
    EXPECT_THROW(field->SetDataSet(&ds), EDatabaseError);
    EXPECT_EQ(ds.FieldCount(), 1);
}

} // namespace
