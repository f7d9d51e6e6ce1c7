// The component model: objects, persistent objects, components, collections,
// compiled-in form descriptions and names of integer values. String lists are in
// ClassesStrings.cpp.
#include "platform/Classes.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/FromEnds.h"
#include "platform/PointerTable.h"
#include "platform/Published.h"
#include "platform/ScopeExit.h"

// ---- TObject -------------------------------------------------------------------------

TClass TObject::StaticClass() {
  static const TMetaClass mc("TObject", nullptr, nullptr, nullptr);
  return &mc;
}
[[maybe_unused]] static const bool TObject_registered = RegisterClass(TObject::StaticClass());

const String& TObject::ClassName() const { return ClassType()->ClassName(); }
PTypeInfo TObject::ClassInfo() const { return ClassType()->ClassInfo(); }
bool TObject::InheritsFrom(TClass cls) const { return ClassType()->InheritsFrom(cls); }

PPropInfo GetPropInfo(const TObject* obj, std::string_view name) {
  return obj->ClassType()->FindProperty(name);
}

// ---- TPersistent ---------------------------------------------------------------------

PUBLISH(TPersistent) {}

void TPersistent::Assign(TPersistent* source) {
  if (source) {
    source->AssignTo(this);
    return;
  }
  throw EConvertError(Format("Cannot assign a nil to a %s", {ClassName()}));
}

void TPersistent::AssignTo(TPersistent* dest) {
  throw EConvertError(Format("Cannot assign a %s to a %s", {ClassName(), dest->ClassName()}));
}

void TPersistent::ReadData(const std::vector<uint8_t>&) {
  throw EReadError(Format("%s cannot read binary data", {ClassName()}));
}

// ---- TComponent ----------------------------------------------------------------------

namespace {

// The live components by handle. Handles are given in sequence and never again, so they
// index pages of a table: a form's components sit side by side, and a page whose
// components have all gone is freed (but the newest, which handles still fill).
class THandleTable {
 public:
  void Add(int32_t handle, TComponent* c) {
    const size_t page = static_cast<size_t>(handle) / kPage;
    if (page >= Pages_.size()) Pages_.resize(page + 1);
    if (!Pages_[page]) Pages_[page] = std::make_unique<Page>();
    Pages_[page]->Slots[static_cast<size_t>(handle) % kPage] = c;
    ++Pages_[page]->Live;
  }
  void Remove(int32_t handle) {
    const size_t page = static_cast<size_t>(handle) / kPage;
    Page& p = *Pages_[page];
    p.Slots[static_cast<size_t>(handle) % kPage] = nullptr;
    if (--p.Live == 0 && page + 1 < Pages_.size()) Pages_[page].reset();
  }
  TComponent* Find(int32_t handle) const {
    if (handle <= 0) return nullptr;
    const size_t page = static_cast<size_t>(handle) / kPage;
    if (page >= Pages_.size() || !Pages_[page]) return nullptr;
    return Pages_[page]->Slots[static_cast<size_t>(handle) % kPage];
  }

 private:
  static constexpr size_t kPage = 4096;
  struct Page {
    std::array<TComponent*, kPage> Slots{};
    size_t Live = 0;
  };
  std::vector<std::unique_ptr<Page>> Pages_;
};

THandleTable& LiveComponents() {
  static THandleTable live;
  return live;
}
int32_t NextHandle = 0;

// The owners whose failed reads are being undone (reads nest), and how many of their
// components are kept.
struct TDiscard {
  const TComponent* Root;
  size_t Kept;
};
std::vector<TDiscard> Discards;

}  // namespace

