// Common controls through real input: dragging header sections and the one event that
// follows, switching pages by their tabs with hidden pages laid out all along, status
// bar panels, the tree built and expanded, and the animation playing its clip.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/ComCtrls.h"
#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/Grids.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"
#include "tests/support/FormFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Packs the channels as TColor holds them, red in the low byte and blue in the high one, so a pure
// red pixel gives 0x0000FF and can be compared directly with what ColorToRGB returns. Alpha is
// dropped.
TColor PixelIn(const QImage& image, int x, int y) {
  const QRgb c = image.pixel(x, y);
  return static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

// Renders the control's widget into an image instead of reading the screen, so a window lying over
// it does not matter. The tests index the image with the control's own client coordinates, which
// holds while one logical pixel is one image pixel.
QImage Shot(TControl* c) { return WidgetOf(c)->grab().toImage(); }

// Pixels of an area much darker than the face: text.
int DarkPixels(const QImage& image, const QRect& r) {
  int n = 0;
  // QRect's right() and bottom() are the last pixels inside it, hence <= in both loops: QRect(4,
  // 3, 40, 13) covers x from 4 to 43 and y from 3 to 15.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb c = image.pixel(x, y);
      // Compares the sum of the channels, so the limit is a mean of 80: a grey of 79 sums to 237
      // and counts, one of 80 sums to 240 and does not.
      n += qRed(c) + qGreen(c) + qBlue(c) < 3 * 80;
    }
  return n;
}

// Base of the control fixtures below: a sizeable form with a client area of 400 by 300, the
// numbers from which the expected rectangles are worked out. FormFixture's SetUp has to run first,
// as Form is used straight after it.
class FormTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    Form->SetBorderStyle(bsSizeable);
    Form->SetClientSize(400, 300);
  }
  // Filled by the handlers that the derived fixtures install, one line for each event in the order
  // they fire. Comparing the whole vector therefore also catches an event too many or in the wrong
  // place.
  std::vector<String> Log;
};

}  // namespace

// ---- THeaderControl -------------------------------------------------------------------

namespace {

// Two sections that together fill the form's width: Name keeps the default width of 50 and Value
// gets 350, so the divider lies at x = 50 and the right edge at 400. Handlers turn resize, track
// and click events into Log lines.
class HeaderTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    Header = new THeaderControl(Form);
    Header->SetParent(Form);
    Header->SetHeight(19);
    Name = Header->Sections()->Add();
    Name->SetText("Name");
    Value = Header->Sections()->Add();
    Value->SetText("Value");
    Value->SetWidth(350);
    Header->OnSectionResize = TSectionNotifyEvent([this](THeaderControl* h, THeaderSection* s) {
      // A sender other than Header adds " ?" to the line, so that any exact comparison with it
      // fails.
      Log.push_back("resize " + s->Text() + " " + IntToStr(s->Width()) + (h == Header ? "" : " ?"));
    });
    Header->OnSectionTrack = TSectionTrackEvent(
        [this](THeaderControl*, THeaderSection* s, int32_t& width, TSectionTrackState st) {
          // Writes the track state as its number. In a drag, 0 comes with the press, 1 with each
          // move and 2 with the release.
          Log.push_back("track " + s->Text() + " " + IntToStr(width) + " " + IntToStr(st));
        });
    Header->OnSectionClick = TSectionNotifyEvent(
        [this](THeaderControl*, THeaderSection* s) { Log.push_back("click " + s->Text()); });
    // The form is shown last, after the handlers are in place, so an event fired merely by showing
    // it would land in Log and upset the exact comparisons.
    ShowAndActivate(Form);
  }
  THeaderControl* Header = nullptr;
  THeaderSection* Name = nullptr;
  THeaderSection* Value = nullptr;
};

}  // namespace

TEST_F(HeaderTest, LiesAlongTheTopOfItsParent) {
  // The fixture sets a height and no position, width or alignment: the header takes the top edge
  // and the full client width by itself.
  EXPECT_EQ(Header->BoundsRect(), Rect(0, 0, 400, 19));
  EXPECT_EQ(Value->Left(), 50);
  EXPECT_EQ(Value->Right(), 400);
}

TEST_F(HeaderTest, DraggingADividerResizesLiveAndReportsTheResizeOnceAtTheEnd) {
  // A press on the divider takes hold of the section to its left: x = 50 is already Value's first
  // pixel, yet it is Name that gets resized.
  PressAt(Header, 50, 9);
  MoveTo(Header, 80, 9);
  // Checked before the button is released: the width follows the pointer during the drag, 50 + (80
  // - 50) = 80.
  EXPECT_EQ(Name->Width(), 80);
  MoveTo(Header, 120, 9);
  ReleaseAt(Header, 120, 9);
  // The press reports the width before any change, each move reports the new one, and the release
  // repeats the last. The single resize line comes after the track that ends the drag.
  const std::vector<String> expected = {"track Name 50 0", "track Name 80 1", "track Name 120 1",
                                        "track Name 120 2", "resize Name 120"};
  EXPECT_EQ(Log, expected);
  EXPECT_EQ(Name->Width(), 120);
  // Sections are laid end to end, so widening Name pushes Value's left edge from 50 to 120.
  EXPECT_EQ(Value->Left(), 120);
}

