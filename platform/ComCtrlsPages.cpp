// Common controls, part two: the page control and its pages. The tabs are drawn by the
// platform; every page, shown or hidden, lies at the page control's display area, so
// that the controls aligned inside a hidden page are already in place when it shows.
//
// Sections: TTabSheet | TPageControl geometry | switching | painting | publishing.
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

#include "platform/AccessibleNotifyQt.h"
#include "platform/ComCtrls.h"
#include "platform/ComCtrlsQt.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"

// ---- TTabSheet ------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  SetColor(clBtnFace);
  SetParentColor(true);
}

// Runs while the sheet is still whole, since RemovePage may ask it for its PageIndex. It takes the
// pointer out of Pages_ and out of ActivePage_, so the page control keeps no link to a deleted
// page.
TTabSheet::~TTabSheet() {
  if (TPageControl* pc = PageControl()) pc->RemovePage(this);
}

// Found rather than kept: a page control's end (its pages stay) leaves no link behind.
TPageControl* TTabSheet::PageControl() const {
  // The parent alone does not settle it: a page belongs only once it is in Pages_. In SetParent
  // there is a moment when the parent is already set but the page is not yet listed, and then this
  // gives null.
  auto* pc = dynamic_cast<TPageControl*>(Parent());
  if (!pc) return nullptr;
  const auto& pages = pc->Pages_;
  return std::find(pages.begin(), pages.end(), this) != pages.end() ? pc : nullptr;
}

void TTabSheet::SetPageControl(TPageControl* value) { SetParent(value); }

// The old page control has to be read before the base call, because PageControl() works from
// Parent(), which that call changes. Setting the same parent again runs neither branch, so the
// page keeps its place in the order.
void TTabSheet::SetParent(TWinControl* parent) {
  TPageControl* old = PageControl();
  TWinControl::SetParent(parent);
  auto* pc = dynamic_cast<TPageControl*>(Parent());
  if (old && old != pc) old->RemovePage(this);
  if (pc && pc != old) pc->InsertPage(this);
}

// Inside a page control the values passed in are ignored and the display area is used instead, so
// no caller can move or resize a page away from it. Without a page control the sheet takes its
// bounds like other controls.
void TTabSheet::SetBounds(int left, int top, int width, int height) {
  if (TPageControl* pc = PageControl()) {
    const TRect r = pc->DisplayRect();
    TWinControl::SetBounds(r.Left, r.Top, r.Width(), r.Height());
  } else {
    TWinControl::SetBounds(left, top, width, height);
  }
}

// Counts all pages, those with hidden tabs included; -1 means no page control. The search cannot
// miss, as PageControl() has just found the page in the same list.
int32_t TTabSheet::PageIndex() const {
  TPageControl* pc = PageControl();
  if (!pc) return -1;
  const auto& pages = pc->Pages_;
  return static_cast<int32_t>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int32_t value) {
  if (TPageControl* pc = PageControl()) pc->MovePage(this, value);
}

// Counts only the tabs that can be seen, which is the index TabRect and IndexOfTabAt work with.
// With pages A, B and C and B's tab hidden, C has PageIndex 2 but TabIndex 1.
int32_t TTabSheet::TabIndex() const {
  TPageControl* pc = PageControl();
  if (!pc || !TabVisible_) return -1;
  const auto tabs = pc->VisibleTabs();
  return static_cast<int32_t>(std::find(tabs.begin(), tabs.end(), this) - tabs.begin());
}

void TTabSheet::SetTabVisible(bool value) {
  if (value == TabVisible_) return;
  // Set before the search for a successor: FindNextPage comes round to its starting page last and
  // would return this one if it still counted as visible. With no other visible tab it gives null,
  // and no page is shown.
  TabVisible_ = value;
  TPageControl* pc = PageControl();
  if (!pc) return;
  // A page whose tab goes away stops being the page shown.
  if (!value && pc->ActivePage() == this)
    pc->SetActivePage(pc->FindNextPage(this, true));
  else if (value && !pc->ActivePage())
    pc->SetActivePage(this);
  pc->TabsChanged();
}

