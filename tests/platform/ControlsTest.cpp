// Controls on real widgets: alignment, properties that change what is on screen, mouse
// and key events through real Qt input, focus with OnEnter/OnExit, painting, the
// exception boundary, and destruction with parents that are not owners.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"
#include "tests/support/FormFixture.h"
#include "tests/support/TestSupport.h"

// ---- Test controls --------------------------------------------------------------------

// A container, as a panel is, readable from a description.
class TCtPanel : public TWinControl {
  // TCtPanel overrides nothing but Resize, so what the tests see of its alignment, colour and
  // focus is the behaviour of TWinControl itself.
  DECLARE_CLASS(TCtPanel, TWinControl)
 public:
  explicit TCtPanel(TComponent* owner) : TWinControl(owner) {}
  using TControl::Caption;
  using TControl::SetCaption;
  // Making and aligning a panel may already resize it, so tests take this count first and compare
  // the difference, not the total.
  int Resizes = 0;

 protected:
  // Counts the call and passes it on, so that the base class still does its own part of a resize.
  void Resize() override {
    ++Resizes;
    TWinControl::Resize();
  }
};
PUBLISH(TCtPanel) {
  c.Property("Align", &TCtPanel::Align, &TCtPanel::SetAlign);
  c.Property("Visible", &TCtPanel::Visible, &TCtPanel::SetVisible);
  c.Property("Color", &TCtPanel::Color, &TCtPanel::SetColor);
  // The type argument names the property's type: a test below expects the type information to call
  // it TTabOrder, not a plain integer type.
  c.Property<TTabOrder>("TabOrder", &TCtPanel::TabOrder, &TCtPanel::SetTabOrder);
}

// A line edit: a native widget that takes the focus and the keys.
class TCtEdit : public TWinControl {
  DECLARE_CLASS(TCtEdit, TWinControl)
 public:
  explicit TCtEdit(TComponent* owner) : TWinControl(owner) {
    // Puts a QLineEdit in the place of the control's widget, so keys and focus go through a real
    // Qt editor. Value() casts to QLineEdit and relies on this line.
    TControlPrivate::SetWidget(this, new QLineEdit);
    // The form picks a tab stop for its first focus and the Tab key walks tab stops, so most focus
    // tests depend on this. A description can still turn it off with TabStop = False.
    SetTabStop(true);
  }
  // Reads the text from the widget itself, so a test sees what the keys did after the handlers had
  // discarded or changed them.
  String Value() const { return static_cast<QLineEdit*>(WidgetOf(this))->text().toStdString(); }
};
PUBLISH(TCtEdit) {
  c.Property<TTabOrder>("TabOrder", &TCtEdit::TabOrder, &TCtEdit::SetTabOrder);
  c.Property("TabStop", &TCtEdit::TabStop, &TCtEdit::SetTabStop);
}

// Paints its client area in one colour, or fails while painting.
class TCtSwatch : public TGraphicControl {
 public:
  explicit TCtSwatch(TComponent* owner) : TGraphicControl(owner) {}
  // A plain field: writing it repaints nothing, so a test that changes it on a painted swatch
  // calls Invalidate() too.
  TColor Fill = clRed;
  bool Fail = false;

 protected:
  void Paint() override {
    // Thrown before anything is drawn. The painting code that called Paint has to catch this, as
    // an exception may not pass through Qt's event handling.
    if (Fail) throw Exception("paint failed");
    Canvas()->Brush()->SetColor(Fill);
    Canvas()->FillRect(ClientRect());
  }
};

// ---- Fixture --------------------------------------------------------------------------

class ControlsTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    Form->SetBorderStyle(bsSizeable);
    // Expected bounds in the tests below are worked out from this 400 by 300 client area, for
    // example a bottom control 21 high at 300 - 21 = 279. Changing it changes those numbers.
    Form->SetClientSize(400, 300);
  }
  template <class T>
  T* Add(TWinControl* parent, int l, int t, int w, int h, TAlign align = alNone) {
    // The form owns what is made here, whatever the parent is. Deleting a parent panel therefore
    // leaves these controls alive, without a parent, until the form goes or a test deletes them.
    auto* c = new T(Form);
    c->SetBounds(l, t, w, h);
    c->SetParent(parent);
    // Comes last, so that the control is aligned from the bounds the caller gave: its top or
    // bottom edge decides its place among those already aligned to the same side.
    c->SetAlign(align);
    return c;
  }
};

// ---- Alignment ------------------------------------------------------------------------

TEST_F(ControlsTest, AlignedControlsShareTheClientAreaAndFollowAResize) {
  auto* top1 = Add<TCtPanel>(Form, 0, 0, 10, 20, alTop);
  // Given a top of 50 although the first one ends at 20. Alignment keeps the order of the two but
  // closes the gap, so it ends up at 20.
  auto* top2 = Add<TCtPanel>(Form, 0, 50, 10, 30, alTop);
  auto* status = Add<TCtPanel>(Form, 0, 279, 10, 21, alBottom);
  // Its bottom edge, 150 + 103 = 253, lies above the status panel's 300, so it is stacked on top
  // of that one.
  auto* pane = Add<TCtPanel>(Form, 0, 150, 10, 103, alBottom);
  auto* left = Add<TCtPanel>(Form, 0, 0, 40, 10, alLeft);
  auto* client = Add<TCtPanel>(Form, 0, 0, 1, 1, alClient);
  EXPECT_EQ(top1->BoundsRect(), Bounds(0, 0, 400, 20));
  EXPECT_EQ(top2->BoundsRect(), Bounds(0, 20, 400, 30));
  // The lowest bottom edge is placed nearest the bottom.
  EXPECT_EQ(status->BoundsRect(), Bounds(0, 279, 400, 21));
  EXPECT_EQ(pane->BoundsRect(), Bounds(0, 176, 400, 103));
  // The top controls take 20 + 30 = 50 and the bottom ones 21 + 103 = 124 of the 300, which leaves
  // 126 in height. The left one takes 40 of the width and the client one the remaining 360.
  EXPECT_EQ(left->BoundsRect(), Bounds(0, 50, 40, 126));
  EXPECT_EQ(client->BoundsRect(), Bounds(40, 50, 360, 126));

  // One call has to move them all: the bottom ones go to 400 - 21 = 379 and 379 - 103 = 276, and
  // the client control grows to 500 - 40 = 460 by 276 - 50 = 226.
  Form->SetClientSize(500, 400);
  EXPECT_EQ(status->BoundsRect(), Bounds(0, 379, 500, 21));
  EXPECT_EQ(pane->BoundsRect(), Bounds(0, 276, 500, 103));
  EXPECT_EQ(client->BoundsRect(), Bounds(40, 50, 460, 226));
  // The control's bounds and the widget's geometry are kept apart, so the widget is checked on its
  // own.
  EXPECT_EQ(WidgetBounds(client), Bounds(40, 50, 460, 226));
}

TEST_F(ControlsTest, MovingABottomControlBelowAnotherSwapsTheirPlaces) {
  auto* status = Add<TCtPanel>(Form, 0, 279, 10, 21, alBottom);
  auto* splitter = Add<TCtPanel>(Form, 0, 0, 10, 3, alBottom);
  auto* pane = Add<TCtPanel>(Form, 0, 0, 10, 103, alBottom);
  // Hiding both and showing them again, the splitter first, leaves the splitter next to the status
  // panel at 276 and the pane above it at 173. The next step has to turn that round.
  pane->Hide();
  splitter->Hide();
  splitter->Show();
  pane->Show();
  // The way the image pane is opened: splitter placed just above the pane.
  splitter->SetTop(pane->Top() - 3);
  // The splitter was sent to 173 - 3 = 170, so its bottom edge, 173, is now above the pane's 276.
  // The pane takes the place next to the status panel, 279 - 103 = 176, and the splitter goes to
  // 176 - 3 = 173.
  EXPECT_EQ(status->Top(), 279);
  EXPECT_EQ(pane->Top(), 176);
  EXPECT_EQ(splitter->Top(), 173);
  // A control moved below the others goes nearest the bottom.
  splitter->SetTop(299);
  // At 299 the splitter's bottom edge is 302, past the status panel's 300. It becomes the lowest,
  // 300 - 3 = 297, and the status panel moves up to 297 - 21 = 276.
  EXPECT_EQ(splitter->Top(), 297);
  EXPECT_EQ(status->Top(), 276);
}

