/*
 * Pairs each control class with the name that form definitions use for it; the string and the
 * template argument are independent, so each line must keep them in step.
 */
#include "StandardControls.h"

#include "Button.h"
#include "ComponentClasses.h"
#include "Edit.h"
#include "FilenameEdit.h"
#include "GroupBox.h"
#include "Label.h"
#include "ProgressBar.h"

void RegisterStandardControls()
{
    RegisterComponentClass<TLabel>(QStringLiteral("TLabel"));
    RegisterComponentClass<TEdit>(QStringLiteral("TEdit"));
    RegisterComponentClass<TButton>(QStringLiteral("TButton"));
    RegisterComponentClass<TGroupBox>(QStringLiteral("TGroupBox"));
    RegisterComponentClass<TProgressBar>(QStringLiteral("TProgressBar"));
    RegisterComponentClass<TFilenameEdit>(QStringLiteral("TFilenameEdit"));
}
