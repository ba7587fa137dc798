#pragma once
// A component whose events a form definition can wire to the form's handlers.

#include "NotifyEvent.h"

#include <QString>

class TEventTarget {
public:
    virtual ~TEventTarget() = default;
    // Fails, naming the component and the event, when the component has no such event.
    virtual void SetEvent(const QString& event, TNotifyEvent handler) = 0;
};
