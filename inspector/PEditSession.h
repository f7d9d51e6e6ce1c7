// The in-place editor session of the inspector window: the row of the Properties grid
// whose editor is open, and the one place that opens, commits, cancels and closes it.
// The window asks it; only its own methods change what is open.
#pragma once

#include "inspector/PEdit.h"

class TFrmProperties::TEditorSession {
 public:
  // One kind of in-place editor (PEditKinds.h); the first kind in Kinds that serves a row
  // edits it.
  struct TKind;

  explicit TEditorSession(TFrmProperties& window) : Window_(window) {}
  TEditorSession(const TEditorSession&) = delete;
  TEditorSession& operator=(const TEditorSession&) = delete;

  // The editor placed last; it stays once hidden again, and goes when another row opens.
  TWinControl* Editor() const { return Editor_; }
  // The grid row of the open editor; -1 once closed, so that a new press on the same row
  // opens it again.
  int32_t Row() const { return Open_.Row; }
  // The row written to; none while no editor is open.
  TEProperty* Property() const { return Open_.Property; }
  // Changed by the user since the editor last showed the row's value.
  bool Changed() const { return Open_.Changed; }
  // An editor that shows holds a change that is not written yet.
  bool Pending() const;

  // Opens the editor of grid row over its cell, after dropping what was open; a row that
  // no kind serves opens none.
  void Open(int32_t row);
  // Closes without writing: the user's change is lost, the editors hide.
  void Drop();
  // Closes as leaving the editor would: a change that the user made is written first.
  void CommitAndClose();
  // Writes the user's change now; the editor stays on its row and shows the value as the
  // object reports it back (Enter).
  void Commit();
  // Drops the user's change: the open editor shows the row's value again (Escape).
  void Cancel();
  // The focus left control: the open editor closes, writing a change that it holds.
  void Leave(TControl* control);
  // The "..." button was pressed: its class editor runs.
  void Press();
  // The user changed sender; only the open editor counts.
  void MarkChanged(const TObject* sender);
  // The grid scrolled: a showing editor moves with its cell, or closes as left when its
  // row is out of view.
  void FollowCell();
  // Writes text to the property that grid row shows, as the row's editor would, cell
  // included; false, writing nothing, where no kind serves the row.
  bool Rewrite(TEProperty* property, int32_t row, const String& text);
  // Forgets the open row and leaves the editors alone: the window is going.
  void Forget() { End(); }

 private:
  // What is open; taken whole when it closes, so that a dialog that runs meanwhile
  // cannot change what is written.
  struct TOpenRow {
    const TKind* Kind = nullptr;  // none while no editor is open
    TEProperty* Property = nullptr;
    int32_t Row = -1;
    bool Changed = false;
  };
  static const TKind Kinds[];
  static const TKind* KindFor(const TEProperty& row, const String& typeName);

  // Forgets the open row (the editor stays) and gives what was open.
  TOpenRow End();
  TRect EditorRect(int32_t row) const;
  // The write-back of value to open's row; false when the window went meanwhile.
  bool Write(const TOpenRow& open, const String& value, bool writeCell);

  TFrmProperties& Window_;
  TOpenRow Open_;
  TWinControl* Editor_ = nullptr;
  int CellTop_ = 0;  // where the open cell was, to follow it on scrolling
};
