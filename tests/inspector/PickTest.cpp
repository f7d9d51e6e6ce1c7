// Picking a control with Ctrl+Shift+C and the mouse, and the outline of the component
// chosen in the list: real Qt events, frames checked on the rendered window.

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "editors/StEdit.h"
#include "platform/Buttons.h"
#include "platform/ControlsQt.h"
#include "platform/Published.h"
#include "tests/inspector/InspectorFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class TPickHost : public TForm {
  DECLARE_CLASS(TPickHost, TForm)
 public:
  explicit TPickHost(TComponent* owner) : TForm(owner) {}
  void Button1Click(TObject*) { ++Clicks; }
  int Clicks = 0;
  TButton* Button1 = nullptr;
  TEdit* Edit1 = nullptr;
  TPanel* Panel1 = nullptr;
  TLabel* Label1 = nullptr;
  TMemo* Memo1 = nullptr;
  TSample* Sample1 = nullptr;
  TQuarnel* Quarnel1 = nullptr;
};

}  // namespace

PUBLISH(TPickHost) {
  c.Field("Button1", &TPickHost::Button1);
  c.Field("Edit1", &TPickHost::Edit1);
  c.Field("Panel1", &TPickHost::Panel1);
  c.Field("Label1", &TPickHost::Label1);
  c.Field("Memo1", &TPickHost::Memo1);
  c.Field("Sample1", &TPickHost::Sample1);
  c.Field("Quarnel1", &TPickHost::Quarnel1);
  c.Method("Button1Click", &TPickHost::Button1Click);
}

namespace {

const char* const kHost = R"(object PickHost: TPickHost
  Left = 40
  Top = 40
  ClientWidth = 320
  ClientHeight = 200
  Caption = 'Pick host'
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 90
    Height = 25
    Caption = 'Button1'
    OnClick = Button1Click
  end
  object Edit1: TEdit
    Left = 8
    Top = 44
    Width = 120
    Height = 21
    Text = 'unchanged'
  end
  object Panel1: TPanel
    Left = 140
    Top = 8
    Width = 160
    Height = 120
    object Label1: TLabel
      Left = 20
      Top = 40
      Width = 60
      Height = 16
      Caption = 'In a panel'
    end
  end
  object Memo1: TMemo
    Left = 8
    Top = 140
    Width = 120
    Height = 50
    Lines.Strings = (
      'one'
      'two')
  end
  object Sample1: TSample
  end
  object Quarnel1: TQuarnel
    AutoShow = False
  end
end
)";

const QColor kFrame(0, 120, 215);

class PickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host = new TPickHost(nullptr);
    ReadComponentText(Host, kHost);
    ShowAndActivate(Host);
  }
  void TearDown() override {
    Application->EndPicking();
    delete Host;
    ProcessEvents();
  }

  QWidget* HostWindow() const { return WidgetOf(Host)->window(); }
  // The centre of a control, in its window's coordinates.
  static QPoint CentreIn(TControl* c) {
    QWidget* w = WidgetOf(c);
    return w->mapTo(w->window(), w->rect().center());
  }
  // Mouse input as Qt delivers it: to the innermost widget under the point of a window.
  static QWidget* Under(QWidget* window, QPoint& p) {
    QWidget* w = window->childAt(p);
    if (!w) return window;
    p = w->mapFrom(window, p);
    return w;
  }
  static void MoveOver(TControl* c) {
    QPoint p = CentreIn(c);
    QWidget* w = Under(WidgetOf(c)->window(), p);
    QTest::mouseMove(w, p);
    ProcessEvents();
  }
  static void ClickOn(TControl* c) {
    QPoint p = CentreIn(c);
    QWidget* w = Under(WidgetOf(c)->window(), p);
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    ProcessEvents();
  }
  void PickKeys() {
    PressKey(Host->Edit1, 'C', TShiftState{ssCtrl, ssShift});
    ProcessEvents();
  }
  // The colour drawn at a point of the control's window, one pixel inside its edge.
  static QColor EdgeOf(TControl* c) {
    QWidget* window = WidgetOf(c)->window();
    const QImage image = window->grab().toImage();
    const QPoint corner = WidgetOf(c)->mapTo(window, QPoint(0, 0)) + QPoint(1, 1);
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(int(corner.x() * ratio), int(corner.y() * ratio)));
  }

  TPickHost* Host = nullptr;
};

