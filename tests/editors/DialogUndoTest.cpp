// Undo and redo of a change made in a dialog editor: the String Editor on a combo box's
// Items, opened from the inspector's "..." button; the list's state comes back whole.
#include "editors/StEdit.h"
#include "tests/editors/EditorsFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using DialogUndoTest = ClassEditorTest;

TEST_F(DialogUndoTest, AListEditedInItsDialogComesBackWholeAndGoesAgain) {
  TStrings* items = Host->ComboBox1->Items();
  items->PutObject(1, Host->Label1);
  RunEditor(Host->ComboBox1, "Items", [&](TCustomForm* form) {
    TStringEditor* dialog = DialogOf(form, StringEditor);
    dialog->Editor->SetFocus();
    PressKey(dialog->Editor, 'A', {ssCtrl});
    TypeText(dialog->Editor, "it's");
    PressKey(dialog->Editor, VK_RETURN);
    PressKey(dialog->Editor, VK_RETURN);
    TypeText(dialog->Editor, "third");
    ASSERT_TRUE(ClickButton(form, "OK"));
  });
  ASSERT_TRUE(ScriptRan);
  const std::vector<String> edited{"it's", "", "third"};
  ASSERT_EQ(ItemTexts(items), edited);
  EXPECT_EQ(Window->Undo1->Caption(), "Undo Items");

  // The focus is back in the window after the dialog: the keys reach it from there.
  Window->PropGrid->SetFocus();
  PressKey(Window->PropGrid, 'Z', {ssCtrl});
  ProcessEvents();
  EXPECT_EQ(ItemTexts(items), (std::vector<String>{"alpha", "beta"}));
  EXPECT_EQ(items->GetObject(1), Host->Label1) << "the paired objects come back too";
  EXPECT_EQ(Host->ComboBox1->Items()->Count(), 2);
  EXPECT_EQ(ValueOf("Items"), "(TStrings)");
  EXPECT_EQ(Window->Redo1->Caption(), "Redo Items");

  PressKey(Window->PropGrid, 'Y', {ssCtrl});
  ProcessEvents();
  EXPECT_EQ(ItemTexts(items), edited);
  EXPECT_TRUE(Errors.empty());
}

// A dialog that is cancelled changed nothing, and nothing is recorded.
TEST_F(DialogUndoTest, ACancelledDialogIsNoChange) {
  RunEditor(Host->ComboBox1, "Items", [&](TCustomForm* form) {
    TStringEditor* dialog = DialogOf(form, StringEditor);
    dialog->Editor->SetFocus();
    TypeText(dialog->Editor, "typed");
    ASSERT_TRUE(ClickButton(form, "Cancel"));
  });
  ASSERT_TRUE(ScriptRan);
  EXPECT_FALSE(Window->Undo1->Enabled());
}

}  // namespace
