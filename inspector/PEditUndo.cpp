// Undo, redo and "Copy changes" in the inspector window: every commit is recorded with
// what the property held before and after; undo and redo write it back through the same
// write-back as an edit (object states through Assign), and the changes in force copy as
// description text.
//
// Sections: recording | undo and redo | menu and keys

#include "inspector/PEdit.h"
#include "inspector/PEditHistory.h"
#include "inspector/PEditSession.h"
#include "model/PropUni.h"
#include "platform/Clipbrd.h"
#include "platform/Grids.h"
#include "platform/Menus.h"
#include "platform/ScopeExit.h"
#include "platform/StdCtrls.h"

// ---- Recording -----------------------------------------------------------------------

TFrmProperties::TRecording TFrmProperties::StartRecording(PPropInfo prop) {
  TRecording recording;
  if (Replaying_ || !History_ || !CurrentObject_ || !CurrentObject_->Is<TComponent>())
    return recording;
  auto* component = static_cast<TComponent*>(CurrentObject_);
  recording.Before = std::make_shared<TPropState>();
  if (!TEditHistory::Capture(component, prop, *recording.Before)) {
    recording.Before.reset();
    return recording;
  }
  recording.Component = component;
  recording.Prop = prop;
  return recording;
}

void TFrmProperties::FinishRecording(const TRecording& recording) {
  TComponent* component = recording.Component.Get();
  if (!recording.Before || !component) return;
  TPropChange change{recording.Component, recording.Prop->Name, *recording.Before, {}};
  if (!TEditHistory::Capture(component, recording.Prop, change.After)) return;
  if (change.After.Lines == change.Before.Lines && change.After.Text == change.Before.Text)
    return;  // the object kept what it had
  History_->Add(std::move(change));
  RefreshHistoryItems();
}

// ---- Undo and redo -------------------------------------------------------------------

void TFrmProperties::Undo() { Step(true); }
void TFrmProperties::Redo() { Step(false); }

void TFrmProperties::Step(bool back) {
  if (DropPendingChange()) return;
  const TPropChange* next = back ? History_->NextUndo() : History_->NextRedo();
  if (!next) return RefreshHistoryItems();
  const TPropChange change = *next;
  // Refused, the change stays where it is in the history.
  const TScopeExit refresh([this] { RefreshHistoryItems(); });
  PutBack(change, back ? change.Before : change.After);
  if (back)
    History_->Undone();
  else
    History_->Redone();
}

String TFrmProperties::ChangesText() { return History_->ChangesText(); }

// An editor holding a change that is not committed yet: the first undo drops that change.
bool TFrmProperties::DropPendingChange() {
  if (!Session_->Pending()) return false;
  Session_->Cancel();
  return true;
}

void TFrmProperties::PutBack(const TPropChange& change, const TPropState& state) {
  TComponent* component = change.Component.Get();
  PPropInfo prop = component ? GetPropInfo(component, change.PropName) : nullptr;
  if (!prop) return;
  // The user sees what is put back: the component is shown, an open editor closes.
  Session_->Drop();
  if (CurrentObject_ != component) SetComponent(component);
  const TFlagScope replaying(Replaying_);
  if (state.Copy) {
    TObject* held = GetObjectProp(component, prop);
    if (!held || !held->Is<TPersistent>())
      throw EPropertyError(Format("%s of %s holds no object", {prop->Name, component->Name()}));
    static_cast<TPersistent*>(held)->Assign(state.Copy.get());
    return;
  }
  if (CurrentObject_ == component) {
    for (int32_t row = 0; row < static_cast<int32_t>(GridRows_.size()); ++row) {
      TEProperty* property = GridRows_[static_cast<size_t>(row)];
      if (property->PropInfo != prop) continue;
      if (Session_->Rewrite(property, row, state.Text)) return;
      break;
    }
  }
  // A row that the grid does not show: the same write-back, on a snapshot of its own
  // when the window shows something else.
  std::shared_ptr<TComponentProperties> snap = Snapshot_;
  if (!snap || CurrentObject_ != component)
    snap = std::make_shared<TComponentProperties>(component);
  String result;
  snap->SetPropValue(component, prop->Name, state.Text, prop, result);
}

// ---- Menu and keys -------------------------------------------------------------------

void TFrmProperties::CreateHistoryItems() {
  History_ = std::make_shared<TEditHistory>();
  auto add = [this](const String& caption, void (TFrmProperties::*handler)(TObject*)) {
    auto* item = new TMenuItem(this);
    item->SetCaption(caption);
    if (handler) item->OnClick = TNotifyEvent(this, handler);
    PopupMenu1->Items()->Add(item);
    return item;
  };
  add("-", nullptr);
  Undo1 = add("Undo", &TFrmProperties::Undo1Click);
  Redo1 = add("Redo", &TFrmProperties::Redo1Click);
  Copychanges1 = add("Copy changes", &TFrmProperties::Copychanges1Click);
  // Components may have gone since the last change: the items are right when shown.
  PopupMenu1->OnPopup = TNotifyEvent(this, &TFrmProperties::PopupMenu1Popup);
  RefreshHistoryItems();
}

void TFrmProperties::RefreshHistoryItems() {
  if (!Undo1 || !Redo1) return;
  const TPropChange* undo = History_->NextUndo();
  Undo1->SetCaption(undo ? "Undo " + undo->PropName : String("Undo"));
  Undo1->SetEnabled(undo != nullptr);
  const TPropChange* redo = History_->NextRedo();
  Redo1->SetCaption(redo ? "Redo " + redo->PropName : String("Redo"));
  Redo1->SetEnabled(redo != nullptr);
}

void TFrmProperties::PopupMenu1Popup(TObject*) { RefreshHistoryItems(); }
void TFrmProperties::Undo1Click(TObject*) { Undo(); }
void TFrmProperties::Redo1Click(TObject*) { Redo(); }
void TFrmProperties::Copychanges1Click(TObject*) { Clipboard()->SetAsText(ChangesText()); }

bool TFrmProperties::HistoryKey(uint16_t key, TShiftState shift) {
  const bool undo = key == 'Z' && shift == TShiftState{ssCtrl};
  const bool redo = (key == 'Z' && shift == TShiftState{ssCtrl, ssShift}) ||
                    (key == 'Y' && shift == TShiftState{ssCtrl});
  if (!undo && !redo) return false;
  // A text box being typed in keeps its own undo.
  TWinControl* focused = ActiveControl();
  if (focused && focused->Is<TCustomEdit>() && !static_cast<TCustomEdit*>(focused)->ReadOnly())
    return false;
  if (undo)
    Undo();
  else
    Redo();
  return true;
}
