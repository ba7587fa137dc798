#include "ShowRequest.h"

#include "Form.h"

TShowState ShowStateForRequest(std::optional<int> showRequest)
{
    constexpr int showMaximized = 3;
    constexpr int showMinimizedNotActive = 7;
    if (showRequest == showMaximized)
        return TShowState::Maximized;
    if (showRequest == showMinimizedNotActive)
        return TShowState::Minimized;
    return TShowState::Normal;
}

void ShowMainWindow(TForm& form, std::optional<int> showRequest)
{
    form.Show(ShowStateForRequest(showRequest));
}