void TTabSheet::TextChanged() {
  TWinControl::TextChanged();
  TPageControl* pc = PageControl();
  if (!pc) return;
  // Unless TabWidth_ is set, a tab is as wide as its caption, so a new caption shifts the tabs
  // after it and the whole row is painted again.
  pc->TabsChanged();
  Accessible::Notify(pc, QAccessible::NameChanged, TabIndex());
}

// ---- TPageControl geometry ------------------------------------------------------------

namespace {
constexpr int PageMargin = 4;  // frame and gap around the pages
constexpr int TabPad = 6;      // on either side of a caption
}  // namespace

TPageControl::TPageControl(TComponent* owner) : TCustomControl(owner) {
  SetColor(clBtnFace);
  SetTabStop(true);
  SetBounds(Left(), Top(), 289, 193);
}

// The pages are not deleted here. Once the list is empty, PageControl() finds no page in it, so a
// page that changes parent or ends later does not call back into this object.
TPageControl::~TPageControl() {
  Pages_.clear();
  ActivePage_ = nullptr;
}

TTabSheet* TPageControl::Pages(int32_t index) const {
  if (index < 0 || index >= PageCount())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  return Pages_[static_cast<size_t>(index)];
}

// A TabHeight_ of zero means the height follows the font, whose Height may be negative, hence the
// abs. A height of -11 gives 11 + 7 + 2 = 20. The last 2 pixels are the room by which the active
// tab stands above the others.
int TPageControl::TabRowHeight() const {
  const int tab = TabHeight_ > 0 ? TabHeight_ : std::abs(Font()->Height()) + 7;
  return tab + 2;
}

// With a tab row of 20 and a size of 289 by 193 this is Rect(4, 24, 285, 189). The max calls keep
// the right and bottom from falling before the left and top when the control is very small.
TRect TPageControl::DisplayRect() const {
  const int top = TabRowHeight() + PageMargin;
  return Rect(PageMargin, top, std::max(PageMargin, Width() - PageMargin),
              std::max(top, Height() - PageMargin));
}

void TPageControl::AdjustClientRect(TRect& rect) const { rect = DisplayRect(); }

std::vector<TTabSheet*> TPageControl::VisibleTabs() const {
  std::vector<TTabSheet*> tabs;
  for (TTabSheet* p : Pages_)
    if (p->TabVisible()) tabs.push_back(p);
  return tabs;
}

// Adds up the widths of the tabs before the wanted one, starting 2 pixels in. With TabWidth_ 50
// and a row of 20, tab 1 is Rect(52, 2, 102, 20), or Rect(50, 0, 104, 21) when active. An index
// out of range gives an empty rectangle.
TRect TPageControl::TabRect(int32_t tabIndex) const {
  const auto tabs = VisibleTabs();
  if (tabIndex < 0 || tabIndex >= static_cast<int32_t>(tabs.size())) return {};
  const QFontMetrics metrics(ToQFont(*Font()));
  const int row = TabRowHeight();
  int x = 2;
  // Needs no end condition: tabIndex was checked against the size above, so the loop returns on
  // reaching it.
  for (int32_t i = 0;; ++i) {
    const int w =
        TabWidth_ > 0
            ? TabWidth_
            : metrics.horizontalAdvance(ToQString(tabs[static_cast<size_t>(i)]->Caption())) +
                  2 * TabPad;
    if (i == tabIndex) {
      // The page shown has the taller, wider tab that joins the frame.
      if (tabs[static_cast<size_t>(i)] == ActivePage_) return Rect(x - 2, 0, x + w + 2, row + 1);
      return Rect(x, 2, x + w, row);
    }
    x += w;
  }
}