TEST_F(ControlsTest, AlignmentWorksInsideHiddenParents) {
  auto* page = Add<TCtPanel>(Form, 10, 10, 200, 100);
  // Hidden before it has children, so both the aligning of new children and the later resize
  // happen while nothing is on screen. A page shown afterwards then has its layout ready.
  page->Hide();
  auto* header = Add<TCtPanel>(page, 0, 0, 5, 19, alTop);
  auto* grid = Add<TCtPanel>(page, 0, 0, 5, 5, alClient);
  page->SetBounds(10, 10, 300, 150);
  EXPECT_EQ(header->BoundsRect(), Bounds(0, 0, 300, 19));
  EXPECT_EQ(grid->BoundsRect(), Bounds(0, 19, 300, 131));
  EXPECT_FALSE(WidgetVisible(grid));
  // Visible is what was set on the control itself. A hidden parent keeps the widget off the screen
  // without changing it.
  EXPECT_TRUE(grid->Visible());
}

TEST_F(ControlsTest, AnchoredControlsKeepTheirDistanceToTheRightEdge) {
  auto* fixed = Add<TCtPanel>(Form, 300, 10, 50, 20);
  fixed->SetAnchors({akTop, akRight});
  auto* stretched = Add<TCtPanel>(Form, 10, 40, 340, 20);
  stretched->SetAnchors({akLeft, akTop, akRight});
  Form->SetClientWidth(500);
  // Without akLeft the control moves: its right edge was 50 from the form's, so its left becomes
  // 500 - 50 - 50 = 400. With both sides anchored the next one stays at 10 and grows by 100 to
  // 440.
  EXPECT_EQ(fixed->BoundsRect(), Bounds(400, 10, 50, 20));
  EXPECT_EQ(stretched->BoundsRect(), Bounds(10, 40, 440, 20));
}

TEST_F(ControlsTest, BoundsAtTheIntLimitsAreKeptToTheLargestWidgetSize) {
  // An anchored and an aligned neighbour add and subtract the edges of their parent.
  auto* parent = Add<TCtPanel>(Form, 10, 10, 200, 100);
  // Starts 10 from the parent's right and bottom edges. These distances are worked out anew from
  // each extreme size below, which is where int arithmetic could overflow.
  auto* anchored = Add<TCtPanel>(parent, 150, 70, 40, 20);
  anchored->SetAnchors({akRight, akBottom});
  auto* client = Add<TCtPanel>(parent, 0, 0, 10, 10, alClient);
  constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
  const struct {
    int Left, Top, Width, Height;
  } cases[] = {{0, 0, Max, Max},     {Max, Max, Max, Max}, {Min, Min, Min, Min},
               {Min, Max, Max, Min}, {Max, Min, 0, 1},     {-1, -1, Max - 1, 16777216}};
  // The controls are not reset between cases, so each case also starts from the extreme bounds
  // that the one before left behind.
  for (const auto& c : cases) {
    for (TControl* control : {static_cast<TControl*>(parent), static_cast<TControl*>(anchored)}) {
      SCOPED_TRACE(testing::Message() << control->Name() << " " << c.Left << " " << c.Top << " "
                                      << c.Width << " " << c.Height);
      // The single setters follow the joint one because each combines a new value with the bounds
      // already stored, and so has sums of its own to keep in range.
      control->SetBounds(c.Left, c.Top, c.Width, c.Height);
      control->SetLeft(c.Left);
      control->SetWidth(c.Width);
      control->SetClientWidth(c.Width);
      control->SetClientHeight(c.Height);
      for (TControl* each : {static_cast<TControl*>(parent), static_cast<TControl*>(anchored),
                             static_cast<TControl*>(client)}) {
        // 16777215 is 2^24 - 1, Qt's largest widget size (QWIDGETSIZE_MAX). The last case asks for
        // 16777216, one more than that.
        EXPECT_LE(std::abs(each->Left()), 16777215);
        EXPECT_LE(std::abs(each->Top()), 16777215);
        EXPECT_GE(each->Width(), 0);
        EXPECT_LE(each->Width(), 16777215);
        EXPECT_LE(each->Height(), 16777215);
        // The rectangle holds edges, so its width is a difference of two of them. It must still
        // agree with Width when the left edge is at the limit itself.
        EXPECT_EQ(each->BoundsRect().Width(), each->Width());
      }
    }
  }
  // Within the limits, what is written is what is read.
  anchored->SetBounds(-16777215, 16777215, 16777215, 0);
  // Values exactly on the limit, on either side of zero, and a height of zero come back unchanged,
  // so the limits themselves count as allowed.
  EXPECT_EQ(anchored->BoundsRect(), Bounds(-16777215, 16777215, 16777215, 0));
}

TEST_F(ControlsTest, AHugeControlOrFormShowsNoLargerThanAWindowSystemCan) {
  // A push button paints through an image of its size: at the bounds' limit, gigabytes.
  auto* button = new TButton(Form);
  button->SetParent(Form);
  // The form has to be on screen, or no paint event would come and the size of the button's image
  // would not be put to the test.
  Form->Show();
  constexpr int Max = std::numeric_limits<int>::max();
  // The widget's limit is 32767, the largest signed 16-bit number. The last two cases sit on both
  // sides of it: 32768 is shown as 32767, and 32767 stays as it is.
  const struct {
    int Width, Height;
  } cases[] = {{Max, 50}, {60, Max}, {32768, 20}, {32767, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height);
    button->SetBounds(0, 0, c.Width, c.Height);
    ProcessEvents();  // it paints
    // Two limits apply one after the other. A width of Max is stored in the control as 16777215,
    // while its widget gets 32767.
    const TRect shown = WidgetBounds(button);
    EXPECT_EQ(shown.Width(), std::min(button->Width(), 32767));
    EXPECT_EQ(shown.Height(), std::min(button->Height(), 32767));
    EXPECT_EQ(button->Width(), std::min(c.Width, 16777215)) << "the bounds keep what was written";
  }
  // Small again, so that the next step is about the size of the form alone.
  button->SetBounds(0, 0, 75, 25);
  Form->SetClientSize(Max, 200);
  ProcessEvents();
  // The width has only an upper bound here, while the height, well within the limits, must come
  // out exactly as asked.
  EXPECT_LE(WidgetBounds(Form).Width(), 32767);
  EXPECT_EQ(WidgetBounds(Form).Height(), 200);
}

TEST_F(ControlsTest, ADescriptionOrdersBottomControlsByTheTopsItGives) {
  // Aligning waits until the description is read: the stored tops decide the order.
  class TCtForm : public TForm {
   public:
    using TForm::TForm;
  };
  auto* form = new TForm(nullptr);
  // The splitter is read first but belongs above the other two. Aligned at once it would land at
  // 300 - 3 = 297 and lose its stored top of 190. With all tops known, the bottom edges 193, 279
  // and 300 give the order.
  ReadComponentText(form, R"(object F: TForm
  ClientWidth = 200
  ClientHeight = 300
  object Splitter: TCtPanel
    Top = 190
    Height = 3
    Align = alBottom
  end
  object Status: TCtPanel
    Top = 279
    Height = 21
    Align = alBottom
  end
  object Pane: TCtPanel
    Top = 193
    Height = 86
    Align = alBottom
  end
  object Body: TCtPanel
    Align = alClient
  end
end)");
  // Finds a control by its name in the description. The cast is unchecked, so the name must be one
  // that the text above defines as a control.
  auto find = [&](const char* n) { return static_cast<TControl*>(form->FindComponent(n)); };
  EXPECT_EQ(find("Status")->Top(), 279);
  EXPECT_EQ(find("Pane")->Top(), 193);
  EXPECT_EQ(find("Splitter")->Top(), 190);
  EXPECT_EQ(find("Body")->BoundsRect(), Bounds(0, 0, 200, 190));
  delete form;
}

