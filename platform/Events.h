// The event type that every unit needs: a notification with its sender.
#pragma once

#include "platform/Classes.h"

// procedure(Sender: TObject) of object. Assign a method (TNotifyEvent(this, &TForm1::Click))
// or a callable (TNotifyEvent([](TObject*) {...})).
struct TNotifyEvent : TEvent<void(TObject* Sender)> {
  using TEvent::TEvent;
};
DECLARE_TYPEINFO(TNotifyEvent)
