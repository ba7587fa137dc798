// Building a form from its definition, and what a failed definition leaves behind.

#include "Exceptions.h"
#include "GroupBox.h"
#include "TestComponents.h"

#include <QWidget>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Entries = std::vector<std::string>;

// Builds test forms from JSON definitions and checks the order of creation, the parents and
// owners, the event handlers and what a failure leaves behind. Recorders write each step, such as
// read, link, loaded and free, to an event log that outlives the tests, so each fixture clears it
// first. The failure cases put one faulty entry after two good components and expect the error to
// come out and everything made so far to be freed.
class FormReaderTest : public testing::Test {
protected:
    void SetUp() override { EventLog().clear(); }
};

TEST_F(FormReaderTest, CreatesInOrderThenLinksThenTellsEveryComponentLoadingIsComplete)
{
    TTestForm form(nullptr, R"({"class": "TTestForm", "name": "Form",
        "properties": [["Caption", "Test"], ["ClientWidth", 200], ["ClientHeight", 100]],
        "components": [
          {"class": "TRecorder", "name": "R1", "properties": [["Tag", 1]], "links": [["Partner", "R2"]]},
          {"class": "TLabel", "name": "L1", "properties": [["Left", 3], ["Caption", "x"]]},
          {"class": "TRecorder", "name": "R2", "properties": [["Tag", 2]]}
        ]})");

    // R1 links to R2, which is defined after it, so links can only be set once every component
    // exists. The form is told last. L1 is a plain label and leaves no entry.
    EXPECT_EQ(EventLog(), (Entries{"read R1.Tag=1", "read R2.Tag=2", "link R1->R2", "loaded R1", "loaded R2",
                                   "loaded Form"}));
    ASSERT_EQ(form.ComponentCount(), 3);
    EXPECT_EQ(form.Components(0)->Name(), "R1");
    // The form's field L1 is filled from the component of the same name.
    EXPECT_EQ(form.Components(1), form.L1);
    EXPECT_EQ(static_cast<TRecorder*>(form.Components(0))->Partner, form.Components(2));
    EXPECT_EQ(form.Caption(), "Test");
    EXPECT_EQ(form.Widget()->size(), QSize(200, 100));
}

TEST_F(FormReaderTest, PlacesControlsOnTheControlThatHoldsThemAndOwnsEverythingByTheForm)
{
    TTestForm form(nullptr, R"({"class": "TTestForm", "name": "Form", "components": [
          {"class": "TGroupBox", "name": "G1", "components": [
            {"class": "TLabel", "name": "L1"},
            {"class": "TRecorder", "name": "R1"}
          ]},
          {"class": "TButton", "name": "B1", "events": [["OnClick", "B1Click"]]}
        ]})");

    auto* group = dynamic_cast<TGroupBox*>(form.FindComponent("G1"));
    ASSERT_TRUE(group);
    ASSERT_TRUE(form.L1);
    // Parent and owner differ here: the group holds the label on screen, while the form owns it,
    // just as it owns the group.
    EXPECT_EQ(form.L1->Parent(), group);
    EXPECT_EQ(form.L1->Widget()->parentWidget(), group->Widget());
    EXPECT_EQ(group->Parent(), &form);
    EXPECT_EQ(form.B1->Parent(), &form);
    for (int i = 0; i < form.ComponentCount(); ++i)
        EXPECT_EQ(form.Components(i)->Owner(), &form);

    int clicks = 0;
    // The definition tied OnClick to B1Click while the form was being built, before this function
    // was set, so B1Click must look it up at the time of the click.
    form.OnB1Click = [&] { ++clicks; };
    form.B1->Click();
    EXPECT_EQ(clicks, 1);
}

struct BadDefinition {
    const char* what;
    const char* components;  // the list of components, after R0 and L1
    const char* message;
    // True if the error must arrive as an EOSError, false if it must be another Exception.
    bool osError;
};

class BadDefinitionTest : public testing::TestWithParam<BadDefinition> {
protected:
    void SetUp() override { EventLog().clear(); }
};