TEST_F(HeaderTest, TheLastSectionsRightEdgeCanBeGrabbedInsideTheHeader) {
  // The last edge is at x = 400, just outside the client area, so it is grabbed two pixels inside.
  // The drag works by the distance moved and not by the pointer's position: 350 + (350 - 398) =
  // 302, where snapping the edge to the pointer would give 300.
  PressAt(Header, 398, 9);
  MoveTo(Header, 350, 9);
  ReleaseAt(Header, 350, 9);
  ASSERT_FALSE(Log.empty());
  EXPECT_EQ(Log.back(), "resize Value 302");
}

TEST_F(HeaderTest, APressWithoutMovementOrACodeWriteReportsNoResize) {
  PressAt(Header, 50, 9);
  ReleaseAt(Header, 50, 9);
  Name->SetWidth(90);
  Value->SetWidth(10);
  // rfind with position 0 can match at the start of the line and nowhere else, so this says that
  // no line begins with "resize". Track lines from the press and release are allowed.
  for (const String& line : Log) EXPECT_NE(line.rfind("resize", 0), 0u) << line;
  EXPECT_EQ(Name->Width(), 90);
}

TEST_F(HeaderTest, WidthsStayWithinTheSectionsLimits) {
  Name->SetMaxWidth(70);
  // Unlimited, this drag would give 50 + (200 - 50) = 200. The maximum holds it at 70, and the
  // event reports the limited width, not the one asked for.
  PressAt(Header, 50, 9);
  MoveTo(Header, 200, 9);
  ReleaseAt(Header, 200, 9);
  EXPECT_EQ(Name->Width(), 70);
  EXPECT_EQ(Log.back(), "resize Name 70");
  Name->SetMinWidth(20);
  // A width written by code is limited too: 5 is raised to the minimum of 20.
  Name->SetWidth(5);
  EXPECT_EQ(Name->Width(), 20);
}

TEST_F(HeaderTest, ClickingASectionBodyReportsAClick) {
  // x = 200 lies well inside Value, which runs from 50 to 400, far from either edge. A press there
  // starts no drag, so the click is the only line.
  ClickAt(Header, 200, 9);
  EXPECT_EQ(Log, std::vector<String>{"click Value"});
}

TEST_F(HeaderTest, ThePointerBecomesASplitterNearAnEdge) {
  // No button is down here: hovering one pixel from the divider at 50 is enough to change the
  // cursor, while 25, the middle of Name, is too far from either edge.
  MoveTo(Header, 51, 9);
  EXPECT_EQ(CursorShapeOf(Header), Qt::SplitHCursor);
  MoveTo(Header, 25, 9);
  EXPECT_NE(CursorShapeOf(Header), Qt::SplitHCursor);
}

TEST_F(HeaderTest, PaintsRaisedSectionsWithTheirTexts) {
  const QImage image = Shot(Header);
  // Name covers x from 0 to 49 and Value starts at 50, so the two neighbouring pixels show the
  // dark end of one raised section and the light start of the next.
  EXPECT_EQ(PixelIn(image, 49, 9), ColorToRGB(cl3DDkShadow));    // right edge of "Name"
  EXPECT_EQ(PixelIn(image, 50, 9), ColorToRGB(clBtnHighlight));  // left edge of "Value"
  // The area stays inside Name's bevel, so the dark edge at x = 49 is not counted as text.
  // Emptying the text then has to bring the count to zero, which shows that the dark pixels did
  // come from it.
  EXPECT_GT(DarkPixels(image, QRect(4, 3, 40, 13)), 5);
  Name->SetText("");
  EXPECT_EQ(DarkPixels(Shot(Header), QRect(4, 3, 40, 13)), 0);
}

// ---- TPageControl ---------------------------------------------------------------------

namespace {

// A page control of 300 by 200 with pages A and B, in that order. Inner fills B, the page that is
// hidden at first, so its bounds tell whether hidden pages are laid out. The handlers log both
// events, and AllowChange decides the answer to OnChanging.
class PagesTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    Pages = new TPageControl(Form);
    Pages->SetParent(Form);
    Pages->SetBounds(0, 0, 300, 200);
    A = new TTabSheet(Form);
    // Joining the page control appends the sheet: A comes first and becomes the active page, B
    // follows at index 1.
    A->SetPageControl(Pages);
    A->SetCaption("Properties");
    B = new TTabSheet(Form);
    B->SetPageControl(Pages);
    B->SetCaption("Events");
    Inner = new TWinControl(Form);
    Inner->SetParent(B);
    Inner->SetAlign(alClient);
    Pages->OnChanging = TTabChangingEvent([this](TObject*, bool& allow) {
      Log.push_back("changing");
      // Reads the member when the event fires, so a test can set AllowChange after SetUp and still
      // change the answer.
      allow = AllowChange;
    });
    Pages->OnChange = TNotifyEvent([this](TObject*) { Log.push_back("change"); });
    ShowAndActivate(Form);
  }
  // Centre of a tab in the page control's client coordinates. It is asked for anew at each use, as
  // the tabs' places depend on the captions and on which tabs are shown.
  TPoint TabCentre(int i) {
    const TRect r = Pages->TabRect(i);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  TPageControl* Pages = nullptr;
  TTabSheet* A = nullptr;
  TTabSheet* B = nullptr;
  TWinControl* Inner = nullptr;
  bool AllowChange = true;
};

}  // namespace

