// What combo boxes and list boxes share, on Qt: the entries (texts with objects) live in
// the control's TStrings, and the widget shows copies of the texts. Every entry, of every
// style, is painted through the control's DrawItem on its canvas, and the pick-only combo
// styles paint their closed field through it too, so an owner-drawn item looks the same
// in the field and in the list. The widgets are in ListControlsCombo.cpp and
// ListControlsListBox.cpp.
//
// Sections: type information | sort order | item lists | item painting |
// TCustomListControl | publishing.
#include "platform/ListControls.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/ControlsQt.h"
#include "platform/GraphicsQt.h"
#include "platform/ListControlsQt.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"
#include "platform/ScopeExit.h"
#include "platform/WidgetHostQt.h"

// ---- Type information -----------------------------------------------------------------

DEFINE_ENUM_TYPEINFO(TComboBoxStyle, csOwnerDrawVariable, "csDropDown", "csSimple",
                     "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable")
DEFINE_ENUM_TYPEINFO(TListBoxStyle, lbOwnerDrawVariable, "lbStandard", "lbOwnerDrawFixed",
                     "lbOwnerDrawVariable")
DEFINE_ENUM_TYPEINFO(TImeMode, imHanguel, "imDisable", "imClose", "imOpen", "imDontCare",
                     "imSAlpha", "imAlpha", "imHira", "imSKata", "imKata", "imChinese",
                     "imSHanguel", "imHanguel")
DEFINE_ENUM_TYPEINFO(TOwnerDrawStateFlag, odComboBoxEdit, "odSelected", "odGrayed", "odDisabled",
                     "odChecked", "odFocused", "odDefault", "odComboBoxEdit")
DEFINE_SET_TYPEINFO(TOwnerDrawState)
DEFINE_METHOD_TYPEINFO(TDrawItemEvent, mkProcedure, {FlagBit(pfAddress), "Control", "TWinControl"},
                       {0, "Index", "Integer"}, {0, "Rect", "TRect"},
                       {0, "State", "TOwnerDrawState"})
DEFINE_METHOD_TYPEINFO(TMeasureItemEvent, mkProcedure,
                       {FlagBit(pfAddress), "Control", "TWinControl"}, {0, "Index", "Integer"},
                       {FlagBit(pfVar), "Height", "Integer"})

PTypeInfo TypeOf<TImeName>::Info() {
  static const TTypeInfo info{tkLString, "TImeName", {}};
  return &info;
}

// ---- Sort order -----------------------------------------------------------------------

namespace {

// Blanks and punctuation 0, digits 1, letters (and every byte of a non-ASCII character) 2.
constexpr int CharClass(unsigned char c) {
  if (c >= '0' && c <= '9') return 1;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80) return 2;
  return 0;
}

}  // namespace