// The named components of an owner, found by name with letter case ignored. Names are
// unique among an owner's components, so a name stands for one component at most; a
// component leaves the index before its name changes and joins it again after. An open
// table (linear probing) of each name's hash beside its component: a lookup in a form of a
// hundred thousand touches one or two cache lines, not a chain of nodes.
struct TComponent::TNameIndex {
  // The component of that name, or none.
  TComponent* Find(std::string_view name) const {
    if (Slots_.empty()) return nullptr;
    const uint64_t hash = HashOf(name);
    for (size_t i = Home(hash);; i = Next(i)) {
      const Slot& s = Slots_[i];
      if (!s.Component) return nullptr;
      if (s.Hash == hash && SameText(s.Component->Name_, name)) return s.Component;
    }
  }
  // Adds c under its name; when another has that name already, returns it and adds nothing.
  TComponent* Insert(TComponent* c) {
    if ((Count_ + 1) * 2 > Slots_.size()) Grow();
    const uint64_t hash = HashOf(c->Name_);
    size_t i = Home(hash);
    for (; Slots_[i].Component; i = Next(i))
      if (Slots_[i].Hash == hash && SameText(Slots_[i].Component->Name_, c->Name_))
        return Slots_[i].Component;
    Slots_[i] = {hash, c};
    ++Count_;
    return nullptr;
  }
  // Takes c out; it must be in under its present name.
  void Erase(const TComponent* c) {
    size_t i = Home(HashOf(c->Name_));
    while (Slots_[i].Component != c) i = Next(i);
    EraseSlot(
        Slots_, i, [](const Slot& s) { return s.Component != nullptr; },
        [this](const Slot& s) { return Home(s.Hash); });
    --Count_;
  }

 private:
  struct Slot {
    uint64_t Hash = 0;
    TComponent* Component = nullptr;  // none: free
  };
  static uint64_t HashOf(std::string_view name) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a over the folded bytes
    for (char c : name) h = (h ^ static_cast<unsigned char>(UpCase(c))) * 1099511628211ull;
    return h;
  }
  size_t Home(uint64_t hash) const {
    return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> 20) & (Slots_.size() - 1);
  }
  size_t Next(size_t i) const { return (i + 1) & (Slots_.size() - 1); }
  void Grow() {
    std::vector<Slot> old(std::max<size_t>(16, Slots_.size() * 2));
    old.swap(Slots_);
    for (const Slot& s : old) {
      if (!s.Component) continue;
      size_t i = Home(s.Hash);
      while (Slots_[i].Component) i = Next(i);
      Slots_[i] = s;
    }
  }
  std::vector<Slot> Slots_;  // a power of two in size, at most half full
  size_t Count_ = 0;
};

// The components to tell of this one's end, in the order they asked. Short lists are
// searched; a long one (an inspector hears of every component it lists) keeps each
// entry's position in a hash, and a dropped entry leaves a hole until holes abound.
class TComponent::TLinks {
 public:
  bool Contains(TComponent* c) const {
    if (Indexed_) return Index_.count(c) != 0;
    return std::find(Items_.begin(), Items_.end(), c) != Items_.end();
  }
  void Add(TComponent* c) {
    Items_.push_back(c);
    if (Indexed_) {
      Index_.emplace(c, Items_.size() - 1);
    } else if (Items_.size() > kSearched) {
      Indexed_ = true;
      for (size_t i = 0; i < Items_.size(); ++i) Index_.emplace(Items_[i], i);
    }
  }
  void Remove(TComponent* c) {
    if (!Indexed_) {
      const auto it = std::find(Items_.begin(), Items_.end(), c);
      if (it != Items_.end()) Items_.erase(it);
      return;
    }
    const auto it = Index_.find(c);
    if (it == Index_.end()) return;
    Items_[it->second] = nullptr;
    Index_.erase(it);
    ++Holes_;
    TrimBack();
    if (Holes_ > kSearched && Holes_ * 2 > Items_.size()) Compact();
  }
  // The entry that asked last, taken off the list; none when the list is empty.
  TComponent* TakeLast() {
    if (Items_.empty()) return nullptr;
    TComponent* c = Items_.back();
    Items_.pop_back();
    if (Indexed_) Index_.erase(c);
    TrimBack();
    return c;
  }

