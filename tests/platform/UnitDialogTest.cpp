// A dialog held in a unit global for the length of a scope: the global names the form
// while it runs, and however the scope ends the global is clear and the form gone.

#include <gtest/gtest.h>

#include "platform/SysUtils.h"
#include "platform/UnitDialog.h"
#include "tests/support/TestSupport.h"

namespace {

TForm* Dialog = nullptr;  // the unit global under test

enum class TEnd { Ok, ReleasedWhileModal, Exception };

struct EndCase {
  const char* Name;
  TEnd End;
};

class UnitDialogTest : public testing::TestWithParam<EndCase> {};

TEST_P(UnitDialogTest, TheGlobalNamesTheRunningFormAndIsClearWithTheFormGoneAfter) {
  const TEnd end = GetParam().End;
  const int formsBefore = Application->FormCount();
  const TCustomForm* mainBefore = Application->MainForm();
  TComponentRef<TForm> created;
  bool modalAsGlobal = false;
  TModalResult result = mrNone;
  const auto run = [&] {
    const TUnitDialog<TForm> dialog(Dialog);
    created = Dialog;
    EXPECT_EQ(&*dialog, Dialog);
    Application->ScriptModal([&](TCustomForm* form) {
      modalAsGlobal = form == Dialog && form->Visible();
      if (end == TEnd::ReleasedWhileModal)
        form->Release();  // the program frees it while its loop runs
      else
        form->SetModalResult(mrOk);
    });
    result = dialog->ShowModal();
    if (end == TEnd::Exception) throw Exception("after the dialog");
  };
  if (end == TEnd::Exception)
    EXPECT_THROW(run(), Exception);
  else
    run();
  EXPECT_TRUE(modalAsGlobal);
  EXPECT_EQ(result, end == TEnd::ReleasedWhileModal ? mrCancel : mrOk);
  EXPECT_EQ(Dialog, nullptr);
  EXPECT_FALSE(created);
  ProcessEvents();  // a release that is still due finds nothing to free twice
  EXPECT_EQ(Application->FormCount(), formsBefore);
  EXPECT_EQ(Application->MainForm(), mainBefore);
}

INSTANTIATE_TEST_SUITE_P(Ends, UnitDialogTest,
                         testing::Values(EndCase{"Ok", TEnd::Ok},
                                         EndCase{"ReleasedWhileModal", TEnd::ReleasedWhileModal},
                                         EndCase{"Exception", TEnd::Exception}),
                         [](const testing::TestParamInfo<EndCase>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