TEST_F(ControlsTest, ResizeFiresForSizeChangesButNotWhileLoading) {
  auto* panel = Add<TCtPanel>(Form, 0, 0, 50, 50, alClient);
  // Taken after the panel has been made and aligned, so that the counts below do not depend on how
  // many resizes that took.
  const int before = panel->Resizes;
  Form->SetClientSize(450, 300);
  EXPECT_EQ(panel->Resizes, before + 1);
  // Without this, alignment would stretch the panel over the client area again and undo the bounds
  // set next.
  panel->SetAlign(alNone);
  panel->SetBounds(5, 5, 50, 50);
  panel->SetLeft(8);  // a move is no resize
  // One call for the form's resize and one for the change from 450 by 300 to 50 by 50. Ending the
  // alignment keeps the size, so it adds none.
  EXPECT_EQ(panel->Resizes, before + 2);
}

// ---- Properties that change the widget ------------------------------------------------

TEST_F(ControlsTest, ColourIsPaintedAndFollowedByParentColourChildren) {
  auto* panel = Add<TCtPanel>(Form, 10, 10, 100, 60);
  auto* inner = Add<TCtPanel>(panel, 10, 10, 30, 30);
  inner->SetParentColor(true);
  panel->SetColor(clRed);
  EXPECT_EQ(PixelOf(panel, 2, 2), clRed);
  // The property and the painted pixel are checked apart, since the inherited colour has to reach
  // both the control and its widget.
  EXPECT_EQ(inner->Color(), clRed);
  EXPECT_EQ(PixelOf(inner, 5, 5), clRed);
  inner->SetColor(clBlue);  // a colour of its own ends ParentColor
  EXPECT_FALSE(inner->ParentColor());
  // Changed after the inner panel got its own colour, to show that the link is cut: the inner one
  // stays blue while its parent turns lime.
  panel->SetColor(clLime);
  EXPECT_EQ(PixelOf(inner, 5, 5), clBlue);
  EXPECT_EQ(PixelOf(panel, 2, 2), clLime);
}

TEST_F(ControlsTest, FontReachesTheWidgetAndParentFontChildren) {
  auto* edit = Add<TCtEdit>(Form, 10, 10, 100, 21);
  // A negative height gives the character height in pixels, so -20 must reach the widget as a
  // pixel size of 20. The edit follows without being told to, as ParentFont is on from the start.
  Form->Font()->SetHeight(-20);
  EXPECT_EQ(edit->Font()->Height(), -20);
  EXPECT_EQ(FontPixelSizeOf(edit), 20);
  edit->Font()->SetHeight(-9);  // its own font now
  EXPECT_FALSE(edit->ParentFont());
  Form->Font()->SetHeight(-16);
  EXPECT_EQ(FontPixelSizeOf(edit), 9);
  edit->SetParentFont(true);
  // Following again takes the parent's present font at once. The 16 was set while the edit had its
  // own font, so no later change of the form's font brings it here.
  EXPECT_EQ(FontPixelSizeOf(edit), 16);
}

TEST_F(ControlsTest, VisibilityBoundsCursorAndHintReachTheWidget) {
  auto* panel = Add<TCtPanel>(Form, 10, 10, 100, 60);
  ShowAndActivate(Form);
  EXPECT_TRUE(WidgetVisible(panel));
  panel->Hide();
  EXPECT_FALSE(WidgetVisible(panel));
  panel->Show();
  panel->SetBounds(20, 30, 40, 50);
  EXPECT_EQ(WidgetBounds(panel), Bounds(20, 30, 40, 50));
  panel->SetCursor(crHandPoint);
  EXPECT_EQ(CursorShapeOf(panel), Qt::PointingHandCursor);
  panel->SetCursor(crHSplit);
  EXPECT_EQ(CursorShapeOf(panel), Qt::SplitHCursor);
  panel->SetHint("Spy me");
  EXPECT_EQ(ToolTipOf(panel), "");  // hints show only with ShowHint
  // Set after the hint, so the tool tip has to be updated when ShowHint changes, not just when the
  // hint is written.
  Form->SetShowHint(true);          // inherited through ParentShowHint
  EXPECT_EQ(ToolTipOf(panel), "Spy me");
  // A value of its own stops the panel from following the form, whose ShowHint is still on, and
  // the tool tip is taken away again.
  panel->SetShowHint(false);
  EXPECT_EQ(ToolTipOf(panel), "");
}

TEST_F(ControlsTest, ControlWithoutParentStaysOffScreen) {
  // Owned by the form but given no parent. A Qt widget without a parent would open as a window of
  // its own if it were shown, so Visible being true must not be enough to show it.
  auto* panel = new TCtPanel(Form);
  panel->SetBounds(0, 0, 50, 50);
  EXPECT_TRUE(panel->Visible());
  EXPECT_FALSE(WidgetVisible(panel));
  EXPECT_FALSE(panel->Showing());
}

TEST_F(ControlsTest, TheControlPublishesItsSixPropertiesAndTheyWorkThroughTypeInformation) {
  std::vector<String> names;
  // The list is compared whole and in alphabetical order, so publishing another property on
  // TControl means adding its name here in the right place.
  for (PPropInfo p : GetPropList(TControl::StaticClass()->ClassInfo())) names.push_back(p->Name);
  EXPECT_EQ(names, (std::vector<String>{"Cursor", "Height", "Hint", "Left", "Name", "Tag", "Top",
                                        "Width"}));
  auto* panel = Add<TCtPanel>(Form, 10, 10, 100, 60);
  // Writing through the type information has to call the property's setter: the widget must change
  // as well, not just a stored number.
  SetOrdProp(panel, GetPropInfo(panel, "Width"), 77);
  SetOrdProp(panel, GetPropInfo(panel, "Cursor"), crHelp);
  EXPECT_EQ(WidgetBounds(panel), Bounds(10, 10, 77, 60));
  EXPECT_EQ(CursorShapeOf(panel), Qt::WhatsThisCursor);
  EXPECT_EQ(GetPropInfo(panel, "Cursor")->PropType->Name, "TCursor");
  EXPECT_EQ(GetPropInfo(panel, "TabOrder")->PropType->Name, "TTabOrder");
}

// ---- Mouse ----------------------------------------------------------------------------

TEST_F(ControlsTest, AClickReportsDownClickUpWithClientCoordinates) {
  auto* panel = Add<TCtPanel>(Form, 30, 40, 100, 60);
  ShowAndActivate(Form);
  std::vector<std::string> log;
  panel->OnMouseDown = TMouseEvent([&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    // The button is logged as its number. The left button must be 0, as the expected text below
    // says.
    log.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y) +
                  (s.Contains(ssLeft) ? " left" : ""));
  });
  panel->OnClick =
      TNotifyEvent([&](TObject* sender) { log.push_back(sender == panel ? "click" : "click?"); });
  panel->OnMouseUp = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int x, int y) {
    log.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  });
  Form->OnClick = TNotifyEvent([&](TObject*) { log.push_back("form click"); });
  ClickAt(panel, 5, 7);
  // OnClick comes between down and up, not after both. The position is the panel's own, 5,7, not
  // the form's 35,47, and the missing form click shows that the parent does not get the child's
  // click.
  EXPECT_EQ(log, (std::vector<std::string>{"down 0 5,7 left", "click", "up 5,7"}));
  log.clear();
  ClickAt(Form, 300, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"form click"}));
}

TEST_F(ControlsTest, ADoubleClickFiresDblClickAndADownWithDouble) {
  auto* panel = Add<TCtPanel>(Form, 30, 40, 100, 60);
  ShowAndActivate(Form);
  int clicks = 0, doubles = 0;
  bool sawDouble = false;
  panel->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  panel->OnDblClick = TNotifyEvent([&](TObject*) { ++doubles; });
  panel->OnMouseDown = TMouseEvent([&](TObject*, TMouseButton, TShiftState s, int, int) {
    // A double click brings two downs and the flag belongs to one of them, so the result is
    // gathered over both calls.
    sawDouble = sawDouble || s.Contains(ssDouble);
  });
  DoubleClickAt(panel, 10, 10);
  // The second press counts as the double click instead of a second click, so each counter ends at
  // 1.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(doubles, 1);
  EXPECT_TRUE(sawDouble);
}

