// Forms: the active control of a form, with OnEnter and OnExit as the focus moves.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/WidgetHostQt.h"

// ---- Focus ----------------------------------------------------------------------------

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control == ActiveControl_) return;
  if (control && !ContainsControl(control)) throw EInvalidOperation("Invalid property value");
  if (Quiet() || !Visible_ || !control) {
    ActiveControl_ = control;  // focused when the form shows
    return;
  }
  control->SetFocus();
}

void TCustomForm::FocusChanged(TWinControl* control) {
  if (control == ActiveControl_) return;
  TWinControl* from = ActiveControl_;
  ActiveControl_ = control;
  if (!Quiet()) FireExitEnter(from, control);
}

void TCustomForm::FireExitEnter(TWinControl* from, TWinControl* to) {
  // Exits from the old control outward, up to the first container that holds the new one;
  // then enters from the outermost new container inward. Errors show after the change.
  std::vector<TComponentRef<TWinControl>> exits, enters;
  for (TWinControl* c = from; c && c != this; c = c->Parent()) {
    if (to && c->ContainsControl(to)) break;
    exits.emplace_back(c);
  }
  for (TWinControl* c = to; c && c != this; c = c->Parent()) {
    if (from && c->ContainsControl(from)) break;
    enters.emplace_back(c);
  }
  // A handler may destroy this form, the controls, or move the focus on.
  const TComponentRef<TCustomForm> alive(this);
  for (const auto& ref : exits)
    if (TWinControl* c = ref.Get(); c && !c->Quiet()) GuardDeferred(c, [c] { TWinControlPrivate::DoExit(c); });
  if (!alive || ActiveControl_ != to) return;
  for (auto it = enters.rbegin(); it != enters.rend(); ++it) {
    if (TWinControl* c = it->Get(); c && !c->Quiet()) GuardDeferred(c, [c] { TWinControlPrivate::DoEnter(c); });
    if (!alive || ActiveControl_ != to) return;
  }
}

void TCustomForm::ControlRemoved(TControl* control) {
  if (!ActiveControl_) return;
  for (TControl* c = ActiveControl_; c; c = c->Parent())
    if (c == control) {
      ActiveControl_ = nullptr;
      return;
    }
}

void TCustomForm::ControlHidden(TControl* control) {
  bool inside = false;
  for (TControl* c = ActiveControl_; c && !inside; c = c->Parent()) inside = c == control;
  if (!inside) return;
  // Qt has moved the focus already when the window was active; follow it, else let go.
  auto* now = dynamic_cast<TWinControl*>(ControlAt(QApplication::focusWidget()));
  if (now && now != this && GetParentForm(now) == this && now->CanFocus())
    FocusChanged(now);
  else
    FocusChanged(nullptr);
}

namespace {

// A tab stop whose widget takes the keyboard.
bool TakesTabFocus(const TWinControl* c) {
  return c->TabStop() && WidgetOf(c) && WidgetOf(c)->focusPolicy() != Qt::NoFocus;
}

TWinControl* FirstTabStop(const std::vector<TWinControl*>& list) {
  for (TWinControl* c : list)
    if (c->Visible() && c->Enabled() && TakesTabFocus(c)) return c;
  return nullptr;
}

}  // namespace

// A focused control that is disabled would keep the keyboard and do nothing with it: the
// focus goes to its nearest neighbour in tab order, the next tab stop after it or, at the
// end of the order, the one before it; never round to the form's first control, far from
// where the user was.
void TCustomForm::ControlDisabling(TControl* control) {
  if (control == this || Quiet() || !Visible_ || !control->Is<TWinControl>()) return;
  auto* going = static_cast<TWinControl*>(control);
  if (!ActiveControl_ || !going->ContainsControl(ActiveControl_)) return;
  std::vector<TWinControl*> order;
  std::function<void(const TWinControl*)> collect = [&](const TWinControl* p) {
    for (TWinControl* c : TWinControlPrivate::TabList(p)) {
      order.push_back(c);
      collect(c);
    }
  };
  collect(this);
  const auto usable = [&](TWinControl* c) {
    return !going->ContainsControl(c) && c->CanFocus() && TakesTabFocus(c);
  };
  const auto at = std::find(order.begin(), order.end(), going);
  if (at == order.end()) return;
  TWinControl* next = nullptr;
  for (auto it = std::next(at); it != order.end() && !next; ++it)
    if (usable(*it)) next = *it;
  for (auto it = at; it != order.begin() && !next;)
    if (usable(*--it)) next = *it;
  if (!next) {
    FocusChanged(nullptr);
    return;
  }
  next->SetFocus();
  // An inactive window keeps its own idea of the focus, which Qt would move on when the
  // control goes: it gets the same one, for when the window is active again.
  if (QWidget* w = WidgetOf(next); w && ActiveControl_ == next && !w->hasFocus())
    w->setFocus(Qt::OtherFocusReason);
}

void TCustomForm::FocusFirst() {
  TWinControl* target = ActiveControl_ && ActiveControl_->CanFocus() ? ActiveControl_ : nullptr;
  if (!target) {
    // The first tab stop in tab order, looking into containers that are no tab stops.
    std::function<TWinControl*(const TWinControl*)> find =
        [&](const TWinControl* p) -> TWinControl* {
      if (TWinControl* c = FirstTabStop(TWinControlPrivate::TabList(p))) return c;
      for (TWinControl* c : TWinControlPrivate::TabList(p))
        if (c->Visible() && c->Enabled())
          if (TWinControl* inner = find(c)) return inner;
      return nullptr;
    };
    target = find(this);
  }
  if (!target) return;
  FocusChanged(target);
  if (ActiveControl_ == target && WidgetOf(target))
    WidgetOf(target)->setFocus(Qt::OtherFocusReason);
}

TCustomForm* GetParentForm(const TControl* control) {
  return static_cast<TCustomForm*>(FormSiteOf(control));
}
