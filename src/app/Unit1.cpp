#include "Unit1.h"

#include "FormReader.h"
#include "StandardControls.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner)
{
    RegisterStandardControls();
    PublishField(QStringLiteral("Label1"), Label1);
    PublishField(QStringLiteral("Label2"), Label2);
    PublishField(QStringLiteral("Button1"), Button1);
    PublishField(QStringLiteral("edtOrigem"), edtOrigem);
    PublishField(QStringLiteral("edtDestino"), edtDestino);
    PublishField(QStringLiteral("GroupBox1"), GroupBox1);
    PublishField(QStringLiteral("Label3"), Label3);
    PublishField(QStringLiteral("Label4"), Label4);
    PublishField(QStringLiteral("lbDescri"), lbDescri);
    PublishField(QStringLiteral("lbNumero"), lbNumero);
    PublishField(QStringLiteral("ProgressBar1"), ProgressBar1);
    PublishField(QStringLiteral("edtHost"), edtHost);
    PublishField(QStringLiteral("Label5"), Label5);
    PublishField(QStringLiteral("lbLidos"), lbLidos);
    PublishField(QStringLiteral("lbGravados"), lbGravados);
    PublishMethod(QStringLiteral("Button1Click"), [this](TComponent* sender) { Button1Click(sender); });
    ReadFormResource(*this, QStringLiteral(":/forms/Unit1.json"));
}

void TForm1::Button1Click(TComponent*)
{
}