// A form leaves controls that own nothing alone when a sibling ends; they still drop their
// popup menu and focus control when those end, and a descendant of theirs with a
// Notification of its own still hears of every sibling's end.
TEST_F(ControlsTest, ControlsLetGoOfSiblingsThatEndWhetherOrNotTheyAreToldOfEveryEnd) {
  struct THearingButton : TButton {
    using TButton::TButton;
    std::vector<String> Removed;
    void Notification(TComponent* component, TOperation operation) override {
      TButton::Notification(component, operation);
      // Insertions are reported through this method too, so the operation is checked. The name is
      // read while the component is being destroyed, which means it must still be intact when the
      // others are told.
      if (operation == opRemove) Removed.push_back(component->Name());
    }
  };
  auto* edit = Add<TCtEdit>(Form, 10, 10, 80, 24);
  edit->SetName("Edit");
  auto* menu = new TPopupMenu(Form);
  menu->SetName("Menu");
  auto* button = new TButton(Form);
  auto* label = new TLabel(Form);
  auto* hearing = new THearingButton(Form);
  button->SetPopupMenu(menu);
  label->SetFocusControl(edit);
  // Nobody refers to these two. Even so the hearing button must be told of both, because it
  // overrides Notification.
  for (const char* name : {"First", "Second"}) {
    auto* gone = new TButton(Form);
    gone->SetName(name);
    delete gone;
  }
  delete menu;
  delete edit;
  EXPECT_EQ(button->PopupMenu(), nullptr);
  EXPECT_EQ(label->FocusControl(), nullptr);
  // The names come in the order of the deletes, each of them once, the unrelated siblings as well
  // as the menu and the edit that others pointed to.
  EXPECT_EQ(hearing->Removed, (std::vector<String>{"First", "Second", "Menu", "Edit"}));
}

TEST_F(ControlsTest, ARightClickShowsThePopupMenuOfTheNearestParentThatHasOne) {
  auto* panel = Add<TCtPanel>(Form, 30, 40, 100, 60);
  auto* menu = new TPopupMenu(Form);
  auto* item = new TMenuItem(Form);
  item->SetCaption("Stretch");
  menu->Items()->Add(item);
  int popups = 0;
  menu->OnPopup = TNotifyEvent([&](TObject*) { ++popups; });
  // The menu is set on the form alone, so a right click on the panel has to look upwards through
  // the parents to find one.
  Form->SetPopupMenu(menu);
  ShowAndActivate(Form);
  ClickAt(panel, 10, 10, mbRight);
  ProcessEvents();
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(menu->Showing());
  // PopupComponent is the control that has the menu, the form, and not the panel that was clicked.
  EXPECT_EQ(menu->PopupComponent(), Form);
  menu->CloseMenu();
  delete menu;  // the form forgets it
  EXPECT_EQ(Form->PopupMenu(), nullptr);
  // No menu is left anywhere up the parents, so this click must find nothing to show and must not
  // reach for the destroyed one.
  ClickAt(panel, 10, 10, mbRight);
}

TEST_F(ControlsTest, AnErrorInAClickHandlerIsReportedAndEventsGoOn) {
  auto* panel = Add<TCtPanel>(Form, 30, 40, 100, 60);
  ShowAndActivate(Form);
  int ups = 0;
  panel->OnClick =
      TNotifyEvent([](TObject*) { throw EConvertError("'x' is not a valid integer value"); });
  panel->OnMouseUp = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int, int) { ++ups; });
  // Collects the messages of reported errors. Without it an error opens a modal box, as a later
  // test shows, so it has to exist before the first click.
  CaptureErrors errors;
  ClickAt(panel, 10, 10);
  ClickAt(panel, 10, 10);
  EXPECT_EQ(errors.Messages, (std::vector<std::string>{"'x' is not a valid integer value",
                                                       "'x' is not a valid integer value"}));
  // The click handler runs before OnMouseUp within the same release of the button, so its
  // exception skips the rest of that event. The second click still arrives, which gives the second
  // message.
  EXPECT_EQ(ups, 0);  // the failing handler ends that event
}

TEST_F(ControlsTest, ErrorsThatAreNotThePlatformsAreReportedToo) {
  auto* panel = Add<TCtPanel>(Form, 30, 40, 100, 60);
  ShowAndActivate(Form);
  panel->OnClick = TNotifyEvent([](TObject*) { throw std::out_of_range("vector index"); });
  panel->OnDblClick = TNotifyEvent([](TObject*) { throw 42; });
  CaptureErrors errors;
  ClickAt(panel, 10, 10);
  DoubleClickAt(panel, 10, 10);
  // The single click gives one message. The double click gives two, as its first press is a normal
  // click that throws again and its second throws the 42.
  ASSERT_EQ(errors.Messages.size(), 3u);
  EXPECT_EQ(errors.Messages[0], "vector index");
  // An int carries no text, so a fixed message stands in for it.
  EXPECT_EQ(errors.Messages[2], "Unknown error");
}

TEST_F(ControlsTest, AnErrorInAClickHandlerShowsTheErrorBoxWithItsMessage) {
  auto* panel = Add<TCtPanel>(Form, 30, 40, 100, 60);
  ShowAndActivate(Form);
  panel->OnClick = TNotifyEvent([](TObject*) { throw Exception("Something went wrong"); });
  std::string shown, boxClass;
  // Set up before the click, because the error box is modal: ClickAt does not come back until
  // something has closed it, and this script does so with its OK button.
  ScriptNextModal([&](TCustomForm* box) {
    boxClass = box->ClassName();
    if (auto* e = dynamic_cast<TErrorBox*>(box)) shown = e->Message();
    EXPECT_TRUE(ClickButton(box, "OK"));
  });
  ClickAt(panel, 10, 10);
  EXPECT_EQ(boxClass, "TErrorBox");
  EXPECT_EQ(shown, "Something went wrong");
  // After the box has closed, no form may count as modal and the main form must take input again,
  // or the program would stay locked.
  EXPECT_EQ(Application->ModalForm(), nullptr);
  EXPECT_TRUE(WidgetOf(Form)->isEnabled());
}

// ---- Keys -----------------------------------------------------------------------------

TEST_F(ControlsTest, KeyHandlersCanDiscardOrChangeWhatTheWidgetGets) {
  auto* edit = Add<TCtEdit>(Form, 10, 10, 150, 21);
  ShowAndActivate(Form);
  edit->SetFocus();
  edit->OnKeyPress = TKeyPressEvent([](TObject*, char& key) {
    if (key == 'a')
      key = 0;  // discarded
    else if (key == 'b')
      key = 'c';  // changed
  });
  std::vector<uint16_t> downs;
  // Key codes stand for keys, not characters, so typing a small "a" is logged as 'A'. This handler
  // runs before OnKeyPress, and zeroing the key there means that no character follows.
  edit->OnKeyDown = TKeyEvent([&](TObject*, uint16_t& key, TShiftState) {
    downs.push_back(key);
    if (key == 'Z') key = 0;  // a key swallowed before it becomes a character
  });
  TypeText(edit, "abxz1");
  // Of "abxz1", a is discarded as a character, b becomes c, and z is stopped as a key. What is
  // left is c, x and 1.
  EXPECT_EQ(edit->Value(), "cx1");
  EXPECT_EQ(downs, (std::vector<uint16_t>{'A', 'B', 'X', 'Z', '1'}));
}

TEST_F(ControlsTest, KeyPreviewLetsTheFormSeeKeysFirst) {
  auto* edit = Add<TCtEdit>(Form, 10, 10, 150, 21);
  ShowAndActivate(Form);
  edit->SetFocus();
  std::vector<std::string> log;
  Form->OnKeyPress = TKeyPressEvent([&](TObject*, char& key) {
    log.push_back(std::string("form ") + key);
    if (key == 'q') key = 0;
  });
  edit->OnKeyPress =
      TKeyPressEvent([&](TObject*, char& key) { log.push_back(std::string("edit ") + key); });
  TypeText(edit, "pq");
  // With KeyPreview off, both letters go straight to the edit, and the form's handler that would
  // discard q is not called.
  EXPECT_EQ(log, (std::vector<std::string>{"edit p", "edit q"}));  // nothing for the form yet
  Form->SetKeyPreview(true);
  log.clear();
  TypeText(edit, "pq");
  // The form logs q and then sets it to 0, so there is no "edit q". Together with the first round,
  // the edit holds "pq" and then "p".
  EXPECT_EQ(log, (std::vector<std::string>{"form p", "edit p", "form q"}));
  EXPECT_EQ(edit->Value(), "pqp");
}