int CompareListText(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;  // the common case, and the cheap one
    const auto x = static_cast<unsigned char>(UpCase(a[i]));
    const auto y = static_cast<unsigned char>(UpCase(b[i]));
    if (x == y) continue;
    const int cx = CharClass(x), cy = CharClass(y);
    if (cx != cy) return cx < cy ? -1 : 1;
    return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

namespace {

// Each upper-cased character's place in the order: 0 is the end of a text, before all.
constexpr std::array<uint8_t, 256> MakeRanks() {
  std::array<uint8_t, 256> ranks{};
  uint8_t next = 1;
  for (int cls = 0; cls < 3; ++cls)
    for (int c = 0; c < 256; ++c)
      if (UpCase(static_cast<char>(c)) == static_cast<char>(c) &&
          CharClass(static_cast<unsigned char>(c)) == cls)
        ranks[static_cast<size_t>(c)] = next++;
  for (int c = 'a'; c <= 'z'; ++c)
    ranks[static_cast<size_t>(c)] = ranks[static_cast<size_t>(UpCase(static_cast<char>(c)))];
  return ranks;
}
constexpr std::array<uint8_t, 256> kRanks = MakeRanks();

}  // namespace

TListTextKey ListTextKey(std::string_view text) {
  uint64_t part[2] = {0, 0};
  const size_t n = std::min<size_t>(text.size(), 16);
  for (size_t i = 0; i < n; ++i)
    part[i / 8] |= uint64_t{kRanks[static_cast<unsigned char>(text[i])]} << (56 - 8 * (i % 8));
  return {part[0], part[1]};
}

void SortByListTextKey(std::vector<TListTextSlot>& keyed) {
  // Byte b of a key, 0 the last: Low holds bytes 0..7, High 8..15.
  const auto byte = [](const TListTextKey& k, int b) {
    return static_cast<uint8_t>((b < 8 ? k.Low : k.High) >> (8 * (b % 8)));
  };
  std::vector<std::array<size_t, 256>> counts(16, std::array<size_t, 256>{});
  for (const TListTextSlot& s : keyed)
    for (int b = 0; b < 16; ++b) ++counts[static_cast<size_t>(b)][byte(s.Key, b)];
  std::vector<TListTextSlot> next(keyed.size());
  for (int b = 0; b < 16; ++b) {
    std::array<size_t, 256>& at = counts[static_cast<size_t>(b)];
    // A byte that all keys share orders nothing (most keys end in zeros or share a prefix).
    if (std::find(at.begin(), at.end(), keyed.size()) != at.end()) continue;
    size_t start = 0;
    for (size_t& n : at) start += std::exchange(n, start);
    for (const TListTextSlot& s : keyed) next[at[byte(s.Key, b)]++] = s;
    keyed.swap(next);
  }
}

// ---- Item lists -----------------------------------------------------------------------

String TListControlItems::Get(int index) const {
  CheckIndex(index, Count());
  return String(Text(index));
}

TListControlItems::Item TListControlItems::Stored(std::string_view text, TObject* obj) {
  const Item e{Texts_.size(), text.size(), obj};
  Texts_.append(text);
  return e;
}

void TListControlItems::Unused(const Item& e) {
  UnusedBytes_ += e.Size;
  if (UnusedBytes_ < 4096 || UnusedBytes_ < Texts_.size() / 2) return;
  std::string packed;
  packed.reserve(Texts_.size() - UnusedBytes_);
  for (Item& item : Items_) {
    const std::string_view text = TextOf(item);
    item.Offset = packed.size();
    packed.append(text);
  }
  Texts_ = std::move(packed);
  UnusedBytes_ = 0;
}

void TListControlItems::Put(int index, const String& s) {
  CheckIndex(index, Count());
  Item& e = Items_[static_cast<size_t>(index)];
  const Item old = e;
  e = Stored(s, e.Object);
  Unused(old);
  Touch();
  View_->ItemText(index, s);
  if (Sorted_) Sort();
}

TObject* TListControlItems::GetObject(int index) const {
  CheckIndex(index, Count());
  return Items_[static_cast<size_t>(index)].Object;
}

void TListControlItems::PutObject(int index, TObject* obj) {
  CheckIndex(index, Count());
  Items_[static_cast<size_t>(index)].Object = obj;
  Touch();
}

void TListControlItems::InsertObject(int index, const String& s, TObject* obj) {
  if (index < 0 || index > Count())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  if (Refilled_ && !Diverged_ && index == Count() && Taken_ < Before_.size() &&
      Before_[Taken_].Object == obj && TextIn(BeforeTexts_, Before_[Taken_]) == s) {
    ++Taken_;
    Items_.push_back(Stored(s, obj));
  } else {
    Items_.insert(Items_.begin() + index, Stored(s, obj));
    Touch();
  }
  View_->ItemInserted(index, s);
}

int TListControlItems::AddObject(const String& s, TObject* obj) {
  int index = Count();
  // Entries added in their order go at the end, with one comparison.
  if (Sorted_ && !Items_.empty() && CompareListText(s, TextOf(Items_.back())) < 0) {
    // After the entries that compare equal, so that equal texts keep their order.
    const auto it = std::upper_bound(
        Items_.begin(), Items_.end(), s,
        [this](const String& v, const Item& e) { return CompareListText(v, TextOf(e)) < 0; });
    index = static_cast<int>(it - Items_.begin());
  }
  InsertObject(index, s, obj);
  return index;
}

void TListControlItems::Delete(int index) {
  CheckIndex(index, Count());
  const Item gone = Items_[static_cast<size_t>(index)];
  Items_.erase(Items_.begin() + index);
  Unused(gone);
  Touch();
  View_->ItemDeleted(index);
}

void TListControlItems::Clear() {
  if (Updating_ > 0 && !Touched_) {
    Before_ = std::move(Items_);
    Items_.clear();
    Items_.reserve(Before_.size());
    // Both buffers keep their room: a list refilled once is most often refilled again.
    std::swap(BeforeTexts_, Texts_);
    Texts_.clear();
    Refilled_ = Touched_ = true;
  } else {
    Items_.clear();
    Texts_.clear();
    Touch();
  }
  UnusedBytes_ = 0;
  View_->ItemsCleared();
}

void TListControlItems::Assign(TPersistent* source) {
  View_->BeginReplace();
  const TScopeExit end([this] { View_->EndReplace(); });
  TStrings::Assign(source);
}

void TListControlItems::SetSorted(bool on) {
  if (on == Sorted_) return;
  Sorted_ = on;
  if (on) Sort();
}

void TListControlItems::BeginUpdate() {
  if (Updating_++ == 0) View_->BeginBatch();
}

void TListControlItems::EndUpdate() {
  if (Updating_ == 0 || --Updating_ > 0) return;
  if (Refilled_ && !Diverged_ && Taken_ == Before_.size()) View_->BatchUnchanged();
  Before_ = {};
  BeforeTexts_.clear();
  Taken_ = 0;
  Refilled_ = Diverged_ = Touched_ = false;
  View_->EndBatch();
}

void TListControlItems::Sort() {
  const auto before = [this](const Item& a, const Item& b) {
    return CompareListText(TextOf(a), TextOf(b)) < 0;
  };
  // Lists are mostly filled in their order already: one pass tells, with no sort.
  if (std::is_sorted(Items_.begin(), Items_.end(), before)) return;
  std::vector<int> from(Items_.size());
  std::iota(from.begin(), from.end(), 0);
  std::stable_sort(from.begin(), from.end(), [&](int a, int b) {
    return before(Items_[static_cast<size_t>(a)], Items_[static_cast<size_t>(b)]);
  });
  std::vector<Item> sorted;
  sorted.reserve(Items_.size());
  for (int i : from) sorted.push_back(Items_[static_cast<size_t>(i)]);
  Items_ = std::move(sorted);
  Touch();
  View_->ItemsReordered(from);
}

PUBLISH(TListControlItems) {}

// ---- Item painting --------------------------------------------------------------------

namespace {

TColor FaceColor(const TControl& control) {
  return control.Color() == clDefault ? clWindow : control.Color();
}

// The canvas as DrawItem finds it: the control's font, and its colour as the brush, or
// the highlight colours for a selected entry.
void PrepareItemCanvas(TCanvas& canvas, const TControl& control, bool selected) {
  canvas.Font()->Assign(control.Font());
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(selected ? clHighlight : FaceColor(control));
  if (selected) canvas.Font()->SetColor(clHighlightText);
}

// A dotted rectangle that inverts what is under it, along the inside of r.
void DrawFocusRect(QPainter& p, const QRect& r) {
  if (r.width() <= 0 || r.height() <= 0) return;
  p.save();
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor(255, 255, 255), 1));
  const auto dot = [&](int x, int y) {
    if (((x + y) & 1) == 0) p.drawPoint(x, y);
  };
  for (int x = r.left(); x <= r.right(); ++x) {
    dot(x, r.top());
    if (r.bottom() > r.top()) dot(x, r.bottom());
  }
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    dot(r.left(), y);
    if (r.right() > r.left()) dot(r.right(), y);
  }
  p.restore();
}

}  // namespace

