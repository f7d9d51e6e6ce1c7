// The inspector: the "Object Inspector" tool window (TFrmProperties) that lists the
// components of a form and shows and edits the published properties and events of the
// chosen one, and the component (TQuarnel) that a host drops on a form to get one.
//
// Sections: hooks | TFrmProperties | TQuarnel
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/TypInfo.h"

class TButton;
class TColorCombo;
class TComboBox;
class TComponentProperties;
class TEProperty;
class TEditHistory;
struct TPropChange;
struct TPropState;
class TEdit;
class TGroupBox;
class THeaderControl;
class THeaderSection;
class TImage;
class TListBox;
class TMenuItem;
class TPageControl;
class TPanel;
class TPopupMenu;
class TSplitter;
class TStatusBar;
class TStringGrid;
class TTabSheet;

// ---- Hooks ---------------------------------------------------------------------------

// Sets hide (False on entry) to keep component out of the component list.
using TFilterComponentProc = void (*)(TComponent* component, bool& hide);
// May rewrite the name and value that the Properties grid shows for one row (the row's
// ValueText stays), or set hide (False on entry) to leave the row out of the grid.
using TFilterPropertyProc = void (*)(String& name, String& value, TPersistent* instance,
                                     PPropInfo propInfo, bool& hide);

// ---- TFrmProperties ------------------------------------------------------------------

// The inspector window. Create it with TCustomForm::Create<TFrmProperties>(owner); it
// starts hidden and empty.
class TFrmProperties : public TForm {
  DECLARE_CLASS(TFrmProperties, TForm)
 public:
  explicit TFrmProperties(TComponent* owner);
  ~TFrmProperties() override;

  // Lists component's form (component itself when it is a form, else its owner) and the
  // components that the form owns, selects component and shows its rows. With none, or
  // an unowned component that is no form, the window shows nothing.
  void SetComponent(TComponent* component);

  // Shows or hides the image preview pane, with its splitter right above it, and checks
  // "Image preview" to match; a window too short for it grows as far as the grids need.
  void ShowPreview(bool on);

  // The snapshot row that grid row `row` of the Properties grid shows; none outside.
  TEProperty* GridRowProperty(int32_t row) const;
  // The object whose rows are shown; none while nothing is selected.
  TPersistent* CurrentObject() const { return CurrentObject_; }
  // The snapshot of CurrentObject; none while nothing is selected.
  TComponentProperties* Snapshot() const { return Snapshot_.get(); }
  // The editor placed last (it may be hidden again), or none.
  TWinControl* ActiveEditor() const;
  // The grid row of the open editor; -1 while no editor is open.
  int32_t EditorRow() const;
  // The row that the open editor writes to; none while no editor is open.
  TEProperty* EditorProperty() const;
  // A left press on the Value column is held.
  bool ValuePressed() const { return ValuePressed_; }

  // Handlers bound by the form description.
  void FormCreate(TObject* sender);
  void FormDestroy(TObject* sender);
  void FormResize(TObject* sender);
  void ListCompChange(TObject* sender);
  void H1SectionResize(THeaderControl* header, THeaderSection* section);
  void H2SectionResize(THeaderControl* header, THeaderSection* section);
  void PropGridMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void PropGridMouseMove(TObject* sender, TShiftState shift, int x, int y);
  void PropGridMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void PropGridSelectCell(TObject* sender, int32_t col, int32_t row, bool& canSelect);
  void EditorChange(TObject* sender);
  void EditorExit(TObject* sender);
  void EditTextKeyPress(TObject* sender, char& key);
  void EditorExeDblClick(TObject* sender);
  void EditorExeExit(TObject* sender);
  void PageControl1Change(TObject* sender);
  void Test1Click(TObject* sender);
  void Alwaysontop1Click(TObject* sender);
  void Stretch1Click(TObject* sender);
  // Undo takes back the last change that the window committed (an in-place edit, a dialog
  // editor, a rename, a picked reference) through the same write-back, showing the
  // component; Redo makes it again. A change whose component is gone is dropped; one that
  // the object refuses raises and stays. An editor holding an uncommitted change loses that
  // change first. Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, except in a text box being typed in.
  void Undo();
  void Redo();
  // The changes in force as description text: per form an object block, nested down to
  // each changed component, holding the properties changed since the window opened.
  String ChangesText();
  void Undo1Click(TObject* sender);
  void Redo1Click(TObject* sender);
  void Copychanges1Click(TObject* sender);  // ChangesText onto the clipboard
  void PopupMenu1Popup(TObject* sender);
  // Adds text to the item list of the combo box in the active editor (the colour and
  // cursor name tables are read through it).
  void EGetStrs(const String& text);

