// String lists: TStrings, the abstract list of texts with objects, and TStringList,
// which keeps them, sorted or in order.
#include <algorithm>
#include <utility>

#include "platform/Classes.h"
#include "platform/Published.h"

// ---- TStrings ------------------------------------------------------------------------

PUBLISH(TStrings) {}

void TStrings::CheckIndex(int index, int count) const {
  if (index < 0 || index >= count)
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
}

// Replaces a text by deleting and reinserting it. The object is read first, because Delete takes
// it away along with the text, and its index check runs before anything is removed.
void TStrings::Put(int index, const String& s) {
  TObject* obj = GetObject(index);
  Delete(index);
  InsertObject(index, s, obj);
}

// The base keeps no objects: a valid index gives null, a bad one throws. A list that stores
// objects overrides this together with PutObject.
TObject* TStrings::GetObject(int index) const {
  CheckIndex(index, Count());
  return nullptr;
}

void TStrings::PutObject(int index, TObject*) { CheckIndex(index, Count()); }

void TStrings::InsertObject(int index, const String& s, TObject* obj) {
  Insert(index, s);
  PutObject(index, obj);
}

int TStrings::Add(const String& s) { return AddObject(s, nullptr); }

// Count() is taken before the insertion, so it is both the append position and the index of the
// new entry.
int TStrings::AddObject(const String& s, TObject* obj) {
  const int index = Count();
  InsertObject(index, s, obj);
  return index;
}

void TStrings::AddStrings(const TStrings& other) {
  for (int i = 0; i < other.Count(); ++i) AddObject(other.Get(i), other.GetObject(i));
}

int TStrings::IndexOf(const String& s) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Get(i), s)) return i;
  return -1;
}

// Compares pointers, so asking for null finds the first entry without an object.
int TStrings::IndexOfObject(const TObject* obj) const {
  for (int i = 0; i < Count(); ++i)
    if (GetObject(i) == obj) return i;
  return -1;
}

String TStrings::Text() const {
  String out;
  for (int i = 0; i < Count(); ++i) out += Get(i) + "\n";
  return out;
}

// Splits at line feeds and drops one carriage return before each. "A\r\nB\n" gives "A" and "B":
// after "B" start equals the size, so a final line break adds no empty line, while "A\n\nB" does
// keep the empty one in the middle.
void TStrings::SetText(const String& text) {
  BeginUpdate();
  Clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == String::npos) end = text.size();
    String line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Add(line);
    start = end + 1;
  }
  EndUpdate();
}

void TStrings::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TStrings*>(source)) {
    // Without this test, Clear would empty the source before it is copied.
    if (other == this) return;
    BeginUpdate();
    Clear();
    AddStrings(*other);
    EndUpdate();
    return;
  }
  TPersistent::Assign(source);
}

// Texts are compared exactly and in order, unlike IndexOf, which goes through SameText. Objects
// play no part.
bool TStrings::Equals(const TStrings& other) const {
  if (Count() != other.Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Get(i) != other.Get(i)) return false;
  return true;
}

// ---- TStringList ---------------------------------------------------------------------

PUBLISH(TStringList) {}

String TStringList::Get(int index) const {
  CheckIndex(index, Count());
  return Items_[static_cast<size_t>(index)].Text;
}

// Refused on a sorted list, since a text changed in place could break the order that Find searches
// by.
void TStringList::Put(int index, const String& s) {
  if (Sorted_) throw EComponentError("Operation not allowed on sorted list");
  CheckIndex(index, Count());
  Items_[static_cast<size_t>(index)].Text = s;
  Changed();
}

TObject* TStringList::GetObject(int index) const {
  CheckIndex(index, Count());
  return Items_[static_cast<size_t>(index)].Object;
}

// Allowed on a sorted list too, because the order depends on the texts alone.
void TStringList::PutObject(int index, TObject* obj) {
  CheckIndex(index, Count());
  Items_[static_cast<size_t>(index)].Object = obj;
  Changed();
}

void TStringList::Insert(int index, const String& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const String& s, TObject* obj) {
  if (Sorted_) throw EComponentError("Operation not allowed on sorted list");
  // Count() itself is a valid index here and appends, so CheckIndex, which rejects it, cannot be
  // used.
  if (index < 0 || index > Count())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  Items_.insert(Items_.begin() + index, Item{s, obj});
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count());
  Items_.erase(Items_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (Items_.empty()) return;
  Items_.clear();
  Changed();
}

// An unsorted list appends. A sorted one inserts directly into Items_, as InsertObject would
// throw.
int TStringList::AddObject(const String& s, TObject* obj) {
  if (!Sorted_) {
    Items_.push_back(Item{s, obj});
    Changed();
    return Count() - 1;
  }
  int index = 0;
  if (Find(s, index)) {
    // The existing entry stays as it is: obj is not stored, and the result is the index of the
    // first match.
    if (Duplicates_ == dupIgnore) return index;
    if (Duplicates_ == dupError) throw EComponentError("String list does not allow duplicates");
    while (index < Count() && CompareText(Items_[static_cast<size_t>(index)].Text, s) == 0) ++index;
  }
  // After the loop above, the new entry follows its equals: adding "b" to a, b, b, c finds 1,
  // moves to 3 and inserts there.
  Items_.insert(Items_.begin() + index, Item{s, obj});
  Changed();
  return index;
}

int TStringList::IndexOf(const String& s) const {
  if (!Sorted_) return TStrings::IndexOf(s);
  int index = 0;
  return Find(s, index) ? index : -1;
}

// Binary search, valid only while the items are in CompareText order. On a miss, index is where s
// belongs: looking for "b" in a, c gives false and 1.
bool TStringList::Find(const String& s, int& index) const {
  const auto it =
      std::lower_bound(Items_.begin(), Items_.end(), s,
                       [](const Item& a, const String& b) { return CompareText(a.Text, b) < 0; });
  index = static_cast<int>(it - Items_.begin());
  return it != Items_.end() && CompareText(it->Text, s) == 0;
}

void TStringList::SetSorted(bool on) {
  if (on == Sorted_) return;
  // Sorting comes before the flag is set, so the OnChange that Sort raises still sees an unsorted
  // list. Switching off leaves the order as it is.
  if (on) Sort();
  Sorted_ = on;
}

// The stable sort keeps entries with equal texts in their previous relative order.
void TStringList::Sort() {
  std::stable_sort(Items_.begin(), Items_.end(),
                   [](const Item& a, const Item& b) { return CompareText(a.Text, b.Text) < 0; });
  Changed();
}

void TStringList::Changed() {
  if (OnChange) OnChange(this);
}