TEST_F(ControlsTest, AKeyPreviewHandlerHearsKeysBeforeTheFormAndItsControls) {
  auto* edit = Add<TCtEdit>(Form, 10, 10, 150, 21);
  ShowAndActivate(Form);
  edit->SetFocus();
  // Each hears every key once, Shift itself too; the log keeps the letters.
  std::vector<std::string> log;
  // Shift has a key code outside A to Z and is left out here. Otherwise pressing Shift+R would add
  // an entry for Shift as well.
  const auto note = [&](const char* who, uint16_t key, TShiftState shift) {
    if (key >= 'A' && key <= 'Z')
      log.push_back(who + std::string(1, char(key)) + (shift.Contains(ssShift) ? "+" : ""));
  };
  Form->OnKeyDown =
      TKeyEvent([&](TObject*, uint16_t& key, TShiftState s) { note("form ", key, s); });
  edit->OnKeyDown =
      TKeyEvent([&](TObject*, uint16_t& key, TShiftState s) { note("edit ", key, s); });
  // The handler uses Q and Shift+R; the form's own preview stays as KeyPreview says.
  Form->SetKeyPreviewHandler([&](uint16_t key, TShiftState shift) {
    note("handler ", key, shift);
    // True means that the handler has used the key, and then neither the form nor the edit hears
    // it. R is used only with exactly Shift held, so a plain R goes on.
    return key == 'Q' || (key == 'R' && shift == TShiftState{ssShift});
  });
  struct Case {
    bool Preview;
    std::vector<std::string> Log;
  };
  const Case cases[] = {
      {false, {"handler P", "edit P", "handler Q", "handler R+", "handler R", "edit R"}},
      {true,
       {"handler P", "form P", "edit P", "handler Q", "handler R+", "handler R", "form R",
        "edit R"}},
  };
  std::string typed;
  for (const Case& c : cases) {
    Form->SetKeyPreview(c.Preview);
    log.clear();
    TypeText(edit, "pq");
    PressKey(edit, 'R', TShiftState{ssShift});
    PressKey(edit, 'R');
    // In each round Q and Shift+R are used up by the handler, so p and r are what is typed. The
    // edit is not emptied between rounds, so the text adds up.
    typed += "pr";
    EXPECT_EQ(log, c.Log) << c.Preview;
    EXPECT_EQ(edit->Value(), typed) << c.Preview;
    EXPECT_EQ(Form->KeyPreview(), c.Preview);
  }

  // A handler that fails is reported, and the key it failed on reaches nobody.
  Form->SetKeyPreview(false);
  // The body only throws, so the return type has to be written out for the lambda to fit the
  // handler's signature.
  Form->SetKeyPreviewHandler([](uint16_t, TShiftState) -> bool { throw Exception("no keys"); });
  {
    CaptureErrors errors;
    log.clear();
    TypeText(edit, "s");
    EXPECT_EQ(errors.Messages, (std::vector<std::string>{"no keys"}));
    // The log is filled by the key handlers of both the form and the edit, so its being empty
    // shows that a failing handler stops the key as a returned true does.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(edit->Value(), typed);
  }

  // An empty handler removes it: the keys go as before.
  Form->SetKeyPreviewHandler(nullptr);
  log.clear();
  TypeText(edit, "q");
  EXPECT_EQ(log, (std::vector<std::string>{"edit Q"}));
  EXPECT_EQ(edit->Value(), typed + "q");
}

// ---- Focus ----------------------------------------------------------------------------

class FocusTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Edit1 = Add<TCtEdit>(Form, 10, 10, 100, 21);
    Panel = Add<TCtPanel>(Form, 10, 50, 200, 100);
    Edit2 = Add<TCtEdit>(Panel, 10, 10, 100, 21);
    // The panel gets the same handlers as the edits, because a container hears OnEnter and OnExit
    // too when the focus crosses its border.
    for (TWinControl* c : {static_cast<TWinControl*>(Edit1), static_cast<TWinControl*>(Panel),
                           static_cast<TWinControl*>(Edit2)}) {
      c->OnEnter = TNotifyEvent([this, c](TObject*) { Log.push_back("enter " + Label(c)); });
      c->OnExit = TNotifyEvent([this, c](TObject*) { Log.push_back("exit " + Label(c)); });
    }
  }
  // Meant for these three controls: whatever is not one of the two edits is called "panel". A test
  // with more controls needs a naming function of its own.
  std::string Label(TWinControl* c) {
    return c == Edit1 ? "edit1" : c == Edit2 ? "edit2" : "panel";
  }
  TCtEdit* Edit1 = nullptr;
  TCtEdit* Edit2 = nullptr;
  TCtPanel* Panel = nullptr;
  std::vector<std::string> Log;
};

TEST_F(FocusTest, ShowingFocusesTheFirstTabStopAndClicksMoveTheActiveControl) {
  ShowAndActivate(Form);
  EXPECT_EQ(Form->ActiveControl(), Edit1);
  EXPECT_EQ(Log, (std::vector<std::string>{"enter edit1"}));
  Log.clear();
  ClickAt(Edit2);
  EXPECT_EQ(Form->ActiveControl(), Edit2);
  EXPECT_TRUE(Edit2->Focused());
  // Entering goes from the outside in, the panel before the edit inside it. Leaving, further
  // below, goes the other way, the edit first.
  EXPECT_EQ(Log, (std::vector<std::string>{"exit edit1", "enter panel", "enter edit2"}));
  Log.clear();
  Edit1->SetFocus();
  EXPECT_EQ(Log, (std::vector<std::string>{"exit edit2", "exit panel", "enter edit1"}));
}

