// The window's layout: the component list as wide as the window, each grid's columns
// under its header's sections, the image preview pane and the two pop-up menus.

#include "inspector/PEdit.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"

namespace {

THeaderSection* Section(THeaderControl* header, int index) {
  return header->Sections()->Items(index);
}

// The "Value" section takes what the "Name" section leaves of the header.
void FillWithValue(THeaderControl* header) {
  Section(header, 1)->SetWidth(header->Width() - Section(header, 0)->Width());
}

}  // namespace

void TFrmProperties::FitColumns(THeaderControl* header, TStringGrid* grid) {
  grid->SetColWidths(0, Section(header, 0)->Width());
  // The grid draws a line after each column; the section's edge lies on it.
  grid->SetColWidths(1, Section(header, 1)->Width() - 1);
}

void TFrmProperties::FormResize(TObject*) {
  ListComp->SetWidth(Width() - 10);
  FillWithValue(H1);
  FillWithValue(H2);
  FitColumns(H1, PropGrid);
  FitColumns(H2, GridMeth);
  CloseEditors();
}

void TFrmProperties::SectionResized(THeaderControl* header, THeaderSection* section,
                                    TStringGrid* grid) {
  if (section && section->Text() == "Name") {
    FillWithValue(header);
  } else {
    // Dragging the right edge of "Value" moves the divider: "Value" ends at the edge.
    Section(header, 0)->SetWidth(header->Width() - Section(header, 1)->Width());
  }
  FitColumns(header, grid);
}

void TFrmProperties::H1SectionResize(THeaderControl*, THeaderSection* section) {
  SectionResized(H1, section, PropGrid);
  CloseEditors();
}

void TFrmProperties::H2SectionResize(THeaderControl*, THeaderSection* section) {
  SectionResized(H2, section, GridMeth);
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
