// Combo boxes and list boxes: item lists that pair strings with objects, sorted entries,
// selection, and owner-drawn items painted through DrawItem on a canvas.
//
// Sections: enumerations and event types | sort order | TCustomListControl |
// TCustomComboBox, TComboBox | TCustomListBox, TListBox.
//
// Code never fires events here: adding items, setting ItemIndex, Text or Selected[i]
// is silent; OnChange and OnClick answer what the user does.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "platform/Graphics.h"

// ---- Enumerations and event types -----------------------------------------------------

enum TComboBoxStyle : uint8_t {
  csDropDown,          // an edit field with a list that drops down
  csSimple,            // an edit field with its list (shown as csDropDown here)
  csDropDownList,      // pick only, no typing
  csOwnerDrawFixed,    // pick only; items of ItemHeight painted by DrawItem
  csOwnerDrawVariable  // pick only; item heights from MeasureItem
};
DECLARE_TYPEINFO(TComboBoxStyle)

enum TListBoxStyle : uint8_t { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
DECLARE_TYPEINFO(TListBoxStyle)

// Input-method settings; stored for the inspector, the desktop decides the input method.
enum TImeMode : uint8_t {
  imDisable,
  imClose,
  imOpen,
  imDontCare,
  imSAlpha,
  imAlpha,
  imHira,
  imSKata,
  imKata,
  imChinese,
  imSHanguel,
  imHanguel
};
DECLARE_TYPEINFO(TImeMode)
DECLARE_TAG_TYPEINFO(TImeName, String)

// How an item is to be painted. odComboBoxEdit marks the closed field of a combo box.
enum TOwnerDrawStateFlag : uint8_t {
  odSelected,
  odGrayed,
  odDisabled,
  odChecked,
  odFocused,
  odDefault,
  odComboBoxEdit
};
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;
DECLARE_TYPEINFO(TOwnerDrawStateFlag)
DECLARE_TYPEINFO(TOwnerDrawState)

// procedure(Control: TWinControl; Index: Integer; Rect: TRect; State: TOwnerDrawState)
struct TDrawItemEvent
    : TEvent<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)> {
  using TEvent::TEvent;
};
// procedure(Control: TWinControl; Index: Integer; var Height: Integer)
struct TMeasureItemEvent : TEvent<void(TWinControl* Control, int Index, int& Height)> {
  using TEvent::TEvent;
};
DECLARE_TYPEINFO(TDrawItemEvent)
DECLARE_TYPEINFO(TMeasureItemEvent)

// ---- Sort order -----------------------------------------------------------------------

// The order of sorted combo and list boxes: letter case is ignored and, character by
// character, blanks and punctuation come before digits, digits before letters; a prefix
// comes first. So "Button1: TButton" < "Button10: TButton" and "a" < "B". <0, 0 or >0.
int CompareListText(std::string_view a, std::string_view b);

// The first 16 characters of a text, weighed so that keys compare as the texts do
// (CompareListText) wherever the keys differ; texts with equal keys must be compared.
struct TListTextKey {
  uint64_t High = 0, Low = 0;
  bool operator==(const TListTextKey&) const = default;
  bool operator<(const TListTextKey& other) const {
    return High != other.High ? High < other.High : Low < other.Low;
  }
};
TListTextKey ListTextKey(std::string_view text);

// A text's key with its place in a list, and the sort of such slots by key that keeps the
// order of equal keys (a radix sort: linear in the slots, where a comparison sort of a
// hundred thousand leaves the cache at every level).
struct TListTextSlot {
  TListTextKey Key;
  uint32_t Index;
};
void SortByListTextKey(std::vector<TListTextSlot>& keyed);

// The order of count texts (text(i) gives the i-th) in CompareListText order, as indexes;
// of texts that compare equal, tieBefore(i, j) decides, and then their place. Small keys
// are sorted first; the texts are reached only where their keys are equal.
template <class TextOf, class TieBefore>
std::vector<uint32_t> ListTextOrder(size_t count, TextOf text, TieBefore tieBefore) {
  std::vector<TListTextSlot> keyed(count);
  for (size_t i = 0; i < count; ++i) keyed[i] = {ListTextKey(text(i)), static_cast<uint32_t>(i)};
  SortByListTextKey(keyed);
  for (size_t from = 0; from < count;) {
    size_t to = from + 1;
    while (to < count && keyed[to].Key == keyed[from].Key) ++to;
    if (to - from > 1)
      std::sort(keyed.begin() + static_cast<std::ptrdiff_t>(from),
                keyed.begin() + static_cast<std::ptrdiff_t>(to),
                [&](const TListTextSlot& a, const TListTextSlot& b) {
                  if (const int c = CompareListText(text(a.Index), text(b.Index)); c != 0)
                    return c < 0;
                  if (tieBefore(a.Index, b.Index)) return true;
                  if (tieBefore(b.Index, a.Index)) return false;
                  return a.Index < b.Index;
                });
    from = to;
  }
  std::vector<uint32_t> order(count);
  for (size_t i = 0; i < count; ++i) order[i] = keyed[i].Index;
  return order;
}

