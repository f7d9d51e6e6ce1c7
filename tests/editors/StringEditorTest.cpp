// The String Editor on a combo box's Items, opened from the inspector's "..." button and
// worked with real keys and clicks.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "editors/StEdit.h"
#include "platform/ControlsQt.h"
#include "tests/editors/EditorsFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using StringEditorTest = ClassEditorTest;

// The global StringEditor leads to the open dialog. The tests expect it to be null once the dialog
// has closed, so the pointer returned here is good only inside the RunEditor callback.
TStringEditor* Dialog(TCustomForm* form) { return DialogOf(form, StringEditor); }

TEST_F(StringEditorTest, OkReplacesTheListWithTheMemosLines) {
  // OK changes the contents of this list and not the list object, so the pointer can be read again
  // after the dialog.
  TStrings* items = Host->ComboBox1->Items();
  std::vector<String> opened;
  RunEditor(Host->ComboBox1, "Items", [&](TCustomForm* form) {
    TStringEditor* dialog = Dialog(form);
    // Copied out now, because the memo no longer exists when the check runs.
    opened = ItemTexts(dialog->Editor->Lines());
    dialog->Editor->SetFocus();
    // The memo opens with the caret at its start. Ctrl+End moves it behind "beta", and Return then
    // begins the line that "gamma" goes on.
    PressKey(dialog->Editor, VK_END, {ssCtrl});
    PressKey(dialog->Editor, VK_RETURN);
    TypeText(dialog->Editor, "gamma");
    PressKey(dialog->Editor, VK_RETURN);
    TypeText(dialog->Editor, "delta");
    ASSERT_TRUE(ClickButton(form, "OK"));
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_EQ(opened, (std::vector<String>{"alpha", "beta"}));
  EXPECT_EQ(ItemTexts(items), (std::vector<String>{"alpha", "beta", "gamma", "delta"}));
  EXPECT_EQ(Host->ComboBox1->Items()->Count(), 4) << "the combo shows the new list";
  EXPECT_EQ(StringEditor, nullptr) << "the dialog is gone";
  EXPECT_EQ(ValueOf("Items"), "(TStrings)");
  EXPECT_TRUE(Errors.empty());
}

// The memo carries text only, and OK writes the list anew from it. The objects paired with the
// entries are therefore lost even when each line is the same as before.
TEST_F(StringEditorTest, OkWithTheTextUnchangedStillDropsThePairedObjects) {
  TStrings* items = Host->ComboBox1->Items();
  items->PutObject(0, Host->Label1);
  items->PutObject(1, Host);
  RunEditor(Host->ComboBox1, "Items",
            [&](TCustomForm* form) { ASSERT_TRUE(ClickButton(form, "OK")); });
  EXPECT_TRUE(ScriptRan);
  EXPECT_EQ(ItemTexts(items), (std::vector<String>{"alpha", "beta"}));
  EXPECT_EQ(items->GetObject(0), nullptr);
  EXPECT_EQ(items->GetObject(1), nullptr);
}

// The combo box's own text is not part of its list: OK keeps what the field shows, in
// the style that can be typed into and in the pick-only one (its selected entry).
TEST_F(StringEditorTest, OkKeepsTheComboBoxText) {
  struct Case {
    TComboBoxStyle Style;
    const char* Text;   // typed, or the entry picked
    const char* Added;  // typed at the memo's end before OK; none: OK unchanged
    const char* Expected;
  };
  for (const Case& c : {Case{csDropDown, "ComboBox1", nullptr, "ComboBox1"},
                        Case{csDropDown, "ComboBox1", "gamma", "ComboBox1"},
                        Case{csDropDownList, "beta", nullptr, "beta"},
                        Case{csDropDownList, "beta", "gamma", "beta"}}) {
    SCOPED_TRACE(std::string(c.Text) + (c.Added ? " + " + std::string(c.Added) : ""));
    TComboBox* combo = Host->ComboBox1;
    combo->SetStyle(c.Style);
    // The list is built anew for each case, since the case before may have added "gamma" to it.
    combo->Items()->Clear();
    for (const char* t : {"alpha", "beta"}) combo->Items()->Add(t);
    // The entries have to be in place first: in the pick-only style the text can only be one of
    // them.
    combo->SetText(c.Text);
    ASSERT_EQ(combo->Text(), c.Text);
    RunEditor(combo, "Items", [&](TCustomForm* form) {
      TStringEditor* dialog = Dialog(form);
      if (c.Added) {
        dialog->Editor->SetFocus();
        PressKey(dialog->Editor, VK_END, {ssCtrl});
        PressKey(dialog->Editor, VK_RETURN);
        TypeText(dialog->Editor, c.Added);
      }
      ASSERT_TRUE(ClickButton(form, "OK"));
    });
    EXPECT_TRUE(ScriptRan);
    EXPECT_EQ(combo->Items()->Count(), c.Added ? 3 : 2);
    EXPECT_EQ(combo->Text(), c.Expected);
    EXPECT_EQ(WidgetTextOf(combo), std::optional<std::string>(c.Expected)) << "what it shows";
    // The inspector goes to the form and back to the combo box, so the Text row is checked after a
    // fresh selection.
    Show(Host);
    Show(combo);
    EXPECT_EQ(ValueOf("Text"), c.Expected) << "the Text row";
    EXPECT_TRUE(Errors.empty());
  }
}

TEST_F(StringEditorTest, CancelEscAndTheCloseBoxChangeNothing) {
  // An unscoped enum prints as a number in the failure messages: 0 for the Cancel button, 1 for
  // Esc and 2 for the close box.
  enum Way { CancelButton, EscInMemo, CloseBox };
  for (Way way : {CancelButton, EscInMemo, CloseBox}) {
    TStrings* items = Host->ComboBox1->Items();
    // The paired object shows more than the texts could: pressing OK would have dropped it, so
    // finding it afterwards proves that the list was not rewritten.
    items->PutObject(0, Host->Label1);
    RunEditor(Host->ComboBox1, "Items", [&](TCustomForm* form) {
      TStringEditor* dialog = Dialog(form);
      dialog->Editor->SetFocus();
      // The memo now differs from the list, so text carried over by mistake would show up.
      TypeText(dialog->Editor, "typed");
      switch (way) {
        case CancelButton:
          ASSERT_TRUE(ClickButton(form, "Cancel"));
          break;
        case EscInMemo:
          PressKey(dialog->Editor, VK_ESCAPE);
          break;
        case CloseBox:
          CloseByUser(form);
          break;
      }
      ProcessEvents();
      // The dialog counts as closed when it is no longer modal or when it has a result; either one
      // makes the expression false.
      EXPECT_FALSE(form->Modal() && form->ModalResult() == mrNone) << "closed by way " << way;
    });
    EXPECT_TRUE(ScriptRan);
    EXPECT_EQ(ItemTexts(items), (std::vector<String>{"alpha", "beta"})) << way;
    EXPECT_EQ(items->GetObject(0), Host->Label1) << way;
    EXPECT_EQ(ValueOf("Items"), "(TStrings)") << way;
    EXPECT_EQ(StringEditor, nullptr);
  }
}

TEST_F(StringEditorTest, EnterInTheMemoStartsALineAndNeitherButtonIsTheDefault) {
  RunEditor(Host->ComboBox1, "Items", [&](TCustomForm* form) {
    TStringEditor* dialog = Dialog(form);
    EXPECT_FALSE(dialog->BitBtn1->Default());
    EXPECT_FALSE(dialog->BitBtn2->Default());
    EXPECT_TRUE(dialog->BitBtn2->Cancel());
    EXPECT_EQ(dialog->BitBtn1->ModalResult(), mrOk);
    EXPECT_EQ(dialog->BitBtn1->NumGlyphs(), 2);
    // The glyph holds two square pictures side by side, for the enabled and the disabled button,
    // so it is twice as wide as it is high.
    EXPECT_EQ(dialog->BitBtn1->Glyph()->Width(), 2 * dialog->BitBtn1->Glyph()->Height());
    dialog->Editor->SetFocus();
    // A default button would take this key and close the dialog. Here it goes to the memo, whose
    // caret stands at the start, so an empty line appears before "alpha".
    PressKey(dialog->Editor, VK_RETURN);
    ProcessEvents();
    EXPECT_EQ(form->ModalResult(), mrNone) << "Enter closes nothing";
    ASSERT_TRUE(ClickButton(form, "OK"));
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_EQ(ItemTexts(Host->ComboBox1->Items()), (std::vector<String>{"", "alpha", "beta"}));
}

// Pixels of the button as drawn now that have exactly this colour.
int PixelsOf(TControl* button, QRgb colour) {
  // The button is drawn into an image of its own, so other windows on the screen do not matter.
  // One fixed pixel format makes the colours comparable.
  const QImage image = WidgetOf(button)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  // The mask drops the top byte, the alpha value, so that only red, green and blue are compared.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
  return n;
}

TEST_F(StringEditorTest, TheOkGlyphShowsItsCheckMarkAndGreysItWhenDisabled) {
  const QRgb green = qRgb(0, 128, 0), grey = qRgb(128, 128, 128);
  int greenEnabled = 0, greyEnabled = 0, greenDisabled = 0, greyDisabled = 0;
  RunEditor(Host->ComboBox1, "Items", [&](TCustomForm* form) {
    TStringEditor* dialog = Dialog(form);
    greenEnabled = PixelsOf(dialog->BitBtn1, green);
    // Grey may also occur in the button's frame or text, so it is counted before disabling too.
    // The disabled button must have over 20 grey pixels more than that.
    greyEnabled = PixelsOf(dialog->BitBtn1, grey);
    dialog->BitBtn1->SetEnabled(false);
    ProcessEvents();
    greenDisabled = PixelsOf(dialog->BitBtn1, green);
    greyDisabled = PixelsOf(dialog->BitBtn1, grey);
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_GT(greenEnabled, 20);
  EXPECT_GT(greyDisabled, greyEnabled + 20) << "the second image, not the first one dimmed";
  EXPECT_EQ(greenDisabled, 0);
}

TEST_F(StringEditorTest, AnEmptyListOpensEmptyAndAnEmptyMemoEmptiesTheList) {
  Host->ComboBox1->Items()->Clear();
  // A value that the memo cannot hold by itself: if the callback did not run, the check for an
  // empty text would fail.
  String opened = "not read";
  RunEditor(Host->ComboBox1, "Items", [&](TCustomForm* form) {
    opened = Dialog(form)->Editor->Text();
    ASSERT_TRUE(ClickButton(form, "OK"));
  });
  EXPECT_EQ(opened, "");
  EXPECT_EQ(Host->ComboBox1->Items()->Count(), 0);

  Host->ComboBox1->Items()->Add("one");
  RunEditor(Host->ComboBox1, "Items", [&](TCustomForm* form) {
    TStringEditor* dialog = Dialog(form);
    dialog->Editor->SetFocus();
    PressKey(dialog->Editor, 'A', {ssCtrl});
    PressKey(dialog->Editor, VK_DELETE);
    ASSERT_TRUE(ClickButton(form, "OK"));
  });
  // A memo without text has to give no entries at all, not a single empty one.
  EXPECT_EQ(Host->ComboBox1->Items()->Count(), 0);
}

TEST_F(StringEditorTest, TheDialogIsLaidOutAsDescribed) {
  RunEditor(Host->ComboBox1, "Items", [&](TCustomForm* form) {
    TStringEditor* dialog = Dialog(form);
    EXPECT_EQ(WindowTitleOf(form), "String Editor");
    EXPECT_EQ(form->ClientWidth(), 494);
    EXPECT_EQ(form->ClientHeight(), 280);
    EXPECT_EQ(form->BorderStyle(), bsDialog);
    EXPECT_EQ(form->Position(), poScreenCenter);
    struct Row {
      TControl* control;
      TRect bounds;
    };
    // Bounds are relative to the parent. The memo keeps 6 pixels to each side of Panel1: 494 - 6 =
    // 488 and 248 - 6 = 242. Both buttons are 86 by 25 inside Panel2, with 3 pixels between them.
    // The control's own record and the real widget are checked separately, since the two could
    // differ.
    for (const Row& r :
         {Row{dialog->Panel1, Rect(0, 0, 494, 248)}, Row{dialog->Editor, Rect(6, 6, 488, 242)},
          Row{dialog->Panel2, Rect(0, 248, 494, 280)}, Row{dialog->BitBtn1, Rect(313, 4, 399, 29)},
          Row{dialog->BitBtn2, Rect(402, 4, 488, 29)}}) {
      EXPECT_EQ(r.control->BoundsRect(), r.bounds) << r.control->Name();
      EXPECT_EQ(WidgetBounds(r.control), r.bounds) << r.control->Name();
    }
    EXPECT_EQ(dialog->BitBtn2->Caption(), "Cancel");
    EXPECT_EQ(dialog->BitBtn1->Caption(), "OK");
    // Tab goes from the memo to OK, to Cancel, and round to the memo.
    dialog->Editor->SetFocus();
    ProcessEvents();
    // The first Tab comes while the memo has the focus, so it must move on and not put a tab
    // character into the text.
    for (TWinControl* next :
         std::vector<TWinControl*>{dialog->BitBtn1, dialog->BitBtn2, dialog->Editor}) {
      PressKey(form, VK_TAB);
      ProcessEvents();
      EXPECT_EQ(form->ActiveControl(), next) << next->Name();
    }
  });
  EXPECT_TRUE(ScriptRan);
}

}  // namespace
