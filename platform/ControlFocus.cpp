// Controls: focus, tab order and the key dispatchers of windowed controls.
#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "platform/ControlsQt.h"
#include "platform/WidgetHostQt.h"

// ---- Focus and keys -------------------------------------------------------------------

bool TWinControl::CanFocus() const {
  const TControl* root = this;
  while (root->Parent()) root = root->Parent();
  if (!FormSiteOf(root)) return false;
  for (const TControl* c = this; c && c != root; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return root->Visible() && root->Enabled();
}

bool TWinControl::Focused() const {
  const QWidget* w = WidgetOf(this);
  if (!w) return false;
  if (ControlAt(QApplication::focusWidget()) == this) return true;
  QWidget* window = w->window();
  return window && !window->isActiveWindow() && ControlAt(window->focusWidget()) == this;
}

void TWinControl::SetFocus() {
  TFormSite* form = FormSiteOf(this);
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  // Qt's focus moves first: a control that loses it and is hidden by its OnExit then has
  // no focus left that Qt would hand on to the next control in the tab order.
  if (QWidget* w = WidgetOf(this); w && w->window()->isActiveWindow())
    w->setFocus(Qt::OtherFocusReason);
  form->FocusChanged(this);
  // OnExit and OnEnter ran meanwhile: the widget is read again.
  if (QWidget* w = WidgetOf(this); w && FormSiteOf(this) == form && form->ActiveControl() == this)
    w->setFocus(Qt::OtherFocusReason);
}

int16_t TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->TabList_;
  return static_cast<int16_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int16_t value) {
  if (Quiet()) {
    TabOrderWanted_ = value;  // the siblings may not exist yet
    return;
  }
  MoveInTabOrder(value);
}

void TWinControl::MoveInTabOrder(int value) {
  if (!Parent()) return;
  auto& list = Parent()->TabList_;
  // Descriptions mostly give each control the place it has already.
  if (value >= 0 && static_cast<size_t>(value) < list.size() &&
      list[static_cast<size_t>(value)] == this)
    return;
  list.erase(std::find(list.begin(), list.end(), this));
  const size_t at =
      value < 0 ? list.size() : std::min<size_t>(static_cast<size_t>(value), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
  Parent()->ApplyTabOrder();
}

void TWinControl::TakeReadTabOrders() {
  std::vector<TWinControl*> movers, rest;
  for (TWinControl* c : TabList_) (c->TabOrderWanted_ >= 0 ? movers : rest).push_back(c);
  if (movers.empty()) return;
  // In ascending order of the place asked, the later of equals first (it asked last): each
  // takes the place it asked for, the others keep their order around them. One at a time,
  // in the order read, a control could push one placed before it out of its place.
  std::reverse(movers.begin(), movers.end());
  std::stable_sort(movers.begin(), movers.end(), [](const TWinControl* a, const TWinControl* b) {
    return a->TabOrderWanted_ < b->TabOrderWanted_;
  });
  TabList_.clear();
  auto next = rest.begin();
  for (TWinControl* c : movers) {
    while (TabList_.size() < static_cast<size_t>(c->TabOrderWanted_) && next != rest.end())
      TabList_.push_back(*next++);
    TabList_.push_back(c);
    c->TabOrderWanted_ = -1;
  }
  TabList_.insert(TabList_.end(), next, rest.end());
}

void TWinControl::LinkLastTabStop() {
  if (TabList_.empty() || !WidgetOf(TabList_.back())) return;
  for (auto it = std::next(TabList_.rbegin()); it != TabList_.rend(); ++it)
    if (QWidget* prev = WidgetOf(*it)) {
      QWidget::setTabOrder(prev, WidgetOf(TabList_.back()));
      return;
    }
}

void TWinControl::ApplyTabOrder() {
  QWidget* prev = nullptr;
  for (TWinControl* c : TabList_) {
    if (!WidgetOf(c)) continue;
    if (prev) QWidget::setTabOrder(prev, WidgetOf(c));
    prev = WidgetOf(c);
  }
}

void TWinControl::SetTabStop(bool value) {
  if (value == TabStop_) return;
  TabStop_ = value;
  ApplyFocusPolicy();
}

void TWinControl::ApplyFocusPolicy() {
  if (!WidgetOf(this)) return;
  const auto base = static_cast<Qt::FocusPolicy>(BaseFocusPolicy_);
  if (TabStop_)
    WidgetOf(this)->setFocusPolicy(base == Qt::NoFocus ? Qt::StrongFocus : base);
  else
    WidgetOf(this)->setFocusPolicy(base == Qt::NoFocus ? Qt::NoFocus : Qt::ClickFocus);
}

void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::KeyUp(uint16_t& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

TFormSite* FormSiteOf(const TControl* control) {
  while (control && control->Parent()) control = control->Parent();
  return control ? TControlPrivate::Of(control).OwnSite() : nullptr;
}