// Sorts items into the CompareListText order of text(item); of those that compare equal,
// tieBefore(a, b) decides, and then their place. They are moved into their order in one
// sweep, in place, so that a long list is then read from front to back rather than from
// all over.
template <class T, class TextOf, class TieBefore>
void SortByListText(std::vector<T>& items, TextOf text, TieBefore tieBefore) {
  std::vector<uint32_t> order = ListTextOrder(
      items.size(), [&](size_t i) -> decltype(auto) { return text(items[i]); },
      [&](size_t a, size_t b) { return tieBefore(items[a], items[b]); });
  // Each cycle of the order in turn: place k takes the item from order[k], which takes
  // its own from further on, until the cycle comes back to k. A place done points at itself.
  for (size_t k = 0; k < order.size(); ++k) {
    if (order[k] == k) continue;
    T first = std::move(items[k]);
    size_t to = k;
    for (size_t from = order[to]; from != k; from = order[to]) {
      items[to] = std::move(items[from]);
      order[to] = static_cast<uint32_t>(to);
      to = from;
    }
    items[to] = std::move(first);
    order[to] = static_cast<uint32_t>(to);
  }
}

class TListControlItems;
class TCustomListControlPrivate;  // the widget side (platform/ListControlsQt.h)
class TCustomComboBoxPrivate;
class TCustomListBoxPrivate;

// ---- TCustomListControl ---------------------------------------------------------------

// What combo boxes and list boxes share: the entries with their objects, kept sorted on
// request, each painted through DrawItem on Canvas and ItemHeight high (or as high as
// MeasureItem says), on the control's colour.
class TCustomListControl : public TWinControl {
  DECLARE_CLASS(TCustomListControl, TWinControl)
 public:
  ~TCustomListControl() override;

  // The entries with their objects. Assigning copies.
  TStrings* Items() const;
  void SetItems(TStrings* value);
  // While on, every added entry goes to its place in CompareListText order; switching it
  // on re-sorts the entries (the selected entries stay selected).
  bool Sorted() const;
  void SetSorted(bool value);
  // Height of each entry, in pixels.
  int ItemHeight() const { return ItemHeight_; }
  void SetItemHeight(int value);  // values below 1 are refused
  // The canvas that DrawItem paints with; bound to the item being painted during the call.
  TCanvas* Canvas() const { return Canvas_.get(); }

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  // d: the widget side, which the entries keep up to date (owned from now on).
  TCustomListControl(TComponent* owner, std::unique_ptr<TCustomListControlPrivate> d);
  TCustomListControlPrivate* D() const { return D_.get(); }
  TListControlItems* ItemList() const { return Items_.get(); }
  // Paints entry Index into Rect (the control's coordinates while painting). Before the
  // call the canvas has the control's font and colour as brush, or clHighlight and
  // clHighlightText for a selected entry; afterwards the platform draws the focus
  // rectangle for odFocused. The default calls OnDrawItem (owner-drawn styles) or fills
  // Rect and writes the text 2 pixels in.
  virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
  // Height of entry Index for the variable-height style; the default asks OnMeasureItem.
  virtual void MeasureItem(int Index, int& Height);
  // The style: OnDrawItem paints the entries; MeasureItem decides each one's height.
  virtual bool OwnerDrawn() const = 0;
  virtual bool VariableHeight() const = 0;
  // ItemHeight changed: the widget lays its entries out again.
  virtual void ItemHeightChanged() {}
  void ColorChanged() override;

 private:
  friend class TCustomListControlPrivate;

  std::unique_ptr<TCustomListControlPrivate> D_;
  std::unique_ptr<TListControlItems> Items_;
  std::unique_ptr<TCanvas> Canvas_;
  int ItemHeight_ = 16;
};

// ---- TCustomComboBox, TComboBox -------------------------------------------------------

class TCustomComboBox : public TCustomListControl {
  DECLARE_CLASS(TCustomComboBox, TCustomListControl)
 public:
  explicit TCustomComboBox(TComponent* owner);
  ~TCustomComboBox() override;

  // The selected entry, -1 for none. Setting -1 or an index outside the list leaves no
  // entry selected; it fires no event. Adding entries selects none.
  int ItemIndex() const;
  void SetItemIndex(int value);
  // The edit text (drop-down styles) or the selected entry's text (list styles). Setting it
  // in a list style selects the entry of that text, if there is one.
  String Text() const override;
  void SetText(const String& value) override;
  // Pick-only styles (csDropDownList and the owner-drawn ones) allow no typing.
  TComboBoxStyle Style() const { return Style_; }
  virtual void SetStyle(TComboBoxStyle value);
  // Entries shown at once in the dropped-down list.
  int DropDownCount() const { return DropDownCount_; }
  void SetDropDownCount(int value);
  // Characters that can be typed into the edit field; 0 for no limit.
  int MaxLength() const { return MaxLength_; }
  void SetMaxLength(int value);
  bool DroppedDown() const;
  void SetDroppedDown(bool value);
  void Clear();

