// The demo's main form: what its description builds, what each click hands to the
// inspector, and the demo's own class editor for scroll-bar settings.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "about/FrAb.h"
#include "demo/Unit1.h"
#include "inspector/PEdit.h"
#include "model/PropUni.h"
#include "platform/ComCtrls.h"
#include "platform/ControlsQt.h"
#include "platform/Dialogs.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/MenusQt.h"
#include "platform/StdCtrls.h"
#include "tests/support/TestSupport.h"

namespace {

// The registrations of a type name, in order.
std::vector<TPropertyEdit*> EditorsFor(std::string_view typeName) {
  std::vector<TPropertyEdit*> found;
  TPropertyEdit* first = FindClassEditor(typeName);
  // The chain may hold registrations of other type names, so each node is filtered by name, with
  // both sides upper-cased to ignore case. If FindClassEditor finds nothing, the loop does not run
  // and the result is empty.
  for (TPropertyEdit* e = first; e; e = e->Next)
    if (UpperCase(e->TypeName) == UpperCase(String(typeName))) found.push_back(e);
  return found;
}

class DemoTest : public testing::Test {
 protected:
  void SetUp() override {
    // The form is created without an owner, so the fixture's unique_ptr decides how long it lives.
    // Each test gets a fresh form, but class-editor registrations pile up across forms.
    Form.reset(TCustomForm::Create<TForm1>(nullptr));
    ShowAndActivate(Form.get());
  }

  // What the inspector's component list has selected.
  String Selected() const {
    TComboBox* list = Form->PC1->Inspector()->ListComp;
    const int i = list->ItemIndex();
    // A negative index means no selection; "(none)" lacks the "Name: Class" shape of Entry, so it
    // cannot match an expected entry by accident.
    return i < 0 ? String("(none)") : list->Items()->Get(i);
  }
  static String Entry(TComponent* c) { return c->Name() + ": " + c->ClassName(); }

  // Picks entry index of a combo box in its dropped-down list with the mouse.
  static void PickInList(TComboBox* combo, int index) {
    // A failed ASSERT leaves only this helper, not the calling test. The caller then still finds
    // the inspector on the component it set beforehand, so its own expectations fail too.
    auto* box = qobject_cast<QComboBox*>(WidgetOf(combo));
    ASSERT_NE(box, nullptr);
    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // A release that comes right after the list opened belongs to the opening click.
    WaitMs(QApplication::doubleClickInterval() + 50);
    // visualRect answers in viewport coordinates, which is why both mouse events go to the
    // viewport and not to the view.
    const QPoint at = view->visualRect(view->model()->index(index, 0)).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    ProcessEvents();
  }

  // Chooses a top-level item of the form's menu bar with the mouse.
  void ChooseInMenuBar(TMenuItem* item) {
    auto* bar = WidgetOf(Form.get())->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QRect r = bar->actionGeometry(ActionOf(item));
    // An action that is not laid out in the bar has an empty rectangle, and a click at its centre
    // would hit something else or nothing.
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
    ProcessEvents();
  }

  std::unique_ptr<TForm1> Form;
};

}  // namespace

