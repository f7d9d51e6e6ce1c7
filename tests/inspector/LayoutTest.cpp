// The window's layout: the list and the columns follow the window and the headers, the
// image preview pane with its splitter, and the pop-up menus' check marks.

#include <QAction>
#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/ControlsQt.h"
#include "platform/MenusQt.h"
#include "tests/inspector/InspectorFixture.h"

namespace {

int SectionWidth(THeaderControl* header, int index) {
  return header->Sections()->Items(index)->Width();
}

// The sections fill what the grid shows of its columns: not the strip of the scroll bar.
void ExpectFitted(THeaderControl* header, TStringGrid* grid) {
  // With 200 pixels shared and a Name section of 66, the Value section has to be 134 and the
  // grid's columns 66 and 133: the value column is one pixel narrower than its section. A hidden
  // grid has no client width to go by, so the header's own width counts.
  const int shared = grid->Visible() ? grid->ClientWidth() : header->Width();
  EXPECT_EQ(SectionWidth(header, 0) + SectionWidth(header, 1), shared);
  EXPECT_EQ(grid->ColWidths(0), SectionWidth(header, 0));
  EXPECT_EQ(grid->ColWidths(1), SectionWidth(header, 1) - 1);
}

}  // namespace

// Adds resizing of the window and drags of the splitter and the header dividers. The drags send a
// press, two moves and a release, in the dragged widget's own coordinates.
class LayoutTest : public InspectorTest {
 protected:
  void SetUp() override {
    InspectorTest::SetUp();
    // As the component that owns a window leaves it: splitter and pane hidden.
    Window->Splitter1->Hide();
  }
  // Works on the inner Qt widget, so the frame plays no part. ResizeBy(0, 0) asks for the size the
  // widget already has, which leaves just the Settle.
  void ResizeBy(int dx, int dy) {
    QWidget* w = WidgetOf(Window);
    w->resize(w->width() + dx, w->height() + dy);
    Settle();
  }
  // Drags the preview's splitter by `by` pixels, downward when positive.
  void DragSplitter(int by) {
    QWidget* w = WidgetOf(Window->Splitter1);
    // The press is one pixel below the splitter's top, and the moves are counted from there: for
    // -40 the pointer goes from 1 to -19 to -39, for 25 from 1 to 13 to 26.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(20, 1));
    QTest::mouseMove(w, QPoint(20, 1 + by / 2));
    QTest::mouseMove(w, QPoint(20, 1 + by));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(20, 1 + by));
    Settle();
  }
  // Both positions are in header coordinates and may lie outside the header. The Name section
  // starts at 0, so its width is also the position of the divider, and callers pass it as fromX.
  void DragHeader(THeaderControl* header, int fromX, int toX) {
    QWidget* w = WidgetOf(header);
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(fromX, 9));
    QTest::mouseMove(w, QPoint((fromX + toX) / 2, 9));
    QTest::mouseMove(w, QPoint(toX, 9));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(toX, 9));
    Settle();
  }
};

TEST_F(LayoutTest, TheNameColumnStartsAtAThirdOfTheHeader) {
  // Both sides use integer division, so a header of 200 pixels gives a Name section of 66.
  EXPECT_EQ(SectionWidth(Window->H1, 0), Window->H1->Width() / 3);
  EXPECT_EQ(SectionWidth(Window->H2, 0), Window->H2->Width() / 3);
}

TEST_F(LayoutTest, WideningTheWindowWidensTheValueColumnAndTheList) {
  Show(Host->Button1);
  ResizeBy(0, 0);
  const int name = SectionWidth(Window->H1, 0);
  const int value = SectionWidth(Window->H1, 1);
  const int list = Window->ListComp->Width();
  ResizeBy(100, 40);
  EXPECT_EQ(Window->ListComp->Width(), list + 100);
  EXPECT_EQ(Window->ListComp->Width(), Window->Width() - 10);
  EXPECT_EQ(SectionWidth(Window->H1, 0), name);
  // The name keeps its width and the value takes all of the gain. This holds to the pixel because
  // the button's rows need the scroll bar before and after, so its strip takes the same width both
  // times.
  EXPECT_EQ(SectionWidth(Window->H1, 1), value + 100);
  ExpectFitted(Window->H1, Window->PropGrid);
}

