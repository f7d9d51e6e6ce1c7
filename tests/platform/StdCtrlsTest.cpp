// Labels, edit boxes, memos, buttons, bit buttons and group boxes: typing and clicking
// through real Qt events, modal results, dialog keys, rendered text positions, and the
// published properties written through the type information.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/Buttons.h"
#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/TypInfo.h"
#include "tests/support/FormFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Every test starts from a form of the same size and colour. The base SetUp runs first because the
// lines after it use Form. The white background matters to DarkBox, which takes whatever is dark
// in a snapshot for text.
class StdCtrlsTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    Form->SetBounds(40, 40, 420, 320);
    Form->SetColor(clWhite);
  }
};

// The Qt widget behind the control, to check what Qt itself holds; qobject_cast gives null if the
// widget is of another class.
QLineEdit* LineOf(TEdit* e) { return qobject_cast<QLineEdit*>(WidgetOf(e)); }
QPlainTextEdit* MemoOf(TMemo* m) { return qobject_cast<QPlainTextEdit*>(WidgetOf(m)); }

// The control as it shows on its parent (transparent parts show the parent).
QImage Snapshot(TControl* c) {
  // The parent is grabbed over the control's rectangle, so pixel (0, 0) of the result is the
  // control's top left corner. Events are processed first, so that pending layout and painting are
  // done. RGB32 lets pixels be compared with qRgb values.
  QWidget* parent = WidgetOf(c)->parentWidget();
  ProcessEvents();
  return parent->grab(WidgetOf(c)->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The box around the pixels darker than mid grey; empty when there are none.
QRect DarkBox(const QImage& image) {
  // A default QRect is null, and uniting it with a pixel gives just that pixel, so the first hit
  // needs no special case.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 100) box |= QRect(x, y, 1, 1);
  return box;
}

// Copies the lines into a vector, so that a whole list can be compared, and printed on failure, in
// one expectation.
std::vector<String> LinesOf(TStrings* s) {
  std::vector<String> out;
  for (int i = 0; i < s->Count(); ++i) out.push_back(s->Get(i));
  return out;
}

// ---- TEdit ----------------------------------------------------------------------------

TEST_F(StdCtrlsTest, TypingRespectsMaxLengthAndTheKeyPressFilter) {
  auto* edit = Make<TEdit>(10, 10, 150, 21);
  int changes = 0;
  edit->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  // Setting the key to 0 swallows the character before it reaches the text.
  edit->OnKeyPress = TKeyPressEvent([](TObject*, char& key) {
    if (key >= '0' && key <= '9') key = 0;
  });
  edit->SetMaxLength(5);
  Show();
  edit->SetFocus();
  // The filter drops 1 and 2, the letters a to e fill the five places, and f and g are refused.
  // Only the five accepted letters count as changes.
  TypeText(edit, "ab1cd2efg");
  EXPECT_EQ(edit->Text(), "abcde");
  EXPECT_EQ(changes, 5);
  EXPECT_TRUE(edit->Modified());

  edit->SetMaxLength(0);  // no limit any more
  TypeText(edit, "xyz");
  EXPECT_EQ(edit->Text(), "abcdexyz");
}

TEST_F(StdCtrlsTest, KeyPressMayReplaceTheCharacter) {
  auto* edit = Make<TEdit>(10, 10, 150, 21);
  edit->OnKeyPress = TKeyPressEvent([](TObject*, char& key) {
    // The key is passed by reference, and the edit inserts what the handler leaves in it.
    if (key == ',') key = '.';
  });
  Show();
  edit->SetFocus();
  TypeText(edit, "1,5");
  EXPECT_EQ(edit->Text(), "1.5");
}

TEST_F(StdCtrlsTest, CodeChangesFireOnChangeButDoNotMarkModified) {
  auto* edit = Make<TEdit>(10, 10, 150, 21);
  int changes = 0;
  edit->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  edit->SetText("abc");
  edit->SetText("abc");  // unchanged: nothing
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(edit->Modified());
  // Emptying the text is a change like any other, so the count goes from 1 to 2.
  edit->Clear();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(edit->Text(), "");
}

TEST_F(StdCtrlsTest, CharCaseAppliesToTypedAndAssignedText) {
  auto* edit = Make<TEdit>(10, 10, 150, 21);
  edit->SetCharCase(ecUpperCase);
  int changes = 0;
  edit->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  Show();
  edit->SetFocus();
  TypeText(edit, "abC");
  EXPECT_EQ(edit->Text(), "ABC");
  // One change for each typed character: turning it into upper case does not fire a second one.
  EXPECT_EQ(changes, 3);
  edit->SetText("xyz");
  EXPECT_EQ(edit->Text(), "XYZ");
  // Changing the case also converts the text already there, here XYZ to xyz.
  edit->SetCharCase(ecLowerCase);
  EXPECT_EQ(edit->Text(), "xyz");
}

TEST_F(StdCtrlsTest, PasswordCharMasksTheText) {
  auto* edit = Make<TEdit>(10, 10, 150, 21);
  edit->SetText("secret");
  edit->SetPasswordChar('#');
  // displayText is what the user sees, one mark for each of the six letters, while Text still
  // returns the real content.
  EXPECT_EQ(LineOf(edit)->displayText(), QString("######"));
  EXPECT_EQ(edit->Text(), "secret");
  // Character 0 turns the masking off.
  edit->SetPasswordChar(0);
  EXPECT_EQ(LineOf(edit)->displayText(), QString("secret"));
}

TEST_F(StdCtrlsTest, AutoSelectSelectsAllWhenEnteredByKeyboardOrCode) {
  auto* first = Make<TEdit>(10, 10, 150, 21);
  auto* second = Make<TEdit>(10, 40, 150, 21);
  second->SetText("hello");
  Show();
  first->SetFocus();
  // Tab moves on to the second edit, and entering it selects all five letters of "hello".
  PressKey(first, VK_TAB);
  ASSERT_TRUE(second->Focused());
  EXPECT_EQ(second->SelLength(), 5);

  // With AutoSelect off, entering the edit must leave the caret where code put it.
  second->SetAutoSelect(false);
  second->SetSelStart(2);
  // The second edit already has the focus, so it has to lose it before it can be entered again.
  first->SetFocus();
  second->SetFocus();
  EXPECT_EQ(second->SelLength(), 0);
  EXPECT_EQ(second->SelStart(), 2);
}

TEST_F(StdCtrlsTest, SelectionSurvivesLosingTheFocus) {
  auto* edit = Make<TEdit>(10, 10, 150, 21);
  auto* other = Make<TEdit>(10, 40, 150, 21);
  edit->SetText("abcdef");
  // With AutoSelect on, each return of the focus would select the whole text and hide whether the
  // old range was kept.
  edit->SetAutoSelect(false);
  Show();
  // HideSelection decides only what can be seen while the focus is elsewhere; in both settings the
  // selection is back when the edit is entered again.
  for (bool hide : {false, true}) {
    edit->SetHideSelection(hide);
    edit->SetFocus();
    edit->SetSelStart(1);
    edit->SetSelLength(3);
    other->SetFocus();
    if (!hide) {
      EXPECT_EQ(edit->SelText(), "bcd");  // still shown
    }
    edit->SetFocus();
    EXPECT_EQ(edit->SelText(), "bcd") << hide;  // back with the focus
  }
  // A selection that code makes while the focus is elsewhere wins over the kept one.
  other->SetFocus();
  // From position 4, two characters of "abcdef" are "ef". Had the kept selection been restored
  // over it, this would read "bcd".
  edit->SetSelStart(4);
  edit->SetSelLength(2);
  edit->SetFocus();
  EXPECT_EQ(edit->SelText(), "ef");
}

TEST_F(StdCtrlsTest, ReadOnlyEditRefusesTyping) {
  auto* edit = Make<TEdit>(10, 10, 150, 21);
  edit->SetText("fixed");
  edit->SetReadOnly(true);
  Show();
  edit->SetFocus();
  TypeText(edit, "zz");
  EXPECT_EQ(edit->Text(), "fixed");
}

TEST_F(StdCtrlsTest, AutoSizeFitsTheHeightToTheFont) {
  // The height of 50 is not meant to last: AutoSize replaces it with one that fits the font.
  auto* edit = Make<TEdit>(10, 10, 150, 50);
  edit->Font()->SetHeight(-12);
  const int small = edit->Height();
  EXPECT_LT(small, 30);
  edit->Font()->SetHeight(-24);
  // Doubling the font height from 12 to 24 has to add clearly more than rounding would, hence the
  // margin of 8.
  EXPECT_GT(edit->Height(), small + 8);
  edit->SetAutoSize(false);
  // Once AutoSize is off the height belongs to the caller, and the font change below must not
  // touch it.
  edit->SetHeight(50);
  edit->Font()->SetHeight(-11);
  EXPECT_EQ(edit->Height(), 50);
}

// ---- TMemo ----------------------------------------------------------------------------

TEST_F(StdCtrlsTest, MemoLinesComeBackAsTheyWentIn) {
  auto* memo = Make<TMemo>(10, 10, 200, 100);
  // The hard cases are those that joined text can confuse: no lines against one empty line, and
  // empty lines at the end, as in "a" followed by an empty line.
  const std::vector<std::vector<String>> cases = {
      {}, {""}, {"a"}, {"a", ""}, {"", "b"}, {"a", "", "b", ""}, {"", ""}, {" x\ty ", "z"}};
  for (const auto& lines : cases) {
    TStringList list;
    for (const String& s : lines) list.Add(s);
    memo->Lines()->Assign(&list);
    // Assign replaces the whole content at once, while the loop below adds to it step by step;
    // both ways must give the same lines.
    EXPECT_EQ(LinesOf(memo->Lines()), lines);
    // Line by line, too.
    memo->Lines()->Clear();
    for (const String& s : lines) memo->Lines()->Add(s);
    EXPECT_EQ(LinesOf(memo->Lines()), lines);
  }
}

TEST_F(StdCtrlsTest, MemoLinesEditInPlace) {
  auto* memo = Make<TMemo>(10, 10, 200, 100);
  memo->SetText("one\ntwo\nthree");
  // Insert gives one, 1.5, two, three; Delete(3) then removes "three", whose index the insertion
  // had moved from 2 to 3.
  memo->Lines()->Insert(1, "1.5");
  memo->Lines()->Delete(3);
  memo->Lines()->Put(0, "ONE");
  EXPECT_EQ(LinesOf(memo->Lines()), (std::vector<String>{"ONE", "1.5", "two"}));
  // The lines are joined by single line feeds, with none after the last.
  EXPECT_EQ(memo->Text(), "ONE\n1.5\ntwo");
  // Three lines have the indexes 0 to 2, so 3 is the first one out of range.
  EXPECT_THROW(memo->Lines()->Get(3), Exception);
}

TEST_F(StdCtrlsTest, WordWrapNeverSplitsALine) {
  // At 80 pixels the long line must wrap on screen, yet Lines counts the breaks in the text and
  // not the rows shown.
  auto* memo = Make<TMemo>(10, 10, 80, 100);
  ASSERT_TRUE(memo->WordWrap());
  const String longLine = "a long line that wraps on the screen but stays one line";
  memo->Lines()->Add(longLine);
  EXPECT_EQ(LinesOf(memo->Lines()), std::vector<String>{longLine});
}

TEST_F(StdCtrlsTest, EnterStartsALineUnlessTheMemoLeavesItToTheForm) {
  auto* memo = Make<TMemo>(10, 10, 200, 100);
  auto* ok = Make<TButton>(10, 150, 75, 25);
  // A default button would answer Enter if the memo did not keep the key for itself.
  ok->SetDefault(true);
  int clicks = 0;
  ok->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  Show();
  memo->SetFocus();
  TypeText(memo, "ab");
  PressKey(memo, VK_RETURN);
  TypeText(memo, "cd");
  EXPECT_EQ(LinesOf(memo->Lines()), (std::vector<String>{"ab", "cd"}));
  EXPECT_EQ(clicks, 0);

  // Now Enter goes to the form: the default button is clicked and the memo keeps its two lines.
  memo->SetWantReturns(false);
  PressKey(memo, VK_RETURN);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(memo->Lines()->Count(), 2);
}

TEST_F(StdCtrlsTest, TabIsTypedOnlyWhenTheMemoWantsIt) {
  auto* memo = Make<TMemo>(10, 10, 200, 100);
  auto* next = Make<TEdit>(10, 150, 100, 21);
  Show();
  memo->SetFocus();
  // By default Tab moves the focus and leaves no character behind in the memo.
  PressKey(memo, VK_TAB);
  EXPECT_TRUE(next->Focused());
  EXPECT_EQ(memo->Text(), "");
  memo->SetWantTabs(true);
  memo->SetFocus();
  PressKey(memo, VK_TAB);
  EXPECT_TRUE(memo->Focused());
  EXPECT_EQ(memo->Text(), "\t");
}

TEST_F(StdCtrlsTest, MemoTextTakesAnyLineBreak) {
  auto* memo = Make<TMemo>(10, 10, 200, 100);
  // CR LF counts as one break, and a lone CR or LF as one each. The last break ends "c" and does
  // not start an empty fourth line.
  memo->SetText("a\r\nb\rc\n");
  EXPECT_EQ(LinesOf(memo->Lines()), (std::vector<String>{"a", "b", "c"}));
}

TEST_F(StdCtrlsTest, MemoMaxLengthLimitsTyping) {
  auto* memo = Make<TMemo>(10, 10, 200, 100);
  memo->SetMaxLength(4);
  Show();
  memo->SetFocus();
  // The first four letters fill the memo; e and f are refused.
  TypeText(memo, "abcdef");
  EXPECT_EQ(memo->Text(), "abcd");
}

TEST_F(StdCtrlsTest, MemoAlignmentCentresItsText) {
  auto* memo = Make<TMemo>(10, 10, 200, 60);
  // Without a border there is no dark frame for DarkBox to mistake for text.
  memo->SetBorderStyle(bsNone);
  memo->SetText("WWW");
  const QRect left = DarkBox(Snapshot(memo));
  memo->SetAlignment(taCenter);
  const QRect centred = DarkBox(Snapshot(memo));
  ASSERT_FALSE(left.isEmpty());
  ASSERT_FALSE(centred.isEmpty());
  EXPECT_LT(left.left(), 20);
  // The memo is 200 wide, so centred text has its middle near 100; the tolerance allows for
  // margins and the shape of the letters.
  EXPECT_NEAR(centred.center().x(), 100, 8);
}

// ---- TLabel ---------------------------------------------------------------------------

TEST_F(StdCtrlsTest, AutoSizedLabelFitsItsText) {
  auto* label = Make<TLabel>(10, 10, 65, 17);
  label->SetCaption("A fairly long caption");
  const int longWidth = label->Width();
  label->SetCaption("Hi");
  EXPECT_LT(label->Width(), longWidth);
  const QRect ink = DarkBox(Snapshot(label));
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.right(), label->Width() - 4);  // the text reaches the right edge
  EXPECT_GT(label->Height(), 0);
}

TEST_F(StdCtrlsTest, RightJustifiedAutoSizeKeepsTheRightEdge) {
  auto* label = Make<TLabel>(100, 10, 65, 17);
  label->SetAlignment(taRightJustify);
  label->SetCaption("Wide caption here");
  // The shorter caption below makes the label narrower, so Left has to move to the right by as
  // much as Width shrinks.
  const int right = label->Left() + label->Width();
  label->SetCaption("x");
  EXPECT_EQ(label->Left() + label->Width(), right);
}

TEST_F(StdCtrlsTest, AlignmentAndLayoutPlaceTheText) {
  auto* label = Make<TLabel>(10, 10, 200, 60);
  // With AutoSize on the label would shrink to its text, and there would be no room to place it
  // in.
  label->SetAutoSize(false);
  label->SetCaption("Text");
  struct Case {
    TAlignment Align;
    TTextLayout Layout;
    // Tells the checks below which third of the label to expect the text in, for X and Y alike.
    int X;  // -1 left part, 0 middle, 1 right part
    int Y;
  };
  const Case cases[] = {{taLeftJustify, tlTop, -1, -1},
                        {taRightJustify, tlTop, 1, -1},
                        {taCenter, tlCenter, 0, 0},
                        {taCenter, tlBottom, 0, 1},
                        {taRightJustify, tlBottom, 1, 1}};
  // The limits follow from the label's 200 by 60 pixels: its middle is at (100, 30), its last
  // column is 199 and its last row 59. The slack allows for the empty space around the letters.
  for (const Case& c : cases) {
    label->SetAlignment(c.Align);
    label->SetLayout(c.Layout);
    const QRect ink = DarkBox(Snapshot(label));
    ASSERT_FALSE(ink.isEmpty());
    const int cx = ink.center().x(), cy = ink.center().y();
    if (c.X < 0) {
      EXPECT_LT(ink.left(), 5);
    }
    if (c.X == 0) {
      EXPECT_NEAR(cx, 100, 6);
    }
    if (c.X > 0) {
      EXPECT_GT(ink.right(), 194);
    }
    if (c.Y < 0) {
      EXPECT_LT(ink.top(), 8);
    }
    if (c.Y == 0) {
      EXPECT_NEAR(cy, 30, 5);
    }
    if (c.Y > 0) {
      EXPECT_GT(ink.bottom(), 50);
    }
  }
}

TEST_F(StdCtrlsTest, WordWrapKeepsTheWidthAndGrowsTheHeight) {
  auto* label = Make<TLabel>(10, 10, 60, 17);
  label->SetWordWrap(true);
  label->SetCaption("several words that cannot fit on one line");
  // With WordWrap the label may grow only downwards, and more than 40 pixels from a start of 17
  // shows that several lines were laid out.
  EXPECT_EQ(label->Width(), 60);
  EXPECT_GT(label->Height(), 40);
}

TEST_F(StdCtrlsTest, TransparentLabelShowsWhatLiesBeneath) {
  // Red under white makes the two cases easy to tell apart: opaque shows the label's own white,
  // transparent the form's red.
  Form->SetColor(clRed);
  auto* label = Make<TLabel>(10, 10, 100, 30);
  label->SetAutoSize(false);
  // With no text, the sampled pixel can only be background.
  label->SetCaption("");
  label->SetColor(clWhite);
  EXPECT_EQ(Snapshot(label).pixel(50, 15), qRgb(255, 255, 255));
  label->SetTransparent(true);
  EXPECT_EQ(Snapshot(label).pixel(50, 15), qRgb(255, 0, 0));
}

TEST_F(StdCtrlsTest, AmpersandUnderlinesOrShowsAsWritten) {
  auto* label = Make<TLabel>(10, 10, 65, 17);
  // As an accelerator mark, a doubled ampersand shows as one, so this reads A&B. Taken literally
  // it is one character longer, and the label has to widen.
  label->SetCaption("A&&B");
  const int marked = label->Width();
  label->SetShowAccelChar(false);  // both ampersands show now
  EXPECT_GT(label->Width(), marked);
}

TEST_F(StdCtrlsTest, AcceleratorFocusesTheFocusControl) {
  auto* label = Make<TLabel>(10, 10, 65, 17);
  auto* other = Make<TEdit>(10, 40, 100, 21);
  auto* target = Make<TEdit>(10, 70, 100, 21);
  label->SetCaption("&Name");
  label->SetFocusControl(target);
  Show();
  // The focus starts in neither the label nor its target, so only Alt+N can have moved it to the
  // target.
  other->SetFocus();
  PressKey(other, 'N', {ssAlt});
  EXPECT_TRUE(target->Focused());
  delete target;  // the label forgets it
  EXPECT_EQ(label->FocusControl(), nullptr);
}

// ---- TButton --------------------------------------------------------------------------

TEST_F(StdCtrlsTest, ClickFiresOnClickAndItsModalResultEndsTheLoop) {
  auto* button = Make<TButton>(10, 10, 75, 25);
  button->SetCaption("&Go");
  button->SetModalResult(mrYes);
  int clicks = 0;
  button->OnClick = TNotifyEvent([&](TObject* sender) {
    // The event must name the button itself as its sender.
    EXPECT_EQ(sender, button);
    ++clicks;
  });
  // ShowModal does not return until the form is answered, so the click has to be arranged before
  // the call.
  ScriptNextModal([&](TCustomForm*) { ClickAt(button); });
  EXPECT_EQ(Form->ShowModal(), mrYes);
  EXPECT_EQ(clicks, 1);
  // The ampersand stays in the widget's text, as Qt marks mnemonics with the same character.
  EXPECT_EQ(qobject_cast<QPushButton*>(WidgetOf(button))->text(), QString("&Go"));
}

TEST_F(StdCtrlsTest, ButtonWithoutModalResultLeavesTheFormOpen) {
  auto* button = Make<TButton>(10, 10, 75, 25);
  auto* closer = Make<TButton>(100, 10, 75, 25);
  closer->SetModalResult(mrOk);
  int clicks = 0;
  button->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  ScriptNextModal([&](TCustomForm* form) {
    ClickAt(button);
    EXPECT_TRUE(form->Visible());
    // mrNone means that nobody has answered yet, which is what keeps the modal loop running after
    // the first click.
    EXPECT_EQ(form->ModalResult(), mrNone);
    // Something has to end the loop, or ShowModal would never return.
    closer->Click();
  });
  EXPECT_EQ(Form->ShowModal(), mrOk);
  EXPECT_EQ(clicks, 1);
}

TEST_F(StdCtrlsTest, DialogKeysReachTheDefaultAndCancelButtons) {
  auto* edit = Make<TEdit>(10, 10, 100, 21);
  auto* ok = Make<TButton>(10, 50, 75, 25);
  auto* cancel = Make<TButton>(100, 50, 75, 25);
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  struct Case {
    uint16_t Key;
    TModalResult Result;
  };
  for (const Case c : {Case{VK_RETURN, mrOk}, Case{VK_ESCAPE, mrCancel}}) {
    ScriptNextModal([&](TCustomForm*) {
      // The focus is in the edit, so neither button gets the key directly; the form has to pass
      // Enter to the default button and Escape to the cancel button.
      edit->SetFocus();
      PressKey(edit, c.Key);
    });
    EXPECT_EQ(Form->ShowModal(), c.Result);
  }
  // A disabled default button does not answer.
  ok->SetEnabled(false);
  ScriptNextModal([&](TCustomForm* form) {
    edit->SetFocus();
    PressKey(edit, VK_RETURN);
    EXPECT_EQ(form->ModalResult(), mrNone);
    // No button answers now, so the script ends the loop itself, with a result that neither button
    // could give.
    form->SetModalResult(mrAbort);
  });
  EXPECT_EQ(Form->ShowModal(), mrAbort);
}

TEST_F(StdCtrlsTest, EnterOnAFocusedButtonPressesThatButton) {
  auto* first = Make<TButton>(10, 10, 75, 25);
  auto* def = Make<TButton>(100, 10, 75, 25);
  def->SetDefault(true);
  int firstClicks = 0, defClicks = 0;
  first->OnClick = TNotifyEvent([&](TObject*) { ++firstClicks; });
  def->OnClick = TNotifyEvent([&](TObject*) { ++defClicks; });
  Show();
  // The focused button takes Enter ahead of the default one, which must not be clicked as well.
  first->SetFocus();
  PressKey(first, VK_RETURN);
  EXPECT_EQ(firstClicks, 1);
  EXPECT_EQ(defClicks, 0);
}

TEST_F(StdCtrlsTest, ErrorsInOnClickReachTheErrorReporting) {
  auto* button = Make<TButton>(10, 10, 75, 25);
  button->OnClick = TNotifyEvent([](TObject*) { throw Exception("boom"); });
  Show();
  // Must exist before the click, so that it is there to collect the error that the handler throws.
  CaptureErrors errors;
  ClickAt(button);
  // Exactly one message: the error is neither lost nor reported twice.
  EXPECT_EQ(errors.Messages, std::vector<std::string>{"boom"});
}

// ---- TBitBtn --------------------------------------------------------------------------

TEST_F(StdCtrlsTest, StockKindsSetCaptionModalResultAndKeys) {
  auto* memo = Make<TMemo>(10, 50, 200, 100);  // the String Editor's memo
  auto* button = Make<TBitBtn>(10, 10, 86, 25);
  // Setting the kind alone fills in the caption, the modal result and the Cancel flag.
  button->SetKind(bkCancel);
  EXPECT_EQ(button->Caption(), "Cancel");
  EXPECT_EQ(button->ModalResult(), mrCancel);
  EXPECT_TRUE(button->Cancel());
  EXPECT_FALSE(button->Default());
  EXPECT_EQ(button->Kind(), bkCancel);
  ScriptNextModal([&](TCustomForm*) {
    memo->SetFocus();
    PressKey(memo, VK_RETURN);  // a new line, not an answer
    // Enter leaves one line break in the empty memo, and a final break starts no further line, so
    // the count is 1.
    EXPECT_EQ(memo->Lines()->Count(), 1);
    // The memo does not keep Escape, so it reaches the cancel button and ends the loop.
    PressKey(memo, VK_ESCAPE);
  });
  EXPECT_EQ(Form->ShowModal(), mrCancel);

  // Changing the kind also takes back what the old one had set: Cancel goes off as Default comes
  // on.
  button->SetKind(bkYes);
  EXPECT_EQ(button->Caption(), "&Yes");
  EXPECT_TRUE(button->Default());
  EXPECT_FALSE(button->Cancel());
  button->SetModalResult(mrNo);  // no longer the stock button
  EXPECT_EQ(button->Kind(), bkCustom);
}

TEST_F(StdCtrlsTest, GlyphIsDrawnBesideTheCaptionAsLayoutSays) {
  auto* button = Make<TBitBtn>(10, 10, 120, 30);
  button->SetCaption("OK");
  TBitmap glyph;
  glyph.SetSize(12, 12);
  // A plain lime square, a colour that the rest of the button is not expected to contain, so its
  // columns show where the glyph was drawn.
  glyph.Canvas()->Brush()->SetColor(clLime);
  glyph.Canvas()->FillRect(Rect(0, 0, 12, 12));
  glyph.Canvas()->SetPixels(0, 11, clBlue);  // the see-through colour
  button->SetGlyph(&glyph);
  EXPECT_EQ(button->NumGlyphs(), 1);
  // Returns the first and last columns that hold pure lime, or -1 for both when there is none.
  // Each call also checks that the blue corner pixel was not drawn.
  const auto limeColumns = [&] {
    const QImage image = Snapshot(button);
    int first = -1, last = -1, blue = 0;
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == qRgb(0, 255, 0)) {
          if (first < 0) first = x;
          last = x;
        }
        if (image.pixel(x, y) == qRgb(0, 0, 255)) ++blue;
      }
    EXPECT_EQ(blue, 0);
    return std::pair(first, last);
  };
  auto [l1, r1] = limeColumns();
  ASSERT_GE(l1, 0);
  // The button is 120 wide, so 60 is its middle: by default the glyph lies left of it, and with
  // blGlyphRight it must lie to the right.
  EXPECT_LT(r1, 60);
  button->SetLayout(blGlyphRight);
  auto [l2, r2] = limeColumns();
  EXPECT_GT(l2, 60);
  // With the glyph on the right, the margin is measured from the right edge, so a small one moves
  // the glyph outwards.
  button->SetMargin(4);
  auto [l3, r3] = limeColumns();
  EXPECT_GT(l3, l2);
  (void)r2, (void)r3;
}

