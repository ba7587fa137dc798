/*
 * Hands program.Run a callback that initializes Application, creates Form1, then runs it.
 */
#include "Application.h"
#include "Program.h"
#include "Unit1.h"

int main()
{
    TProgram program;
    return program.Run([] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