 private:
  static constexpr size_t kSearched = 8;
  void TrimBack() {
    while (!Items_.empty() && !Items_.back()) {
      Items_.pop_back();
      --Holes_;
    }
  }
  void Compact() {
    Items_.erase(std::remove(Items_.begin(), Items_.end(), nullptr), Items_.end());
    Holes_ = 0;
    Index_.clear();
    for (size_t i = 0; i < Items_.size(); ++i) Index_.emplace(Items_[i], i);
  }
  std::vector<TComponent*> Items_;  // holes (none) only while indexed; never one at the back
  std::unordered_map<TComponent*, size_t> Index_;  // position of each entry, once indexed
  size_t Holes_ = 0;
  bool Indexed_ = false;
};

PUBLISH(TComponent) {
  c.Property("Name", &TComponent::Name, &TComponent::SetName);
  c.Property("Tag", &TComponent::Tag, &TComponent::SetTag);
}

TComponent::TComponent(TComponent* owner) : Handle_(++NextHandle) {
  LiveComponents().Add(Handle_, this);
  if (owner) owner->InsertComponent(this);
}

void TComponent::operator delete(TComponent* component, std::destroying_delete_t) {
  if (!component) return;
  // The whole object may start before its TComponent part (a host's class that derives
  // from another base first): free from where it was allocated.
  void* whole = dynamic_cast<void*>(component);
  component->BeforeDestruction();
  component->~TComponent();
  ::operator delete(whole);
}

void TComponent::BeforeDestruction() {
  if (DestroyBegun_) return;
  DestroyBegun_ = true;
  State_.Include(csDestroying);
  // Those that asked to hear of our end are told first, while we are still whole.
  if (FreeNotifies_)
    while (TComponent* other = FreeNotifies_->TakeLast()) {
      if (other->FreeNotifies_) other->FreeNotifies_->Remove(this);
      other->Notification(this, opRemove);
    }
  while (!Components_.empty()) delete Components_.back();
  if (TComponent* owner = Owner_) {
    owner->RemoveComponent(this);
    // Destructors may still ask for the owner, which outlives them.
    if (!Owner_) Owner_ = owner;
  }
}

TComponent::~TComponent() {
  TComponent::BeforeDestruction();
  LiveComponents().Remove(Handle_);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  return Components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!Owner_) return -1;
  const auto& list = Owner_->Components_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty() || !Names_) return nullptr;
  return Names_->Find(name);
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->Owner_ == this) return;
  if (!component->Name_.empty() && FindComponent(component->Name_))
    throw EComponentError(Format("A component named %s already exists", {component->Name_}));
  if (component->Owner_) component->Owner_->RemoveComponent(component);
  if (!component->Name_.empty()) {
    if (!Names_) Names_ = std::make_unique<TNameIndex>();
    Names_->Insert(component);
  }
  if (Components_.empty() && Owner_) Owner_->MayHearAgain(this);
  Components_.push_back(component);
  Deaf_.push_back(0);
  component->Owner_ = this;
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (FindFromEnds(Components_, component) == Components_.end()) return;
  Notification(component, opRemove);
  // The notification may have changed the list.
  const auto it = FindFromEnds(Components_, component);
  if (it == Components_.end()) return;
  Deaf_.erase(Deaf_.begin() + (it - Components_.begin()));
  Components_.erase(it);
  if (!component->Name_.empty()) Names_->Erase(component);
  component->Owner_ = nullptr;
  // The form reader may have put it in a field of ours, which must not dangle once it is
  // destroyed. An owner being destroyed is no longer whole enough to have fields written.
  if (component->State_.Contains(csDestroying) && !State_.Contains(csDestroying))
    ClassType()->ClearFieldsHolding(this, component);
}

