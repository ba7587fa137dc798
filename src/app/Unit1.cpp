/*
 * Runs the transfer behind the window's button. The constructor fills the component pointers from
 * the form definition; a click then walks the source rows one at a time. Each row passes two
 * look-ups on the destination: its general record must exist and the entry itself must not, and
 * only then is it inserted. The walk's current row supplies the parameters of both look-ups and of
 * the insert, so it may move on only when all three are done.
 */
#include "Unit1.h"

#include "Application.h"
#include "DatabaseAddress.h"
#include "DatabaseComponents.h"
#include "Dialogs.h"
#include "FormReader.h"
#include "IBLoginSettings.h"
#include "StandardControls.h"

TForm1* Form1 = nullptr;

namespace {

// The parameter names must agree with kCopiedColumns, because SetCopiedRowParams finds them by
// name.
constexpr const char* kInsertLine1 =
    "Insert Into Movimento_Mes ( Nosso_Numero, Area, Data_Movimento, Cod_Banco, Tip_Movimento, Descricao, Valor ) ";
constexpr const char* kInsertLine2 =
    " values  ( :Nosso_Numero, :Area, :Data_Movimento, :Cod_Banco, :Tip_Movimento, :Descricao, :Valor )         ";

// Each name is used twice, for the source field and for the insert's parameter.
constexpr std::string_view kCopiedColumns[] = {
    "Nosso_Numero", "Area", "Data_Movimento", "Cod_Banco", "Tip_Movimento", "Descricao", "Valor"};

// Text from a database is bytes; a label shows it in the locale's encoding.
QString Shown(const std::string& bytes) { return QString::fromLocal8Bit(bytes.data(), qsizetype(bytes.size())); }

// A click that comes in while a run lets the window handle its messages starts nothing.
class RunGuard {
public:
    // Holds a reference, so the flag must outlive the guard. The destructor clears it on every way
    // out, including an exception from a query.
    explicit RunGuard(bool& running) : running_(running) { running_ = true; }
    ~RunGuard() { running_ = false; }
    // A copy would clear the flag at its own end while the run was still going.
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    bool& running_;
};

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner)
{
    // The order matters: classes are registered and names published before the form is read, since
    // reading it needs both. The pointers start as null, and IbOrigem and IbDestino are used right
    // after the read.
    RegisterStandardControls();
    RegisterDatabaseComponents();
    PublishField(QStringLiteral("IbOrigem"), IbOrigem);
    PublishField(QStringLiteral("IbDestino"), IbDestino);
    PublishField(QStringLiteral("Label1"), Label1);
    PublishField(QStringLiteral("Label2"), Label2);
    PublishField(QStringLiteral("Button1"), Button1);
    PublishField(QStringLiteral("o_movmes"), o_movmes);
    PublishField(QStringLiteral("d_movmes"), d_movmes);
    PublishField(QStringLiteral("edtOrigem"), edtOrigem);
    PublishField(QStringLiteral("edtDestino"), edtDestino);
    PublishField(QStringLiteral("IbTrans"), IbTrans);
    PublishField(QStringLiteral("ibTransD"), ibTransD);
    PublishField(QStringLiteral("d_apoio"), d_apoio);
    PublishField(QStringLiteral("GroupBox1"), GroupBox1);
    PublishField(QStringLiteral("Label3"), Label3);
    PublishField(QStringLiteral("Label4"), Label4);
    PublishField(QStringLiteral("lbDescri"), lbDescri);
    PublishField(QStringLiteral("lbNumero"), lbNumero);
    PublishField(QStringLiteral("ProgressBar1"), ProgressBar1);
    PublishField(QStringLiteral("edtHost"), edtHost);
    PublishField(QStringLiteral("Label5"), Label5);
    PublishField(QStringLiteral("d_geral"), d_geral);
    PublishField(QStringLiteral("lbLidos"), lbLidos);
    PublishField(QStringLiteral("IBQuery1"), IBQuery1);
    PublishField(QStringLiteral("IBQuery1TOT"), IBQuery1TOT);
    PublishField(QStringLiteral("lbGravados"), lbGravados);
    PublishMethod(QStringLiteral("Button1Click"), [this](TComponent* sender) { Button1Click(sender); });
    ReadFormResource(*this, QStringLiteral(":/forms/Unit1.json"));
    // The log-in is read (and checked) at every connect, so a bad settings file ends a run
    // in the error box instead of stopping the start.
    IbOrigem->UseLoginSettingsFile(DefaultLoginSettingsPath());
    IbDestino->UseLoginSettingsFile(DefaultLoginSettingsPath());
}