TEST_F(PagesTest, TheFirstPageShowsAndEveryPageHasTheDisplaySize) {
  EXPECT_EQ(Pages->ActivePage(), A);
  EXPECT_TRUE(A->Visible());
  EXPECT_FALSE(B->Visible());
  EXPECT_EQ(A->BoundsRect(), Pages->DisplayRect());
  EXPECT_EQ(B->BoundsRect(), Pages->DisplayRect());
  // Of 300 by 200 the frame takes 4 pixels at the left, right and bottom, and tabs and frame take
  // 24 at the top. That leaves 292 by 172, the size expected of Inner below.
  EXPECT_EQ(Pages->DisplayRect(), Rect(4, 24, 296, 196));
  // The hidden page lays out its own controls, and follows the page control's size.
  EXPECT_EQ(Inner->BoundsRect(), Rect(0, 0, 292, 172));
  Pages->SetBounds(0, 0, 350, 260);
  // The same margins on the new size: 350 - 8 = 342 and 260 - 28 = 232. B is still hidden here, so
  // it must not wait until it is shown to be resized.
  EXPECT_EQ(B->Width(), 342);
  EXPECT_EQ(Inner->BoundsRect(), Rect(0, 0, 342, 232));
  EXPECT_EQ(A->PageIndex(), 0);
  EXPECT_EQ(B->PageIndex(), 1);
}

TEST_F(PagesTest, ClickingATabSwitchesAndReportsIt) {
  const TPoint p = TabCentre(1);
  ClickAt(Pages, p.X, p.Y);
  EXPECT_EQ(Pages->ActivePage(), B);
  EXPECT_TRUE(B->Visible());
  EXPECT_FALSE(A->Visible());
  // Inner's own widget is checked as well, because showing the sheet has to bring up what lies on
  // it.
  EXPECT_TRUE(WidgetVisible(Inner));
  // OnChanging comes first, since it may still refuse the switch; OnChange follows once it has
  // been made.
  EXPECT_EQ(Log, (std::vector<String>{"changing", "change"}));
  // The tab of the page shown again: nothing more.
  ClickAt(Pages, TabCentre(1).X, TabCentre(1).Y);
  EXPECT_EQ(Log.size(), 2u);
}

TEST_F(PagesTest, OnChangingCanKeepThePage) {
  AllowChange = false;
  ClickAt(Pages, TabCentre(1).X, TabCentre(1).Y);
  EXPECT_EQ(Pages->ActivePage(), A);
  // A refusal ends the switch: the page stays and OnChange does not follow.
  EXPECT_EQ(Log, std::vector<String>{"changing"});
}

TEST_F(PagesTest, SwitchingFromCodeReportsNothing) {
  // A is active at first, so each of these three calls really changes the page, through both
  // setters. The events belong to switches made by the user.
  Pages->SetActivePage(B);
  Pages->SetActivePageIndex(0);
  Pages->SetActivePage(B);
  EXPECT_EQ(Pages->ActivePage(), B);
  EXPECT_TRUE(Log.empty());
  // Form owns this sheet, but it was never given to the page control, so it cannot be made active
  // there.
  auto* stranger = new TTabSheet(Form);
  EXPECT_THROW(Pages->SetActivePage(stranger), EInvalidOperation);
}

TEST_F(PagesTest, ArrowKeysSwitchForTheUser) {
  Pages->SetFocus();
  PressKey(Pages, VK_RIGHT);
  EXPECT_EQ(Pages->ActivePage(), B);
  // With two pages, Right on the last one wraps to index 0. Keys count as the user's doing, so
  // both switches log their pair of events.
  PressKey(Pages, VK_RIGHT);  // round to the first
  EXPECT_EQ(Pages->ActivePage(), A);
  EXPECT_EQ(Log, (std::vector<String>{"changing", "change", "changing", "change"}));
}