TEST_F(FocusTest, NoExitWhenAModalDialogOpensOrTheWindowIsDeactivated) {
  ShowAndActivate(Form);
  Edit2->SetFocus();
  Log.clear();
  auto* dialog = TCustomForm::Create<TForm>(nullptr);
  auto* dialogEdit = new TCtEdit(dialog);
  dialogEdit->SetParent(dialog);
  bool formDisabled = false;
  // Runs while ShowModal is waiting. Setting the modal result is what ends the dialog, so without
  // this script the test would wait for ever.
  ScriptNextModal([&](TCustomForm* f) {
    ProcessEvents();
    formDisabled = !WidgetOf(Form)->isEnabled();
    f->SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  ProcessEvents();
  EXPECT_TRUE(formDisabled);
  EXPECT_EQ(Form->ActiveControl(), Edit2);
  // The focus has gone to the dialog and come back, but inside the form the active control has not
  // changed, and OnEnter and OnExit follow that.
  EXPECT_EQ(Log, (std::vector<std::string>{}));
  // Another window taking the activation leaves the form's active control alone.
  auto* other = TCustomForm::Create<TForm>(nullptr);
  auto* otherEdit = new TCtEdit(other);
  otherEdit->SetParent(other);
  ShowAndActivate(other);
  EXPECT_EQ(Log, (std::vector<std::string>{}));
  EXPECT_EQ(Form->ActiveControl(), Edit2);
  ShowAndActivate(Form);
  EXPECT_EQ(Log, (std::vector<std::string>{}));
  EXPECT_TRUE(Edit2->Focused());
  delete other;
  delete dialog;
}

TEST_F(FocusTest, HidingTheFocusedControlFiresItsExit) {
  ShowAndActivate(Form);
  Edit2->SetFocus();
  Log.clear();
  // The panel is hidden, not the edit with the focus, so losing the focus has to work through a
  // parent. Where it goes next is left open.
  Panel->Hide();
  EXPECT_NE(Form->ActiveControl(), Edit2);
  ASSERT_FALSE(Log.empty());
  EXPECT_EQ(Log[0], "exit edit2");
  EXPECT_EQ(Log[1], "exit panel");
}

// A focused control that is disabled hands the focus to its nearest neighbour in tab
// order: the next tab stop, or at the end of the order the one before; never round to
// the first control, and nowhere when no other control can take it.
TEST_F(FocusTest, DisablingTheFocusedControlMovesTheFocusToItsNeighbour) {
  // Tab order: Edit1, Panel (Edit2, Edit4), Edit3.
  auto* edit3 = Add<TCtEdit>(Form, 10, 160, 100, 21);
  auto* edit4 = Add<TCtEdit>(Panel, 10, 40, 100, 21);
  // Label knows only the three controls of the fixture, so the two new ones and null are named
  // here before it is asked.
  const auto name = [&](TWinControl* c) -> std::string {
    return c == edit3 ? "edit3" : c == edit4 ? "edit4" : c ? Label(c) : "none";
  };
  for (TWinControl* c : {static_cast<TWinControl*>(edit3), static_cast<TWinControl*>(edit4)}) {
    c->OnEnter = TNotifyEvent([&, c](TObject*) { Log.push_back("enter " + name(c)); });
    c->OnExit = TNotifyEvent([&, c](TObject*) { Log.push_back("exit " + name(c)); });
  }
  struct Case {
    TCtEdit* Focused;
    std::vector<TWinControl*> Disabled;  // in this order
    TWinControl* Expected;
    std::vector<std::string> Events;
  };
  // In the fourth row edit3 is last in the order, so the focus goes back to edit4. In the fifth,
  // edit4 is already disabled when Edit2 goes, so edit3 is next. In the sixth the disabled control
  // has no focus, so nothing moves.
  const std::vector<Case> cases{
      {Edit1, {Edit1}, Edit2, {"exit edit1", "enter panel", "enter edit2"}},
      {Edit2, {Edit2}, edit4, {"exit edit2", "enter edit4"}},
      {edit4, {Panel}, edit3, {"exit edit4", "exit panel", "enter edit3"}},
      {edit3, {edit3}, edit4, {"exit edit3", "enter panel", "enter edit4"}},
      {Edit2, {edit4, Edit2}, edit3, {"exit edit2", "exit panel", "enter edit3"}},
      {Edit1, {edit3}, Edit1, {}},
      {edit3, {Edit1, Panel, edit3}, nullptr, {"exit edit3"}},
  };
  ShowAndActivate(Form);
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c.Focused) + " focused, " + std::to_string(c.Disabled.size()) + " disabled");
    // A case that expects no control leaves its controls disabled, and a disabled one could not
    // take the click below. Each case therefore starts with everything enabled.
    for (TWinControl* w : {static_cast<TWinControl*>(Edit1), static_cast<TWinControl*>(Panel),
                           static_cast<TWinControl*>(Edit2), static_cast<TWinControl*>(edit3),
                           static_cast<TWinControl*>(edit4)})
      w->SetEnabled(true);
    ClickAt(c.Focused);
    ASSERT_EQ(Form->ActiveControl(), c.Focused);
    // The click itself moves the focus and fires events. They are dropped here, so that the log
    // holds just those caused by disabling.
    Log.clear();
    for (TWinControl* w : c.Disabled) w->SetEnabled(false);
    ProcessEvents();
    EXPECT_EQ(name(Form->ActiveControl()), name(c.Expected));
    EXPECT_EQ(Log, c.Events);
    if (!c.Expected) continue;
    EXPECT_TRUE(c.Expected->Focused());
    // The keys go there too.
    auto* edit = static_cast<TCtEdit*>(c.Expected);
    const String before = edit->Value();
    // Sent to the form, not to the edit, so the text arrives only if the form passes keys on to
    // the control that now has the focus.
    TypeText(Form, "k");
    EXPECT_EQ(edit->Value(), before + "k");
    // Enabled again, the control does not take the focus back.
    for (TWinControl* w : c.Disabled) w->SetEnabled(true);
    EXPECT_EQ(Form->ActiveControl(), c.Expected);
  }
}

TEST_F(FocusTest, AnErrorInOnExitIsReportedAfterTheFocusHasMoved) {
  ShowAndActivate(Form);
  Edit1->SetFocus();
  // Replaces the handler that logs. The click on Edit2 has to complete the move although the
  // control being left throws.
  Edit1->OnExit = TNotifyEvent([](TObject*) { throw Exception("bad value"); });
  CaptureErrors errors;
  ClickAt(Edit2);
  EXPECT_EQ(Form->ActiveControl(), Edit2);
  ProcessEvents();
  EXPECT_EQ(errors.Messages, (std::vector<std::string>{"bad value"}));
}

TEST_F(FocusTest, SetFocusRefusesAHiddenControl) {
  // Edit2 itself stays visible but its parent is hidden, which must be enough for SetFocus to
  // refuse it.
  Panel->Hide();
  ShowAndActivate(Form);
  try {
    Edit2->SetFocus();
    FAIL() << "no error";
  } catch (const EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "Cannot focus a disabled or invisible window");
  }
}

TEST_F(FocusTest, TabOrderFromADescriptionDecidesTheFirstFocus) {
  auto* form = new TForm(nullptr);
  ReadComponentText(form, R"(object F: TForm
  object A: TCtEdit
    TabOrder = 2
  end
  object B: TCtEdit
    TabOrder = 0
  end
  object C: TCtEdit
    TabOrder = 1
  end
end)");
  form->LoadAndCreate();
  auto* b = static_cast<TWinControl*>(form->FindComponent("B"));
  auto* c = static_cast<TWinControl*>(form->FindComponent("C"));
  auto* a = static_cast<TWinControl*>(form->FindComponent("A"));
  // The controls are read in the order A, B, C, so the places 2, 0 and 1 show that the stored
  // values win over the order of reading.
  EXPECT_EQ(b->TabOrder(), 0);
  EXPECT_EQ(c->TabOrder(), 1);
  EXPECT_EQ(a->TabOrder(), 2);
  ShowAndActivate(form);
  EXPECT_EQ(form->ActiveControl(), b);
  delete form;
}

// The names of the controls that Tab reaches from the first tab stop, keyboard alone,
// until the focus comes back to where it began.
std::vector<String> TabWalk(TCustomForm* form, TWinControl* start) {
  // Showing the form puts the focus on a tab stop of its own choice, so the start is focused
  // afterwards. It must be a control that can take the focus.
  ShowAndActivate(form);
  start->SetFocus();
  std::vector<String> seen{start->Name()};
  // The limit ends the walk if the focus never comes back to the start. A form with more than 20
  // tab stops would need a higher one.
  for (int i = 0; i < 20; ++i) {
    // Asks Qt which widget has the focus instead of asking the form for its ActiveControl, so the
    // walk checks the road a real keyboard takes.
    auto* now = dynamic_cast<TWinControl*>(ControlAt(QApplication::focusWidget()));
    if (!now) break;
    PressKey(now, VK_TAB);
    auto* next = dynamic_cast<TWinControl*>(ControlAt(QApplication::focusWidget()));
    if (!next || next == start) break;
    seen.push_back(next->Name());
  }
  return seen;
}

TEST_F(ControlsTest, TabWalksTheControlsInTheirTabOrder) {
  std::vector<TCtEdit*> edits;
  for (int i = 0; i < 5; ++i) {
    edits.push_back(Add<TCtEdit>(Form, 10, 10 + 25 * i, 100, 21));
    edits.back()->SetName("E" + IntToStr(i + 1));
  }
  EXPECT_EQ(TabWalk(Form, edits[0]), (std::vector<String>{"E1", "E2", "E3", "E4", "E5"}));
  // Moved in the order, then joined by a neighbour created later, and one left out.
  edits[3]->SetTabOrder(0);
  // Moving E4 to 0 gives E4, E1, E2, E3, E5. Moving E2 to 4 then gives E4, E1, E3, E5, E2. E6
  // joins at 5, and E3 keeps its place but is passed over once it is no tab stop.
  edits[1]->SetTabOrder(4);
  auto* late = Add<TCtEdit>(Form, 200, 10, 100, 21);
  late->SetName("E6");
  edits[2]->SetTabStop(false);
  EXPECT_EQ(edits[3]->TabOrder(), 0);
  EXPECT_EQ(late->TabOrder(), 5);
  EXPECT_EQ(TabWalk(Form, edits[3]), (std::vector<String>{"E4", "E1", "E5", "E2", "E6"}));
}

