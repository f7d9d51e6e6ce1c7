// The class-editor and value-name registries: doubly linked lists in registration order,
// each with an index beside it so that a lookup costs one hash probe however many names
// a host registers. The index keeps the earliest record of each folded name, which is
// exactly what a walk from the first record would find.
#include "model/PropUniRegistry.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/Controls.h"

namespace {

constexpr char Fold(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Hash and equality with ASCII letters folded to upper case and every other byte kept.
struct FoldHash {
  size_t operator()(std::string_view s) const noexcept {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (char c : s) h = (h ^ static_cast<unsigned char>(Fold(c))) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};
struct FoldEqual {
  bool operator()(std::string_view a, std::string_view b) const noexcept { return SameText(a, b); }
};

template <class Rec, String Rec::*Key>
struct TRegistry {
  Rec* First = nullptr;
  Rec* Last = nullptr;
  // Keys view the records' own names, which live exactly as long as the entries.
  std::unordered_map<std::string_view, Rec*, FoldHash, FoldEqual> Index;

  TRegistry() = default;
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;
  ~TRegistry() { Clear(); }

  Rec* Append(std::unique_ptr<Rec> owned) {
    Index.try_emplace(std::string_view(owned.get()->*Key), owned.get());  // keeps an earlier one
    Rec* rec = owned.release();
    if (!First) First = rec;
    if (Last) Last->Next = rec;
    rec->Next = nullptr;
    rec->Prev = Last;
    Last = rec;
    return rec;
  }

  Rec* Find(std::string_view name) const {
    const auto it = Index.find(name);
    return it == Index.end() ? nullptr : it->second;
  }

  // Frees every record, in registration order.
  void Clear() {
    Index.clear();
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
    Index.swap(other.Index);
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