TEST_F(PagesTest, PagesComeAndGo) {
  // Moves B in front of A. The page order changes, and Pages(0) follows it.
  B->SetPageIndex(0);
  EXPECT_EQ(Pages->Pages(0), B);
  // A was the active page. Without its tab it cannot stay so, and the page that still has one
  // takes over. TabIndex numbers just the tabs shown, hence -1 for A and 0 for B, while A remains
  // a page.
  A->SetTabVisible(false);
  EXPECT_EQ(Pages->ActivePage(), B);
  EXPECT_EQ(A->TabIndex(), -1);
  EXPECT_EQ(B->TabIndex(), 0);
  // Deleting a sheet takes it out of its page control. B dangles from here on, so the rest of the
  // test works with A alone.
  delete B;
  EXPECT_EQ(Pages->PageCount(), 1);
  EXPECT_EQ(Pages->ActivePage(), nullptr);  // the one left has no tab
  // With no page active, the first to get its tab back becomes active at once.
  A->SetTabVisible(true);
  EXPECT_EQ(Pages->ActivePage(), A);
  A->SetPageControl(nullptr);
  EXPECT_EQ(Pages->PageCount(), 0);
  // Nothing above was done by the user, so the active page changed several times without an event.
  EXPECT_TRUE(Log.empty());
}

TEST_F(PagesTest, PaintsTheTabsOverTheFrame) {
  const QImage image = Shot(Pages);
  const TRect active = Pages->TabRect(0);
  // The frame's top edge shows beside the tabs, and is opened under the tab shown.
  EXPECT_EQ(PixelIn(image, 290, 20), ColorToRGB(clBtnHighlight));
  // The frame's top line is at y = 20, four pixels above the display area that begins at 24. At x
  // = 290, beyond the tabs, it is highlighted; under the active tab the face colour runs through,
  // joining tab and page.
  EXPECT_EQ(PixelIn(image, (active.Left + active.Right) / 2, 20), ColorToRGB(clBtnFace));
  // Inset by three pixels on each side, so the tab's own border is left out and the dark pixels
  // are those of the caption.
  EXPECT_GT(DarkPixels(image, QRect(active.Left + 3, active.Top + 3, active.Width() - 6,
                                    active.Height() - 6)),
            5);
}

TEST(PagesReadTest, NestedSheetsBecomePagesLaidOutWithTheirControls) {
  auto* form = new TForm(nullptr);
  // The text tests order as well: ActivePage names TabSheet2 before that sheet has been read, so
  // the name has to be resolved later. In the second sheet the grid comes before the header, and
  // the header must still get the top.
  ReadComponentText(form, R"(object F: TForm
  ClientWidth = 298
  ClientHeight = 300
  object PageControl1: TPageControl
    Left = 0
    Top = 0
    Width = 298
    Height = 300
    ActivePage = TabSheet2
    Align = alClient
    object TabSheet1: TTabSheet
      Caption = 'Properties'
      object H1: THeaderControl
        Height = 19
        Sections = <
          item
            Text = 'Name'
          end
          item
            Text = 'Value'
          end>
      end
      object PropGrid: TStringGrid
        Align = alClient
        ColCount = 2
        FixedCols = 0
        FixedRows = 0
        BorderStyle = bsNone
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Events'
      object GridMeth: TStringGrid
        Align = alClient
        BorderStyle = bsNone
      end
      object H2: THeaderControl
        Height = 19
      end
    end
  end
end)");
  form->LoadAndCreate();
  // The sheets' controls are looked up on the form, which owns them however deeply they are
  // nested. The casts below are unchecked and rely on the classes given in the text.
  auto find = [&](const char* n) { return form->FindComponent(n); };
  auto* pages = static_cast<TPageControl*>(find("PageControl1"));
  auto* sheet1 = static_cast<TTabSheet*>(find("TabSheet1"));
  ASSERT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(pages->Pages(0), sheet1);
  EXPECT_EQ(pages->ActivePage(), find("TabSheet2"));
  auto* h1 = static_cast<THeaderControl*>(find("H1"));
  ASSERT_EQ(h1->Sections()->Count(), 2);
  EXPECT_EQ(h1->Sections()->Items(1)->Text(), "Value");
  // The text gives no width, so the section keeps the default of 50.
  EXPECT_EQ(h1->Sections()->Items(1)->Width(), 50);
  // The hidden first page has its grid under its header, at the page's full size.
  auto* grid = static_cast<TStringGrid*>(find("PropGrid"));
  EXPECT_EQ(grid->Top(), 19);
  // TabSheet1 is not the active page, yet its grid takes up what the 19 pixels of the header
  // leave: full width, and the height less 19.
  EXPECT_EQ(grid->Width(), sheet1->ClientWidth());
  EXPECT_EQ(grid->Height(), sheet1->ClientHeight() - 19);
  auto* meth = static_cast<TStringGrid*>(find("GridMeth"));
  // Aligned to the client area and listed first, the grid still begins below the header, so top
  // alignment is settled before client alignment, whatever the order in the text.
  EXPECT_EQ(meth->Top(), 19);
  delete form;
}

// ---- TStatusBar -----------------------------------------------------------------------

