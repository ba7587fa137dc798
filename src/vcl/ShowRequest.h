#pragma once
// How the main window first shows, by the show request that the process was started
// with: 3 maximised, 7 minimised to the desktop's entry for the program, anything else
// (or none) in its normal state.

#include <optional>

class TForm;

enum class TShowState { Normal, Maximized, Minimized };

TShowState ShowStateForRequest(std::optional<int> showRequest);
void ShowMainWindow(TForm& form, std::optional<int> showRequest);