int32_t TPageControl::IndexOfTabAt(int x, int y) const {
  const auto tabs = VisibleTabs();
  const int32_t n = static_cast<int32_t>(tabs.size());
  // The tab of the page shown overlaps its neighbours, so it is looked at first.
  for (int32_t i = 0; i < n; ++i)
    if (tabs[static_cast<size_t>(i)] == ActivePage_ && PtInRect(TabRect(i), {x, y})) return i;
  for (int32_t i = 0; i < n; ++i)
    if (PtInRect(TabRect(i), {x, y})) return i;
  return -1;
}

void TPageControl::LayoutPages() {
  const TRect r = DisplayRect();
  // Walks a copy, because setting bounds can run other code, and a change to Pages_ meanwhile
  // would break the iteration.
  for (TTabSheet* page : std::vector<TTabSheet*>(Pages_))
    page->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TPageControl::BoundsChanged() {
  TCustomControl::BoundsChanged();
  LayoutPages();
}

void TPageControl::FontChanged() {
  TCustomControl::FontChanged();
  // The tab row takes its height from the font when TabHeight_ is zero, so a new font moves the
  // top of the display area.
  LayoutPages();
  Invalidate();
}

void TPageControl::SetTabHeight(int16_t value) {
  value = std::max<int16_t>(0, value);
  if (value == TabHeight_) return;
  TabHeight_ = value;
  LayoutPages();
  Invalidate();
}

void TPageControl::SetTabWidth(int16_t value) {
  // Negative values count as zero, which means each tab fits its caption. Unlike the tab height,
  // the width does not touch the display area, so the pages need no new layout.
  value = std::max<int16_t>(0, value);
  if (value == TabWidth_) return;
  TabWidth_ = value;
  Invalidate();
}

void TPageControl::TabsChanged() {
  Invalidate();
  Accessible::Notify(this, QAccessible::ObjectReorder);
}

// ---- Switching ------------------------------------------------------------------------

void TPageControl::InsertPage(TTabSheet* page) {
  // Listed first, so that PageControl() already knows the page when SetBounds asks. The first page
  // with a visible tab becomes active without OnChange or an accessibility notice; ShowActive
  // hides a page added after that.
  Pages_.push_back(page);
  const TRect r = DisplayRect();
  page->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  if (!ActivePage_ && page->TabVisible()) ActivePage_ = page;
  ShowActive();
  Invalidate();
}

void TPageControl::RemovePage(TTabSheet* page) {
  const auto it = std::find(Pages_.begin(), Pages_.end(), page);
  // A page that is not listed is ignored, so a second removal does no harm.
  if (it == Pages_.end()) return;
  if (ActivePage_ == page) {
    TTabSheet* next = FindNextPage(page, true);
    ActivePage_ = next == page ? nullptr : next;
  }
  Pages_.erase(std::find(Pages_.begin(), Pages_.end(), page));
  ShowActive();
  Invalidate();
}

void TPageControl::MovePage(TTabSheet* page, int32_t index) {
  const auto it = std::find(Pages_.begin(), Pages_.end(), page);
  if (it == Pages_.end()) return;
  Pages_.erase(it);
  // Clamped after the erase, so the index is the page's final place. In A, B, C, D, moving A to 2
  // gives B, C, A, D, and moving it to 10 puts it last, at 3. The active page is held by pointer
  // and stays the same.
  index = std::clamp(index, 0, PageCount());
  Pages_.insert(Pages_.begin() + index, page);
  Invalidate();
}

// Steps round the ring of pages, skipping hidden tabs, and tries the starting page last; so a sole
// visible page is its own successor. Null comes back only when no tab is visible.
TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool forward) const {
  const int32_t n = PageCount();
  if (n == 0) return nullptr;
  int32_t start = current ? current->PageIndex() : -1;
  // Without a current page the start is chosen so that the first step lands on page 0 going
  // forward, or on the last page going back.
  if (start < 0) start = forward ? n - 1 : 0;
  for (int32_t step = 1; step <= n; ++step) {
    // The second modulo is needed because % keeps the sign in C++. With three pages, one step back
    // from 0 gives -1, then -1 + 3 = 2, the last page.
    const int32_t i = ((start + (forward ? step : -step)) % n + n) % n;
    if (Pages_[static_cast<size_t>(i)]->TabVisible()) return Pages_[static_cast<size_t>(i)];
  }
  return nullptr;
}

