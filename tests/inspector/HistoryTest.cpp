// Undo and redo of what the window committed, from the keyboard and the pop-up menu:
// each kind of in-place editor, a rename, components that go, a refused undo, and the
// text box's own undo.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "platform/ControlsQt.h"
#include "platform/FormWriter.h"
#include "platform/MenusQt.h"
#include "tests/inspector/InspectorFixture.h"

namespace {

// What a property holds, as a description writes it.
String Described(TComponent* c, const String& prop) {
  return PropLines(WriteProperty(c, GetPropInfo(c, prop), c->Owner()), 0);
}

}  // namespace

class HistoryTest : public InspectorTest {
 protected:
  void Undo(TShiftState shift = {ssCtrl}) {
    PressKey(Window->PropGrid, 'Z', shift);
    Settle();
  }
  void Redo(bool byY) {
    if (byY)
      PressKey(Window->PropGrid, 'Y', {ssCtrl});
    else
      PressKey(Window->PropGrid, 'Z', {ssCtrl, ssShift});
    Settle();
  }
  void Trigger(TMenuItem* item) {
    ActionOf(item)->trigger();
    Settle();
  }
  // Replaces the open text editor's text with text, as typed.
  void Retype(const char* text) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    Type(text);
  }
  void Edit(TComponent* c, const String& prop, const char* text) {
    Show(c);
    OpenEditor(prop);
    Retype(text);
    Leave();
  }
};

// Each kind of editor: the edit, then Ctrl+Z puts back the value and the cell that showed
// it, and redo (Ctrl+Y or Ctrl+Shift+Z) makes the edit again.
TEST_F(HistoryTest, EveryKindOfEditorIsUndoneAndRedone) {
  struct Case {
    const char* prop;
    std::function<TComponent*()> component;
    std::function<void()> edit;
  };
  auto sample = [this] { return static_cast<TComponent*>(Host->Sample1); };
  auto typed = [this](const char* text) { return [this, text] { Retype(text); }; };
  auto picked = [this](int step) {
    return [this, step] {
      auto* combo = dynamic_cast<TCustomComboBox*>(Window->ActiveEditor());
      ASSERT_NE(combo, nullptr);
      Pick(combo, (combo->ItemIndex() + step) % combo->Items()->Count());
    };
  };
  const Case cases[] = {
      {"Name", sample, typed("Field")},
      {"Caption", [this] { return Host->Button1; }, typed("It's\tdone")},
      {"Count", sample, typed("2147483647")},
      {"Ratio", sample, typed("-1.5")},
      {"Letter", sample, typed("#9")},
      {"Title", sample,
       [this] {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
         Backspace();
       }},
      {"Align", sample, picked(3)},
      {"Color", sample, picked(5)},
      {"Cursor", sample, picked(2)},
      {"Flag", sample, picked(1)},
      {"PopupMenu", sample, picked(1)},
      {"Icons", sample, [this] { ClickListEntry(2, true); }},
      {"ModalResult", [this] { return Host->Button2; }, picked(4)},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prop);
    TComponent* component = c.component();
    Show(component);
    const String before = Described(component, c.prop);
    const String cellBefore = Window->PropGrid->Cells(1, RowOf(c.prop));
    OpenEditor(c.prop);
    c.edit();
    Leave();
    const String after = Described(component, c.prop);
    ASSERT_NE(after, before);
    const String cellAfter = Window->PropGrid->Cells(1, RowOf(c.prop));
    EXPECT_EQ(Window->Undo1->Caption(), String("Undo ") + c.prop);

    // From another component: undo shows the component again.
    Show(Host);
    Undo();
    EXPECT_EQ(Described(component, c.prop), before);
    EXPECT_EQ(Window->CurrentObject(), component);
    // As after any write, a reference reads back as its type, not as the name it had.
    EXPECT_EQ(Window->PropGrid->Cells(1, RowOf(c.prop)),
              String(c.prop) == "PopupMenu" ? cellAfter : cellBefore);
    EXPECT_EQ(Window->Redo1->Caption(), String("Redo ") + c.prop);
    Redo(++n % 2 == 0);
    EXPECT_EQ(Described(component, c.prop), after);
    EXPECT_EQ(Window->PropGrid->Cells(1, RowOf(c.prop)), cellAfter);
    EXPECT_TRUE(Errors.empty()) << Errors.front();
  }
  EXPECT_EQ(Host->Sample1->Name(), "Field");
  // The whole row of changes comes off again, last first.
  for (size_t i = 0; i < std::size(cases); ++i) Undo();
  EXPECT_EQ(Host->Button1->Caption(), "Button1");
  EXPECT_EQ(Host->Sample1->Name(), "Sample1");
  EXPECT_EQ(Host->Sample1->Count, 5);
  EXPECT_EQ(Host->Sample1->PopupMenu(), Host->PopupMenu1);
  EXPECT_FALSE(Window->Undo1->Enabled());
  EXPECT_TRUE(Errors.empty());
}

