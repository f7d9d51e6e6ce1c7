// Access to the registries' lists as a whole, for code that walks them and for tests that
// need empty registries or the unit's start and end run again. Hosts use model/PropUni.h.
#pragma once

#include "model/PropUni.h"

// The first and last records, in registration order; none when a registry is empty.
TPropertyEdit* FirstClassEditor();
TPropertyEdit* LastClassEditor();
TFilteredProp* FirstFilteredProp();
TFilteredProp* LastFilteredProp();

// What the unit does when it starts (both registries emptied, "ModalResult" registered)
// and when it ends (value-name records freed, then class-editor records).
void StartPropUni();
void FinishPropUni();

// Sets both registries aside while the scope lives: inside it they start empty; at its
// end whatever was registered inside is freed and the old registries come back.
class TRegistriesAside {
 public:
  TRegistriesAside();
  ~TRegistriesAside();
  TRegistriesAside(const TRegistriesAside&) = delete;
  TRegistriesAside& operator=(const TRegistriesAside&) = delete;

 private:
  struct Saved;
  Saved* Saved_;
};