TEST_F(PickTest, AControlWithoutAHandlerIsFramedPickedAndShownInTheHiddenWindow) {
  TFrmProperties* window = Host->Quarnel1->Inspector();
  ASSERT_FALSE(window->Visible());
  Host->Edit1->SetFocus();
  ProcessEvents();
  PickKeys();
  ASSERT_TRUE(Application->Picking());

  // The frame follows the mouse over several neighbours, the one inside the panel too.
  for (TControl* c : std::initializer_list<TControl*>{Host->Button1, Host->Edit1, Host->Label1,
                                                      Host->Panel1, Host->Button1, Host->Label1}) {
    MoveOver(c);
    EXPECT_EQ(Application->PickTarget(), c) << c->Name();
    EXPECT_EQ(EdgeOf(c), kFrame) << c->Name();
  }

  ClickOn(Host->Label1);
  EXPECT_FALSE(Application->Picking());
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->CurrentObject(), Host->Label1);
  EXPECT_EQ(Host->Quarnel1->InspectedComponent(), Host->Label1);
  // The frame is gone with the picking.
  EXPECT_NE(EdgeOf(Host->Label1), kFrame);
}

TEST_F(PickTest, APickBringsBackTheInspectorMinimisedClosedOrBehindAnother) {
  TFrmProperties* window = Host->Quarnel1->Inspector();
  enum How { Minimised, Closed, Behind };
  struct Case {
    How Before;
    TControl* Picked;
  };
  for (const Case c : {Case{Minimised, Host->Button1}, Case{Closed, Host->Label1},
                       Case{Behind, Host->Edit1}, Case{Minimised, Host->Label1}}) {
    Host->Quarnel1->ShowInspector();
    ShowAndActivate(window);
    if (c.Before == Minimised) {
      WidgetOf(window)->windowHandle()->setWindowState(Qt::WindowMinimized);
      ASSERT_TRUE(WaitFor([&] { return window->WindowState() == wsMinimized; }));
    } else if (c.Before == Closed) {
      CloseByUser(window);
      ASSERT_FALSE(window->Visible());
    }
    ShowAndActivate(Host);
    ASSERT_FALSE(window->Active());
    Host->Edit1->SetFocus();
    PickKeys();
    ASSERT_TRUE(Application->Picking());
    MoveOver(c.Picked);
    ClickOn(c.Picked);
    EXPECT_EQ(window->CurrentObject(), c.Picked) << c.Before;
    EXPECT_TRUE(WidgetVisible(window)) << c.Before;
    EXPECT_EQ(window->WindowState(), wsNormal) << c.Before;
    EXPECT_FALSE(WidgetOf(window)->windowState() & Qt::WindowMinimized) << c.Before;
    EXPECT_TRUE(WaitFor([&] { return window->Active(); })) << c.Before;
    // The keyboard is the window's.
    TControl* focused = ControlAt(QApplication::focusWidget());
    EXPECT_EQ(focused ? GetParentForm(focused) : nullptr, window) << c.Before;
  }
}

TEST_F(PickTest, ThePickedControlsOwnClickHandlerDoesNotRun) {
  PickKeys();
  ASSERT_TRUE(Application->Picking());
  MoveOver(Host->Button1);
  ClickOn(Host->Button1);
  EXPECT_EQ(Host->Clicks, 0);
  EXPECT_EQ(Host->Quarnel1->InspectedComponent(), Host->Button1);
  // Picking is over: the next click is the button's again.
  ClickOn(Host->Button1);
  EXPECT_EQ(Host->Clicks, 1);
}

