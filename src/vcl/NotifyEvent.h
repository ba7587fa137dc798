#pragma once
// An event handler of the form: called with the component that fired the event.

#include <functional>

class TComponent;

using TNotifyEvent = std::function<void(TComponent* sender)>;