TEST_F(LayoutTest, ResizingHidesAnOpenEditor) {
  Show(Host->Button1);
  OpenEditor("Caption");
  ResizeBy(30, 0);
  EXPECT_FALSE(Window->EditText->Visible());
}

TEST_F(LayoutTest, DraggingTheDividerMovesTheColumnBoundary) {
  Show(Host->Button1);
  ResizeBy(0, 0);
  OpenEditor("Caption");
  const int name = SectionWidth(Window->H1, 0);
  DragHeader(Window->H1, name, name + 30);
  EXPECT_EQ(SectionWidth(Window->H1, 0), name + 30);
  ExpectFitted(Window->H1, Window->PropGrid);
  EXPECT_FALSE(Window->EditText->Visible());
}

TEST_F(LayoutTest, DraggingTheRightEdgeOfValueMovesTheDivider) {
  Show(Host->Button1);
  ResizeBy(0, 0);
  const int name = SectionWidth(Window->H1, 0);
  // The last pixel of the Value section. With sections of 66 and 134 it is 199; dragging it to 159
  // takes 40 from Value, and since the two must still fill the grid, Name grows to 106.
  const int right = name + SectionWidth(Window->H1, 1) - 1;
  DragHeader(Window->H1, right, right - 40);
  EXPECT_EQ(SectionWidth(Window->H1, 0), name + 40);
  ExpectFitted(Window->H1, Window->PropGrid);
}