TEST_P(BadDefinitionTest, FreesWhatItCreatedAndTheErrorGoesOn)
{
    const BadDefinition& c = GetParam();
    // The text of the case is pasted in after L1's comma, so it must be one or more list entries
    // with no comma in front.
    const QByteArray definition = QByteArray(R"({"class": "TTestForm", "name": "Form", "components": [
          {"class": "TRecorder", "name": "R0"},
          {"class": "TLabel", "name": "L1"},
          )") + c.components + "]}";
    // The constructor throws, so the pointer below stays null; the holder is what can still show
    // whether the form was left behind.
    TComponent holder(nullptr);
    std::unique_ptr<TTestForm> form;
    try {
        form = std::make_unique<TTestForm>(&holder, definition);
        FAIL() << "no error for " << c.what;
    } catch (const EOSError& error) {
        EXPECT_TRUE(c.osError) << c.what;
        EXPECT_EQ(error.Message(), c.message);
    } catch (const Exception& error) {
        // Reached only by errors the EOSError handler above did not take, so a case with osError
        // set fails here.
        EXPECT_FALSE(c.osError) << c.what;
        EXPECT_EQ(error.Message(), c.message);
    }
    // The failed form took itself and everything it made away.
    EXPECT_EQ(holder.ComponentCount(), 0);
    // R0 was complete before the fault, so it must have been freed, and it must never have been
    // told that loading is complete.
    EXPECT_NE(std::find(EventLog().begin(), EventLog().end(), "free R0"), EventLog().end()) << c.what;
    EXPECT_EQ(std::find(EventLog().begin(), EventLog().end(), "loaded R0"), EventLog().end()) << c.what;
}

// The cases fail at different stages. "l1" clashes with L1 because names are compared without
// regard to case. A label named B1 does not fit the form's button field B1. The link to R9 fails
// only after R1 has been created. The entry 42 leaves the whole text valid JSON, but a number is
// no component.
INSTANTIATE_TEST_SUITE_P(
    Failures, BadDefinitionTest,
    testing::Values(
        BadDefinition{"unknown class", R"({"class": "TNope", "name": "X"})", "Class TNope not found", false},
        BadDefinition{"wrong kind of value", R"({"class": "TLabel", "name": "L2", "properties": [["Left", "far"]]})",
                      "Error reading L2.Left: Invalid property value", false},
        BadDefinition{"unknown setting", R"({"class": "TLabel", "name": "L2", "properties": [["Colour", 1]]})",
                      "Error reading L2.Colour: Property Colour does not exist", false},
        BadDefinition{"name taken", R"({"class": "TLabel", "name": "l1"})", "A component named l1 already exists",
                      false},
        BadDefinition{"field of another class", R"({"class": "TLabel", "name": "B1"})",
                      "Error reading Form: the field B1 is of another class", false},
        BadDefinition{"unknown handler", R"({"class": "TButton", "name": "B1", "events": [["OnClick", "Nope"]]})",
                      "Error reading B1.OnClick: Invalid property value", false},
        BadDefinition{"unknown event", R"({"class": "TButton", "name": "B1", "events": [["OnDblClick", "B1Click"]]})",
                      "Error reading B1.OnDblClick: Property OnDblClick does not exist", false},
        BadDefinition{"link to nothing", R"({"class": "TRecorder", "name": "R1", "links": [["Partner", "R9"]]})",
                      "Error reading R1.Partner: Invalid property value", false},
        BadDefinition{"half-created component", R"({"class": "TBrokenComponent", "name": "X"})", "library missing",
                      true},
        BadDefinition{"not a definition", R"(42)", "Invalid stream format", false}));

TEST_F(FormReaderTest, AMissingResourceIsNamed)
{
    // The form itself is built without fault, so the error can only come from the second reading.
    TTestForm form(nullptr, R"({"class": "TTestForm", "name": "Form"})");
    try {
        ReadFormResource(form, ":/forms/Missing.json");
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Resource :/forms/Missing.json not found");
    }
}

TEST_F(FormReaderTest, FailedReadingEmptiesTheFieldsOfWhatItFreed)
{
    TTestForm form(nullptr, R"({"class": "TTestForm", "name": "Form"})");
    // L1 is read completely before E1 fails on a number given as Text, so its field has already
    // been set when the components are freed.
    EXPECT_THROW(ReadFormDefinition(form, R"({"class": "TTestForm", "name": "Form", "components": [
          {"class": "TLabel", "name": "L1"}, {"class": "TEdit", "name": "E1", "properties": [["Text", 5]]}]})"),
                 Exception);
    // The form outlives the failed reading, so a field left set would point at a freed component.
    EXPECT_EQ(form.L1, nullptr);
    EXPECT_EQ(form.E1, nullptr);
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(form.ControlCount(), 0);
}

}  // namespace
