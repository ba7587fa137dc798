#include "Application.h"
#include "Program.h"
#include "Unit1.h"

int main(int argc, char* argv[])
{
    TProgram program(argc, argv);
    return program.Run([] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