void TComponent::SetName(const String& name) {
  if (name == Name_) return;
  if (!name.empty() && !IsValidIdent(name))
    throw EComponentError(Format("'%s' is not a valid component name", {name}));
  if (!Owner_) {
    Name_ = name;
    return;
  }
  if (!Owner_->Names_) Owner_->Names_ = std::make_unique<TNameIndex>();
  TNameIndex& index = *Owner_->Names_;
  // Out under the old name first: a new spelling of it ("EDIT1" for "Edit1") is no clash.
  if (!Name_.empty()) index.Erase(this);
  String old = std::exchange(Name_, name);
  if (!Name_.empty() && index.Insert(this)) {
    Name_ = std::move(old);
    if (!Name_.empty()) index.Insert(this);
    throw EComponentError(Format("A component named %s already exists", {name}));
  }
}

void TComponent::SetDesigning(bool on) { SetState(csDesigning, on); }

void TComponent::SetState(TComponentStateFlag flag, bool on) {
  if (on)
    State_.Include(flag);
  else
    State_.Exclude(flag);
}

void TComponent::Loaded() { State_.Exclude(csLoading).Exclude(csReading); }

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::FreeNotification(TComponent* other) {
  if (!other || other == this) return;
  if (!FreeNotifies_) FreeNotifies_ = std::make_unique<TLinks>();
  if (FreeNotifies_->Contains(other)) return;
  if (!other->FreeNotifies_) other->FreeNotifies_ = std::make_unique<TLinks>();
  FreeNotifies_->Add(other);
  other->FreeNotifies_->Add(this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  if (!other) return;
  if (FreeNotifies_) FreeNotifies_->Remove(other);
  if (other->FreeNotifies_) other->FreeNotifies_->Remove(this);
}

void TComponent::TellOwned(TComponent* component) {
  // Owned components hear of each other's removal too, so that none keeps a reference;
  // while this component is being destroyed they all go anyway.
  if (State_.Contains(csDestroying)) return;
  size_t told = Components_.size();
  for (const TDiscard& d : Discards)
    if (d.Root == this) told = std::min(told, d.Kept);
  // By index, no copy: a form may own a hundred thousand, and a handler may take some away.
  for (size_t i = 0; i < told && i < Components_.size(); ++i) {
    if (Deaf_[i]) continue;
    TComponent* c = Components_[i];
    if (c == component) continue;
    if (c->Components_.empty() && !c->HearsOfSiblings())
      Deaf_[i] = 1;
    else
      c->Notification(component, opRemove);
  }
}

void TComponent::MayHearAgain(TComponent* component) {
  if (const auto it = FindFromEnds(Components_, component); it != Components_.end())
    Deaf_[static_cast<size_t>(it - Components_.begin())] = 0;
}

bool TComponent::HearsOfSiblings() const { return !NotificationIs(OWN_NOTIFICATION(TComponent)); }

bool TComponent::NotificationIs(const void* own) const {
#if defined(__GNUC__) && !defined(__clang__)
  auto* self = const_cast<TComponent*>(this);
  return own && reinterpret_cast<const void*>(self->*(&TComponent::Notification)) == own;
#else
  (void)own;
  return false;
#endif
}

void TComponent::UndoRead(size_t kept, const std::function<void()>& undo) {
  Discards.push_back({this, kept});
  const TScopeExit endDiscard([] { Discards.pop_back(); });
  undo();
  State_.Exclude(csLoading).Exclude(csReading);
}

TComponent* TComponent::FindByHandle(int32_t handle) {
  return LiveComponents().Find(handle);
}

// ---- TCollection ---------------------------------------------------------------------

PUBLISH(TCollectionItem) {}

TCollectionItem::TCollectionItem(TCollection* collection) : Collection_(collection) {}

namespace {

// Takes item out of a collection's list; true when it was there.
bool Unlist(std::vector<TCollectionItem*>& items, const TCollectionItem* item) {
  const auto gone = std::remove(items.begin(), items.end(), item);
  const bool listed = gone != items.end();
  items.erase(gone, items.end());
  return listed;
}

}  // namespace

TCollectionItem::~TCollectionItem() {
  if (Collection_) {
    Unlist(Collection_->Items_, this);
    Collection_->Update(nullptr);
  }
}

void TCollectionItem::SetCollection(TCollection* value) {
  if (Collection_ && Unlist(Collection_->Items_, this)) Collection_->Update(nullptr);
  Collection_ = value;
  if (value) {
    value->Items_.push_back(this);
    value->Update(nullptr);
  }
}

int TCollectionItem::Index() const {
  if (!Collection_) return -1;
  const auto& items = Collection_->Items_;
  return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::Changed() {
  if (Collection_) Collection_->Update(this);
}

PUBLISH(TCollection) {}

TCollection::TCollection(TClass itemClass) : ItemClass_(itemClass) {}

TCollection::~TCollection() {
  OnUpdate = nullptr;
  Clear();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  return Items_[static_cast<size_t>(index)];
}

TCollectionItem* TCollection::CreateItem() {
  TObject* obj = ItemClass_->Create(nullptr);
  auto* item = dynamic_cast<TCollectionItem*>(obj);
  if (!item) {
    delete obj;
    throw EComponentError(Format("%s is not a collection item class", {ItemClass_->ClassName()}));
  }
  return item;
}

TCollectionItem* TCollection::Add() {
  TCollectionItem* item = CreateItem();
  item->SetCollection(this);
  return item;
}

void TCollection::Clear() {
  if (Items_.empty()) return;
  std::vector<TCollectionItem*> items;
  items.swap(Items_);
  // Out of the list already: leaving tells no one; the whole change is told once.
  for (TCollectionItem* item : items) {
    item->SetCollection(nullptr);
    delete item;
  }
  Update(nullptr);
}

void TCollection::Delete(int index) { delete Items(index); }

void TCollection::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TCollection*>(source)) {
    if (other == this) return;
    Clear();
    for (TCollectionItem* item : other->Items_) Add()->Assign(item);
    return;
  }
  TPersistent::Assign(source);
}