TOwnerDrawState StateOfItem(const QStyleOptionViewItem& option) {
  TOwnerDrawState state;
  if (option.state & QStyle::State_Selected) state.Include(odSelected);
  if (option.state & QStyle::State_HasFocus) state.Include(odFocused);
  if (!(option.state & QStyle::State_Enabled)) state.Include(odDisabled).Include(odGrayed);
  return state;
}

// ---- TCustomListControl ---------------------------------------------------------------

TCustomListControl::TCustomListControl(TComponent* owner,
                                       std::unique_ptr<TCustomListControlPrivate> d)
    : TWinControl(owner, TOwnWidget{}),
      D_(std::move(d)),
      Items_(std::make_unique<TListControlItems>(D_.get())),
      Canvas_(std::make_unique<TCanvas>()) {}

TCustomListControl::~TCustomListControl() = default;

TStrings* TCustomListControl::Items() const { return Items_.get(); }

void TCustomListControl::SetItems(TStrings* value) { Items_->Assign(value); }

bool TCustomListControl::Sorted() const { return Items_->Sorted(); }

void TCustomListControl::SetSorted(bool value) { Items_->SetSorted(value); }

void TCustomListControl::SetItemHeight(int value) {
  if (value < 1) throw EInvalidOperation(Format("Invalid item height %d", {IntToStr(value)}));
  if (value == ItemHeight_) return;
  ItemHeight_ = value;
  ItemHeightChanged();
}