// The way for code to switch pages: it fires neither OnChanging nor OnChange, which belong to
// ChangeByUser. Null is allowed and leaves no page shown; a page of another control raises an
// error.
void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->PageControl() != this)
    throw EInvalidOperation(Format("%s is not a page of %s", {page->Name(), Name()}));
  if (page == ActivePage_) return;
  ActivePage_ = page;
  ShowActive();
  Invalidate();
  Accessible::ActivePageChanged(this);
}

int32_t TPageControl::ActivePageIndex() const {
  return ActivePage_ ? ActivePage_->PageIndex() : -1;
}

// An index out of range shows no page, where Pages() would throw.
void TPageControl::SetActivePageIndex(int32_t index) {
  SetActivePage(index >= 0 && index < PageCount() ? Pages_[static_cast<size_t>(index)] : nullptr);
}

void TPageControl::ShowActive() {
  // The page shown comes up first, so that the focus never falls into nothing.
  if (ActivePage_) ActivePage_->SetVisible(true);
  // A copy again, as hiding a page can run other code. ActivePage_ is compared afresh each round,
  // and when it is null every page is hidden.
  for (TTabSheet* page : std::vector<TTabSheet*>(Pages_))
    if (page != ActivePage_) page->SetVisible(false);
}

// Clicks and keys come through here, and only here do the change events fire. OnChanging can
// refuse the switch by clearing allow, and then nothing has changed yet.
void TPageControl::ChangeByUser(TTabSheet* page) {
  if (!page || page == ActivePage_ || Quiet()) return;
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  // The handler may have moved the page to another parent, in which case SetActivePage would
  // throw.
  if (!allow || page->PageControl() != this) return;
  SetActivePage(page);
  // OnChange is skipped if something during the switch has already made another page active.
  if (ActivePage_ == page && OnChange) OnChange(this);
}

void TPageControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    const int32_t tab = IndexOfTabAt(x, y);
    if (tab >= 0) {
      if (TabStop() && !Focused() && CanFocus()) SetFocus();
      // Fetched after SetFocus, which can run handlers that add, hide or remove tabs; the index
      // found before may no longer fit, hence the check below.
      const auto tabs = VisibleTabs();
      if (tab < static_cast<int32_t>(tabs.size())) ChangeByUser(tabs[static_cast<size_t>(tab)]);
    }
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

void TPageControl::KeyDown(uint16_t& key, TShiftState shift) {
  // The base goes first and takes the key by reference, so a key it has changed or zeroed is
  // judged by its new value here.
  TCustomControl::KeyDown(key, shift);
  const bool tabKey = key == VK_TAB && shift.Contains(ssCtrl);
  if (key != VK_LEFT && key != VK_RIGHT && !tabKey) return;
  const bool forward = key == VK_RIGHT || (tabKey && !shift.Contains(ssShift));
  // Zero marks the key as used, even when the switch is then refused or there is no other tab to
  // go to.
  key = 0;
  ChangeByUser(FindNextPage(ActivePage_, forward));
}

// ---- Painting -------------------------------------------------------------------------

