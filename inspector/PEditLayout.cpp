// The window's layout: the component list as wide as the window, each grid's columns
// under its header's sections, the image preview pane and the two pop-up menus.

#include <algorithm>

#include "inspector/PEdit.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"

namespace {

// The least that the "Value" section keeps, so that its right edge never lies on the
// divider and both stay within reach of the mouse.
constexpr int kMinValueWidth = 8;

THeaderSection* Section(THeaderControl* header, int index) {
  return header->Sections()->Items(index);
}

// The width that the two sections share: what the grid shows of its columns, without the
// vertical scroll bar.
int SharedWidth(THeaderControl* header, TStringGrid* grid) {
  return grid->Visible() ? std::min(grid->ClientWidth(), header->Width()) : header->Width();
}

// Gives "Name" `name` pixels, within the shared width, and "Value" the rest: the two
// sections always end where the grid's columns end.
void ShareOut(THeaderControl* header, TStringGrid* grid, int name) {
  const int shared = SharedWidth(header, grid);
  name = std::clamp(name, 0, std::max(shared - kMinValueWidth, 0));
  Section(header, 0)->SetWidth(name);
  Section(header, 1)->SetWidth(shared - name);
}

}  // namespace

void TFrmProperties::FitColumns(THeaderControl* header, TStringGrid* grid) {
  grid->SetColWidths(0, Section(header, 0)->Width());
  // The grid draws a line after each column; the section's edge lies on it.
  grid->SetColWidths(1, std::max(Section(header, 1)->Width() - 1, 0));
}

void TFrmProperties::FitPage(THeaderControl* header, TStringGrid* grid) {
  ShareOut(header, grid, Section(header, 0)->Width());
  FitColumns(header, grid);
}

void TFrmProperties::FormResize(TObject*) {
  ListComp->SetWidth(Width() - 10);
  FitPage(H1, PropGrid);
  FitPage(H2, GridMeth);
  CloseEditors();
}

void TFrmProperties::SectionResized(THeaderControl* header, THeaderSection* section,
                                    TStringGrid* grid) {
  // Dragging the right edge of "Value" moves the divider: "Value" ends at the edge.
  const int name = section && section->Text() == "Name"
                       ? Section(header, 0)->Width()
                       : SharedWidth(header, grid) - Section(header, 1)->Width();
  ShareOut(header, grid, name);
  FitColumns(header, grid);
}

void TFrmProperties::H1SectionResize(THeaderControl*, THeaderSection* section) {
  SectionResized(H1, section, PropGrid);
  CloseEditors();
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

void TFrmProperties::Test1Click(TObject*) {
  Test1->SetChecked(!Test1->Checked());
  const bool on = Test1->Checked();
  Splitter1->SetVisible(on);
  GroupBox1->SetVisible(on);
  Splitter1->SetTop(GroupBox1->Top() - 3);
}

void TFrmProperties::Stretch1Click(TObject*) {
  Stretch1->SetChecked(!Stretch1->Checked());
  PPreview->SetStretch(Stretch1->Checked());
}

void TFrmProperties::Alwaysontop1Click(TObject*) {
  Alwaysontop1->SetChecked(!Alwaysontop1->Checked());
  SetFormStyle(Alwaysontop1->Checked() ? fsStayOnTop : fsNormal);
}