  // Controls, filled by the form description.
  TSplitter* Splitter1 = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  TPanel* Panel1 = nullptr;
  TComboBox* ListComp = nullptr;
  TPanel* Panel2 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  THeaderControl* H1 = nullptr;
  TStringGrid* PropGrid = nullptr;
  TEdit* EditText = nullptr;
  TComboBox* EditCombo = nullptr;
  TButton* EditButton = nullptr;
  TEdit* EditorExe = nullptr;
  TColorCombo* CColor = nullptr;
  TListBox* EditList = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TStringGrid* GridMeth = nullptr;
  THeaderControl* H2 = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TImage* PPreview = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* Test1 = nullptr;
  TMenuItem* N1 = nullptr;
  TMenuItem* Alwaysontop1 = nullptr;
  TPopupMenu* PopupMenu2 = nullptr;
  TMenuItem* Stretch1 = nullptr;
  // "Undo <property>", "Redo <property>" (disabled with nothing to do) and "Copy changes"
  // at the end of PopupMenu1; made in code.
  TMenuItem* Undo1 = nullptr;
  TMenuItem* Redo1 = nullptr;
  TMenuItem* Copychanges1 = nullptr;

  // The filter field: Ctrl+F in the window opens it above the grids, which then show
  // only the rows whose names contain its text (ASCII case ignored); Escape in it closes
  // it and shows every row again. Made in code, hidden while closed.
  TEdit* FilterEdit = nullptr;

  // Hooks for the host; plain routines. FormCreate clears them.
  TFilterPropertyProc OnFilterProperty = nullptr;
  TFilterComponentProc OnFilterComponent = nullptr;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  // The in-place editor open over one row of the Properties grid, with the kinds of
  // editor (PEditSession.h): it alone opens, commits, cancels and closes it.
  class TEditorSession;

  // ---- list and grids (PEditList.cpp)
  void DropSnapshot();
  void FillGrids();
  String DisplayedValue(const TEProperty* row, const String& value) const;
  String ValueName(const TEProperty* row, int32_t value) const;
  void Forget(TComponent* component);
  void RenameEntry(TComponent* component);
  // The root whose components are listed for component: a form (or the stand-in of a Qt
  // window) lists itself, anything else its owner.
  static TComponent* ListedRoot(TComponent* component);
  // ---- editors (PEditEditors.cpp)
  // Tells of a grid row in the status bar; nothing for none.
  void ShowRowStatus(int32_t row);
  void RefreshPreview(const TEProperty& row, const String& typeName);
  void FillReferences(const TEProperty* row);
  String PickedName(const TEProperty* row, int32_t value) const;
  void TrackReference(TEProperty* row);
  TRect FitOnPage(TRect rect) const;
  void GridScrolled(TObject* sender);
  // ---- keyboard, wheel and tool tips (PEditKeys.cpp)
  void GridKeyDown(TObject* sender, uint16_t& key, TShiftState shift);
  void EditorKeyDown(TObject* sender, uint16_t& key, TShiftState shift);
  void PickListWheel(TObject* sender, TShiftState shift, int32_t wheelDelta, TPoint mousePos,
                     bool& handled);
  void GridMouseMove(TObject* sender, TShiftState shift, int x, int y);
  void ShowCellHint(TStringGrid* grid, int x, int y);
  void OpenEditorByKey(bool dropDown);
  // ---- picking, outline and filter field (PEditPick.cpp)
  void CreateFilterField();
  bool WindowKey(uint16_t key, TShiftState shift);
  void OpenFilter();
  void CloseFilter();
  void FilterEditChange(TObject* sender);
  void ApplyRowFilter(const String& text);
  bool PassesRowFilter(const String& name) const;
  void OutlineChosen(TObject* chosen);
  // ---- undo, redo and copied changes (PEditUndo.cpp)
  // A commit being recorded: the component and what the property held before.
  struct TRecording {
    TComponentRef<TComponent> Component;
    PPropInfo Prop = nullptr;
    std::shared_ptr<TPropState> Before;  // none: not recorded
  };
  TRecording StartRecording(PPropInfo prop);
  void FinishRecording(const TRecording& recording);
  void Step(bool back);  // undo (back) or redo
  bool DropPendingChange();
  void PutBack(const TPropChange& change, const TPropState& state);
  void CreateHistoryItems();
  void RefreshHistoryItems();
  bool HistoryKey(uint16_t key, TShiftState shift);
  // What a screen reader names the window's controls by (PEditWindow.cpp).
  void NameForScreenReaders();
  // ---- layout (PEditLayout.cpp)
  void FitColumns(THeaderControl* header, TStringGrid* grid);
  void FitPage(THeaderControl* header, TStringGrid* grid);
  void SectionResized(THeaderControl* header, THeaderSection* section, TStringGrid* grid);
  void GridResized(TObject* sender);
  // The width wanted for a page's "Name" column (the designed third, or where the user
  // dropped the divider) and the width it was last given, as far as the window allowed.
  struct TNameColumn {
    int Wanted = 0;
    int Given = 0;
  };
  TNameColumn& NameColumn(THeaderControl* header);
  int LeastPagesHeight() const;
  void UpdateMinTrackSize();
  void KeepGridsInView();
  void PreviewCanResize(TObject* sender, int32_t& size, bool& accept);
  void PagesResized(TObject* sender);

