// The changes that one inspector window committed, kept for undo and redo and written out
// as description text. Internal to the inspector.
#pragma once

#include <memory>
#include <vector>

#include "platform/Classes.h"
#include "platform/FormWriter.h"

// What one property of a component held.
struct TPropState {
  // The value text that the write-back reads back to this value; empty for object states.
  String Text;
  // The property as description lines, to tell states apart and to copy the changes.
  std::vector<TWrittenProp> Lines;
  // An object-valued property edited by a class editor: a copy of the object (Assign).
  std::shared_ptr<TPersistent> Copy;
  // A reference: the component referred to (handle 0 for none).
  TComponentRef<TComponent> Referred;
  // A component that this state needs was destroyed: it can no longer be put back.
  bool Lost() const { return Referred.Handle() != 0 && !Referred; }
};

struct TPropChange {
  TComponentRef<TComponent> Component;
  String PropName;  // as the class publishes it
  TPropState Before, After;
};

class TEditHistory {
 public:
  // What prop of component holds now; false when it cannot be kept (an object that
  // cannot be copied, an event).
  static bool Capture(TComponent* component, PPropInfo prop, TPropState& state);

  // A new change; the changes that were undone are gone.
  void Add(TPropChange change);
  // The change that Undo (Redo) would apply next, or none. Changes whose component or
  // referred component was destroyed are dropped first.
  const TPropChange* NextUndo();
  const TPropChange* NextRedo();
  void Undone() { Done_ -= Done_ > 0; }
  void Redone() { Done_ += Done_ < Changes_.size(); }

  // The changes in force as description text: one block per form, nested objects down to
  // each changed component, the changed properties in the order last changed.
  String ChangesText();

 private:
  void Prune();
  std::vector<TPropChange> Changes_;
  size_t Done_ = 0;  // Changes_[0, Done_) are in force
};
