// Freeing a form: the window goes first, then its controls by their parents, then its
// other components newest first; a component that refuses to go stops it there.

#include "Exceptions.h"
#include "GroupBox.h"
#include "TestComponents.h"

#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::string>;

// Frees a form built from this definition and compares the order in which its parts report their
// end. The window, the controls and the recorders all write to one shared event log, which NewForm
// clears last so that it holds only what freeing adds. One test lets everything go; in the other
// R1 refuses, which shows where freeing stops.
const char* const kDefinition = R"({"class": "TTestForm", "name": "Form", "components": [
      {"class": "TLabel", "name": "L1"},
      {"class": "TButton", "name": "B1"},
      {"class": "TGroupBox", "name": "G1", "components": [
        {"class": "TLabel", "name": "GL1"}, {"class": "TLabel", "name": "GL2"}]},
      {"class": "TLabel", "name": "L2"},
      {"class": "TEdit", "name": "E1"},
      {"class": "TRecorder", "name": "R0"},
      {"class": "TRecorder", "name": "R1", "properties": [["FailOnFree", %1]]},
      {"class": "TRecorder", "name": "R2"}
    ]})";

class HideLogger : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            Log("window hidden");
        return false;
    }
};

class FormLifetimeTest : public testing::Test {
protected:
    TTestForm* NewForm(bool refuse)
    {
        // The %1 in the definition becomes a bare JSON true or false, the FailOnFree setting of
        // R1.
        auto* form = new TTestForm(&holder, QString(kDefinition).arg(refuse ? "true" : "false").toUtf8());
        // Only controls have a widget to watch; the recorders write their own entries.
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TControl*>(form->Components(i)))
                LogWhenWidgetGoes(control);
        form->Widget()->installEventFilter(&hideLogger);
        form->Show();
        EventLog().clear();
        return form;
    }

    HideLogger hideLogger;
    TComponent holder{nullptr};
};

TEST_F(FormLifetimeTest, FreesWindowedControlsThenLabelsThenTheOtherComponentsNewestFirst)
{
    holder.FreeComponent(NewForm(false));
    // Newest first within each group: E1, then G1 after its own labels GL2 and GL1, then B1; next
    // the form's labels L2 and L1; last the recorders.
    EXPECT_EQ(EventLog(), (Entries{"window hidden", "free E1", "free GL2", "free GL1", "free G1", "free B1",
                                   "free L2", "free L1", "free R2", "free R1", "free R0"}));
}

TEST_F(FormLifetimeTest, AComponentThatRefusesToGoLeavesItAndTheOlderOnesAsTheyAre)
{
    TTestForm* form = NewForm(true);
    // Looked up before freeing, since afterwards the form lists no components any more.
    TComponent* r0 = form->FindComponent("R0");
    TComponent* r1 = form->FindComponent("R1");
    try {
        holder.FreeComponent(form);
        FAIL() << "the refusal did not go on";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "commit refused by R1");
    }
    // R2 is newer than R1 and is gone already; R0 is older and was never reached.
    EXPECT_EQ(EventLog().back(), "free R2");
    EXPECT_EQ(form->ComponentCount(), 0);
    EXPECT_EQ(r1->Owner(), nullptr);
    // What the form gave up is nobody's now; the test frees it itself.
    delete r1;
    delete r0;
}

}  // namespace