TEST_F(FormTest, TheStatusBarSitsAtTheBottomAndShowsItsPanels) {
  auto* bar = new TStatusBar(Form);
  bar->SetParent(Form);
  bar->SetHeight(21);
  TStatusPanel* panel = bar->Panels()->Add();
  EXPECT_EQ(panel->Width(), 50);
  ShowAndActivate(Form);
  // No position is given: the bar takes the bottom of the 300-pixel client area, from 300 - 21 =
  // 279, at full width.
  EXPECT_EQ(bar->BoundsRect(), Rect(0, 279, 400, 300));
  // A single panel reaches to the size grip.
  EXPECT_EQ(bar->PanelRect(0), Rect(0, 2, 388, 21));
  const QRect area(4, 5, 150, 12);
  EXPECT_EQ(DarkPixels(Shot(bar), area), 0);
  panel->SetText("Property: Caption, Value:Form1");
  EXPECT_GT(DarkPixels(Shot(bar), area), 20);
  // The simple panel hides the panels behind one text.
  bar->SetSimplePanel(true);
  // The panel still has its text, so a count of zero shows that it is no longer drawn; the simple
  // text is empty so far.
  EXPECT_EQ(DarkPixels(Shot(bar), area), 0);
  bar->SetSimpleText("Ready");
  EXPECT_GT(DarkPixels(Shot(bar), area), 5);
  TStatusPanel* second = bar->Panels()->Add();
  // No longer the last, the first panel falls back to its width of 50. After a gap of two pixels
  // the second starts at 52 and takes over the stretching. The rectangles are given even while the
  // simple panel covers them.
  EXPECT_EQ(bar->PanelRect(0), Rect(0, 2, 50, 21));
  EXPECT_EQ(bar->PanelRect(1), Rect(52, 2, 388, 21));
  EXPECT_EQ(second->Index(), 1);
}

// ---- TTreeView ------------------------------------------------------------------------

namespace {

// A fully expanded tree with two roots: File with New, Open and Save, and Edit with Undo. Handlers
// log clicks, selection changes, folding and unfolding, so a test can tell what the user caused
// from what code did quietly.
class TreeTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    Tree = new TTreeView(Form);
    Tree->SetParent(Form);
    Tree->SetBounds(10, 10, 237, 200);
    Tree->SetHideSelection(false);
    Tree->SetIndent(19);
    TTreeNodes* items = Tree->Items();
    // With nullptr as the relative, AddObject makes a root. The data argument is a plain pointer
    // that the node hands back from Data(), and the objects themselves stay members of the
    // fixture.
    File = items->AddObject(nullptr, "File", &DataFile);
    New = items->AddChildObject(File, "New", &DataNew);
    Open = items->AddChildObject(File, "Open", nullptr);
    Edit = items->AddObject(nullptr, "Edit", nullptr);
    items->AddObject(New, "Save", nullptr);  // after the last sibling of New
    Undo = items->AddChildObject(Edit, "Undo", nullptr);
    Tree->OnClick = TNotifyEvent([this](TObject*) {
      TTreeNode* s = Tree->Selected();
      Log.push_back("click " + (s ? s->Text() : String("none")));
    });
    Tree->OnChange = TTVChangedEvent([this](TObject*, TTreeNode* n) {
      Log.push_back("change " + (n ? n->Text() : String("none")));
    });
    Tree->OnExpanded = TTVExpandedEvent(
        [this](TObject*, TTreeNode* n) { Log.push_back("expanded " + n->Text()); });
    Tree->OnCollapsed = TTVExpandedEvent(
        [this](TObject*, TTreeNode* n) { Log.push_back("collapsed " + n->Text()); });
    // Called with the handlers already set: tests that expect an empty Log also depend on this
    // firing no expanded event.
    Tree->FullExpand();
    ShowAndActivate(Form);
  }
  // The client y of the middle of a node's row, found through the tree itself.
  int RowOf(TTreeNode* node) {
    int first = -1, last = -1;
    // Tries each y at x = 100 and keeps the first and last hit, so no row height is assumed: hits
    // from 16 to 31 give 23. A node without a visible row, such as a child of a folded one, gives
    // -1.
    for (int y = 0; y < Tree->Height(); ++y)
      if (Tree->GetNodeAt(100, y) == node) {
        if (first < 0) first = y;
        last = y;
      }
    return first < 0 ? -1 : (first + last) / 2;
  }
  TTreeView* Tree = nullptr;
  TTreeNode* File = nullptr;
  TTreeNode* New = nullptr;
  TTreeNode* Open = nullptr;
  TTreeNode* Edit = nullptr;
  TTreeNode* Undo = nullptr;
  TObject DataFile, DataNew;
};

}  // namespace

