// Benchmarks start the units as a program does, and the inspector's unit then shows its
// about box modally. Nobody is there to dismiss it: modal forms close as they open.
#pragma once

#include "platform/Classes.h"
#include "platform/Forms.h"

namespace {

// Starts right after "Forms", before the units that may show a dialog (name order).
[[maybe_unused]] const bool kCloseModalsRegistered = RegisterUnit(
    "Autobench", {"Forms"},
    [] { Application->OnModalStart = [](TCustomForm* form) { form->SetModalResult(mrCancel); }; },
    nullptr);

}  // namespace