TEST_F(DemoTest, DescriptionBuildsTheFormInItsOrder) {
  EXPECT_EQ(Form->Caption(), "Properties editor demo");
  EXPECT_EQ(Form->Hint(), "Spy me");
  // The four bounds are compared as one vector, so a mismatch prints left, top, width and height
  // together.
  EXPECT_EQ((std::vector<int>{Form->Left(), Form->Top(), Form->Width(), Form->Height()}),
            (std::vector<int>{184, 386, 477, 384}));
  EXPECT_EQ(Form->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(Form->Font()->Height(), -11);
  EXPECT_EQ(Form->Menu(), Form->MainMenu1);

  std::vector<String> order;
  // The order is that of the form's component list, which holds controls and menu parts alike:
  // Spyme1 is listed here after MainMenu1 and is also checked below as that menu's only item.
  for (int i = 0; i < Form->ComponentCount(); ++i) order.push_back(Form->Components(i)->Name());
  EXPECT_EQ(order, (std::vector<String>{"Label1", "PC1", "Button1", "Animate1", "ComboBox1",
                                        "Button2", "MainMenu1", "Spyme1"}));

  EXPECT_EQ(Form->PC1->StartComponent(), Form->Animate1);
  EXPECT_TRUE(Form->PC1->AutoShow());
  EXPECT_FALSE(Form->PC1->ShowImagePreview());
  EXPECT_FALSE(Form->Animate1->Active());
  EXPECT_EQ(Form->Animate1->CommonAVI(), aviFindComputer);
  EXPECT_EQ(Form->Animate1->StopFrame(), 8);
  EXPECT_EQ(Form->ComboBox1->Text(), "ComboBox1");
  EXPECT_EQ(Form->ComboBox1->Items()->Count(), 1);
  EXPECT_EQ(Form->ComboBox1->ItemHeight(), 13);
  EXPECT_EQ(Form->ComboBox1->TabOrder(), 2);
  EXPECT_EQ(Form->Button2->Caption(), "Spy menu");
  ASSERT_EQ(Form->MainMenu1->Items()->Count(), 1);
  EXPECT_EQ(Form->MainMenu1->Items()->Items(0), Form->Spyme1);
  EXPECT_EQ(Form->Spyme1->Caption(), "Spy me");
}

TEST_F(DemoTest, InspectorOpensOnTheAnimationBeforeAnyClick) {
  EXPECT_TRUE(Form->PC1->Inspector()->Visible());
  EXPECT_EQ(Selected(), "Animate1: TAnimate");
  // The list already shows the start component, yet nothing counts as inspected until Inspect has
  // run, so the two states are checked apart.
  EXPECT_EQ(Form->PC1->InspectedComponent(), nullptr);
}

TEST_F(DemoTest, EachClickInspectsWhatWasClicked) {
  struct Case {
    const char* What;
    std::function<void()> Do;
    TComponent* Expected;
  };
  TForm1* f = Form.get();
  // The expected component is usually the one clicked. Button2 is the exception: its click must
  // inspect MainMenu1, not the button.
  const std::vector<Case> cases{
      {"the form's empty area", [f] { ClickAt(f, 20, 120); }, f},
      {"the label", [f] { ClickAt(f->Label1); }, f->Label1},
      {"Button1", [f] { ClickAt(f->Button1); }, f->Button1},
      {"an entry of ComboBox1", [f] { PickInList(f->ComboBox1, 0); }, f->ComboBox1},
      {"the menu item", [this, f] { ChooseInMenuBar(f->Spyme1); }, f->Spyme1},
      {"Spy menu", [f] { ClickAt(f->Button2); }, f->MainMenu1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Form->PC1->Inspect(Form->Animate1);  // something else than what the click inspects
    c.Do();
    ProcessEvents();
    // Both sides are checked: the component that PC1 reports as inspected, and the entry that the
    // window's list has selected for it.
    EXPECT_EQ(Form->PC1->InspectedComponent(), c.Expected);
    EXPECT_EQ(Selected(), Entry(c.Expected));
  }
}

TEST_F(DemoTest, FormCreateRegistersTheScrollBarEditorOnce) {
  // The registry outlives the forms, so the count depends on how many were created before. The
  // test therefore compares sizes: with three registrations before, the second form must make it
  // four.
  const std::vector<TPropertyEdit*> before = EditorsFor("TControlScrollBar");
  ASSERT_FALSE(before.empty());  // the fixture's form registered it
  // The lower-case name shows that the lookup ignores case.
  EXPECT_EQ(FindClassEditor("tcontrolscrollbar")->EditProc, &ControlScrollBarEditor);
  std::unique_ptr<TForm1> second(TCustomForm::Create<TForm1>(nullptr));
  const std::vector<TPropertyEdit*> after = EditorsFor("TControlScrollBar");
  ASSERT_EQ(after.size(), before.size() + 1);
  // Registrations are collected in chain order, so the second form's new one is expected at the
  // end.
  EXPECT_EQ(after.back()->EditProc, &ControlScrollBarEditor);
  EXPECT_EQ(after.back()->TypeName, "TControlScrollBar");
}

TEST_F(DemoTest, ScrollBarEditorAsksAndChangesNothing) {
  // Both answers run through the same expectations, because even OK must leave the scroll bar as
  // it was.
  for (const char* answer : {"OK", "Cancel"}) {
    SCOPED_TRACE(answer);
    TControlScrollBar* bar = Form->HorzScrollBar();
    bar->SetRange(300);
    bar->SetPosition(40);
    bar->SetIncrement(12);
    String title, message;
    std::vector<String> buttons;
    // The script has to be queued before SetPropValue, which does not return until the box is
    // closed. The locals it captures by reference are still alive then, and the checks after the
    // call read them.
    ScriptNextModal([&](TCustomForm* box) {
      title = box->Caption();
      // If there is no "Message" component, the cast gives null and message stays empty, so the
      // comparison below fails instead of the script crashing.
      if (auto* text = dynamic_cast<TLabel*>(box->FindComponent("Message")))
        message = text->Caption();
      for (int i = 0; i < box->ComponentCount(); ++i)
        if (dynamic_cast<TButton*>(box->Components(i)))
          buttons.push_back(box->Components(i)->Name());
      EXPECT_TRUE(ClickButton(box, answer));
    });
    // The write-back of a class-typed property runs the registered editor.
    TComponentProperties snapshot(Form.get());
    String result;
    snapshot.SetPropValue(Form.get(), "HorzScrollBar", "(TControlScrollBar)",
                          GetPropInfo(Form.get(), "HorzScrollBar"), result);
    EXPECT_EQ(title, "Confirm");
    EXPECT_EQ(message, "Editing ControlScrollBar of component Form1");
    EXPECT_EQ(buttons, (std::vector<String>{"OK", "Cancel"}));
    EXPECT_EQ(result, "(TControlScrollBar)");
    // The property must still hand out the same object, and the three distinct numbers set above
    // must still be in it.
    EXPECT_EQ(Form->HorzScrollBar(), bar);
    EXPECT_EQ(bar->Range(), 300);
    EXPECT_EQ(bar->Position(), 40);
    EXPECT_EQ(bar->Increment(), 12);
  }
}

// Typed into the inspector, a clip file that does not open is refused with the error
// box; the animation keeps its clip and the row its value.
TEST_F(DemoTest, AClipFileThatDoesNotOpenIsRefusedAndTheClipKept) {
  TFrmProperties* inspector = Form->PC1->Inspector();
  ShowAndActivate(inspector);
  Form->PC1->Inspect(Form->Animate1);
  ProcessEvents();
  TStringGrid* grid = inspector->PropGrid;
  int32_t row = -1;
  // The loop stops at the first row named "FileName"; row stays -1 if there is none, which the
  // assertion below catches before the row is used.
  for (int32_t r = 0; r < grid->RowCount() && row < 0; ++r)
    if (grid->Cells(0, r) == "FileName") row = r;
  ASSERT_GE(row, 0);
  const String shown = grid->Cells(1, row);
  // The three inputs fail in different ways: a path in a missing directory, a bare name with no
  // file behind it, and a directory.
  for (const char* typed : {"/nonexistent/clip.avi", "missing.avi", "."}) {
    SCOPED_TRACE(typed);
    // The capture is created anew in each pass, so exactly one message is expected per attempt,
    // not a running total.
    CaptureErrors errors;
    const TRect cell = grid->CellRect(1, row);
    ClickAt(grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    ProcessEvents();
    ASSERT_TRUE(inspector->EditText->Focused());
    TypeText(inspector, typed);
    PressKey(inspector, VK_RETURN);
    ProcessEvents();
    ASSERT_EQ(errors.Messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // message is left open.
    EXPECT_EQ(errors.Messages[0].rfind("Cannot open AVI file \"", 0), 0u) << errors.Messages[0];
    EXPECT_EQ(Form->Animate1->CommonAVI(), aviFindComputer);
    EXPECT_TRUE(Form->Animate1->Open()) << "the clip still shows";
    EXPECT_EQ(Form->Animate1->FileName(), "");
    EXPECT_EQ(grid->Cells(1, row), shown);
    PressKey(inspector, VK_ESCAPE);
    PressKey(inspector, VK_ESCAPE);
    ProcessEvents();
  }
}

// This test works on the global Application and Form1 instead of the fixture's form, so it has to
// clean up after itself.
TEST(DemoStartTest, TheMainFormIsForm1AfterTheAboutBoxClosedByItsCloseBox) {
  // The program's start: the about box (closed by its close box), then the main block.
  ScriptNextModal([](TCustomForm* box) { CloseByUser(box); });
  ShowAboutBox();
  Application->Initialize();
  Application->CreateForm(Form1);
  EXPECT_EQ(Application->MainForm(), Form1);
  // Run shows the main form and loops until it closes; a loop that never ran would leave
  // the form unseen.
  bool shown = false;
  // A zero-delay timer fires only once events are processed, here inside Run. Visibility is read
  // before Close, since closing the main form ends the loop.
  QTimer::singleShot(0, [&] {
    shown = WidgetVisible(Form1);
    Form1->Close();
  });
  Application->Run();
  EXPECT_TRUE(shown);
  delete Form1;
  // Deleting the form does not reset the global pointer, so it is cleared by hand; the application
  // must have dropped its main form by itself.
  Form1 = nullptr;
  EXPECT_EQ(Application->MainForm(), nullptr);
}
