#pragma once
// The class library's own message box.

#include <QString>

// A modal box with the text, no icon and one button "OK" (also taken by Enter and Esc),
// captioned with the application title, in the middle of the screen and sized to its
// text. It closes at once by itself when the application's end flag is set or becomes
// set while it shows. Before it comes up, the tool's windows paint what they show now.
void ShowMessage(const QString& text);