void TCustomListControl::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (OwnerDrawn() && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  Canvas_->FillRect(Rect);
  if (Index >= 0 && Index < Items_->Count())
    Canvas_->TextOut(Rect.Left + 2, Rect.Top, Items_->Get(Index));
}

void TCustomListControl::MeasureItem(int Index, int& Height) {
  if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

void TCustomListControl::ColorChanged() {
  TWinControl::ColorChanged();
  if (!WidgetOf(this)) return;
  QPalette pal = WidgetOf(this)->palette();
  pal.setColor(QPalette::Base, ToQColor(FaceColor(*this)));
  WidgetOf(this)->setPalette(pal);
}

void TCustomListControlPrivate::PaintItem(QPainter& painter, int index, const QRect& rect,
                                          TOwnerDrawState state) {
  const bool real = index >= 0 && index < Q_.Items_->Count();
  TCanvas& canvas = *Q_.Canvas_;
  TCanvasBinding binding(canvas, painter);
  // A paint event must not fail halfway; an error is reported when it is over.
  GuardDeferred(&Q_, [&] {
    PrepareItemCanvas(canvas, Q_, real && state.Contains(odSelected));
    if (real)
      Q_.DrawItem(index, FromQRect(rect), state);
    else
      canvas.FillRect(FromQRect(rect));
  });
  if (state.Contains(odFocused)) DrawFocusRect(painter, rect);
}

int TCustomListControlPrivate::ItemHeight(int index) {
  int height = Q_.ItemHeight_;
  if (Q_.VariableHeight()) GuardDeferred(&Q_, [&] { Q_.MeasureItem(index, height); });
  return std::max(height, 1);
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TCustomListControl) {
  c.Declare("ItemHeight", &TCustomListControl::ItemHeight, &TCustomListControl::SetItemHeight);
  c.Declare("Items", &TCustomListControl::Items, &TCustomListControl::SetItems);
  c.Declare("Sorted", &TCustomListControl::Sorted, &TCustomListControl::SetSorted);
  c.Declare("OnDrawItem", &TCustomListControl::OnDrawItem);
  c.Declare("OnMeasureItem", &TCustomListControl::OnMeasureItem);
}