TEST_F(StdCtrlsTest, CloseKindClosesItsForm) {
  auto* button = Make<TBitBtn>(10, 10, 86, 25);
  button->SetKind(bkClose);
  EXPECT_EQ(button->Caption(), "&Close");
  // The button has no OnClick handler, so the kind alone must close the form, and ShowModal then
  // returns mrCancel.
  ScriptNextModal([&](TCustomForm*) { ClickAt(button); });
  EXPECT_EQ(Form->ShowModal(), mrCancel);
}

// ---- TGroupBox ------------------------------------------------------------------------

TEST_F(StdCtrlsTest, GroupBoxShowsItsCaptionAndKeepsAlignedChildrenInside) {
  auto* box = Make<TGroupBox>(10, 10, 200, 120);
  box->SetCaption("Image preview");
  EXPECT_EQ(qobject_cast<QGroupBox*>(WidgetOf(box))->title(), QString("Image preview"));
  auto* child = Make<TLabel>(0, 0, 10, 10, box);
  // With AutoSize off, only the alignment decides the child's size.
  child->SetAutoSize(false);
  // alClient fills the box's client area. The checks below require a gap on all four sides, so
  // that the child covers neither the caption nor the frame.
  child->SetAlign(alClient);
  EXPECT_GE(child->Top(), 10);  // below the caption
  EXPECT_GT(child->Left(), 0);
  EXPECT_LT(child->Left() + child->Width(), 200);
  EXPECT_LT(child->Top() + child->Height(), 120);
}

