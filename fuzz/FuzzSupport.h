// Shared by the fuzz targets and their replay: the platform started once, as a program
// starts it, under the offscreen platform, with nobody at the keyboard.
#pragma once

#include <string>

#include "platform/TypInfo.h"

// Once per process: the Qt application object and the units. Modal boxes close as they
// open; errors that reach the message loop are dropped (a fuzzer has no one to show them).
void StartPlatform();

// Runs what the input left posted (deferred deletes, timers due now), so that one input's
// leftovers do not pile up behind the next ones.
void SettleEvents();

// A broken promise: prints what, and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Finding(const std::string& what);

// Writes text into prop of obj through a snapshot, as the inspector does, and keeps
// write-back's promises or reports a finding (where names the case): a text that is
// refused (a platform error) changes no row, a stored text reads back as a new snapshot
// shows it, and a float row's own text writes back without an error.
void CheckWriteBack(TObject* obj, PPropInfo prop, const String& text, const String& where);