TEST_F(LayoutTest, SwitchingPagesFitsTheColumnsOfThePageShown) {
  Show(Host->Button1);
  // The second page is hidden while the window widens, so the checks below show that its header
  // and columns have the new width once the page is opened.
  ResizeBy(80, 0);
  const TRect tab = Window->PageControl1->TabRect(1);
  QTest::mouseClick(WidgetOf(Window->PageControl1), Qt::LeftButton, {},
                    QPoint((tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2));
  Settle();
  ASSERT_EQ(Window->PageControl1->ActivePage(), Window->TabSheet2);
  ExpectFitted(Window->H2, Window->GridMeth);
  EXPECT_EQ(Window->H2->Width(), Window->H1->Width());
}

TEST_F(LayoutTest, ImagePreviewTogglesThePaneWithTheSplitterDirectlyAbove) {
  // The menu item toggles, so the test depends on starting with the pane hidden and the item
  // unchecked.
  ASSERT_FALSE(Window->GroupBox1->Visible());
  ASSERT_FALSE(Window->Test1->Checked());
  ActionOf(Window->Test1)->trigger();
  Settle();
  EXPECT_TRUE(Window->Test1->Checked());
  EXPECT_TRUE(Window->Splitter1->Visible());
  EXPECT_TRUE(Window->GroupBox1->Visible());
  // Each bottom edge has to meet the next top edge, from Panel2 through the splitter, the pane and
  // the status bar to the end of the client area. A gap, an overlap or a wrong stacking order
  // fails one of the four comparisons.
  EXPECT_EQ(Window->Splitter1->Top() + Window->Splitter1->Height(), Window->GroupBox1->Top());
  EXPECT_EQ(Window->GroupBox1->Top() + Window->GroupBox1->Height(), Window->StatusBar1->Top());
  EXPECT_EQ(Window->StatusBar1->Top() + Window->StatusBar1->Height(), Window->ClientHeight());
  EXPECT_EQ(Window->Panel2->Top() + Window->Panel2->Height(), Window->Splitter1->Top());

  ActionOf(Window->Test1)->trigger();
  Settle();
  EXPECT_FALSE(Window->Test1->Checked());
  EXPECT_FALSE(Window->Splitter1->Visible());
  EXPECT_FALSE(Window->GroupBox1->Visible());
  // With the splitter and the pane hidden, Panel2 takes back their room and reaches the status
  // bar.
  EXPECT_EQ(Window->Panel2->Top() + Window->Panel2->Height(), Window->StatusBar1->Top());
}

TEST_F(LayoutTest, StretchAndAlwaysOnTopCarryTheirCheckMarks) {
  ActionOf(Window->Stretch1)->trigger();
  Settle();
  EXPECT_TRUE(Window->Stretch1->Checked());
  EXPECT_TRUE(Window->PPreview->Stretch());
  ActionOf(Window->Stretch1)->trigger();
  Settle();
  EXPECT_FALSE(Window->PPreview->Stretch());

  ActionOf(Window->Alwaysontop1)->trigger();
  Settle();
  EXPECT_TRUE(Window->Alwaysontop1->Checked());
  EXPECT_EQ(Window->FormStyle(), fsStayOnTop);
  // In Qt, changing the window flags of a widget that is showing hides it, so a change of
  // FormStyle has to leave the window shown again.
  EXPECT_TRUE(Window->Visible());
  ActionOf(Window->Alwaysontop1)->trigger();
  Settle();
  EXPECT_FALSE(Window->Alwaysontop1->Checked());
  EXPECT_EQ(Window->FormStyle(), fsNormal);
}

TEST_F(LayoutTest, PlacingAnEditorOnAPictureRowShowsThePicture) {
  TBitmap bitmap;
  // Width and height differ so that a mix-up of the two would show in the checks below.
  bitmap.SetWidth(12);
  bitmap.SetHeight(7);
  Host->Sample1->Picture()->SetBitmap(&bitmap);
  ActionOf(Window->Test1)->trigger();
  Show(Host->Sample1);
  OpenEditor("Picture");
  EXPECT_TRUE(Window->PPreview->Visible());
  ASSERT_NE(Window->PPreview->Picture()->Graphic(), nullptr);
  EXPECT_EQ(Window->PPreview->Picture()->Width(), 12);
  EXPECT_EQ(Window->PPreview->Picture()->Height(), 7);
  OpenEditor("Count");
  // Leaving the picture row hides the image alone; the pane stays because the menu item controls
  // it.
  EXPECT_FALSE(Window->PPreview->Visible());
  EXPECT_TRUE(Window->GroupBox1->Visible());
}

TEST_F(LayoutTest, TheDividerDroppedBeyondAnEdgeLeavesBothSectionsInReach) {
  Show(Host->Sample1);
  ResizeBy(0, 0);
  const int shared = Window->PropGrid->ClientWidth();
  struct Case {
    // With 200 pixels shared the drops are at 260, -40 and 600: just past the right edge, past the
    // left edge, and far past the right.
    int To;  // where the divider is dropped, in header coordinates
  };
  for (const Case c : {Case{shared + 60}, Case{-40}, Case{shared * 3}}) {
    // Read again in each round, because the drag has to start where the divider is now.
    const int name = SectionWidth(Window->H1, 0);
    DragHeader(Window->H1, name, c.To);
    ExpectFitted(Window->H1, Window->PropGrid);
    EXPECT_GE(SectionWidth(Window->H1, 0), 0) << c.To;
    // Value must keep at least one pixel, while the check on Name above accepts zero.
    EXPECT_GT(SectionWidth(Window->H1, 1), 0) << c.To;
    EXPECT_LE(SectionWidth(Window->H1, 0), shared) << c.To;
    // The divider is grabbed again where it now is and brought back to the middle.
    DragHeader(Window->H1, SectionWidth(Window->H1, 0), shared / 2);
    EXPECT_EQ(SectionWidth(Window->H1, 0), shared / 2) << c.To;
    ExpectFitted(Window->H1, Window->PropGrid);
  }
  // The right edge of "Value" dragged far to the left moves the divider, within reach too.
  DragHeader(Window->H1, shared - 1, -100);
  ExpectFitted(Window->H1, Window->PropGrid);
  EXPECT_GT(SectionWidth(Window->H1, 1), 0);
}

TEST_F(LayoutTest, TheColumnsEndWhereTheScrollBarBegins) {
  // A button has more rows than the window shows; a menu item fewer.
  Show(Host->Button1);
  ResizeBy(0, 0);
  TStringGrid* grid = Window->PropGrid;
  ASSERT_LT(grid->ClientWidth(), grid->Width()) << "no scroll bar";
  ExpectFitted(Window->H1, grid);
  // The two column widths add up to one less than the client width, yet the value cell has to end
  // exactly at it.
  EXPECT_EQ(grid->CellRect(1, grid->TopRow()).Right, grid->ClientWidth());
  Show(Host->MainMenu1);
  ASSERT_EQ(grid->ClientWidth(), grid->Width()) << "a scroll bar";
  ExpectFitted(Window->H1, grid);
  // Growing and shrinking the window brings the bar and takes it away again.
  Show(Host->Sample1);
  const bool barBefore = grid->ClientWidth() < grid->Width();
  // The direction depends on the starting state, so the test needs no fixed row height: with a bar
  // the window grows until the rows fit, without one it shrinks until they do not. Either way the
  // next check expects the state to have flipped.
  ResizeBy(-20, barBefore ? 400 : -250);
  EXPECT_NE(grid->ClientWidth() < grid->Width(), barBefore);
  ExpectFitted(Window->H1, grid);
  ExpectFitted(Window->H2, Window->GridMeth);
}

TEST_F(LayoutTest, TheSetListStaysInsideAShortWindow) {
  Show(Host);
  const int32_t row = RowOf("BorderIcons");
  ASSERT_GE(row, 0);
  struct Case {
    int Height;  // of the window
  };
  for (const Case c : {Case{210}, Case{150}, Case{463}}) {
    Window->SetHeight(c.Height);
    Settle();
    TStringGrid* grid = Window->PropGrid;
    // The row as low in the page as the grid can show it.
    grid->SetTopRow(std::max(0, row - grid->VisibleRowCount() + 1));
    Settle();
    // OpenEditor scrolls a row that is out of view to the top of the grid. That would lose the low
    // position this test is about, so the row has to be in view before the call.
    ASSERT_FALSE(grid->CellRect(1, row).IsEmpty()) << c.Height;
    OpenEditor("BorderIcons");
    ASSERT_EQ(Window->ActiveEditor(), Window->EditList);
    const TRect list = Window->EditList->BoundsRect();
    EXPECT_GE(list.Top, 0) << c.Height;
    EXPECT_LE(list.Bottom, Window->TabSheet1->ClientHeight()) << c.Height;
    // The last entry can be reached with the mouse; where the list is taller than the
    // page it takes the page's height and scrolls.
    const int last = Window->EditList->Items()->Count() - 1;
    // All entries plus 4 pixels is the height at which nothing needs scrolling: 4 entries of 16
    // pixels need 68. A list below that must fill the page, and a top index above 0 proves that it
    // scrolls.
    if (list.Height() < Window->EditList->ItemHeight() * (last + 1) + 4) {
      EXPECT_EQ(list.Height(), Window->TabSheet1->ClientHeight()) << c.Height;
      Window->EditList->SetTopIndex(last);
      Settle();
      EXPECT_GT(Window->EditList->TopIndex(), 0) << c.Height;
    }
    // Read in each round, since a Ctrl+click flips the entry and Leave ends the edit with that
    // change, so the next round may start from the other state.
    const bool was = Window->EditList->Selected(last);
    ClickListEntry(last, true);
    EXPECT_NE(Window->EditList->Selected(last), was) << c.Height;
    Leave();
  }
}

TEST_F(LayoutTest, ThePreviewSplitterResizesThePaneAndTheStatusBarStaysAtTheBottom) {
  ActionOf(Window->Test1)->trigger();
  Settle();
  TSplitter* split = Window->Splitter1;
  TGroupBox* pane = Window->GroupBox1;
  TStatusBar* status = Window->StatusBar1;
  const int statusHeight = status->Height();
  const int height = pane->Height();
  struct Case {
    int By;  // pointer movement; upward when negative
    int Grow;
  };
  // Carried from drag to drag, so an error in one shows in those after it: from a height of h the
  // pane goes to h + 40, h + 70 and h + 45. The pane lies below the splitter, so an upward drag
  // makes it taller.
  int expected = height;
  for (const Case c : {Case{-40, 40}, Case{-30, 30}, Case{25, -25}}) {
    DragSplitter(c.By);
    expected += c.Grow;
    EXPECT_EQ(pane->Height(), expected) << c.By;
    EXPECT_EQ(status->Height(), statusHeight);
    EXPECT_EQ(status->Top() + status->Height(), Window->ClientHeight());
    EXPECT_EQ(pane->Top() + pane->Height(), status->Top());
    EXPECT_EQ(split->Top() + split->Height(), pane->Top());
    EXPECT_EQ(Window->Panel2->Top() + Window->Panel2->Height(), split->Top());
    ExpectFitted(Window->H1, Window->PropGrid);
  }
}

// ---- The Name column through narrowing and widening ------------------------------------

class NameColumnTest : public LayoutTest {
 protected:
  struct Page {
    TTabSheet* Sheet;
    THeaderControl* Header;
    TStringGrid* Grid;
  };
  // The property page comes first and the event page second; tests pick them by index.
  std::vector<Page> Pages() const {
    return {{Window->TabSheet1, Window->H1, Window->PropGrid},
            {Window->TabSheet2, Window->H2, Window->GridMeth}};
  }
  // The user drags the window's frame until the window is this wide (outer pixels), as
  // far as the window lets it.
  void DragFrameTo(int width, int height = -1) {
    QWidget* w = WidgetOf(Window);
    // The widget's size excludes the frame, while the tests speak of outer pixels. With a window
    // of 250 and a widget of 242 the frame takes 8, so a target of 33 resizes the widget to 25. A
    // negative height keeps the present one.
    const int frameX = Window->Width() - w->width();
    const int frameY = Window->Height() - w->height();
    w->resize(width - frameX, height < 0 ? w->height() : height - frameY);
    Settle();
  }
  // Both sections fill the grid's width and neither is lost while there is room for both.
  static void ExpectBothShown(const Page& p, const char* when) {
    // Below two pixels there cannot be one for each section, so nothing is checked.
    if (SectionWidth(p.Header, 0) + SectionWidth(p.Header, 1) < 2) return;
    ExpectFitted(p.Header, p.Grid);
    EXPECT_GT(SectionWidth(p.Header, 0), 0) << when;
    EXPECT_GT(SectionWidth(p.Header, 1), 0) << when;
  }
};

TEST_F(NameColumnTest, TheDesignedNameWidthComesBackAfterAnyNarrowing) {
  Show(Host->Button1);
  ResizeBy(0, 0);
  const int start = Window->Width();
  for (const Page& p : Pages()) {
    ShowPage(p.Sheet);
    const int designed = SectionWidth(p.Header, 0);
    struct Case {
      const char* How;
      int Width;    // outer width of the window
      bool ByCode;  // a host sets it; the user's frame has a least width
    };
    for (const Case c :
         {Case{"frame to 60", 60, false}, Case{"frame to 33", 33, false},
          Case{"back", start, false}, Case{"very wide", 1900, false}, Case{"code 60", 60, true},
          Case{"code 33", 33, true}, Case{"code 20", 20, true}, Case{"back again", start, false}}) {
      if (c.ByCode) {
        // Setting the width from code can go below the least width that stops the user's frame, so
        // these cases reach the narrowest headers.
        Window->SetWidth(c.Width);
        Settle();
      } else {
        DragFrameTo(c.Width);
      }
      ExpectBothShown(p, c.How);
      EXPECT_LE(SectionWidth(p.Header, 0), designed) << c.How;
      // Asks for the width the window really has, not the one requested, because the window may
      // stop short of it. The name may shrink while the window is narrower than at the start, but
      // must be back in full from there on.
      if (Window->Width() >= start) {
        EXPECT_EQ(SectionWidth(p.Header, 0), designed) << c.How;
      }
    }
  }
}

TEST_F(NameColumnTest, TheWidthTheUserDraggedComesBackInEitherOrder) {
  Show(Host->Button1);
  ResizeBy(0, 0);
  const int start = Window->Width();
  struct Case {
    const char* How;
    bool NarrowFirst;
    // A negative value lies past the right edge: -80 drops at shared + 80. The value 100000 lands
    // far past the left edge.
    int DropFromRight;  // where the divider is dropped: pixels left of the grid's right edge
  };
  for (const Page& p : Pages()) {
    ShowPage(p.Sheet);
    for (const Case c : {Case{"drag wide, narrow", false, 40}, Case{"narrow, drag", true, 40},
                         Case{"narrow, drop past the right edge", true, -80},
                         Case{"narrow, drop past the left edge", true, 100000},
                         Case{"drag past the left edge, narrow", false, 100000}}) {
      if (c.NarrowFirst) DragFrameTo(33);
      // Measured after the narrowing, because the drop position is counted from the right edge as
      // it is at that moment.
      const int shared = p.Grid->Visible() ? p.Grid->ClientWidth() : p.Header->Width();
      DragHeader(p.Header, SectionWidth(p.Header, 0), shared - c.DropFromRight);
      ExpectBothShown(p, c.How);
      // The width the drag really reached, which for drops past an edge differs from the one asked
      // for. This is the width that has to come back.
      const int given = SectionWidth(p.Header, 0);
      if (!c.NarrowFirst) {
        DragFrameTo(33);
        ExpectBothShown(p, c.How);
        EXPECT_LE(SectionWidth(p.Header, 0), given) << c.How;
      }
      DragFrameTo(start);
      EXPECT_EQ(SectionWidth(p.Header, 0), given) << c.How;
      // In a window much wider than at the start the name must still have the given width, so the
      // value column takes all the extra room.
      DragFrameTo(1900);
      EXPECT_EQ(SectionWidth(p.Header, 0), given) << c.How;
      ExpectBothShown(p, c.How);
      // The next case measures its drag from the starting width.
      DragFrameTo(start);
    }
  }
}

TEST_F(NameColumnTest, AHiddenPageGetsItsNameWidthBackWhenShown) {
  Show(Host->Button1);
  ResizeBy(0, 0);
  const int start = Window->Width();
  const Page events = Pages()[1];
  ShowPage(events.Sheet);
  const int shared = events.Grid->Visible() ? events.Grid->ClientWidth() : events.Header->Width();
  DragHeader(events.Header, SectionWidth(events.Header, 0), shared - 30);
  const int given = SectionWidth(events.Header, 0);
  ShowPage(Window->TabSheet1);
  // The event page is hidden through both changes of width, so the squeeze must not replace the
  // width the user gave it.
  DragFrameTo(33);
  DragFrameTo(start + 50);
  ShowPage(events.Sheet);
  EXPECT_EQ(SectionWidth(events.Header, 0), given);
  ExpectBothShown(events, "shown again");
}

TEST_F(NameColumnTest, TheFrameStopsAtAUsableSizeWhateverTheWindowShows) {
  Show(Host->Button1);
  ResizeBy(0, 0);
  const int width = Window->Width(), height = Window->Height();
  auto togglePreview = [&] {
    ActionOf(Window->Test1)->trigger();
    Settle();
  };
  struct Case {
    const char* How;
    std::function<void()> Before;  // before the frame is dragged to its least size
    std::function<void()> After;   // once it is there
  };
  // The cases run in this order in one window and build on each other. The second turns the
  // preview on and the third keeps it on while adding the filter. The last turns it off before the
  // window shrinks and on again at the least size.
  const Case cases[] = {
      {"plain", nullptr, nullptr},
      {"preview", togglePreview, nullptr},
      {"preview and filter",
       [&] {
         Window->PropGrid->SetFocus();
         PressKey(Window->PropGrid, 'F', TShiftState{ssCtrl});
         Settle();
         ASSERT_TRUE(Window->FilterEdit->Visible());
       },
       nullptr},
      // The pane shown in a window already at its least size.
      {"preview shown late", togglePreview, togglePreview},
  };
  for (const Case& c : cases) {
    if (c.Before) c.Before();
    DragFrameTo(33, 14);
    if (c.After) c.After();
    // The request for 33 must not be met: the window stops at its own least width.
    EXPECT_GT(Window->Width(), 33) << c.How;
    EXPECT_GT(Window->ListComp->Width(), 0) << c.How;
    // A few rows of the grid stay in view, under the header and the tabs.
    EXPECT_GE(Window->PropGrid->VisibleRowCount(), 3) << c.How;
    EXPECT_GE(Window->PropGrid->Top(), Window->H1->Top() + Window->H1->Height()) << c.How;
    ExpectBothShown(Pages()[0], c.How);
    EXPECT_EQ(Window->StatusBar1->Top() + Window->StatusBar1->Height(), Window->ClientHeight());
    if (Window->GroupBox1->Visible()) {
      EXPECT_GT(Window->GroupBox1->Height(), 0) << c.How;
      EXPECT_EQ(Window->GroupBox1->Top() + Window->GroupBox1->Height(), Window->StatusBar1->Top());
      EXPECT_EQ(Window->Splitter1->Top() + Window->Splitter1->Height(), Window->GroupBox1->Top());
    }
    // Going back to the exact starting size gives each case the same start, and shows that the
    // least size did not stick.
    DragFrameTo(width, height);
    EXPECT_EQ(Window->Width(), width) << c.How;
    EXPECT_EQ(Window->Height(), height) << c.How;
  }
}

TEST_F(NameColumnTest, ThePreviewSplitterLeavesTheGridItsRows) {
  Show(Host->Button1);
  ActionOf(Window->Test1)->trigger();
  Settle();
  TSplitter* split = Window->Splitter1;
  struct Case {
    int By;  // pointer movement; upward when negative
  };
  // Far past the top of the window, then far past its bottom, then back up a little.
  for (const Case c : {Case{-2000}, Case{-50}, Case{2000}, Case{-40}}) {
    const int before = Window->GroupBox1->Height();
    DragSplitter(c.By);
    EXPECT_GE(Window->PropGrid->VisibleRowCount(), 3) << c.By;
    EXPECT_GT(Window->GroupBox1->Height(), 0) << c.By;
    if (c.By < 0) {
      EXPECT_GE(Window->GroupBox1->Height(), before) << c.By;
    } else {
      EXPECT_LT(Window->GroupBox1->Height(), before) << c.By;
    }
    EXPECT_EQ(Window->Panel2->Top() + Window->Panel2->Height(), split->Top()) << c.By;
  }
}

TEST_F(LayoutTest, TheWindowOffersMinimizeButNotMaximize) {
  // Read from the Qt widget itself, so the checks cover what the window system is asked to show.
  const Qt::WindowFlags flags = WidgetOf(Window)->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}
