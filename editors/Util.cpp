// Unit Util: a name search that looks inside windowed controls too, and free names for
// components made at run time (the menu editor's items).

#include "editors/Util.h"

#include "platform/Controls.h"
#include "platform/SysUtils.h"

TComponent* FindComponentDeep(TComponent* root, const String& name) {
  if (TComponent* found = root->FindComponent(name)) return found;
  for (int i = 0; i < root->ComponentCount(); ++i) {
    TComponent* c = root->Components(i);
    if (!c->Is<TWinControl>()) continue;
    if (TComponent* found = FindComponentDeep(c, name)) return found;
  }
  return nullptr;
}

String UniqueComponentName(TComponent* root, const String& baseName) {
  // Ends: a component owns finitely many components.
  for (int64_t n = 1;; ++n) {
    String candidate = baseName + IntToStr(n);
    if (!FindComponentDeep(root, candidate)) return candidate;
  }
}
