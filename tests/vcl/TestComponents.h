#pragma once
// Small components for tests of the frame: a non-visual one that records what happens
// to it, one whose creation fails part-way, and a form built from a definition given by
// the test.

#include "Button.h"
#include "Edit.h"
#include "Form.h"
#include "FormReader.h"
#include "Label.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

// What the recorders and the test form did, in order.
std::vector<std::string>& EventLog();
void Log(const std::string& entry);

// Registers TRecorder, TBrokenComponent and the frame's controls.
void RegisterTestClasses();

// Logs "read N.Tag=v", "link N->M" (setting Partner), "loaded N" and "free N". A
// FailOnFree recorder refuses to be freed, as a commit that the server refuses.
class TRecorder : public TComponent {
public:
    explicit TRecorder(TComponent* owner) : TComponent(owner) {}
    ~TRecorder() override;
    void ReadProperty(const QString& property, const QJsonValue& value) override;
    void ResolveLink(const QString& property, TComponent* target) override;
    void Loaded() override;
    void BeforeDestruction() override;

    TComponent* Partner = nullptr;

private:
    bool failOnFree_ = false;
};

// Fails in its constructor, as a component that cannot load its library.
class TBrokenComponent : public TComponent {
public:
    explicit TBrokenComponent(TComponent* owner);
};

// A form with the fields B1, L1, E1 and the handler B1Click, which runs OnB1Click.
class TTestForm : public TForm {
public:
    TTestForm(TComponent* owner, const QByteArray& definition);
    void Loaded() override;

    TButton* B1 = nullptr;
    TLabel* L1 = nullptr;
    TEdit* E1 = nullptr;
    std::function<void()> OnB1Click;
};

// A main window: a button B1 wired to B1Click, a label L1, an edit E1 and a recorder R1
// that may be freed.
extern const char* const kMainFormDefinition;

class TMainForm : public TTestForm {
public:
    explicit TMainForm(TComponent* owner) : TTestForm(owner, kMainFormDefinition) {}
};

// Logs "free N" when the control's widget goes.
void LogWhenWidgetGoes(TControl* control);

// Queues a left click at the middle of the widget, as the window system delivers one: it
// is taken when the application next handles its messages.
void PostClick(QWidget* widget);
