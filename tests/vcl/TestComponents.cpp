#include "TestComponents.h"

#include "ComponentClasses.h"
#include "Exceptions.h"
#include "FormReader.h"
#include "StandardControls.h"

#include <QJsonValue>
#include <QWidget>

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

void TRecorder::BeforeDestruction()
{
    if (failOnFree_)
        throw Exception("commit refused by " + Name().toStdString());
}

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

void LogWhenWidgetGoes(TControl* control)
{
    const std::string name = control->Name().toStdString();
    QObject::connect(control->Widget(), &QObject::destroyed, [name] { Log("free " + name); });
}