  bool ValuePressed_ = false;
  TNameColumn NameColumns_[2];  // of H1, H2
  int32_t StatusRow_ = -1;      // the row that the status text tells of; -1 for none
  String RowFilter_;            // in upper case; empty shows every row
  TPersistent* CurrentObject_ = nullptr;
  const std::unique_ptr<TEditorSession> Session_;
  // Shared with a commit in progress: a class editor's dialog may replace it meanwhile.
  std::shared_ptr<TComponentProperties> Snapshot_;
  uint64_t Generation_ = 0;  // counts the snapshots dropped
  // The snapshot row that each row of the Properties grid shows.
  std::vector<TEProperty*> GridRows_;
  // The root whose components are listed, and the listed components: the window hears
  // of their end (free notification). Listed_ is sorted by address: at large forms one
  // sort beats a hash lookup per component.
  TComponent* Root_ = nullptr;
  std::vector<TComponent*> Listed_;
  // The listed components in the list's order when Listed_ was made; cleared when one
  // of them goes.
  std::vector<TComponent*> Shown_;
  // Components that the snapshot's rows refer to (ObjectValue).
  std::unordered_set<TComponent*> Referenced_;
  // The handle of the component of each entry of the reference pick list, by index.
  std::vector<int32_t> PickHandles_;
  std::shared_ptr<TEditHistory> History_;
  bool Replaying_ = false;  // an undo or redo is writing: not a change of its own
};

// ---- TQuarnel ------------------------------------------------------------------------

// Drop it on a form: when the form has loaded it opens its own inspector window on
// StartComponent (or on its owner) unless AutoShow is off. Paints nothing.
class TQuarnel : public TControl {
  DECLARE_CLASS(TQuarnel, TControl)
 public:
  explicit TQuarnel(TComponent* owner);
  ~TQuarnel() override;

  // Shows component in the window (the window keeps its visibility).
  virtual void Inspect(TComponent* component);
  // Shows the window and brings it to the front.
  void ShowInspector();
  // The component's window; none only once the program has ended it at shutdown.
  TFrmProperties* Inspector() const { return Inspector_; }
  // The window's changes as description text (TFrmProperties::ChangesText).
  String ChangesText() const;
  // The component last handed to Inspect; none before the first call or once destroyed.
  TComponent* InspectedComponent() const { return InspectedComponent_; }

  bool AutoShow() const { return AutoShow_; }
  void SetAutoShow(bool value) { AutoShow_ = value; }
  // Cleared when that component is destroyed.
  TComponent* StartComponent() const { return StartComponent_; }
  void SetStartComponent(TComponent* value);
  bool ShowImagePreview() const { return ShowImagePreview_; }
  // Shows or hides the preview pane and its splitter, and checks "Image preview".
  void SetShowImagePreview(bool value);
  // A control picked with Ctrl+Shift+C (TApplication::StartPicking) is inspected in this
  // component's window, which shows. On by default; public, not published.
  bool AllowPicking() const { return AllowPicking_; }
  void SetAllowPicking(bool value);

 protected:
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void Watch(TComponent* component);

  TFrmProperties* Inspector_ = nullptr;
  bool ShowImagePreview_ = false;
  bool AutoShow_ = true;
  bool AllowPicking_ = false;
  TComponent* InspectedComponent_ = nullptr;
  TComponent* StartComponent_ = nullptr;
};

// ---- Built-in class editors ----------------------------------------------------------

// Registered when the unit starts. Each edits the object that prop holds in instance and
// raises EConvertError, changing nothing, when prop holds no object of the expected class.
// The String Editor dialog; OK replaces the list's content with the memo's lines.
void EditStrings(TObject* instance, PPropInfo prop);
// The font dialog (fdEffects, fdForceFontExist) on the font; OK stores the chosen one
// through the property.
void EditFont(TObject* instance, PPropInfo prop);
// The open-picture dialog; the chosen file is loaded into the held bitmap or icon (read
// in that format whatever its extension) or picture (format by extension). A file that
// does not load raises and leaves the object as it was.
void EditPicture(TObject* instance, PPropInfo prop);