TEST_F(TreeTest, NodesGoWhereTheyWereAppended) {
  TTreeNodes* items = Tree->Items();
  ASSERT_EQ(items->Count(), 6);
  // Nodes are numbered from the top with children right after their parent, so Edit is item 4
  // although it is just the second root, with an Index of 1 among its siblings.
  const char* order[] = {"File", "New", "Open", "Save", "Edit", "Undo"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ((*items)[i]->Text(), order[i]) << i;
  EXPECT_EQ(items->RootCount(), 2);
  EXPECT_EQ(File->Count(), 3);
  EXPECT_EQ(File->Item(2)->Text(), "Save");
  EXPECT_EQ(New->Parent(), File);
  EXPECT_EQ(Edit->Parent(), nullptr);
  EXPECT_EQ(Undo->Level(), 1);
  EXPECT_EQ(Edit->Index(), 1);
  EXPECT_EQ(File->Data(), &DataFile);
  EXPECT_EQ(New->Data(), &DataNew);
  EXPECT_EQ(New->GetNextSibling()->Text(), "Open");
  // Six nodes mean indexes 0 to 5, so 6 is the first one out of range.
  EXPECT_THROW(items->Item(6), EComponentError);
}

TEST_F(TreeTest, FullExpandOpensEveryLevelWithoutEvents) {
  EXPECT_TRUE(File->Expanded());
  EXPECT_TRUE(Edit->Expanded());
  EXPECT_GT(RowOf(Undo), RowOf(Edit));
  Tree->FullCollapse();
  EXPECT_FALSE(File->Expanded());
  // New is hidden by its folded parent, so the scan over the rows finds nothing.
  EXPECT_EQ(RowOf(New), -1);
  // The argument false unfolds Edit alone, not the levels below it. Like the calls for the full
  // tree, it logs nothing.
  Edit->Expand(false);
  EXPECT_TRUE(Log.empty());
}

TEST_F(TreeTest, AClickSelectsTheNodeBeforeOnClick) {
  ClickAt(Tree, 100, RowOf(New));
  EXPECT_EQ(Tree->Selected(), New);
  // The click handler takes the text from Tree->Selected() and not from its arguments, so "click
  // New" proves that the selection had already moved when OnClick fired.
  EXPECT_EQ(Log, (std::vector<String>{"change New", "click New"}));
  EXPECT_TRUE(New->Selected());
}

TEST_F(TreeTest, SelectingFromCodeReportsNothing) {
  Tree->SetSelected(Undo);
  EXPECT_EQ(Tree->Selected(), Undo);
  Edit->SetSelected(true);
  EXPECT_EQ(Tree->Selected(), Edit);
  Tree->SetSelected(nullptr);
  EXPECT_EQ(Tree->Selected(), nullptr);
  // Growing the tree while nothing is selected must not select a node or report a change either.
  Tree->Items()->AddChildObject(Undo, "Redo", nullptr);
  EXPECT_TRUE(Log.empty());
}

TEST_F(TreeTest, TheUserFoldsAndUnfoldsWithADoubleClick) {
  DoubleClickAt(Tree, 100, RowOf(Edit));
  EXPECT_FALSE(Edit->Expanded());
  // The two clicks also select the node and may log lines of their own, so the test looks for the
  // fold among them and does not compare the whole Log.
  EXPECT_NE(std::find(Log.begin(), Log.end(), "collapsed Edit"), Log.end());
  Log.clear();
  // The row is looked up again because folding can move rows. Log was cleared so that a match can
  // come from this double click alone.
  DoubleClickAt(Tree, 100, RowOf(Edit));
  EXPECT_TRUE(Edit->Expanded());
  EXPECT_NE(std::find(Log.begin(), Log.end(), "expanded Edit"), Log.end());
}

TEST_F(TreeTest, TheSelectionStaysShownWhenTheTreeLosesTheFocus) {
  auto* edit = new TEdit(Form);
  edit->SetParent(Form);
  // Placed to the right of the tree, which ends at x = 247, to take the focus without covering the
  // pixels read below.
  edit->SetBounds(260, 10, 100, 21);
  ClickAt(Tree, 100, RowOf(Open));
  edit->SetFocus();
  ProcessEvents();
  const int y = RowOf(Open);
  // x = 200 is right of the short node text but within the same row, so the pixel shows the row's
  // background and not a letter.
  const TColor greyed = PixelIn(Shot(Tree), 200, y);
  EXPECT_EQ(greyed, ColorToRGB(clBtnFace));
  Tree->SetHideSelection(true);
  // With HideSelection set and the focus elsewhere, the row looks like any other. The node stays
  // selected, as the highlight that returns with the focus shows.
  EXPECT_EQ(PixelIn(Shot(Tree), 200, y), ColorToRGB(clWindow));
  Tree->SetFocus();
  ProcessEvents();
  // With the focus, the style's highlight: the platform's dark blue, give or take a shade.
  const QRgb lit = Shot(Tree).pixel(200, y);
  EXPECT_LT(qRed(lit) + qGreen(lit), 20);
  EXPECT_NEAR(qBlue(lit), 128, 8);
}

TEST_F(TreeTest, ClearingRemovesEveryNode) {
  Tree->SetSelected(New);
  // Deleting File takes its three children along, 6 - 4 = 2. The selected New is among them, so
  // the selection is cleared rather than left on a deleted node, and no change is reported.
  Tree->Items()->Delete(File);
  EXPECT_EQ(Tree->Items()->Count(), 2);
  EXPECT_EQ(Tree->Selected(), nullptr);
  Tree->Items()->Clear();
  EXPECT_EQ(Tree->Items()->Count(), 0);
  EXPECT_EQ(Tree->Items()->GetFirstNode(), nullptr);
  EXPECT_TRUE(Log.empty());
}

// ---- TAnimate -------------------------------------------------------------------------

namespace {

// An animation placed at 60 by 60 with no clip in it, so that a change of size can be traced to
// opening one. Starts and stops are logged.
class AnimateTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    Anim = new TAnimate(Form);
    Anim->SetParent(Form);
    Anim->SetBounds(94, 187, 60, 60);
    Anim->OnStart = TNotifyEvent([this](TObject*) { Log.push_back("start"); });
    Anim->OnStop = TNotifyEvent([this](TObject*) { Log.push_back("stop"); });
    ShowAndActivate(Form);
  }
  TAnimate* Anim = nullptr;
};

}  // namespace

