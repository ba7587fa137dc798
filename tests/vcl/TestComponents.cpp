/*
 * Turns the life cycle of components into lines of one log shared by the whole process, so that a
 * test can compare the order of events. The form registers the classes and publishes its fields
 * and click handler before it reads its definition, because the definition refers to them by name.
 * Entries stay in the log until a test clears them.
 */
#include "TestComponents.h"

#include "ComponentClasses.h"
#include "Exceptions.h"
#include "FormReader.h"
#include "StandardControls.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QMouseEvent>
#include <QWidget>

const char* const kMainFormDefinition = R"({"class": "TTestForm", "name": "Form",
    "properties": [["Caption", "Main"], ["ClientWidth", 300], ["ClientHeight", 120]],
    "components": [
      {"class": "TButton", "name": "B1", "properties": [["Left", 10], ["Top", 10], ["Width", 75], ["Height", 25],
                                                      ["Caption", "Go"], ["TabOrder", 0]],
       "events": [["OnClick", "B1Click"]]},
      {"class": "TLabel", "name": "L1", "properties": [["Left", 100], ["Top", 15], ["Caption", "0"]]},
      {"class": "TEdit", "name": "E1", "properties": [["Left", 10], ["Top", 50], ["Width", 100], ["Height", 21],
                                                    ["TabOrder", 1]]},
      {"class": "TRecorder", "name": "R1", "properties": [["FailOnFree", false]]}
    ]})";

// Built on first use and returned by reference, so a test can both read and empty it.
std::vector<std::string>& EventLog()
{
    static std::vector<std::string> log;
    return log;
}

void Log(const std::string& entry)
{
    EventLog().push_back(entry);
}

void RegisterTestClasses()
{
    RegisterStandardControls();
    RegisterComponentClass<TRecorder>("TRecorder");
    RegisterComponentClass<TBrokenComponent>("TBrokenComponent");
}

TRecorder::~TRecorder()
{
    Log("free " + Name().toStdString());
}

void TRecorder::ReadProperty(const QString& property, const QJsonValue& value)
{
    // The tag is only logged, not stored; a value that is not a whole number logs as 0.
    if (property == "Tag")
        Log("read " + Name().toStdString() + ".Tag=" + std::to_string(value.toInt()));
    else if (property == "FailOnFree")
        failOnFree_ = value.toBool();
    else
        TComponent::ReadProperty(property, value);
}

void TRecorder::ResolveLink(const QString& property, TComponent* target)
{
    if (property != "Partner")
        TComponent::ResolveLink(property, target);
    Partner = target;
    Log("link " + Name().toStdString() + "->" + target->Name().toStdString());
}

void TRecorder::Loaded()
{
    Log("loaded " + Name().toStdString());
}

// The refusal is thrown here and not in the destructor, where an exception would end the program,
// as destructors are noexcept by default.
void TRecorder::BeforeDestruction()
{
    if (failOnFree_)
        throw Exception("commit refused by " + Name().toStdString());
}

// The base part is already built when this throws, so ~TComponent runs but no destructor of this
// class does.
TBrokenComponent::TBrokenComponent(TComponent* owner) : TComponent(owner)
{
    throw EOSError("library missing", 2);
}

TTestForm::TTestForm(TComponent* owner, const QByteArray& definition) : TForm(owner)
{
    RegisterTestClasses();
    PublishField("B1", B1);
    PublishField("L1", L1);
    PublishField("E1", E1);
    // OnB1Click is looked up at each click, so a test may set or change it after the form is
    // built; while it is empty a click does nothing.
    PublishMethod("B1Click", [this](TComponent*) {
        if (OnB1Click)
            OnB1Click();
    });
    ReadFormDefinition(*this, definition);
}

void TTestForm::Loaded()
{
    TForm::Loaded();
    Log("loaded " + Name().toStdString());
}

// The name is copied now, since the control may no longer be there to ask when its widget is
// destroyed.
void LogWhenWidgetGoes(TControl* control)
{
    const std::string name = control->Name().toStdString();
    QObject::connect(control->Widget(), &QObject::destroyed, [name] { Log("free " + name); });
}

// The event queue takes ownership of posted events, hence the plain new. The release carries no
// pressed buttons, because that argument tells the state after the event.
void PostClick(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(widget, new QMouseEvent(type, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                                                            type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                              : Qt::NoButton,
                                                            Qt::NoModifier));
}
