// The window's history of committed changes: what a property held before and after each
// change, kept so that it can be put back, and the changes in force as description text.
//
// Sections: states | the history | changes as text
#include "inspector/PEditHistory.h"

#include <algorithm>

#include "model/PropUni.h"
#include "model/PropUniText.h"
#include "platform/Forms.h"

namespace {

// The component whose description holds c: its form, as the window lists them.
TComponent* RootOf(TComponent* c) { return c->Is<TCustomForm>() ? c : c->Owner(); }

// A copy of held that Assign can put back; none where the object cannot be copied.
std::shared_ptr<TPersistent> CopyOf(TObject* held) {
  // Components are edited in place by their own editors (menus) and are not copied.
  if (!held || held->Is<TComponent>() || !held->Is<TPersistent>()) return nullptr;
  std::shared_ptr<TPersistent> copy;
  try {
    if (held->Is<TStrings>())
      copy = std::make_shared<TStringList>();
    else if (held->ClassType()->Creatable())
      copy.reset(static_cast<TPersistent*>(held->ClassType()->Create(nullptr)));
    if (copy) copy->Assign(static_cast<TPersistent*>(held));
  } catch (const Exception&) {
    return nullptr;  // a class that cannot copy itself: its changes cannot be undone
  }
  return copy;
}

}  // namespace

// ---- States --------------------------------------------------------------------------

bool TEditHistory::Capture(TComponent* component, PPropInfo prop, TPropState& state) {
  state = TPropState{};
  PTypeInfo type = prop->PropType;
  switch (type->Kind) {
    case tkInteger:
      state.Text = IntToStr(GetOrdProp(component, prop));
      break;
    case tkChar:
    case tkWChar:
      // By code: a blank or a control character as itself would not read back.
      state.Text = "#" + IntToStr(GetOrdProp(component, prop));
      break;
    case tkEnumeration: {
      const int32_t v = GetOrdProp(component, prop);
      state.Text = UpperCase(type->Name) == "BOOLEAN" ? String((v & 0xFF) ? "True" : "False")
                                                      : GetEnumName(type, v);
      if (state.Text.empty()) return false;
      break;
    }
    case tkSet:
      state.Text = propuni::SetText(type, GetOrdProp(component, prop));
      break;
    case tkFloat:
      if (!ShortestFloatText(type->Data.FloatType, GetFloatProp(component, prop), state.Text))
        return false;
      break;
    case tkString:
    case tkLString:
    case tkWString:
      state.Text = GetStrProp(component, prop);
      break;
    case tkClass: {
      TObject* held = GetObjectProp(component, prop);
      TClass cls = type->Data.ClassType;
      if (!FindClassEditor(type->Name) && cls && cls->InheritsFrom(TComponent::StaticClass())) {
        state.Referred = static_cast<TComponent*>(held);
        state.Text = IntToStr(state.Referred.Handle());
      } else if (!(state.Copy = CopyOf(held))) {
        return false;
      }
      break;
    }
    default:
      return false;
  }
  state.Lines = WriteProperty(component, prop, RootOf(component));
  return true;
}

// ---- The history ---------------------------------------------------------------------

void TEditHistory::Add(TPropChange change) {
  Changes_.resize(Done_);
  Changes_.push_back(std::move(change));
  Done_ = Changes_.size();
}

void TEditHistory::Prune() {
  size_t done = Done_;
  std::vector<TPropChange> kept;
  for (size_t i = 0; i < Changes_.size(); ++i) {
    const TPropChange& c = Changes_[i];
    if (c.Component && !c.Before.Lost() && !c.After.Lost()) {
      kept.push_back(c);
    } else if (i < Done_) {
      --done;
    }
  }
  Changes_ = std::move(kept);
  Done_ = done;
}

const TPropChange* TEditHistory::NextUndo() {
  Prune();
  return Done_ > 0 ? &Changes_[Done_ - 1] : nullptr;
}

const TPropChange* TEditHistory::NextRedo() {
  Prune();
  return Done_ < Changes_.size() ? &Changes_[Done_] : nullptr;
}

// ---- Changes as text -----------------------------------------------------------------

namespace {

// One changed component: its properties in the order last changed, and the lines that
// each held before its first change.
struct TChanged {
  TComponent* Component;
  std::vector<String> Props;
  std::vector<std::vector<TWrittenProp>> FirstLines;
  std::vector<std::vector<TWrittenProp>> LastLines;  // what each held after its last change
};

// The lines of prop that differ from what it held before it was first changed.
std::vector<TWrittenProp> ChangedLines(TComponent* c, const String& name,
                                       const std::vector<TWrittenProp>& before) {
  PPropInfo prop = GetPropInfo(c, name);
  if (!prop) return {};
  std::vector<TWrittenProp> lines;
  for (const TWrittenProp& line : WriteProperty(c, prop, RootOf(c)))
    if (std::find(before.begin(), before.end(), line) == before.end()) lines.push_back(line);
  return lines;
}

class TChangesWriter {
 public:
  explicit TChangesWriter(std::vector<TChanged> changed) : Changed_(std::move(changed)) {}

