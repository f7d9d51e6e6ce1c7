// A dialog form that a unit holds in a global of its own while it runs (the String
// Editor, the menu editor, the about box), owned for the length of a scope.
#pragma once

#include "platform/Forms.h"

// Creates the form into global through Application->CreateForm; however the scope ends,
// by return or by exception, global is cleared and the form freed. A form that the
// program freed meanwhile (released while it ran) is not freed twice.
//
//   const TUnitDialog<TFrmAbout> box(FrmAbout);
//   box->ShowModal();
template <class T>
class TUnitDialog {
 public:
  explicit TUnitDialog(T*& global) : Global_(global) {
    Application->CreateForm(Global_);
    Form_ = Global_;
  }
  ~TUnitDialog() {
    // Cleared first: while the form goes, nothing finds it through the global.
    Global_ = nullptr;
    delete Form_.Get();
  }
  TUnitDialog(const TUnitDialog&) = delete;
  TUnitDialog& operator=(const TUnitDialog&) = delete;

  // The form; none once the program freed it.
  T* operator->() const { return Form_.Get(); }
  T& operator*() const { return *Form_.Get(); }

 private:
  T*& Global_;
  TComponentRef<T> Form_;
};