// ---- Form descriptions ----------------------------------------------------------------

TEST_F(StdCtrlsTest, ADescriptionBuildsTheControls) {
  // The text is read into the form that the fixture made, and the nested objects become its
  // controls. BitBtn2 states only its kind, so that the rest has to follow from it.
  ReadComponentText(Form, R"(object Form1: TForm
  Left = 40
  Top = 40
  Width = 420
  Height = 320
  object Panel1: TPanel
    Align = alClient
    BorderWidth = 5
    Caption = 'Panel1'
    object Editor: TMemo
      Align = alClient
      Lines.Strings = (
        'one'
        ''
        'three')
    end
  end
  object BitBtn2: TBitBtn
    Left = 10
    Top = 10
    Kind = bkCancel
  end
  object Label2: TLabel
    Left = 206
    Top = 192
    Width = 97
    Height = 13
    Alignment = taRightJustify
    Caption = 'Signed'
  end
end
)");
  // Aligned controls get their final place here, which the position checks on the memo rely on.
  Form->RealignAll();
  // The memo lies inside the panel but is found through the form, which owns all that the
  // description creates.
  auto* memo = dynamic_cast<TMemo*>(Form->FindComponent("Editor"));
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(LinesOf(memo->Lines()), (std::vector<String>{"one", "", "three"}));
  // BorderWidth accounts for 5 of the 6 pixels; the last one is the panel's own edge.
  EXPECT_EQ(memo->Left(), 6);
  EXPECT_EQ(memo->Top(), 6);
  auto* cancel = dynamic_cast<TBitBtn*>(Form->FindComponent("BitBtn2"));
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->Caption(), "Cancel");
  EXPECT_EQ(cancel->ModalResult(), mrCancel);
  EXPECT_TRUE(cancel->Cancel());
  // A right-justified label fits its text once read, keeping its right edge.
  auto* label = dynamic_cast<TLabel*>(Form->FindComponent("Label2"));
  ASSERT_NE(label, nullptr);
  // The description puts the right edge at 206 + 97 = 303. Fitting the text makes the label
  // narrower, so Left must move and this sum must not.
  EXPECT_EQ(label->Left() + label->Width(), 303);
  EXPECT_LT(label->Width(), 97);
}