// Neighbours destroyed one by one, the focused one among them, leave the keyboard's road
// through the rest whole.
TEST_F(ControlsTest, TabWalksPastDestroyedNeighbours) {
  std::vector<TCtEdit*> edits;
  for (int i = 0; i < 6; ++i) {
    edits.push_back(Add<TCtEdit>(Form, 10, 10 + 25 * i, 100, 21));
    edits.back()->SetName("E" + IntToStr(i + 1));
  }
  ShowAndActivate(Form);
  edits[2]->SetFocus();
  // Removes E3, which has the focus, then E5 and E1. The vector keeps its old entries, so from
  // here on just the indexes 1, 3 and 5 may be used.
  for (int gone : {2, 4, 0}) delete edits[static_cast<size_t>(gone)];
  // Where the focus goes is left open. What matters is that it does not stay on a control that has
  // been destroyed.
  const TControl* focused = ControlAt(QApplication::focusWidget());
  EXPECT_TRUE(focused == nullptr || focused == Form || focused == edits[1] ||
              focused == edits[3] || focused == edits[5]);
  EXPECT_EQ(TabWalk(Form, edits[1]), (std::vector<String>{"E2", "E4", "E6"}));
  // The tab orders close up after each removal, so E2, E4 and E6 now have 0, 1 and 2.
  EXPECT_EQ(edits[5]->TabOrder(), 2);
}

TEST_F(FocusTest, TabOrdersReadFromADescriptionHoldForTheKeyboard) {
  auto* form = new TForm(nullptr);
  ReadComponentText(form, R"(object F: TForm
  object A: TCtEdit
    TabOrder = 3
  end
  object B: TCtEdit
    TabOrder = 1
  end
  object C: TCtEdit
    TabOrder = 0
    TabStop = False
  end
  object D: TCtEdit
    TabOrder = 2
  end
  object E: TCtEdit
  end
end)");
  form->LoadAndCreate();
  auto* c = static_cast<TWinControl*>(form->FindComponent("C"));
  auto* b = static_cast<TWinControl*>(form->FindComponent("B"));
  EXPECT_EQ(c->TabOrder(), 0);
  // The orders give C, B, D, A, and E, which asks for none, comes last. C holds place 0 but is no
  // tab stop, so the walk starts at B and does not meet it.
  EXPECT_EQ(TabWalk(form, b), (std::vector<String>{"B", "D", "A", "E"}));
  delete form;
}

// Each control that a description gives a tab order takes that place, whatever the order
// in which they are read; those given none keep their order around them. Read on the form
// and inside a panel, whose children load after it rather than before.
TEST_F(FocusTest, EveryReadTabOrderIsTheOneAskedFor) {
  struct Case {
    std::vector<int> Orders;  // per control A, B, ...; -1 gives none
    std::vector<String> Walk;
  };
  // In the second row C asks for 0 and A for 1, which leaves 2 for B. In the fourth, three
  // controls have the places 0 to 2, so a wish for 7 ends at 2.
  const Case cases[] = {
      {{2, 3, 1, 0}, {"D", "C", "A", "B"}},         // one at a time, A would end at 1
      {{1, -1, 0}, {"C", "A", "B"}},                // B keeps its place among the rest
      {{0, 0}, {"B", "A"}},                         // of equals, the later asked last
      {{-1, 7, -1}, {"A", "C", "B"}},               // past the end: at the end
      {{4, 3, 2, 1, 0}, {"E", "D", "C", "B", "A"}}, // backwards
  };
  for (bool inPanel : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (inPanel ? "in a panel, " : "on the form, ")
                                      << c.Walk.front() << c.Walk.back());
      String text = "object F: TForm\n";
      if (inPanel) text += "  object P: TCtPanel\n";
      for (size_t i = 0; i < c.Orders.size(); ++i) {
        text += "  object " + String(1, static_cast<char>('A' + i)) + ": TCtEdit\n";
        // A control without a wish gets no TabOrder line at all, which is not the same as asking
        // for 0.
        if (c.Orders[i] >= 0) text += "    TabOrder = " + IntToStr(c.Orders[i]) + "\n";
        text += "  end\n";
      }
      if (inPanel) text += "  end\n";
      auto* form = new TForm(nullptr);
      ReadComponentText(form, text + "end\n");
      form->LoadAndCreate();
      // The place in the expected walk is also the expected TabOrder. It counts among the children
      // of one parent, so the same numbers hold inside the panel.
      for (size_t i = 0; i < c.Walk.size(); ++i)
        EXPECT_EQ(static_cast<TWinControl*>(form->FindComponent(c.Walk[i]))->TabOrder(),
                  static_cast<int>(i));
      auto* first = static_cast<TWinControl*>(form->FindComponent(c.Walk.front()));
      EXPECT_EQ(TabWalk(form, first), c.Walk);
      delete form;
    }
  }
}

// ---- Painting -------------------------------------------------------------------------

TEST_F(ControlsTest, AGraphicControlPaintsThroughItsCanvas) {
  auto* swatch = Add<TCtSwatch>(Form, 10, 10, 40, 30);
  swatch->Fill = clBlue;
  EXPECT_EQ(PixelOf(swatch, 20, 15), clBlue);
  swatch->Fill = clLime;
  swatch->Invalidate();
  // The last pixel of a control 40 by 30, so the fill has to reach the bottom right corner, and
  // Invalidate must have brought on a new paint with the changed colour.
  EXPECT_EQ(PixelOf(swatch, 39, 29), clLime);
}

TEST_F(ControlsTest, AnErrorWhilePaintingIsReportedAfterThePaint) {
  auto* swatch = Add<TCtSwatch>(Form, 10, 10, 40, 30);
  swatch->Fail = true;
  CaptureErrors errors;
  // Called just to make the swatch paint; the colour it returns does not matter.
  PixelOf(swatch, 1, 1);
  EXPECT_TRUE(errors.Messages.empty());  // not inside the paint event
  ProcessEvents();
  EXPECT_EQ(errors.Messages, (std::vector<std::string>{"paint failed"}));
}

// ---- Lifetime -------------------------------------------------------------------------

TEST_F(ControlsTest, DestroyingAFormWithOwnedControlsInsidePanelsAndFocusInside) {
  auto* outer = Add<TCtPanel>(Form, 0, 0, 300, 200, alClient);
  auto* inner = Add<TCtPanel>(outer, 10, 10, 200, 150);
  auto* edit = Add<TCtEdit>(inner, 5, 5, 100, 21);
  auto* late = new TCtPanel(Form);  // created after its child's parent: destroyed first
  auto* lateChild = new TCtEdit(Form);
  // This child is added while its parent has no parent yet, so the next line moves a whole branch
  // into the form.
  lateChild->SetParent(late);
  late->SetParent(inner);
  ShowAndActivate(Form);
  edit->SetFocus();
  bool exited = false;
  edit->OnExit = TNotifyEvent([&](TObject*) { exited = true; });
  delete Form;
  // The test has destroyed the fixture's form itself, so the pointer is cleared to keep it from
  // being used or deleted again.
  Form = nullptr;
  ProcessEvents();
  EXPECT_FALSE(exited);  // a form going away fires no events
}

