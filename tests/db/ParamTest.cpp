// Parameter values and types, lookup by name, and the stored parameter lists.

#include "Component.h"
#include "DatabaseError.h"
#include "Params.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ErrorMessage.h"

#include <gtest/gtest.h>

namespace {

TEST(ParamAssignment, AnUntypedParameterTakesItsTypeFromTheFirstValueOtherThanNull)
{
    struct Case {
        TypedValue value;
        TFieldType type;
    };
    // The empty text is a value and makes the parameter a string; null carries no type, so the
    // parameter stays unknown.
    const Case cases[] = {
        {TypedValue(7), TFieldType::ftInteger},
        {TypedValue(std::int64_t{7}), TFieldType::ftLargeint},
        {TypedValue(1.5), TFieldType::ftFloat},
        {TypedValue(Currency::FromCount(125000)), TFieldType::ftBCD},
        {TypedValue(DateTime{45356.5}), TFieldType::ftDateTime},
        {TypedValue("Juro"), TFieldType::ftString},
        {TypedValue(""), TFieldType::ftString},
        {TypedValue(), TFieldType::ftUnknown},
    };
    for (const Case& c : cases) {
        TParam param("Valor");
        param.SetValue(c.value);
        EXPECT_EQ(param.DataType(), c.type) << FieldTypeName(c.type);
        EXPECT_EQ(param.Value(), c.value);
        EXPECT_EQ(param.IsNull(), c.value.IsNull());
    }
}

TEST(ParamAssignment, NullFirstLeavesItUntypedAndATypeOnceTakenStays)
{
    // The order of the three assignments matters. The first null comes while there is no type to
    // keep, the amount then sets one, and the second null clears the value but must leave that
    // type in place.
    TParam valor("Valor");
    valor.SetValue(TypedValue());
    EXPECT_EQ(valor.DataType(), TFieldType::ftUnknown);
    EXPECT_TRUE(valor.IsNull());

    valor.SetValue(TypedValue(Currency::FromCount(125000)));
    EXPECT_EQ(valor.DataType(), TFieldType::ftBCD);
    EXPECT_FALSE(valor.IsNull());

    valor.SetValue(TypedValue());
    EXPECT_EQ(valor.DataType(), TFieldType::ftBCD) << "a null does not take the type away";
    EXPECT_TRUE(valor.IsNull());

    // A type given at construction wins over the kind of the value assigned: the text "12" is
    // stored unchanged under an integer parameter. Type and value may therefore disagree until
    // binding.
    TParam key("nosso_numero", TFieldType::ftInteger);
    key.SetValue(TypedValue("12"));
    EXPECT_EQ(key.DataType(), TFieldType::ftInteger) << "converted only when bound";
    EXPECT_EQ(key.Value(), TypedValue("12"));
}

TEST(ParamLookup, IgnoresLetterCaseAndGivesTheFirstMatch)
{
    TComponent query(nullptr);
    // The list takes this name from its owner and puts it in front of the message for a parameter
    // that is not found.
    query.SetName("d_movmes");
    TParams params(&query);
    params.Add("nosso_numero", TFieldType::ftInteger);
    // Two names that differ only in letter case may stand in one list. A lookup for "Area" matches
    // both and must return the earlier one, at index 1, whose type is integer and not string.
    params.Add("AREA", TFieldType::ftInteger);
    params.Add("area", TFieldType::ftString);
    params.Add("Número");

    EXPECT_EQ(&params.ParamByName("Nosso_Numero"), &params.Items(0));
    EXPECT_EQ(&params.ParamByName("Area"), &params.Items(1));
    EXPECT_EQ(params.FindParam("NÚMERO"), &params.Items(3)) << "letters beyond ASCII by the locale's rule";
    // Only letter case is ignored. The accent still counts, so "Numero" does not find "Número",
    // and the next line shows that a name one letter short does not match either.
    EXPECT_EQ(params.FindParam("Numero"), nullptr);
    EXPECT_EQ(params.FindParam("nosso_numer"), nullptr);
    // FindParam answers a missing name with a null pointer, while ParamByName returns a reference
    // and has to throw.
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { params.ParamByName("sequencial"); }),
              "d_movmes: Parameter 'sequencial' not found");
}

TEST(ParamDefinition, ReadsTheStoredListsWithTypeAndNoValue)
{
    const auto definition = QJsonDocument::fromJson(R"([
        {"Name": "nosso_numero", "DataType": "ftInteger", "ParamType": "ptUnknown"},
        {"Name": "area", "DataType": "ftInteger", "ParamType": "ptUnknown"},
        {"Name": "sequencial", "DataType": "ftInteger", "ParamType": "ptInput"}
    ])");
    TParams params;
    // An entry present beforehand shows that reading replaces the list: three parameters must
    // remain, not four.
    params.Add("stale");
    params.ReadFromJson(definition.array());
    // Stops the test on a wrong count, since the loop below goes through indexes 0 to 2.
    ASSERT_EQ(params.Count(), 3);
    const char* names[] = {"nosso_numero", "area", "sequencial"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(params.Items(i).Name(), names[i]);
        EXPECT_EQ(params.Items(i).DataType(), TFieldType::ftInteger);
        EXPECT_TRUE(params.Items(i).IsNull());
    }
    EXPECT_EQ(params.Items(0).ParamType(), TParamType::ptUnknown);
    EXPECT_EQ(params.Items(2).ParamType(), TParamType::ptInput);
}

TEST(ParamDefinition, RefusesMalformedListsAndKeepsTheOldOne)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // Entries are numbered from 0 in the messages. The case with a good first entry and a bad
    // second one matters most: if entries were added as they are read, "a" would already have
    // changed the list when the error came. A missing Name and one that is not a text give the
    // same message.
    const Case malformed[] = {
        {R"({"Name": "a"})", "Invalid parameter definition: a list of entries is expected"},
        {R"([{"DataType": "ftInteger"}])", "Invalid parameter definition at entry 0: Name must be a text"},
        {R"([{"Name": "a", "DataType": "ftNothing"}])", "Invalid parameter definition at entry 0: unknown DataType"},
        {R"([{"Name": "a"}, {"Name": "b", "ParamType": "ptSideways"}])",
         "Invalid parameter definition at entry 1: unknown ParamType"},
        {R"([{"Name": "a", "DataType": 5}])", "Invalid parameter definition at entry 0: DataType must be a text"},
        {R"([{"Name": 5}])", "Invalid parameter definition at entry 0: Name must be a text"},
        {R"(["a"])", "Invalid parameter definition at entry 0: an object is expected"},
    };
    for (const auto& [text, message] : malformed) {
        TParams params;
        params.Add("kept");
        const QJsonDocument document = QJsonDocument::fromJson(text);
        // A document whose top level is an object is passed on as an object, so that the list
        // itself, not the JSON parser, has to refuse it.
        const QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        EXPECT_EQ(MessageOf<Exception>([&] { params.ReadFromJson(value); }), message) << text;
        // After the failure the earlier parameter must still be there alone. The count is asserted
        // first because the next line reads index 0.
        ASSERT_EQ(params.Count(), 1) << text;
        EXPECT_EQ(params.Items(0).Name(), "kept");
    }
}

} // namespace