// ---- Through the type information -----------------------------------------------------

TEST_F(StdCtrlsTest, PublishedPropertiesDriveTheWidgets) {
  auto* button = Make<TButton>(10, 10, 75, 25);
  // Writing through the property information must have the same effect as calling the setter, so
  // the result is read from the Qt widget.
  SetStrProp(button, GetPropInfo(button, "Caption"), "Press");
  EXPECT_EQ(qobject_cast<QPushButton*>(WidgetOf(button))->text(), QString("Press"));
  EXPECT_EQ(GetPropInfo(button, "Caption")->PropType->Name, "TCaption");
  EXPECT_EQ(GetPropInfo(button, "ModalResult")->PropType->Name, "TModalResult");
  SetOrdProp(button, GetPropInfo(button, "ModalResult"), mrCancel);
  EXPECT_EQ(button->ModalResult(), mrCancel);

  auto* edit = Make<TEdit>(10, 40, 100, 21);
  SetStrProp(edit, GetPropInfo(edit, "Text"), "typed");
  EXPECT_EQ(LineOf(edit)->text(), QString("typed"));
  // Booleans, characters and enumerations are all written as ordinals: 1 for true here, and the
  // character code for PasswordChar below.
  SetOrdProp(edit, GetPropInfo(edit, "ReadOnly"), 1);
  EXPECT_TRUE(LineOf(edit)->isReadOnly());
  SetOrdProp(edit, GetPropInfo(edit, "PasswordChar"), '*');
  EXPECT_EQ(LineOf(edit)->displayText(), QString("*****"));
  PPropInfo border = GetPropInfo(edit, "BorderStyle");
  EXPECT_EQ(border->PropType->Name, "TBorderStyle");
  SetOrdProp(edit, border, bsNone);
  EXPECT_FALSE(LineOf(edit)->hasFrame());
  // bsDialog is a border for forms and outside the range of TBorderStyle, so the write must throw
  // and not store it.
  EXPECT_THROW(SetOrdProp(edit, border, bsDialog), Exception);

  auto* memo = Make<TMemo>(10, 70, 100, 60);
  // An object property hands out the memo's own Lines object, not a copy.
  EXPECT_EQ(GetObjectProp(memo, GetPropInfo(memo, "Lines")), memo->Lines());
  SetOrdProp(memo, GetPropInfo(memo, "ReadOnly"), 1);
  EXPECT_TRUE(MemoOf(memo)->isReadOnly());
  SetOrdProp(memo, GetPropInfo(memo, "WordWrap"), 0);
  EXPECT_EQ(MemoOf(memo)->lineWrapMode(), QPlainTextEdit::NoWrap);

  auto* bit = Make<TBitBtn>(10, 140, 75, 25);
  // The kind written as an ordinal must still bring its caption along, down to the Qt button.
  SetOrdProp(bit, GetPropInfo(bit, "Kind"), bkOK);
  EXPECT_EQ(qobject_cast<QPushButton*>(WidgetOf(bit))->text(), QString("OK"));
  EXPECT_EQ(GetPropInfo(bit, "NumGlyphs")->PropType->Name, "TNumGlyphs");
}

