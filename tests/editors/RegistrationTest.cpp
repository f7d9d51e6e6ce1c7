// The built-in editors as the program's start registers them, and what a later
// registration by a host can and cannot change.
#include <QFontDialog>
#include <QTest>
#include <memory>

#include "editors/emenu.h"
#include "model/PropUniRegistry.h"
#include "platform/ControlsQt.h"
#include "tests/editors/EditorsFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// The tests walk the registry of class editors from its head, look names up in it, and run the
// editors that it leads to. A lookup takes the earliest matching entry, so an entry added later
// for the same type stays in the list without being used. The last two tests give the menu editor
// items that it must refuse before a dialog opens. HostFontEditorRuns counts calls of the host's
// own procedure and has to stay zero.
int HostFontEditorRuns = 0;
void HostFontEditor(TObject*, PPropInfo) { ++HostFontEditorRuns; }

// The walk stops after six entries and does not look at what follows, so a registration that
// another test leaves behind does not disturb it.
TEST(Registration, TheSixBuiltInEditorsComeFirstInTheirOrder) {
  struct Expected {
    const char* typeName;
    TClassEditProc proc;
  };
  const Expected expected[] = {{"TStrings", EditStrings}, {"TFont", EditFont},
                               {"TBitMap", EditPicture},  {"TIcon", EditPicture},
                               {"TPicture", EditPicture}, {"TMenuItem", EditMenu}};
  const TPropertyEdit* rec = FirstClassEditor();
  for (const Expected& e : expected) {
    // A list that is too short ends the test here, before the null pointer would be read.
    ASSERT_NE(rec, nullptr) << e.typeName;
    EXPECT_EQ(rec->TypeName, e.typeName);
    EXPECT_EQ(rec->EditProc, e.proc) << e.typeName;
    rec = rec->Next;
  }
  // The registry ignores letter case: the declared type TBitmap finds "TBitMap".
  EXPECT_EQ(FindClassEditor("TBitmap")->EditProc, EditPicture);
}

using HostRegistrationTest = ClassEditorTest;

TEST_F(HostRegistrationTest, ALaterTFontRegistrationDoesNotReplaceTheFontDialog) {
  // Never found, so harmless to the tests that follow.
  RegisterClassEditor("TFont", HostFontEditor);
  HostFontEditorRuns = 0;
  bool fontDialog = false;
  RunEditor(Host->Label1, "Font", [&](TCustomForm* form) {
    fontDialog = WidgetOf(form)->findChild<QFontDialog*>() != nullptr;
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_TRUE(fontDialog);
  EXPECT_EQ(HostFontEditorRuns, 0);
  EXPECT_EQ(FindClassEditor("TFONT")->EditProc, EditFont);
}

TEST_F(HostRegistrationTest, MenuItemsOfSomethingThatIsNoMenuAreAClearError) {
  RunEditor(Host->Odd1, "Items", [](TCustomForm*) {});
  EXPECT_FALSE(ScriptRan) << "no dialog opens";
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Errors[0], "Cannot edit menu items of Odd1: it is not a menu");
  EXPECT_EQ(Host->Odd1->Items()->Count(), 0);
  EXPECT_EQ(ValueOf("Items"), "(TMenuItem)");
  // The empty callback was never used because no dialog opened. It is dropped here so that it does
  // not wait for a later modal form.
  Application->ClearModalScripts();
}

TEST(MenuEditorErrors, AMenuWithoutOwnerIsAClearErrorAndNoDialog) {
  const std::unique_ptr<TMainMenu> menu(new TMainMenu(nullptr));
  const int forms = Application->FormCount();
  // Declared after the menu, so it is destroyed before the menu it was made for.
  TComponentProperties snapshot(menu.get());
  String result;
  try {
    // The call goes straight to the snapshot, without the inspector window, so the error arrives
    // as an exception and not in the fixture's Errors.
    snapshot.SetPropValue(menu.get(), "Items", "", GetPropInfo(menu.get(), "Items"), result);
    // Without this line a call that throws nothing would pass the test.
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    // The menu was given no name, so the message uses its class name, where the test above got the
    // component's name, Odd1.
    EXPECT_EQ(e.Message, "Cannot edit menu items of TMainMenu: the menu has no owner");
  }
  EXPECT_EQ(Application->FormCount(), forms);
  EXPECT_EQ(FrmMenu, nullptr);
  EXPECT_EQ(menu->Items()->Count(), 0);
}

}  // namespace
