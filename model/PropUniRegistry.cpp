// The class-editor and value-name registries: doubly linked lists in registration order,
// each with a hash index beside it so that a lookup costs the same however many names a
// host registers. The index keeps the earliest record of each folded name, which is
// exactly what a walk from the first record would find.
#include "model/PropUniRegistry.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Cursors.h"

namespace {

// FNV-1a over the name with ASCII letters folded to upper case, every other byte kept.
uint64_t FoldHash(std::string_view s) {
  uint64_t h = 14695981039346656037ull;
  for (char c : s) h = (h ^ static_cast<unsigned char>(UpCase(c))) * 1099511628211ull;
  return h;
}

// Open addressing with linear probing over a power-of-two table kept at most half full,
// so that the usual lookup (a miss: most types have no editor) costs one hash and a probe
// or two. Entries are added, never removed, until the whole index is cleared.
template <class Rec, String Rec::*Key>
class TFoldIndex {
 public:
  Rec* Find(std::string_view name) const {
    if (Slots_.empty()) return nullptr;
    const uint64_t h = FoldHash(name);
    for (size_t i = h & Mask(); Slots_[i].Record; i = (i + 1) & Mask())
      if (Slots_[i].Hash == h && SameText(Slots_[i].Record->*Key, name)) return Slots_[i].Record;
    return nullptr;
  }

  // Adds rec unless a record of the same folded name is already there.
  void AddFirst(Rec* rec) {
    if (Find(rec->*Key)) return;
    if ((Count_ + 1) * 2 > Slots_.size()) Grow();
    Put({FoldHash(rec->*Key), rec});
    ++Count_;
  }

  void Clear() {
    Slots_.clear();
    Count_ = 0;
  }

  void Swap(TFoldIndex& other) noexcept {
    Slots_.swap(other.Slots_);
    std::swap(Count_, other.Count_);
  }

 private:
  struct Slot {
    uint64_t Hash = 0;
    Rec* Record = nullptr;
  };
  size_t Mask() const { return Slots_.size() - 1; }
  void Put(const Slot& slot) {
    size_t i = slot.Hash & Mask();
    while (Slots_[i].Record) i = (i + 1) & Mask();
    Slots_[i] = slot;
  }
  void Grow() {
    std::vector<Slot> old(Slots_.empty() ? 16 : Slots_.size() * 2);
    old.swap(Slots_);
    for (const Slot& slot : old)
      if (slot.Record) Put(slot);
  }
  std::vector<Slot> Slots_;
  size_t Count_ = 0;
};

template <class Rec, String Rec::*Key>
struct TRegistry {
  Rec* First = nullptr;
  Rec* Last = nullptr;
  TFoldIndex<Rec, Key> Index;  // the earliest record of each folded name

  TRegistry() = default;
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;
  ~TRegistry() { Clear(); }

  Rec* Append(std::unique_ptr<Rec> owned) {
    Index.AddFirst(owned.get());  // may raise (memory): the record is then freed
    Rec* rec = owned.release();
    if (!First) First = rec;
    if (Last) Last->Next = rec;
    rec->Next = nullptr;
    rec->Prev = Last;
    Last = rec;
    return rec;
  }

  Rec* Find(std::string_view name) const { return Index.Find(name); }

  // Frees every record, in registration order.
  void Clear() {
    Index.Clear();
    Rec* rec = First;
    First = Last = nullptr;
    while (rec) {
      Rec* next = rec->Next;
      delete rec;
      rec = next;
    }
  }

  void Swap(TRegistry& other) noexcept {
    std::swap(First, other.First);
    std::swap(Last, other.Last);
    Index.Swap(other.Index);
  }
};

using TClassEditors = TRegistry<TPropertyEdit, &TPropertyEdit::TypeName>;
using TFilteredProps = TRegistry<TFilteredProp, &TFilteredProp::PropName>;

TClassEditors& ClassEditors() {
  static TClassEditors registry;
  return registry;
}

TFilteredProps& FilteredProps() {
  static TFilteredProps registry;
  return registry;
}

}  // namespace

const String ModalResultNames[11] = {"mrNone",  "mrOk",      "mrCancel",  "mrAbort",
                                     "mrRetry", "mrIgnore",  "mrYes",     "mrNo",
                                     "mrAll",   "mrNoToAll", "mrYesToAll"};
static_assert(mrNone == 0 && mrYesToAll == 10, "element i names the modal result i");

// ---- Registration and lookup ---------------------------------------------------------

TPropertyEdit* RegisterClassEditor(const String& typeName, TClassEditProc editProc) {
  auto rec = std::make_unique<TPropertyEdit>();
  rec->TypeName = typeName;
  rec->EditProc = editProc;
  return ClassEditors().Append(std::move(rec));
}

TPropertyEdit* FindClassEditor(std::string_view typeName) { return ClassEditors().Find(typeName); }

TFilteredProp* RegisterFilteredProp(const String& propName, const String* names, int32_t lowIndex,
                                    int32_t highIndex, TValueNameProc nameProc) {
  auto rec = std::make_unique<TFilteredProp>();
  rec->NameProc = nameProc ? nameProc : DefaultValueName;
  rec->PropName = propName;
  rec->LowIndex = lowIndex;
  rec->HighIndex = highIndex;
  rec->Names = names;
  return FilteredProps().Append(std::move(rec));
}

TFilteredProp* FindFilteredProp(std::string_view propName) {
  return FilteredProps().Find(propName);
}

// An index outside the entry's range has no name; reading Names there would run off the array.
void DefaultValueName(int32_t index, TFilteredProp* entry, String& name) {
  if (!entry || !entry->Names || index < 0 || index < entry->LowIndex || index > entry->HighIndex) {
    name.clear();
    return;
  }
  name = entry->Names[index];
}

// ---- Whole lists, unit start and end -------------------------------------------------

TPropertyEdit* FirstClassEditor() { return ClassEditors().First; }
TPropertyEdit* LastClassEditor() { return ClassEditors().Last; }
TFilteredProp* FirstFilteredProp() { return FilteredProps().First; }
TFilteredProp* LastFilteredProp() { return FilteredProps().Last; }

void StartPropUni() {
  ClassEditors().Clear();
  FilteredProps().Clear();
  RegisterFilteredProp("ModalResult", ModalResultNames, 0, 10, nullptr);
}

void FinishPropUni() {
  FilteredProps().Clear();
  ClassEditors().Clear();
}

[[maybe_unused]] static const bool PropUni_registered =
    RegisterUnit("PropUni", {}, StartPropUni, FinishPropUni);

struct TRegistriesAside::Saved {
  TClassEditors Editors;
  TFilteredProps Filtered;
};

TRegistriesAside::TRegistriesAside() : Saved_(new Saved) {
  Saved_->Editors.Swap(ClassEditors());
  Saved_->Filtered.Swap(FilteredProps());
}

TRegistriesAside::~TRegistriesAside() {
  FinishPropUni();
  ClassEditors().Swap(Saved_->Editors);
  FilteredProps().Swap(Saved_->Filtered);
  delete Saved_;
}
