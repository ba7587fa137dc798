// A program whose main window cannot be created: its definition fails while it is read,
// as the tool's does when a component cannot be made.

#include "Application.h"
#include "Form.h"
#include "FormReader.h"
#include "Program.h"
#include "StandardControls.h"

namespace {

class TFailingForm : public TForm {
public:
    explicit TFailingForm(TComponent* owner) : TForm(owner)
    {
        RegisterStandardControls();
        ReadFormDefinition(*this, R"({"class": "TFailingForm", "name": "Form1", "components": [
            {"class": "TLabel", "name": "Label1", "properties": [["Caption", "made first"]]},
            {"class": "TLabel", "name": "Label2", "properties": [["Left", "far"]]}]})");
    }
};

TFailingForm* Form1 = nullptr;

}  // namespace

int main()
{
    TProgram program;
    return program.Run([] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