  TImeMode ImeMode() const { return ImeMode_; }
  void SetImeMode(TImeMode value) { ImeMode_ = value; }
  const String& ImeName() const { return ImeName_; }
  void SetImeName(const String& value) { ImeName_ = value; }

  // Rebuilds the window (as a style change does) and calls CreateWnd.
  void RecreateWnd();

  TNotifyEvent OnChange;    // the user picked an entry or edited the text
  TNotifyEvent OnDropDown;  // the user is opening the list, before it shows
  // The wheel over the closed field; unhandled, it steps through the entries.
  TMouseWheelEvent OnMouseWheel;

 protected:
  // Runs when the window is made (the first time the control shows) and again at each
  // RecreateWnd; the entries are already back in place.
  virtual void CreateWnd() {}
  virtual void Change();    // fires OnChange
  virtual void DropDown();  // fires OnDropDown
  bool OwnerDrawn() const override;
  bool VariableHeight() const override { return Style_ == csOwnerDrawVariable; }
  void ItemHeightChanged() override;
  void ColorChanged() override;
  void FontChanged() override;

 private:
  TCustomComboBoxPrivate* D() const;
  void ApplyStyle();
  void UserPicked();
  void UserEdited();

  String ImeName_;
  TComboBoxStyle Style_ = csDropDown;
  TImeMode ImeMode_ = imDontCare;
  int DropDownCount_ = 8;
  int MaxLength_ = 0;
};

// The combo box of form descriptions: publishes what a combo box offers.
class TComboBox : public TCustomComboBox {
  DECLARE_CLASS(TComboBox, TCustomComboBox)
 public:
  using TCustomComboBox::TCustomComboBox;
};

// ---- TCustomListBox, TListBox ---------------------------------------------------------

class TCustomListBox : public TCustomListControl {
  DECLARE_CLASS(TCustomListBox, TCustomListControl)
 public:
  explicit TCustomListBox(TComponent* owner);
  ~TCustomListBox() override;

  // Single selection: the selected entry (-1 for none; setting selects it alone). Multiple
  // selection: the entry with the focus rectangle; setting moves it, selecting nothing.
  // Out of range means none. Never fires an event.
  int ItemIndex() const;
  void SetItemIndex(int value);
  // Whether entry i is selected; raises "List index out of bounds (%d)" outside the list.
  bool Selected(int index) const;
  void SetSelected(int index, bool value);
  // Selected entries with MultiSelect on; -1 without it.
  int SelCount() const;
  // MultiSelect with ExtendedSelect: a click selects one entry, Ctrl+click adds or
  // removes one, Shift+click selects a range. MultiSelect alone: a click toggles.
  bool MultiSelect() const { return MultiSelect_; }
  void SetMultiSelect(bool value);
  bool ExtendedSelect() const { return ExtendedSelect_; }
  void SetExtendedSelect(bool value);
  // Every entry is exactly ItemHeight high (lbOwnerDrawVariable asks MeasureItem); the
  // border is 2 pixels on each side, so n entries show whole in n * ItemHeight + 4 pixels.
  TListBoxStyle Style() const { return Style_; }
  void SetStyle(TListBoxStyle value);
  // bsSingle: the sunken 2-pixel border; bsNone: none.
  TFormBorderStyle BorderStyle() const { return BorderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  // The first entry shown; setting scrolls.
  int TopIndex() const;
  void SetTopIndex(int value);
  // An entry's rectangle in client coordinates (also for entries scrolled out of view).
  TRect ItemRect(int index) const;
  // The entry at a client point; -1 when there is none there. With existing off, a point
  // below the last entry gives Items.Count.
  int ItemAtPos(TPoint pos, bool existing) const;
  void Clear();

  // Kept for the inspector: columns, whole-row heights and tab stops are not laid out.
  int Columns() const { return Columns_; }
  void SetColumns(int value) { Columns_ = value < 0 ? 0 : value; }
  bool IntegralHeight() const { return IntegralHeight_; }
  void SetIntegralHeight(bool value) { IntegralHeight_ = value; }
  int TabWidth() const { return TabWidth_; }
  void SetTabWidth(int value) { TabWidth_ = value < 0 ? 0 : value; }

 protected:
  bool OwnerDrawn() const override { return Style_ != lbStandard; }
  bool VariableHeight() const override { return Style_ == lbOwnerDrawVariable; }
  void ItemHeightChanged() override;
  void FontChanged() override;

 private:
  TCustomListBoxPrivate* D() const;
  void ApplySelectionMode();
  void ApplyBorder();
  void UserSelected();

  TListBoxStyle Style_ = lbStandard;
  TFormBorderStyle BorderStyle_ = bsSingle;
  int Columns_ = 0;
  int TabWidth_ = 0;
  bool MultiSelect_ = false;
  bool ExtendedSelect_ = true;
  bool IntegralHeight_ = false;
};

class TListBox : public TCustomListBox {
  DECLARE_CLASS(TListBox, TCustomListBox)
 public:
  using TCustomListBox::TCustomListBox;
};