  String Text() {
    std::vector<TComponent*> roots;
    for (const TChanged& c : Changed_) {
      TComponent* root = RootOf(c.Component);
      if (!root || std::find(roots.begin(), roots.end(), root) != roots.end()) continue;
      roots.push_back(root);
    }
    String text;
    for (TComponent* root : roots) {
      Root_ = root;
      Shown_.clear();
      for (const TChanged& c : Changed_)
        if (RootOf(c.Component) == root) Show(c.Component);
      if (Shown_.empty()) continue;
      Block(root, 0, text);
    }
    return text;
  }

 private:
  // Where c stands in root's description: inside its parent, or right in root.
  TComponent* ParentOf(TComponent* c) const {
    TComponent* p = c->GetParentComponent();
    return p && (p == Root_ || p->Owner() == Root_) ? p : Root_;
  }

  // c and the objects it stands inside of get a block, when c writes a line.
  void Show(TComponent* c) {
    if (Lines(c).empty()) return;
    for (;; c = ParentOf(c)) {
      if (!std::count(Shown_.begin(), Shown_.end(), c)) Shown_.push_back(c);
      if (c == Root_) return;
    }
  }

  String Lines(TComponent* c) const {
    for (const TChanged& changed : Changed_) {
      if (changed.Component != c) continue;
      // A property that a later change moved on (a clip's frames when the clip changed)
      // is written after the others, so that it is set where its cause has been set.
      std::vector<TWrittenProp> lines, moved;
      for (size_t i = 0; i < changed.Props.size(); ++i) {
        // The block's header carries the name.
        if (SameText(changed.Props[i], "Name")) continue;
        PPropInfo prop = GetPropInfo(c, changed.Props[i]);
        const bool same = prop && WriteProperty(c, prop, RootOf(c)) == changed.LastLines[i];
        for (TWrittenProp& line : ChangedLines(c, changed.Props[i], changed.FirstLines[i]))
          (same ? lines : moved).push_back(std::move(line));
      }
      lines.insert(lines.end(), moved.begin(), moved.end());
      return PropLines(lines, 0);
    }
    return {};
  }

  void Block(TComponent* c, int indent, String& text) const {
    const String pad(static_cast<size_t>(indent), ' ');
    text += pad + "object " + c->Name() + ": " + c->ClassName() + "\n";
    const String lines = Lines(c);
    for (size_t start = 0; start < lines.size();) {
      const size_t end = lines.find('\n', start);
      text += pad + "  " + lines.substr(start, end - start) + "\n";
      start = end + 1;
    }
    for (int i = 0; i < Root_->ComponentCount(); ++i) {
      TComponent* child = Root_->Components(i);
      if (ParentOf(child) == c && child != c && std::count(Shown_.begin(), Shown_.end(), child))
        Block(child, indent + 2, text);
    }
    text += pad + "end\n";
  }

  std::vector<TChanged> Changed_;
  TComponent* Root_ = nullptr;
  std::vector<TComponent*> Shown_;
};

}  // namespace

String TEditHistory::ChangesText() {
  Prune();
  std::vector<TChanged> changed;
  for (size_t i = 0; i < Done_; ++i) {
    const TPropChange& change = Changes_[i];
    TComponent* c = change.Component.Get();
    // A nameless component has no block that a description could find again.
    if (c->Name().empty()) continue;
    auto it = std::find_if(changed.begin(), changed.end(),
                           [&](const TChanged& e) { return e.Component == c; });
    if (it == changed.end()) it = changed.insert(changed.end(), TChanged{c, {}, {}, {}});
    auto p = std::find(it->Props.begin(), it->Props.end(), change.PropName);
    std::vector<TWrittenProp> first = change.Before.Lines;
    if (p != it->Props.end()) {
      const size_t k = static_cast<size_t>(p - it->Props.begin());
      first = std::move(it->FirstLines[k]);
      it->Props.erase(p);
      it->FirstLines.erase(it->FirstLines.begin() + static_cast<std::ptrdiff_t>(k));
      it->LastLines.erase(it->LastLines.begin() + static_cast<std::ptrdiff_t>(k));
    }
    it->Props.push_back(change.PropName);
    it->FirstLines.push_back(std::move(first));
    it->LastLines.push_back(change.After.Lines);
  }
  return TChangesWriter(std::move(changed)).Text();
}
