// Message boxes: titles, icons, the buttons in order, and the answer of each way out,
// scripted as modal forms through real Qt events.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Dialogs.h"
#include "platform/ExtCtrls.h"
#include "platform/StdCtrls.h"
#include "tests/support/TestSupport.h"

namespace {

// The cast yields null both when the form has no component of that name and when the component is
// not a TButton, so a null result can be used to check that a button is absent.
TButton* ButtonOf(TCustomForm* form, const char* name) {
  return dynamic_cast<TButton*>(form->FindComponent(name));
}

TEST(DialogsTest, ConfirmationIsTitledConfirmAndAnswersItsButtons) {
  struct Case {
    const char* Button;
    TModalResult Result;
  };
  for (const Case c : {Case{"OK", mrOk}, Case{"Cancel", mrCancel}}) {
    String title, text;
    bool icon = false;
    // The script is registered before MessageDlg because that call does not return until the box
    // is answered; the lambda runs inside it. Its findings go into locals so the checks can follow
    // once the box has closed.
    ScriptNextModal([&](TCustomForm* form) {
      title = WindowTitleOf(form);
      text = dynamic_cast<TLabel*>(form->FindComponent("Message"))->Caption();
      auto* image = dynamic_cast<TImage*>(form->FindComponent("Image"));
      // Testing image first turns a missing icon into a failed check instead of a null
      // dereference.
      icon = image && !image->Picture()->Graphic()->Empty();
      ClickAt(ButtonOf(form, c.Button));
    });
    EXPECT_EQ(MessageDlg("Editing ControlScrollBar of component Form1", mtConfirmation,
                         {mbOK, mbCancel}, 0),
              c.Result);
    EXPECT_EQ(title, "Confirm");
    EXPECT_EQ(text, "Editing ControlScrollBar of component Form1");
    EXPECT_TRUE(icon);
  }
}

TEST(DialogsTest, TitlesFollowTheKind) {
  struct Case {
    TMsgDlgType Type;
    const char* Title;
  };
  for (const Case c : {Case{mtWarning, "Warning"}, Case{mtError, "Error"},
                       Case{mtInformation, "Information"}, Case{mtConfirmation, "Confirm"}}) {
    const std::unique_ptr<TForm> form = CreateMessageDialog("x", c.Type, {mbOK});
    EXPECT_EQ(form->Caption(), c.Title);
    EXPECT_NE(form->FindComponent("Image"), nullptr);
  }
  // mtCustom has no title of its own, so the box takes the application's, and it carries no icon.
  Application->SetTitle("Demo");
  const std::unique_ptr<TForm> custom = CreateMessageDialog("x", mtCustom, {mbOK});
  EXPECT_EQ(custom->Caption(), "Demo");
  EXPECT_EQ(custom->FindComponent("Image"), nullptr);
  // Application outlives this test, so the title is cleared for later ones. A failed EXPECT does
  // not return, so this line is still reached.
  Application->SetTitle("");
}

TEST(DialogsTest, ButtonsComeInOrderWithTheirCaptionsAndResults) {
  // The set is given as Cancel, No, Yes, Help, while the cases below expect Yes, No, Cancel, Help:
  // the dialog decides the order, not the caller.
  const std::unique_ptr<TForm> form =
      CreateMessageDialog("Save changes?", mtConfirmation, {mbCancel, mbNo, mbYes, mbHelp});
  struct Case {
    const char* Name;
    const char* Caption;
    TModalResult Result;
  };
  const Case cases[] = {{"Yes", "&Yes", mrYes},
                        {"No", "&No", mrNo},
                        {"Cancel", "Cancel", mrCancel},
                        {"Help", "&Help", mrNone}};
  // Starting at -1 lets the first button sit at 0; after that each Left must exceed the one
  // before.
  int left = -1;
  for (const Case& c : cases) {
    TButton* b = ButtonOf(form.get(), c.Name);
    ASSERT_NE(b, nullptr) << c.Name;
    EXPECT_EQ(b->Caption(), c.Caption);
    EXPECT_EQ(b->ModalResult(), c.Result);
    EXPECT_GT(b->Left(), left);
    left = b->Left();
  }
  EXPECT_EQ(ButtonOf(form.get(), "OK"), nullptr);
  // Yes answers Enter, Cancel answers Esc.
  EXPECT_TRUE(ButtonOf(form.get(), "Yes")->Default());
  EXPECT_TRUE(ButtonOf(form.get(), "Cancel")->Cancel());
  EXPECT_FALSE(ButtonOf(form.get(), "No")->Cancel());
}

TEST(DialogsTest, KeysAndTheCloseBoxAnswerToo) {
  struct Case {
    int Way;  // 0 Enter, 1 Esc, 2 close box
    TModalResult Result;
  };
  // With OK and Cancel offered, the close box gives the same answer as Esc.
  for (const Case c : {Case{0, mrOk}, Case{1, mrCancel}, Case{2, mrCancel}}) {
    ScriptNextModal([&](TCustomForm* form) {
      if (c.Way == 0) PressKey(form, VK_RETURN);
      if (c.Way == 1) PressKey(form, VK_ESCAPE);
      if (c.Way == 2) CloseByUser(form);
    });
    EXPECT_EQ(MessageDlg("Go on?", mtWarning, mbOKCancel, 0), c.Result) << c.Way;
  }
}

TEST(DialogsTest, TheMessageShowsAsWrittenAndFitsTheBox) {
  const String text = "Fish & chips, a rather long message that has to wrap over lines";
  const std::unique_ptr<TForm> form = CreateMessageDialog(text, mtInformation, {mbOK});
  auto* label = dynamic_cast<TLabel*>(form->FindComponent("Message"));
  ASSERT_NE(label, nullptr);
  // With accelerators on, the ampersand in "Fish & chips" would be taken as a shortcut mark and
  // not drawn.
  EXPECT_FALSE(label->ShowAccelChar());
  EXPECT_EQ(label->Caption(), text);
  EXPECT_LE(label->Left() + label->Width(), form->ClientWidth());
  TButton* ok = ButtonOf(form.get(), "OK");
  // The button must start at or below the label's bottom edge and end inside the client area, so
  // wrapped text cannot run under it.
  EXPECT_GE(ok->Top(), label->Top() + label->Height());
  EXPECT_LE(ok->Top() + ok->Height(), form->ClientHeight());
}

// With an empty set the box would otherwise have no button to click, so an OK that returns mrOk is
// expected.
TEST(DialogsTest, AnEmptyButtonSetStillOffersOK) {
  ScriptNextModal([](TCustomForm* form) { ClickAt(ButtonOf(form, "OK")); });
  EXPECT_EQ(MessageDlg("Nothing to choose", mtError, {}, 0), mrOk);
}

}  // namespace
