// The inspector window: what it publishes for its description, its creation and
// destruction, and how it lets go of host components that are destroyed.

#include "controls/colorcombo.h"
#include "inspector/PEdit.h"
#include "inspector/PEditSession.h"
#include "model/PropUni.h"
#include "platform/Accessible.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"

PUBLISH(TFrmProperties) {
  c.Field("Splitter1", &TFrmProperties::Splitter1);
  c.Field("StatusBar1", &TFrmProperties::StatusBar1);
  c.Field("Panel1", &TFrmProperties::Panel1);
  c.Field("ListComp", &TFrmProperties::ListComp);
  c.Field("Panel2", &TFrmProperties::Panel2);
  c.Field("PageControl1", &TFrmProperties::PageControl1);
  c.Field("TabSheet1", &TFrmProperties::TabSheet1);
  c.Field("H1", &TFrmProperties::H1);
  c.Field("PropGrid", &TFrmProperties::PropGrid);
  c.Field("EditText", &TFrmProperties::EditText);
  c.Field("EditCombo", &TFrmProperties::EditCombo);
  c.Field("EditButton", &TFrmProperties::EditButton);
  c.Field("EditorExe", &TFrmProperties::EditorExe);
  c.Field("CColor", &TFrmProperties::CColor);
  c.Field("EditList", &TFrmProperties::EditList);
  c.Field("TabSheet2", &TFrmProperties::TabSheet2);
  c.Field("GridMeth", &TFrmProperties::GridMeth);
  c.Field("H2", &TFrmProperties::H2);
  c.Field("GroupBox1", &TFrmProperties::GroupBox1);
  c.Field("PPreview", &TFrmProperties::PPreview);
  c.Field("PopupMenu1", &TFrmProperties::PopupMenu1);
  c.Field("Test1", &TFrmProperties::Test1);
  c.Field("N1", &TFrmProperties::N1);
  c.Field("Alwaysontop1", &TFrmProperties::Alwaysontop1);
  c.Field("PopupMenu2", &TFrmProperties::PopupMenu2);
  c.Field("Stretch1", &TFrmProperties::Stretch1);

  c.Method("FormCreate", &TFrmProperties::FormCreate);
  c.Method("FormDestroy", &TFrmProperties::FormDestroy);
  c.Method("FormResize", &TFrmProperties::FormResize);
  c.Method("ListCompChange", &TFrmProperties::ListCompChange);
  c.Method("H1SectionResize", &TFrmProperties::H1SectionResize);
  c.Method("PropGridMouseDown", &TFrmProperties::PropGridMouseDown);
  c.Method("PropGridMouseMove", &TFrmProperties::PropGridMouseMove);
  c.Method("PropGridMouseUp", &TFrmProperties::PropGridMouseUp);
  c.Method("PropGridSelectCell", &TFrmProperties::PropGridSelectCell);
  c.Method("EditorChange", &TFrmProperties::EditorChange);
  c.Method("EditorExit", &TFrmProperties::EditorExit);
  c.Method("EditTextKeyPress", &TFrmProperties::EditTextKeyPress);
  c.Method("EditorExeDblClick", &TFrmProperties::EditorExeDblClick);
  c.Method("EditorExeExit", &TFrmProperties::EditorExeExit);
  c.Method("PageControl1Change", &TFrmProperties::PageControl1Change);
  c.Method("H2SectionResize", &TFrmProperties::H2SectionResize);
  c.Method("Test1Click", &TFrmProperties::Test1Click);
  c.Method("Alwaysontop1Click", &TFrmProperties::Alwaysontop1Click);
  c.Method("Stretch1Click", &TFrmProperties::Stretch1Click);
  c.Method("EGetStrs", &TFrmProperties::EGetStrs);
}

TFrmProperties::TFrmProperties(TComponent* owner)
    : TForm(owner), Session_(std::make_unique<TEditorSession>(*this)) {}

TFrmProperties::~TFrmProperties() = default;

void TFrmProperties::FormCreate(TObject*) {
  ValuePressed_ = false;
  Snapshot_.reset();
  OnFilterProperty = nullptr;
  OnFilterComponent = nullptr;
  CurrentObject_ = nullptr;
  for (THeaderControl* header : {H1, H2}) {
    header->Sections()->Items(0)->SetWidth(header->Width() / 3);
    NameColumn(header) = {header->Width() / 3, header->Width() / 3};
  }
  // An editor that is showing moves with its row when the grid scrolls, and neither grid
  // scrolls its Name column away.
  PropGrid->OnTopLeftChanged = TNotifyEvent(this, &TFrmProperties::GridScrolled);
  GridMeth->OnTopLeftChanged = TNotifyEvent(this, &TFrmProperties::GridScrolled);
  CreateFilterField();
  CreateHistoryItems();
  // The columns and headers follow the grids' client width, which the scroll bar changes.
  PropGrid->OnResize = TNotifyEvent(this, &TFrmProperties::GridResized);
  GridMeth->OnResize = TNotifyEvent(this, &TFrmProperties::GridResized);
  // The keyboard reaches the editors as the mouse does; the wheel scrolls the grid.
  PropGrid->OnKeyDown = TKeyEvent(this, &TFrmProperties::GridKeyDown);
  for (TWinControl* editor :
       {static_cast<TWinControl*>(EditText), static_cast<TWinControl*>(EditCombo),
        static_cast<TWinControl*>(CColor), static_cast<TWinControl*>(EditList)})
    editor->OnKeyDown = TKeyEvent(this, &TFrmProperties::EditorKeyDown);
  for (TCustomComboBox* combo :
       {static_cast<TCustomComboBox*>(EditCombo), static_cast<TCustomComboBox*>(CColor)})
    combo->OnMouseWheel = TMouseWheelEvent(this, &TFrmProperties::PickListWheel);
  // Texts wider than their cell show whole as a tool tip.
  GridMeth->OnMouseMove = TMouseMoveEvent(this, &TFrmProperties::GridMouseMove);
  PropGrid->SetShowHint(true);
  GridMeth->SetShowHint(true);
  NameForScreenReaders();
  // Neither the frame nor the preview's splitter squeezes the grids to nothing.
  Splitter1->OnCanResize = TCanResizeEvent(this, &TFrmProperties::PreviewCanResize);
  Panel2->OnResize = TNotifyEvent(this, &TFrmProperties::PagesResized);
  UpdateMinTrackSize();
}

void TFrmProperties::NameForScreenReaders() {
  SetAccessibleName(ListComp, "Component");
  SetAccessibleName(PropGrid, "Properties");
  SetAccessibleName(GridMeth, "Events");
  SetAccessibleName(FilterEdit, "Filter");
  // Each grid reads as a table whose Name column names its rows, under its header.
  SetAccessibleColumnHeaders(PropGrid, H1);
  SetAccessibleColumnHeaders(GridMeth, H2);
  SetAccessibleRowHeaders(PropGrid, 0);
  SetAccessibleRowHeaders(GridMeth, 0);
  SetAccessibleDescription(EditButton, "Opens the dialog editor");
}

void TFrmProperties::FormDestroy(TObject*) {
  Snapshot_.reset();
  GridRows_.clear();
  Session_->Forget();
}

void TFrmProperties::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation != opRemove || ComponentState().Contains(csDestroying)) return;
  Forget(component);
}
