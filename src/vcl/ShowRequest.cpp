/*
 * Turns the start number into a window state and passes it to the form's Show; an absent number
 * equals neither constant and so gives Normal.
 */
#include "ShowRequest.h"

#include "Form.h"

TShowState ShowStateForRequest(std::optional<int> showRequest)
{
    constexpr int kShowMaximized = 3;
    constexpr int kShowMinimizedNotActive = 7;
    if (showRequest == kShowMaximized)
        return TShowState::Maximized;
    if (showRequest == kShowMinimizedNotActive)
        return TShowState::Minimized;
    return TShowState::Normal;
}

void ShowMainWindow(TForm& form, std::optional<int> showRequest)
{
    form.Show(ShowStateForRequest(showRequest));
}