TEST_F(HistoryTest, TheMenuItemsNameTheChangeAndAreDisabledWithNothingToDo) {
  EXPECT_EQ(Window->Undo1->Caption(), "Undo");
  EXPECT_FALSE(Window->Undo1->Enabled());
  EXPECT_EQ(Window->Redo1->Caption(), "Redo");
  EXPECT_FALSE(Window->Redo1->Enabled());

  Edit(Host->Button1, "Caption", "One");
  Edit(Host->Sample1, "Count", "7");
  EXPECT_EQ(Window->Undo1->Caption(), "Undo Count");
  EXPECT_TRUE(Window->Undo1->Enabled());
  EXPECT_FALSE(Window->Redo1->Enabled());

  Trigger(Window->Undo1);
  EXPECT_EQ(Host->Sample1->Count, 5);
  EXPECT_EQ(Window->Undo1->Caption(), "Undo Caption");
  EXPECT_EQ(Window->Redo1->Caption(), "Redo Count");
  EXPECT_TRUE(Window->Redo1->Enabled());
  Trigger(Window->Undo1);
  EXPECT_EQ(Host->Button1->Caption(), "Button1");
  EXPECT_FALSE(Window->Undo1->Enabled());
  // Undo with nothing to undo changes nothing.
  Undo();
  EXPECT_EQ(Host->Button1->Caption(), "Button1");

  Trigger(Window->Redo1);
  EXPECT_EQ(Host->Button1->Caption(), "One");
  // A new change drops what was undone.
  Edit(Host->Sample1, "Title", "New");
  EXPECT_FALSE(Window->Redo1->Enabled());
  EXPECT_EQ(Window->Redo1->Caption(), "Redo");
  Trigger(Window->Redo1);
  EXPECT_EQ(Host->Sample1->Count, 5);
  EXPECT_TRUE(Errors.empty());
}

TEST_F(HistoryTest, AnEditWithoutEffectIsNoChange) {
  Edit(Host->Sample1, "Count", "005");  // the object holds 5 already
  EXPECT_FALSE(Window->Undo1->Enabled());
}

// In a text box the keys are its own text undo; the history waits.
TEST_F(HistoryTest, ATextEditorKeepsCtrlZForItsOwnText) {
  Edit(Host->Sample1, "Count", "8");
  OpenEditor("Title");
  Retype("typed");
  QWidget* edit = QApplication::focusWidget();
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Window->EditText->Text(), "Sample");
  QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Window->EditText->Text(), "typed");
  EXPECT_EQ(Host->Sample1->Count, 8) << "the committed change stays";
  EXPECT_EQ(Host->Sample1->Title, "Sample");
  Leave();
  EXPECT_EQ(Host->Sample1->Title, "typed");
  Undo();
  EXPECT_EQ(Host->Sample1->Title, "Sample");
  EXPECT_EQ(Host->Sample1->Count, 8);
}

// A pick list that holds a change not yet committed: the first Ctrl+Z drops that change.
TEST_F(HistoryTest, AnUncommittedPickIsDroppedFirst) {
  Edit(Host->Sample1, "Count", "9");
  OpenEditor("Align");
  const int opened = Window->EditCombo->ItemIndex();
  Pick(Window->EditCombo, (opened + 1) % Window->EditCombo->Items()->Count());
  ASSERT_NE(Window->EditCombo->ItemIndex(), opened);
  PressKey(Window->EditCombo, 'Z', {ssCtrl});
  Settle();
  EXPECT_EQ(Window->EditCombo->ItemIndex(), opened);
  EXPECT_EQ(Host->Sample1->Count, 9);
  PressKey(Window->EditCombo, 'Z', {ssCtrl});
  Settle();
  EXPECT_EQ(Host->Sample1->Count, 5);
  EXPECT_EQ(Host->Sample1->Align, alNone);
}

// Changes of a component that is destroyed go from the history, whichever side of the
// mark they are; so do those that refer to a destroyed component.
TEST_F(HistoryTest, ChangesOfDestroyedComponentsAreDropped) {
  Edit(Host->Button1, "Caption", "One");
  Edit(Host->Button2, "Caption", "Two");
  Edit(Host->Label1, "Caption", "Three");
  Show(Host->Sample1);
  OpenEditor("PopupMenu");
  Pick(Window->EditCombo, Window->EditCombo->Items()->IndexOf("PopupMenu2"));
  Leave();
  ASSERT_EQ(Host->Sample1->PopupMenu(), Host->PopupMenu2);
  Undo();
  Undo();  // Label1 back; the PopupMenu and Label1 changes wait for redo
  delete Host->Label1;
  Host->Label1 = nullptr;
  delete Host->Button2;
  Host->Button2 = nullptr;
  delete Host->PopupMenu2;
  Host->PopupMenu2 = nullptr;
  Settle();
  EXPECT_EQ(Window->Undo1->Caption(), "Undo Caption");
  Trigger(Window->Redo1);  // nothing left to redo
  EXPECT_EQ(Host->Sample1->PopupMenu(), Host->PopupMenu1);
  EXPECT_FALSE(Window->Redo1->Enabled());
  Undo();
  EXPECT_EQ(Host->Button1->Caption(), "Button1");
  EXPECT_FALSE(Window->Undo1->Enabled());
  EXPECT_TRUE(Errors.empty());
}

// An undo that the object refuses reaches the error box and stays to be tried again.
TEST_F(HistoryTest, ARefusedUndoShowsTheErrorAndStays) {
  Edit(Host->Button1, "Name", "Go");
  ASSERT_EQ(Host->Button1->Name(), "Go");
  auto* clash = new TButton(Host);
  clash->SetName("Button1");
  Undo();
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Errors[0], "A component named Button1 already exists");
  EXPECT_EQ(Host->Button1->Name(), "Go");
  EXPECT_EQ(Window->Undo1->Caption(), "Undo Name");
  EXPECT_FALSE(Window->Redo1->Enabled());
  delete clash;
  Undo();
  EXPECT_EQ(Host->Button1->Name(), "Button1");
  EXPECT_EQ(Errors.size(), 1u);
  const std::vector<String> list = ListTexts(Window->ListComp);
  EXPECT_NE(std::find(list.begin(), list.end(), "Button1: TButton"), list.end());
}