TEST_F(StdCtrlsTest, EachClassPublishesWhatUsersExpect) {
  struct Case {
    TClass Class;
    std::vector<const char*> Names;
  };
  const Case cases[] = {
      {TLabel::StaticClass(),
       {"Alignment", "AutoSize", "Caption", "FocusControl", "Layout", "ShowAccelChar",
        "Transparent", "WordWrap", "OnClick"}},
      {TEdit::StaticClass(),
       {"AutoSelect", "CharCase", "HideSelection", "MaxLength", "PasswordChar", "Text", "OnChange",
        "OnKeyPress"}},
      {TMemo::StaticClass(),
       {"Align", "Lines", "ScrollBars", "WantReturns", "WantTabs", "WordWrap", "OnChange"}},
      {TButton::StaticClass(), {"Cancel", "Default", "ModalResult", "TabOrder", "OnClick"}},
      {TBitBtn::StaticClass(),
       {"Glyph", "Kind", "Layout", "Margin", "NumGlyphs", "Spacing", "ModalResult"}},
      {TGroupBox::StaticClass(), {"Align", "Caption", "Ctl3D", "ParentCtl3D", "OnEnter"}},
  };
  // The lookup goes through the class information, so no control has to be created.
  for (const Case& c : cases)
    for (const char* name : c.Names)
      EXPECT_NE(GetPropInfo(c.Class->ClassInfo(), name), nullptr)
          << c.Class->ClassName() << "." << name;
  // Edit boxes are not aligned in a form; memos are.
  EXPECT_EQ(GetPropInfo(TEdit::StaticClass()->ClassInfo(), "Align"), nullptr);
}

}  // namespace
