// Naming helpers for components created at run time: a name search that also looks
// inside windowed controls, and a free name made of a base and a number.
#pragma once

#include "platform/Classes.h"

// The component of that name (letter case ignored) owned by root, or else by a windowed
// control that root owns, at any depth; none when there is none. Components owned by a
// component that is no windowed control are not searched.
TComponent* FindComponentDeep(TComponent* root, const String& name);
// baseName followed by the smallest number from 1 that FindComponentDeep does not find.
String UniqueComponentName(TComponent* root, const String& baseName);
