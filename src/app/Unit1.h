#pragma once
// The tool's main window.

#include "Button.h"
#include "Edit.h"
#include "FilenameEdit.h"
#include "Form.h"
#include "GroupBox.h"
#include "IBDatabase.h"
#include "IBQuery.h"
#include "IBTransaction.h"
#include "IntegerFields.h"
#include "Label.h"
#include "ProgressBar.h"

#include <initializer_list>
#include <string_view>

class TForm1 : public TForm {
public:
    // Builds the window and its components from the stored form definition.
    explicit TForm1(TComponent* owner);

    TIBDatabase* IbOrigem = nullptr;
    TIBDatabase* IbDestino = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TButton* Button1 = nullptr;
    TIBQuery* o_movmes = nullptr;
    TIBQuery* d_movmes = nullptr;
    TFilenameEdit* edtOrigem = nullptr;
    TFilenameEdit* edtDestino = nullptr;
    TIBTransaction* IbTrans = nullptr;
    TIBTransaction* ibTransD = nullptr;
    TIBQuery* d_apoio = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* lbDescri = nullptr;
    TLabel* lbNumero = nullptr;
    TProgressBar* ProgressBar1 = nullptr;
    TEdit* edtHost = nullptr;
    TLabel* Label5 = nullptr;
    TIBQuery* d_geral = nullptr;
    TLabel* lbLidos = nullptr;
    TIBQuery* IBQuery1 = nullptr;
    TIntegerField* IBQuery1TOT = nullptr;
    TLabel* lbGravados = nullptr;

    // One transfer run.
    void Button1Click(TComponent* Sender);

private:
    // Sets each look-up parameter from the source row's field of the same name, read as
    // an integer.
    void SetKeyParams(TIBQuery& lookUp, std::initializer_list<std::string_view> names);
    // Sets the insert's parameters from the source row's fields of the same names, each
    // as the typed value the field gives.
    void SetCopiedRowParams();

    bool running_ = false;
};

extern TForm1* Form1;