void TForm1::Button1Click(TComponent*)
{
    if (running_)
        return;
    RunGuard guard(running_);

    ProgressBar1->SetPosition(0);
    lbNumero->SetCaption(QStringLiteral("0"));
    lbDescri->SetCaption(QString());
    // Lets the window show the cleared captions before the database work below holds it up.
    Application->ProcessMessages();

    // Add appends, so without the Clear a second click would send the insert's lines twice over.
    d_apoio->SQL().Clear();
    d_apoio->SQL().Add(kInsertLine1);
    d_apoio->SQL().Add(kInsertLine2);

    // The boxes are read at each click, and before any query opens, so a changed host or path
    // takes effect on the next run.
    IbOrigem->SetDatabaseName(DatabaseAddress(edtHost->Text(), edtOrigem->Text()));
    IbDestino->SetDatabaseName(DatabaseAddress(edtHost->Text(), edtDestino->Text()));

    // The run leaves this query open at its end, so it is closed here to make Open count again.
    IBQuery1->Close();
    IBQuery1->Open();
    o_movmes->Open();
    o_movmes->First();
    // The maximum is the count of qualifying rows, so with 200 of them the bar is full as row 200
    // begins, not when it is done.
    ProgressBar1->SetMax(IBQuery1->FieldByName("Tot")->AsInteger());
    // Both counters hold the number to show next and are raised after being shown. With 3 rows the
    // captions run from 1 to 3 and read ends at 4.
    int read = 1;
    int written = 1;
    lbLidos->SetCaption(QStringLiteral("Lidos: 0"));
    lbGravados->SetCaption(QStringLiteral("Gravados: 0"));

    while (!o_movmes->Eof()) {
        ProgressBar1->SetPosition(read);
        lbNumero->SetCaption(Shown(o_movmes->FieldByName("Nosso_Numero")->AsString()));
        lbDescri->SetCaption(Shown(o_movmes->FieldByName("descricao")->AsString()));
        lbLidos->SetCaption(QStringLiteral("Lidos: ") + QString::number(read));
        // Handles waiting messages once per row so that the window keeps painting. Button clicks
        // can arrive here too, and running_ turns them away.
        Application->ProcessMessages();
        ++read;

        // Closed before the new key is set, so that Open runs the look-up for this row instead of
        // keeping the previous row's result.
        d_geral->Close();
        SetKeyParams(*d_geral, {"Nosso_Numero", "Area"});
        d_geral->Open();
        // A row whose general record is absent from the destination is passed over: it counts as
        // read but not as written.
        if (!d_geral->IsEmpty()) {
            d_movmes->Close();
            SetKeyParams(*d_movmes, {"Nosso_Numero", "Area", "sequencial"});
            d_movmes->Open();
            if (d_movmes->IsEmpty()) {
                // Shown before the insert runs, so the caption already includes the row being
                // written.
                lbGravados->SetCaption(QStringLiteral("Gravados: ") + QString::number(written));
                ++written;
                Application->ProcessMessages();
                SetCopiedRowParams();
                d_apoio->ExecSQL();
            }
        }
        // Stands outside both conditions, because a skipped row must also move the walk on or the
        // loop would not end.
        o_movmes->Next();
    }
    // Reached only when no step threw. The guard is still alive, so running_ stays true until this
    // call returns.
    ShowMessage(QStringLiteral("Processo concluido com sucesso"));
}

void TForm1::SetKeyParams(TIBQuery& lookUp, std::initializer_list<std::string_view> names)
{
    // One name picks both the source field and the parameter, so the look-up's SQL must name its
    // parameters after the source columns.
    for (std::string_view name : names) {
        std::int32_t key = o_movmes->FieldByName(name)->AsInteger();
        lookUp.ParamByName(name).SetValue(key);
    }
}

void TForm1::SetCopiedRowParams()
{
    for (std::string_view name : kCopiedColumns) {
        // The value goes across with its type instead of through text, and being a local it can be
        // moved into the parameter.
        TypedValue value = o_movmes->FieldByName(name)->AsValue();
        d_apoio->ParamByName(name).SetValue(std::move(value));
    }
}
