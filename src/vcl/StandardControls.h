#pragma once
// Registers the frame's controls for form definitions: TLabel, TEdit, TButton,
// TGroupBox, TProgressBar, TFilenameEdit. Harmless twice.

void RegisterStandardControls();
