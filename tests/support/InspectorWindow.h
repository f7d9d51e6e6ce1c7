// The fixture of the tests that drive an inspector window: a host form of the test's own
// class and the window, both shown, with errors collected instead of shown in a box.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "inspector/PEdit.h"
#include "platform/Grids.h"
#include "tests/support/TestSupport.h"

// The texts of a string list, in its order.
inline std::vector<String> ItemTexts(const TStrings* items) {
  std::vector<String> texts;
  for (int i = 0; i < items->Count(); ++i) texts.push_back(items->Get(i));
  return texts;
}

template <class THost>
class InspectorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host = TCustomForm::Create<THost>(nullptr);
    Host->Show();
    Window = TCustomForm::Create<TFrmProperties>(nullptr);
    ShowAndActivate(Window);
    Application->OnException =
        TExceptionEvent([this](TObject*, const Exception& e) { Errors.push_back(e.Message); });
  }

  void TearDown() override {
    Application->OnException.Clear();
    Application->ClearModalScripts();
    delete Window;
    delete Host;
    Settle();
  }

  // Shows component in the window and lets what that posts run.
  void Show(TComponent* component) {
    Window->SetComponent(component);
    Settle();
  }
  // The grid row of a property of the shown component; -1 when absent.
  int32_t RowOf(const String& name) const {
    const TStringGrid* grid = Window->PropGrid;
    for (int32_t r = 0; r < grid->RowCount(); ++r)
      if (grid->Cells(0, r) == name) return r;
    return -1;
  }
  // Lets deferred work (error reports after a focus change) run.
  void Settle() { ProcessEvents(); }

  THost* Host = nullptr;
  TFrmProperties* Window = nullptr;
  std::vector<String> Errors;  // messages that reached the error reporting
};