void TPageControl::Paint() {
  QPainter* p = PainterOf(Canvas());
  if (!p) return;
  const int w = Width(), h = Height(), row = TabRowHeight();
  const QColor face = ToQColor(Color());
  const QColor light = ToQColor(clBtnHighlight), shadow = ToQColor(clBtnShadow);
  const QColor dark = ToQColor(cl3DDkShadow);
  p->fillRect(0, 0, w, h, face);
  RaisedEdge(*p, QRect(0, row, w, h - row));
  p->setFont(ToQFont(*Font()));
  const auto tabs = VisibleTabs();
  auto drawTab = [&](int32_t i) {
    const QRect r = ToQRect(TabRect(i));
    // Tabs too narrow for the corner lines, which take 4 pixels off the width, and tabs starting
    // beyond the right edge are left out.
    if (r.width() <= 4 || r.left() >= w) return;
    TTabSheet* page = tabs[static_cast<size_t>(i)];
    const bool active = page == ActivePage_;
    p->fillRect(r.adjusted(1, 1, -1, active ? 0 : -1), face);
    p->fillRect(r.left(), r.top() + 2, 1, r.height() - 2, light);
    p->fillRect(r.left() + 2, r.top(), r.width() - 4, 1, light);
    p->fillRect(r.left() + 1, r.top() + 1, 1, 1, light);
    p->fillRect(r.right(), r.top() + 2, 1, r.height() - 2, dark);
    p->fillRect(r.right() - 1, r.top() + 1, 1, 1, dark);
    p->fillRect(r.right() - 1, r.top() + 2, 1, r.height() - 2, shadow);
    if (active) p->fillRect(r.left() + 1, row, r.width() - 3, 2, face);  // opens the frame below
    // Lifts the active caption. With a row of 20 its text area is 0 to 19 against 3 to 20 for the
    // others, so it sits about 2 pixels higher.
    const QRect text = active ? r.adjusted(0, 0, 0, -2) : r.adjusted(0, 1, 0, 0);
    p->setPen(ToQColor(page->Enabled() ? Font()->Color() : clGrayText));
    p->drawText(text, Qt::AlignCenter | Qt::TextSingleLine, ToQString(page->Caption()));
    if (active && Focused()) {
      // A dotted frame just around the caption.
      const QFontMetrics metrics(p->font());
      const QRect around = metrics.boundingRect(text, Qt::AlignCenter | Qt::TextSingleLine,
                                                ToQString(page->Caption()));
      QPen pen(ToQColor(Font()->Color()));
      pen.setStyle(Qt::DotLine);
      p->setPen(pen);
      p->setBrush(Qt::NoBrush);
      // Cut to the tab's inside, since a caption can be longer than a fixed TabWidth_.
      p->drawRect(around.adjusted(-2, 0, 1, 0) & text.adjusted(2, 2, -3, -2));
    }
  };
  // The active tab is drawn last because it reaches 2 pixels over its neighbours on either side.
  for (int32_t i = 0; i < static_cast<int32_t>(tabs.size()); ++i)
    if (tabs[static_cast<size_t>(i)] != ActivePage_) drawTab(i);
  for (int32_t i = 0; i < static_cast<int32_t>(tabs.size()); ++i)
    if (tabs[static_cast<size_t>(i)] == ActivePage_) drawTab(i);
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TTabSheet) {
  c.Property<TCaption>("Caption", &TTabSheet::Caption, &TTabSheet::SetCaption);
  c.Publish(
      {"Enabled", "Font", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Visible"});
  // Both go through their setters, so writing PageIndex reorders the tabs and writing TabVisible
  // can change the page shown.
  c.Property("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex);
  c.Property("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible);
}

PUBLISH(TPageControl) {
  // Writing this goes through SetActivePage, so it does not fire the change events.
  c.Property("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
  c.Publish({"Align", "DragCursor", "DragMode", "Enabled", "Font", "ParentFont", "ParentShowHint",
             "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible"});
  c.Property("HotTrack", &TPageControl::HotTrack, &TPageControl::SetHotTrack);
  c.Property("MultiLine", &TPageControl::MultiLine, &TPageControl::SetMultiLine);
  c.Property("TabHeight", &TPageControl::TabHeight, &TPageControl::SetTabHeight);
  c.Property("TabWidth", &TPageControl::TabWidth, &TPageControl::SetTabWidth);
  c.Event<TNotifyEvent>("OnChange", &TPageControl::OnChange);
  c.Event<TTabChangingEvent>("OnChanging", &TPageControl::OnChanging);
  c.Publish({"OnEnter", "OnExit"});
}