TEST_F(AnimateTest, AClipOpensAtItsOwnSizeAndStaysStill) {
  EXPECT_FALSE(Anim->Open());
  Anim->SetCommonAVI(aviFindComputer);
  EXPECT_TRUE(Anim->Open());
  EXPECT_FALSE(Anim->Active());
  EXPECT_EQ(Anim->FrameCount(), 8);
  // Opening a clip puts the stop frame at its last frame and replaces the 60 by 60 of the fixture
  // with the clip's own size.
  EXPECT_EQ(Anim->StopFrame(), 8);
  EXPECT_EQ(Anim->Width(), 48);
  EXPECT_EQ(Anim->Height(), 45);
  const int16_t frame = Anim->CurrentFrame();
  // Opening must not start the play: if a timer were running, the frame would most likely have
  // moved on after this wait.
  WaitMs(250);
  EXPECT_EQ(Anim->CurrentFrame(), frame);
}

TEST_F(AnimateTest, ActivePlaysTheFramesInALoop) {
  Anim->SetCommonAVI(aviFindComputer);
  Anim->SetStopFrame(4);
  Anim->SetActive(true);
  // It reaches frame 3, and then comes round again to the first frames, never past 4.
  int16_t highest = 0;
  // Polls until the current frame passes the test and notes the highest frame seen on the way, so
  // one variable covers both waits that follow.
  const auto reaches = [&](auto test) {
    return WaitFor([&] {
      highest = std::max(highest, Anim->CurrentFrame());
      return test(Anim->CurrentFrame());
    });
  };
  // This wait has to come first. Before the play has got as far as frame 3, the next one would be
  // met by the opening frames and prove no loop.
  EXPECT_TRUE(reaches([](int16_t f) { return f == 3; }));
  EXPECT_TRUE(reaches([](int16_t f) { return f < 3; }));
  EXPECT_LE(highest, 4);
  Anim->SetActive(false);
  const int16_t frame = Anim->CurrentFrame();
  WaitMs(250);
  EXPECT_EQ(Anim->CurrentFrame(), frame);
  // Coming round again is not reported: one start, and one stop from SetActive(false).
  EXPECT_EQ(Log, (std::vector<String>{"start", "stop"}));
}

TEST_F(AnimateTest, RepetitionsEndThePlayOnTheLastFrame) {
  Anim->SetCommonAVI(aviCopyFile);
  Anim->SetStartFrame(9);
  // One pass from frame 9, after which the control turns itself off and fires OnStop without a
  // call from the test. No stop frame was set, so it ends on the clip's last frame, 12.
  Anim->SetRepetitions(1);
  Anim->SetActive(true);
  EXPECT_TRUE(WaitFor([&] { return !Anim->Active(); }));
  EXPECT_EQ(Anim->CurrentFrame(), 12);
  EXPECT_EQ(Log, (std::vector<String>{"start", "stop"}));
}

TEST_F(AnimateTest, FramesAreDrawnAndDiffer) {
  Anim->SetCommonAVI(aviFindComputer);
  // Drawn opaque, so the two shots do not depend on what lies behind the control.
  Anim->SetTransparent(false);
  // Seek shows a frame without playing, so no timer can change the picture between the call and
  // the shot.
  Anim->Seek(1);
  const QImage first = Shot(Anim);
  Anim->Seek(5);
  const QImage fifth = Shot(Anim);
  EXPECT_NE(first, fifth);
  EXPECT_GT(DarkPixels(first, QRect(0, 0, 48, 45)), 20);
}

TEST_F(AnimateTest, RefusesWhatItCannotPlay) {
  try {
    // No clip has been chosen yet. The refusal is an exception, and as Log is empty at the end,
    // OnStart has not fired either.
    Anim->SetActive(true);
    FAIL() << "played without a clip";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message, "Cannot open AVI");
  }
  Anim->SetCommonAVI(aviFindFile);
  // Frames are counted from 1, so 0 lies before the first, and 9 lies past the end of this clip.
  EXPECT_THROW(Anim->SetStopFrame(9), EInvalidOperation);
  EXPECT_THROW(Anim->SetStartFrame(0), EInvalidOperation);
  EXPECT_TRUE(Log.empty());
}