// Whichever child goes, near either end or in the middle, the others keep their order
// and their tab orders close up.
TEST_F(ControlsTest, DestroyingAnyChildKeepsTheOrderOfTheRest) {
  constexpr int kCount = 7;
  // Both ends, their neighbours on one side or the other, and the middle of the seven, since a
  // removal may search from either end.
  for (int gone : {0, 1, 3, 5, 6}) {
    SCOPED_TRACE(gone);
    auto* panel = Add<TCtPanel>(Form, 0, 0, 300, 200);
    std::vector<TCtEdit*> edits;
    for (int i = 0; i < kCount; ++i) edits.push_back(Add<TCtEdit>(panel, 10, 10 + 25 * i, 100, 21));
    delete edits[static_cast<size_t>(gone)];
    edits.erase(edits.begin() + gone);
    // An assertion that stops the test, because the loop below reads the children by index and
    // relies on this count.
    ASSERT_EQ(panel->ControlCount(), kCount - 1);
    for (int i = 0; i < kCount - 1; ++i) {
      EXPECT_EQ(panel->Controls(i), edits[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(edits[static_cast<size_t>(i)]->TabOrder(), i) << i;
    }
    // The edits belong to the form, so they outlive the panel without a parent. The next round
    // starts with a new panel and edits of its own.
    delete panel;
  }
}

TEST_F(ControlsTest, DestroyingAParentLeavesChildrenThatOthersOwn) {
  // Has no owner, so the test must delete it. The edit inside belongs to the form, which is what
  // lets it survive its parent.
  auto* panel = new TCtPanel(nullptr);
  panel->SetParent(Form);
  auto* edit = Add<TCtEdit>(panel, 5, 5, 100, 21);
  ShowAndActivate(Form);
  edit->SetFocus();
  delete panel;
  EXPECT_EQ(edit->Parent(), nullptr);
  EXPECT_EQ(Form->ActiveControl(), nullptr);
  EXPECT_FALSE(WidgetVisible(edit));
  edit->SetParent(Form);
  // The edit was taken off the screen by losing its parent, not by being hidden, so a new parent
  // is enough to show it again without a call to Show.
  EXPECT_TRUE(WidgetVisible(edit));
}

TEST_F(ControlsTest, ClicksReachTheirOwnControlsAfterNeighboursAreDestroyed) {
  std::vector<TCtPanel*> panels;
  std::vector<String> log;
  for (int i = 0; i < 8; ++i) {
    auto* p = Add<TCtPanel>(Form, 10 + 45 * i, 10, 40, 40);
    p->SetName("P" + IntToStr(i));
    // The pointer is captured by value, so each panel logs its own name. If a click reached the
    // wrong control, the log would show the wrong name.
    p->OnMouseDown = TMouseEvent(
        [&log, p](TObject*, TMouseButton, TShiftState, int, int) { log.push_back(p->Name()); });
    panels.push_back(p);
  }
  ShowAndActivate(Form);
  // Takes one from inside the row, then the first, the last and another inner one, so the links
  // from widgets to controls are changed at different places.
  for (int gone : {5, 0, 7, 2}) {
    delete panels[static_cast<size_t>(gone)];
    panels[static_cast<size_t>(gone)] = nullptr;
  }
  std::vector<String> expected;
  for (TCtPanel* p : panels) {
    if (!p) continue;
    EXPECT_EQ(ControlAt(WidgetOf(p)), p);
    ClickAt(p, 5, 5);
    expected.push_back(p->Name());
  }
  EXPECT_EQ(log, expected);
}

TEST_F(ControlsTest, ControlsOfAFormThatGoesLeaveTheParentsThatOtherFormsGaveThem) {
  auto* panel = Add<TCtPanel>(Form, 0, 0, 300, 200);
  auto* mine = Add<TCtEdit>(panel, 5, 40, 100, 21);
  mine->SetName("Mine");
  auto* other = TCustomForm::Create<TForm>(nullptr);
  std::vector<TCtEdit*> lent;
  for (int i = 0; i < 3; ++i) {
    // Owned by the other form but placed in a panel of this one. When their owner goes, they have
    // to leave a parent that stays.
    lent.push_back(new TCtEdit(other));
    lent.back()->SetBounds(5, 70 + 25 * i, 100, 21);
    lent.back()->SetParent(panel);
  }
  ShowAndActivate(Form);
  // The focus is on one of the borrowed controls, so its form must also let go of an active
  // control that another form destroys.
  lent[1]->SetFocus();
  delete other;
  EXPECT_EQ(panel->ControlCount(), 1);
  EXPECT_EQ(panel->Controls(0), mine);
  // Looks at Qt's own tree as well: the panel's list of controls could be right while a widget of
  // a destroyed control was still left inside.
  EXPECT_EQ(WidgetOf(panel)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1);
  EXPECT_TRUE(Form->ActiveControl() == nullptr || Form->ActiveControl() == mine);
  mine->SetFocus();
  EXPECT_TRUE(mine->Focused());
}

// Whatever goes (a whole form, a panel that owns what it holds, one control), the widgets
// of the destroyed controls are gone at once, and what stays keeps working.
TEST_F(ControlsTest, TheWidgetsOfDestroyedControlsGoAtOnce) {
  enum Case { WholeForm, OwningPanel, OneControl };
  for (Case what : {WholeForm, OwningPanel, OneControl}) {
    SCOPED_TRACE(static_cast<int>(what));
    auto* form = TCustomForm::Create<TForm>(nullptr);
    form->SetClientSize(400, 300);
    auto* keep = new TCtPanel(form);
    keep->SetBounds(300, 0, 50, 50);
    keep->SetParent(form);
    auto* panel = new TCtPanel(form);
    panel->SetBounds(0, 0, 250, 250);
    panel->SetParent(form);
    std::vector<TControl*> gone;
    // In the second case the panel owns the controls, so deleting it takes them along. In the
    // others they belong to the form.
    TComponent* childOwner = what == OwningPanel ? static_cast<TComponent*>(panel) : form;
    for (int i = 0; i < 6; ++i) {
      TWinControl* c = i % 2 ? static_cast<TWinControl*>(new TCtEdit(childOwner))
                             : static_cast<TWinControl*>(new TCtPanel(childOwner));
      c->SetBounds(5, 5 + 30 * i, 100, 25);
      // The last two sit on the form even when the panel owns them, so in that case they must go
      // because of their owner and not because of their parent.
      c->SetParent(i < 4 ? panel : static_cast<TWinControl*>(form));
      gone.push_back(c);
    }
    auto* swatch = new TCtSwatch(childOwner);
    swatch->SetBounds(120, 5, 20, 20);
    swatch->SetParent(panel);
    gone.push_back(swatch);
    ShowAndActivate(form);
    // The second control is an edit inside the panel and is destroyed in all three cases, so the
    // focus is each time on something that goes.
    static_cast<TWinControl*>(gone[1])->SetFocus();

    TComponent* victim = what == WholeForm     ? static_cast<TComponent*>(form)
                         : what == OwningPanel ? static_cast<TComponent*>(panel)
                                               : gone[1];
    if (what == OwningPanel) gone.push_back(panel);
    // When one control is deleted, the others stay, so the list of what must be gone is cut down
    // to that one.
    if (what == OneControl) gone = {gone[1]};
    std::vector<QPointer<QWidget>> widgets;
    // A QPointer turns null when its widget is destroyed. No events are processed between the
    // delete and the check, so a widget merely marked for later deletion would still be found.
    for (TControl* c : gone) widgets.emplace_back(WidgetOf(c));
    QPointer<QWidget> client = WidgetOf(form);
    delete victim;
    for (size_t i = 0; i < widgets.size(); ++i) EXPECT_TRUE(widgets[i].isNull()) << i;
    if (what == WholeForm) {
      EXPECT_TRUE(client.isNull());
      continue;
    }
    // What was not destroyed must still work: a click has to find its way to the panel that
    // stayed.
    bool clicked = false;
    keep->OnMouseDown =
        TMouseEvent([&](TObject*, TMouseButton, TShiftState, int, int) { clicked = true; });
    ClickAt(keep, 5, 5);
    EXPECT_TRUE(clicked);
    delete form;
  }
}

TEST_F(ControlsTest, AHandlerMayDestroyTheFormOfTheControlItRunsFor) {
  auto* form = TCustomForm::Create<TForm>(nullptr);
  auto* panel = new TCtPanel(form);
  panel->SetBounds(0, 0, 50, 50);
  panel->SetParent(form);
  ShowAndActivate(form);
  // The form is deleted while the panel's own click is still being handled. The code that called
  // this handler must not touch the panel or the form afterwards, though the release of the button
  // is not finished.
  panel->OnClick = TNotifyEvent([form](TObject*) { delete form; });
  ClickAt(panel, 10, 10);
  ProcessEvents();
  EXPECT_EQ(Application->FormCount(), 1);  // only the fixture's form is left
}

TEST_F(ControlsTest, AParentCannotBeItsOwnChild) {
  auto* a = Add<TCtPanel>(Form, 0, 0, 10, 10);
  auto* b = Add<TCtPanel>(a, 0, 0, 10, 10);
  // This would make a ring of parents, a inside b inside a. It has to be refused before anything
  // is changed, so that a stays on the form.
  EXPECT_THROW(a->SetParent(b), EInvalidOperation);
  EXPECT_EQ(a->Parent(), Form);
}