void TCollection::Update(TCollectionItem* item) {
  if (OnUpdate) OnUpdate(item);
}

// ---- Form descriptions ---------------------------------------------------------------

namespace {

std::map<String, String>& FormResources() {
  static std::map<String, String> forms;  // keyed by the root's upper-case class name
  return forms;
}

// "object Form1: TForm1" (or "inherited"/"inline") on the first line names the class.
String RootClassName(const String& text) {
  const size_t colon = text.find(':');
  if (colon == String::npos) return {};
  size_t start = colon + 1;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  size_t end = start;
  while (end < text.size() && (isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
    ++end;
  return text.substr(start, end - start);
}

}  // namespace

bool RegisterFormResource(const char* text) {
  String s(text);
  FormResources()[UpperCase(RootClassName(s))] = std::move(s);
  return true;
}

const String* FindFormResource(std::string_view className) {
  const auto it = FormResources().find(UpperCase(className));
  return it == FormResources().end() ? nullptr : &it->second;
}

// ---- Integer identifiers -------------------------------------------------------------

namespace {

std::map<String, TIdentToInt>& IntegerIdents() {
  static std::map<String, TIdentToInt> lookups;  // keyed by upper-case type name
  return lookups;
}

}  // namespace

bool RegisterIntegerIdents(PTypeInfo type, TIdentToInt lookup) {
  IntegerIdents()[UpperCase(type->Name)] = lookup;
  return true;
}

bool IntToIdent(int32_t value, String& ident, std::span<const TIdentMapEntry> map) {
  for (const auto& entry : map) {
    if (entry.Value == value) {
      ident = entry.Name;
      return true;
    }
  }
  return false;
}

bool IdentToInt(const String& ident, int32_t& value, std::span<const TIdentMapEntry> map) {
  for (const auto& entry : map) {
    if (SameText(ident, entry.Name)) {
      value = entry.Value;
      return true;
    }
  }
  return false;
}

TIdentToInt FindIntegerIdents(PTypeInfo type) {
  const auto it = IntegerIdents().find(UpperCase(type->Name));
  return it == IntegerIdents().end() ? nullptr : it->second;
}