TEST_F(PickTest, EscapeEndsPickingAndLeavesEverythingAsItWas) {
  TFrmProperties* window = Host->Quarnel1->Inspector();
  Host->Quarnel1->Inspect(Host->Sample1);
  Host->Edit1->SetFocus();
  ProcessEvents();
  for (const bool byEscape : {true, false}) {
    PickKeys();
    ASSERT_TRUE(Application->Picking());
    MoveOver(Host->Edit1);
    // Keys typed while picking reach nobody.
    PressKey(Host->Edit1, 'X');
    if (byEscape)
      PressKey(Host->Edit1, VK_ESCAPE);
    else
      PickKeys();  // the same keys end it too
    EXPECT_FALSE(Application->Picking()) << byEscape;
    EXPECT_EQ(Application->PickTarget(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_NE(EdgeOf(Host->Edit1), kFrame);
    EXPECT_EQ(Host->Edit1->Text(), "unchanged");
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(window->CurrentObject(), Host->Sample1);
    EXPECT_EQ(Host->Quarnel1->InspectedComponent(), Host->Sample1);
  }
  // Keys and clicks work as before.
  PressKey(Host->Edit1, VK_END);
  TypeText(Host->Edit1, "!");
  EXPECT_EQ(Host->Edit1->Text(), "unchanged!");
  ClickOn(Host->Button1);
  EXPECT_EQ(Host->Clicks, 1);
}

TEST_F(PickTest, TheInspectorsOwnControlsCanBePicked) {
  TFrmProperties* window = Host->Quarnel1->Inspector();
  Host->Quarnel1->ShowInspector();
  ShowAndActivate(window);
  PressKey(window->ListComp, 'C', TShiftState{ssCtrl, ssShift});
  ProcessEvents();
  ASSERT_TRUE(Application->Picking());
  MoveOver(window->StatusBar1);
  EXPECT_EQ(Application->PickTarget(), window->StatusBar1);
  ClickOn(window->StatusBar1);
  EXPECT_EQ(window->CurrentObject(), window->StatusBar1);
}

TEST_F(PickTest, TheControlsOfTheInspectorsOwnDialogsCanBePicked) {
  TFrmProperties* window = Host->Quarnel1->Inspector();
  Host->Quarnel1->Inspect(Host->Memo1);
  ShowAndActivate(window);
  int32_t lines = -1;
  for (int32_t r = 0; r < window->PropGrid->RowCount(); ++r)
    if (window->PropGrid->Cells(0, r) == "Lines") lines = r;
  ASSERT_GE(lines, 0);
  const TRect cell = window->PropGrid->CellRect(1, lines);
  QTest::mouseClick(WidgetOf(window->PropGrid), Qt::LeftButton, {},
                    QPoint((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2));
  ProcessEvents();
  ASSERT_EQ(window->ActiveEditor(), window->EditButton);

  bool scripted = false;
  ScriptNextModal([&](TCustomForm* form) {
    scripted = true;
    auto* dialog = dynamic_cast<TStringEditor*>(form);
    ASSERT_NE(dialog, nullptr);
    PressKey(dialog->Editor, 'C', TShiftState{ssCtrl, ssShift});
    ProcessEvents();
    EXPECT_TRUE(Application->Picking());
    // Its OK button is picked, not pressed: the dialog stays open.
    MoveOver(dialog->BitBtn1);
    EXPECT_EQ(Application->PickTarget(), dialog->BitBtn1);
    ClickOn(dialog->BitBtn1);
    EXPECT_EQ(form->ModalResult(), mrNone);
    EXPECT_EQ(window->CurrentObject(), dialog->BitBtn1);
    EXPECT_TRUE(ClickButton(form, "Cancel"));
  });
  QTest::mouseClick(WidgetOf(window->EditButton), Qt::LeftButton);
  ProcessEvents();
  EXPECT_TRUE(scripted);
  // The dialog and the control shown from it are gone; the window holds nothing of them.
  EXPECT_EQ(window->CurrentObject(), nullptr);
  EXPECT_EQ(Host->Quarnel1->InspectedComponent(), nullptr);
  EXPECT_EQ(Host->Memo1->Lines()->Count(), 2);
  Host->Quarnel1->Inspect(Host->Memo1);
  EXPECT_EQ(window->CurrentObject(), Host->Memo1);
}

TEST_F(PickTest, AFormFreedWhilePickingLeavesNothingBehind) {
  // A form of the host's that hears its keys first, through a handler holding a token.
  auto token = std::make_shared<int>(0);
  const std::weak_ptr<int> held = token;
  TForm* other = TCustomForm::Create<TForm>(nullptr);
  other->SetBounds(380, 40, 240, 120);
  auto* edit = new TEdit(other);
  edit->SetParent(other);
  edit->SetBounds(8, 8, 120, 21);
  other->SetKeyPreviewHandler([token](uint16_t key, TShiftState) {
    ++*token;
    return key == 'Q';
  });
  token.reset();
  ShowAndActivate(other);
  edit->SetFocus();
  ProcessEvents();
  TypeText(edit, "aq");
  EXPECT_EQ(edit->Text(), "a");
  ASSERT_EQ(*held.lock(), 2);

  // Picking has the keys: the form's handler hears none of them.
  PressKey(edit, 'C', TShiftState{ssCtrl, ssShift});
  ProcessEvents();
  ASSERT_TRUE(Application->Picking());
  const int heard = *held.lock();
  PressKey(edit, 'Q');
  MoveOver(edit);
  ASSERT_EQ(Application->PickTarget(), edit);
  EXPECT_EQ(EdgeOf(edit), kFrame);
  EXPECT_EQ(*held.lock(), heard);

  delete other;
  ProcessEvents();
  EXPECT_TRUE(held.expired());
  EXPECT_TRUE(Application->Picking());
  EXPECT_EQ(Application->PickTarget(), nullptr);
  // Picking goes on in the window that stays, and ends as ever.
  ShowAndActivate(Host);
  MoveOver(Host->Button1);
  EXPECT_EQ(Application->PickTarget(), Host->Button1);
  EXPECT_EQ(EdgeOf(Host->Button1), kFrame);
  PressKey(Host->Edit1, VK_ESCAPE);
  EXPECT_FALSE(Application->Picking());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_NE(EdgeOf(Host->Button1), kFrame);
  // The host's keys and clicks are its own again.
  Host->Edit1->SetFocus();
  ProcessEvents();
  PressKey(Host->Edit1, VK_END);
  TypeText(Host->Edit1, "q!");
  EXPECT_EQ(Host->Edit1->Text(), "unchangedq!");
  ClickOn(Host->Button1);
  EXPECT_EQ(Host->Clicks, 1);
}

TEST_F(PickTest, AHostTurnsPickingOff) {
  Host->Quarnel1->SetAllowPicking(false);
  Host->Edit1->SetFocus();
  ProcessEvents();
  PickKeys();
  EXPECT_FALSE(Application->Picking());
  Host->Quarnel1->SetAllowPicking(true);
  PickKeys();
  EXPECT_TRUE(Application->Picking());
}

TEST_F(PickTest, AComponentChosenInTheListIsOutlinedForAMoment) {
  TFrmProperties* window = Host->Quarnel1->Inspector();
  Host->Quarnel1->Inspect(Host->Sample1);
  ShowAndActivate(window);
  // Code that selects shows no outline; the user's choice does.
  EXPECT_NE(EdgeOf(Host->Edit1), kFrame);
  TStrings* items = window->ListComp->Items();
  const int edit = items->IndexOfObject(Host->Edit1);
  ASSERT_GE(edit, 0);
  window->ListComp->SetFocus();
  QWidget* combo = WidgetOf(window->ListComp);
  // Keys are delivered at once and the outlines drawn by grabbing the window: no event
  // loop runs in between, so no outline can have gone yet however slow the machine.
  QTest::keyClick(combo, Qt::Key_Home);
  for (int i = 0; i < edit; ++i) QTest::keyClick(combo, Qt::Key_Down);
  ASSERT_EQ(window->CurrentObject(), Host->Edit1);
  // Each entry passed on the way was chosen in turn; the others were not.
  for (int i = 0; i <= edit; ++i) {
    if (auto* c = dynamic_cast<TControl*>(items->GetObject(i))) {
      EXPECT_EQ(EdgeOf(c), kFrame) << c->Name();
    }
  }
  EXPECT_NE(EdgeOf(Host->Panel1), kFrame);
  // They go by themselves.
  EXPECT_TRUE(
      WaitFor([&] { return EdgeOf(Host->Edit1) != kFrame && EdgeOf(Host->Button1) != kFrame; }));
  // A component that is no control has nothing to outline.
  QTest::keyClick(combo, Qt::Key_End);
  ProcessEvents();
  ASSERT_EQ(window->CurrentObject(), Host->Sample1);
  for (TControl* c : std::initializer_list<TControl*>{Host->Button1, Host->Edit1, Host->Panel1})
    EXPECT_NE(EdgeOf(c), kFrame) << c->Name();
}

}  // namespace
