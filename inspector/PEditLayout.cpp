// The window's layout: the component list as wide as the window, each grid's columns
// under its header's sections, the image preview pane and the two pop-up menus.

#include <algorithm>

#include "inspector/PEdit.h"
#include "inspector/PEditSession.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"

namespace {

// The least that each section keeps, so that neither column is lost and the divider and
// the right edge of "Value" stay within reach of the mouse.
constexpr int kMinNameWidth = 8;
constexpr int kMinValueWidth = 8;
// The least outer width to which the user can narrow the window: the designed "Name"
// column with room for values beside it.
constexpr int kMinWindowWidth = 160;
// Rows that the grids keep in view however short the window or however tall the preview.
constexpr int kMinGridRows = 3;

THeaderSection* Section(THeaderControl* header, int index) {
  return header->Sections()->Items(index);
}

// The width that the two sections share: what the grid shows of its columns, without the
// vertical scroll bar.
int SharedWidth(THeaderControl* header, TStringGrid* grid) {
  return grid->Visible() ? std::min(grid->ClientWidth(), header->Width()) : header->Width();
}

// Gives "Name" the width wanted for it as far as the shared width allows, and "Value" the
// rest: the two sections always end where the grid's columns end. "Value" gives way first,
// down to its least width; where not even both least widths fit, they share half and half.
void ShareOut(THeaderControl* header, TStringGrid* grid, int wanted) {
  const int shared = SharedWidth(header, grid);
  const int name = shared >= kMinNameWidth + kMinValueWidth
                       ? std::clamp(wanted, kMinNameWidth, shared - kMinValueWidth)
                       : (shared + 1) / 2;
  Section(header, 0)->SetWidth(name);
  Section(header, 1)->SetWidth(shared - name);
}

}  // namespace

TFrmProperties::TNameColumn& TFrmProperties::NameColumn(THeaderControl* header) {
  return header == H2 ? NameColumns_[1] : NameColumns_[0];
}

void TFrmProperties::FitColumns(THeaderControl* header, TStringGrid* grid) {
  grid->SetColWidths(0, Section(header, 0)->Width());
  // The grid draws a line after each column; the section's edge lies on it.
  grid->SetColWidths(1, std::max(Section(header, 1)->Width() - 1, 0));
}

void TFrmProperties::FitPage(THeaderControl* header, TStringGrid* grid) {
  TNameColumn& column = NameColumn(header);
  // A width that code gave the section since is wanted from now on.
  if (Section(header, 0)->Width() != column.Given) column.Wanted = Section(header, 0)->Width();
  ShareOut(header, grid, column.Wanted);
  column.Given = Section(header, 0)->Width();
  FitColumns(header, grid);
}

void TFrmProperties::FormResize(TObject*) {
  ListComp->SetWidth(Width() - 10);
  KeepGridsInView();
  FitPage(H1, PropGrid);
  FitPage(H2, GridMeth);
  Session_->CommitAndClose();
}

void TFrmProperties::SectionResized(THeaderControl* header, THeaderSection* section,
                                    TStringGrid* grid) {
  // Dragging the right edge of "Value" moves the divider: "Value" ends at the edge.
  const int name = section && section->Text() == "Name"
                       ? Section(header, 0)->Width()
                       : SharedWidth(header, grid) - Section(header, 1)->Width();
  // What the user gave is what "Name" keeps, as far as the window lets it.
  TNameColumn& column = NameColumn(header);
  ShareOut(header, grid, name);
  column.Wanted = column.Given = Section(header, 0)->Width();
  FitColumns(header, grid);
}

// The least height of the pages: the filter field when open, the tabs and the page's
// margins, the header and a few rows.
int TFrmProperties::LeastPagesHeight() const {
  const TRect page = PageControl1->DisplayRect();
  const int filter = FilterEdit && FilterEdit->Visible() ? FilterEdit->Height() : 0;
  // Each row is followed by its grid line.
  const int row = PropGrid->DefaultRowHeight() + PropGrid->GridLineWidth();
  return filter + page.Top + page.Left + H1->Height() + kMinGridRows * row;
}

// The user cannot drag the window smaller than its fixed parts, the least pages and, while
// the preview shows, the least pane with its splitter.
void TFrmProperties::UpdateMinTrackSize() {
  int height =
      Height() - ClientHeight() + Panel1->Height() + StatusBar1->Height() + LeastPagesHeight();
  if (GroupBox1->Visible()) height += Splitter1->Height() + Splitter1->MinSize();
  SetMinTrackSize(kMinWindowWidth, height);
}

// A window made shorter takes the height from the preview pane before the grids lose
// their least rows.
void TFrmProperties::KeepGridsInView() {
  const int missing = LeastPagesHeight() - Panel2->Height();
  if (GroupBox1->Visible() && missing > 0) {
    const int height = std::max(GroupBox1->Height() - missing, Splitter1->MinSize());
    if (height < GroupBox1->Height()) {
      // Its bottom edge stays: it orders the pane among the bottom-aligned controls.
      const TRect r = GroupBox1->BoundsRect();
      GroupBox1->SetBounds(r.Left, r.Bottom - height, r.Width(), height);
    }
  }
  UpdateMinTrackSize();
}

void TFrmProperties::PreviewCanResize(TObject*, int32_t& size, bool&) {
  // The pane grows only as far as the grids keep their least rows.
  const int most = GroupBox1->Height() + Panel2->Height() - LeastPagesHeight();
  size = std::min(size, std::max(most, Splitter1->MinSize()));
}

void TFrmProperties::PagesResized(TObject*) { UpdateMinTrackSize(); }

void TFrmProperties::H1SectionResize(THeaderControl*, THeaderSection* section) {
  SectionResized(H1, section, PropGrid);
  Session_->CommitAndClose();
}

void TFrmProperties::H2SectionResize(THeaderControl*, THeaderSection* section) {
  SectionResized(H2, section, GridMeth);
}

// The grid's scroll bar comes and goes with its rows and its height: the columns and the
// header follow its client width.
void TFrmProperties::GridResized(TObject* sender) {
  if (sender == PropGrid) FitPage(H1, PropGrid);
  if (sender == GridMeth) FitPage(H2, GridMeth);
}

void TFrmProperties::PageControl1Change(TObject* sender) { FormResize(sender); }

void TFrmProperties::Test1Click(TObject*) { ShowPreview(!Test1->Checked()); }

void TFrmProperties::ShowPreview(bool on) {
  Test1->SetChecked(on);
  // Hidden, the pane kept the place it had in a window that may since have been made
  // shorter: it goes back right above the status bar, not below it.
  if (on) GroupBox1->SetTop(StatusBar1->Top() - GroupBox1->Height());
  Splitter1->SetVisible(on);
  GroupBox1->SetVisible(on);
  Splitter1->SetTop(GroupBox1->Top() - 3);
  KeepGridsInView();
  // Asked for in a window too short for it even at its least, the pane makes it taller.
  const int missing = LeastPagesHeight() - Panel2->Height();
  if (on && missing > 0) SetHeight(Height() + missing);
}

void TFrmProperties::Stretch1Click(TObject*) {
  Stretch1->SetChecked(!Stretch1->Checked());
  PPreview->SetStretch(Stretch1->Checked());
}

void TFrmProperties::Alwaysontop1Click(TObject*) {
  Alwaysontop1->SetChecked(!Alwaysontop1->Checked());
  SetFormStyle(Alwaysontop1->Checked() ? fsStayOnTop : fsNormal);
}
