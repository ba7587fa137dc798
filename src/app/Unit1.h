#pragma once
// The tool's main window.

#include "Button.h"
#include "Edit.h"
#include "FilenameEdit.h"
#include "Form.h"
#include "GroupBox.h"
#include "Label.h"
#include "ProgressBar.h"

class TForm1 : public TForm {
public:
    // Builds the window and its components from the stored form definition.
    explicit TForm1(TComponent* owner);

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TButton* Button1 = nullptr;
    TFilenameEdit* edtOrigem = nullptr;
    TFilenameEdit* edtDestino = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* lbDescri = nullptr;
    TLabel* lbNumero = nullptr;
    TProgressBar* ProgressBar1 = nullptr;
    TEdit* edtHost = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* lbLidos = nullptr;
    TLabel* lbGravados = nullptr;

    void Button1Click(TComponent* Sender);
};

extern TForm1* Form1;
