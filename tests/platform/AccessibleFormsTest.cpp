// Windows as a screen reader hears them, in process: a form is a frame named by its caption,
// a form shown modally a modal dialog, the error box and message boxes alerts that say
// their message; a read-only edit box is text that cannot be edited.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "platform/Dialogs.h"
#include "platform/StdCtrls.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/FormFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using AccessibleFormsTest = FormFixture;

// Holds copies rather than the interface, because the values are often read inside a modal loop
// and checked after the window has closed, when its role and state may differ.
struct Heard {
  QAccessible::Role Role = QAccessible::NoRole;
  bool Modal = false;
  QString Name;
  QString Description;
};

Heard HearWindow(TCustomForm* form) {
  QAccessibleInterface* iface = InterfaceOf(form);
  // The modal flag is a one-bit integer field; the comparison gives the bool that the braced
  // return takes without narrowing.
  return {iface->role(), iface->state().modal != 0, iface->text(QAccessible::Name),
          iface->text(QAccessible::Description)};
}

}  // namespace

TEST_F(AccessibleFormsTest, AFormIsAFrameNamedByItsCaption) {
  Form->SetCaption("Properties editor demo");
  Show();
  Heard window = HearWindow(Form);
  EXPECT_EQ(window.Role, QAccessible::Window);
  EXPECT_FALSE(window.Modal);
  EXPECT_EQ(window.Name, "Properties editor demo");

  AccessibleEvents heard;
  Form->SetCaption("Renamed");
  EXPECT_EQ(InterfaceOf(Form)->text(QAccessible::Name), "Renamed");
  // Child -1 means that the event is about the form itself, not one of its children.
  EXPECT_TRUE(heard.Told(Form, QAccessible::NameChanged, -1));
}

TEST_F(AccessibleFormsTest, AFormShownModallyIsAModalDialogUntilItCloses) {
  auto* dialog = TCustomForm::Create<TForm>(nullptr);
  dialog->SetCaption("Settings");
  Heard during;
  AccessibleEvents heard;
  // The script has to be in place before ShowModal, which returns only once the form has closed.
  // It reads the window while it is up, then ends the loop by setting a modal result.
  ScriptNextModal([&](TCustomForm* f) {
    during = HearWindow(f);
    f->SetModalResult(mrOk);
  });
  dialog->ShowModal();
  EXPECT_EQ(during.Role, QAccessible::Dialog);
  EXPECT_TRUE(during.Modal);
  EXPECT_EQ(during.Name, "Settings");
  // At least one state change must be heard; the check does not tell opening from closing.
  EXPECT_FALSE(heard.Of(dialog, QAccessible::StateChanged).empty());
  // Closing does not destroy the form, so the same object can be read again: the role falls back
  // from Dialog to Window.
  const Heard after = HearWindow(dialog);
  EXPECT_EQ(after.Role, QAccessible::Window);
  EXPECT_FALSE(after.Modal);
  // The dialog was created without an owner, so the test deletes it.
  delete dialog;
}

TEST_F(AccessibleFormsTest, MessageBoxesAndTheErrorBoxAreAlertsThatSayTheirMessage) {
  struct Case {
    std::function<void()> Open;
    QString Message;
  };
  // Each case wraps its call in a function, so that the loop can install the script before the box
  // opens and blocks. The ampersand in the second message must arrive as it stands, not be taken
  // as an accelerator mark.
  const std::vector<Case> cases{
      {[] { MessageDlg("Replace the items?", mtConfirmation, mbYesNoCancel, 0); },
       "Replace the items?"},
      {[] { ShowMessage("Done & dusted"); }, "Done & dusted"},
      {[] { Application->ShowException(EConvertError("'x' is not a valid integer value")); },
       "'x' is not a valid integer value"}};
  for (const Case& c : cases) {
    Heard box;
    ScriptNextModal([&](TCustomForm* f) {
      box = HearWindow(f);
      // Ends each box the same way, whichever buttons it shows; the cases ignore what the call
      // returns.
      f->SetModalResult(mrCancel);
    });
    c.Open();
    EXPECT_EQ(box.Role, QAccessible::AlertMessage) << c.Message.toStdString();
    EXPECT_TRUE(box.Modal);
    EXPECT_EQ(box.Description, c.Message);
  }
}

TEST_F(AccessibleFormsTest, AReadOnlyEditBoxIsTextThatCannotBeEdited) {
  auto* edit = Make<TEdit>(8, 8, 120, 21);
  edit->SetText("(TFont)");
  edit->SetReadOnly(true);
  Show();
  QAccessibleInterface* field = InterfaceOf(edit);
  EXPECT_EQ(field->role(), QAccessible::EditableText);
  EXPECT_TRUE(field->state().readOnly);
  EXPECT_FALSE(field->state().editable);
  EXPECT_EQ(field->text(QAccessible::Value), "(TFont)");
  ASSERT_NE(field->textInterface(), nullptr);
  // The end offset is exclusive: in "(TFont)" the characters 1 to 5 are the name and 6 is the
  // closing bracket.
  EXPECT_EQ(field->textInterface()->text(1, 6), "TFont");
  EXPECT_EQ(field->editableTextInterface(), nullptr);
  // QLineEdit takes a start and a length, while the accessible interface reports a start and an
  // end, so (1, 5) is read back as (1, 6).
  static_cast<QLineEdit*>(WidgetOf(edit))->setSelection(1, 5);
  int start = -1, end = -1;
  field->textInterface()->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(1, 6));

  // Editable again, it is Qt's own edit box again; and back.
  edit->SetReadOnly(false);
  // Asked for anew, as the interface may be another one after the switch; the pointer from before
  // is not used again.
  field = InterfaceOf(edit);
  EXPECT_TRUE(field->state().editable);
  EXPECT_NE(field->editableTextInterface(), nullptr);
  edit->SetReadOnly(true);
  EXPECT_FALSE(InterfaceOf(edit)->state().editable);
}