// A clip file is checked before the open clip goes: a name that opens nothing is refused
// with a message, the clip that was showing stays, and a real AVI file takes its place.
TEST_F(AnimateTest, AFileThatIsNoClipIsRefusedAndTheOpenClipKept) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Writes a file into the temporary folder and returns its full path. The QFile closes when the
  // lambda ends, so the bytes are on disk before the path is used.
  const auto write = [&](const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return dir.filePath(name).toStdString();
  };
  const String missing = dir.filePath("missing.avi").toStdString();
  const String empty = write("empty.avi", QByteArray());
  const String text = write("notes.avi", "no clip in here");
  // The length is given because the data contains zero bytes, at the first of which a plain C
  // string would end. This is a RIFF file of another kind: it shows that the RIFF mark alone is
  // not enough and that the type after the size counts.
  const String wave = write("sound.avi", QByteArray("RIFF\x04\0\0\0WAVE", 12));
  const String clip = write("clip.avi", QByteArray("RIFF\x04\0\0\0AVI LIST", 16));
  struct Case {
    String File;
    String Error;
  };
  // A folder's path is treated as no file at all. The three files that do exist are refused for
  // their content, in spite of the .avi ending.
  for (const Case& c : {Case{missing, "there is no such file"},
                        Case{dir.path().toStdString(), "there is no such file"},
                        Case{empty, "it is not an AVI clip"}, Case{text, "it is not an AVI clip"},
                        Case{wave, "it is not an AVI clip"}}) {
    SCOPED_TRACE(c.File);
    // Each round starts from a playing common clip. Its start event is cleared away, so any line
    // left after the refusal would mean that the play had been disturbed.
    Anim->SetCommonAVI(aviFindFile);
    Anim->SetActive(true);
    Log.clear();
    try {
      Anim->SetFileName(c.File);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message, "Cannot open AVI file \"" + c.File + "\": " + c.Error);
    }
    EXPECT_EQ(Anim->FileName(), "");
    EXPECT_EQ(Anim->CommonAVI(), aviFindFile);
    EXPECT_TRUE(Anim->Open());
    EXPECT_TRUE(Anim->Active()) << "it goes on playing";
    EXPECT_TRUE(Log.empty());
    // Stopped so that SetActive(true) starts the play afresh in the next round.
    Anim->SetActive(false);
  }
  // Through the type information, as the inspector and the form reader write it.
  SetStrProp(Anim, GetPropInfo(Anim, "FileName"), clip);
  EXPECT_EQ(GetStrProp(Anim, GetPropInfo(Anim, "FileName")), clip);
  EXPECT_EQ(Anim->FileName(), clip);
  // The accepted file replaces the common clip: the path is kept, CommonAVI falls back to aviNone,
  // and Open() is false for this bare header.
  EXPECT_FALSE(Anim->Open());
  EXPECT_EQ(Anim->CommonAVI(), aviNone);
  // An empty name clears the property and raises no error, unlike a path that leads nowhere.
  Anim->SetFileName("");
  EXPECT_EQ(Anim->FileName(), "");
}

TEST(AnimateReadTest, ADescriptionOpensTheClipAndStartsItOnlyWhenAsked) {
  auto* form = new TForm(nullptr);
  // Animate2 has Active before CommonAVI, at a point where no clip is known and starting would be
  // refused. The start therefore has to wait until the rest of the description has been read.
  ReadComponentText(form, R"(object F: TForm
  object Animate1: TAnimate
    Left = 94
    Top = 187
    Width = 48
    Height = 45
    Active = False
    CommonAVI = aviFindComputer
    StopFrame = 8
  end
  object Animate2: TAnimate
    Active = True
    CommonAVI = aviFindFolder
    StopFrame = 3
  end
end)");
  form->LoadAndCreate();
  auto* a = static_cast<TAnimate*>(form->FindComponent("Animate1"));
  auto* b = static_cast<TAnimate*>(form->FindComponent("Animate2"));
  EXPECT_FALSE(a->Active());
  EXPECT_TRUE(a->Open());
  EXPECT_EQ(a->StopFrame(), 8);
  // Left and top plus the size give 94 + 48 = 142 and 187 + 45 = 232.
  EXPECT_EQ(a->BoundsRect(), Rect(94, 187, 142, 232));
  EXPECT_TRUE(b->Active());
  EXPECT_EQ(b->StopFrame(), 3);
  // The enumeration is stored as an ordinal, and its type information turns that back into the
  // name used in the description.
  PPropInfo avi = GetPropInfo(a, "CommonAVI");
  EXPECT_EQ(avi->PropType->Name, "TCommonAVI");
  EXPECT_EQ(GetEnumName(avi->PropType, GetOrdProp(a, avi)), "aviFindComputer");
  delete form;
}
