// Type information of the notification event.
#include "platform/Events.h"

#include "platform/Published.h"

DEFINE_METHOD_TYPEINFO(TNotifyEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"})
