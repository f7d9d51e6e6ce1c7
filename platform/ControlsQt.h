// The private sides of controls, windowed controls and forms: the widgets behind them, and
// a form's modal loop and menu bar. For the platform's own sources, for tests that drive
// widgets, and for a host that builds a control on a Qt widget. Like Qt's own private
// headers, it makes no promise to stay as it is.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/Controls.h"

class QEventLoop;
class QMenuBar;

// The private sides of controls, reached from the public class alone as Qt's own are
// (TControlPrivate::Of(control)): a control's holds its widgets, a windowed control's and
// a form's derive from it and add what only they have. What one class of the family does
// to another's members (a parent to its child, a form to its controls) goes through these
// classes, the only ones that their public classes let in.
class TControlPrivate {
 public:
  TControlPrivate() = default;
  TControlPrivate(const TControlPrivate&) = delete;
  TControlPrivate& operator=(const TControlPrivate&) = delete;
  virtual ~TControlPrivate() = default;

  static TControlPrivate& Of(const TControl* control) { return *control->Private_; }
  // The control's caption or text, for those who describe it (screen readers).
  static String TextOf(const TControl* control) { return control->Text(); }

  // Gives control its widget (owned; the previous one is deleted). SetWidget applies
  // bounds, visibility, colour, font, cursor and hint, and routes the widget's mouse, key,
  // focus and context-menu events to the control.
  static void SetWidget(TControl* control, QWidget* widget);
  // Routes the events of an inner widget (a scroll area's viewport) to control as well.
  static void HookWidget(TControl* control, QWidget* inner);
  // The widget's palette (colour, font colour) and font. A widget in its parent control's
  // widget whose looks equal the parent's sets none of its own, so that Qt shares the
  // parent's; once they differ, or it leaves the parent, it takes its own.
  static void ApplyPalette(TControl* control);
  static void ApplyFont(TControl* control);

  // The colour and font that waited while the control was read (LooksPending) are
  // shown now: it has its parent, or it was loaded without one.
  static void ShowPendingLooks(TControl* control);
  // What a parent does to a child joining or leaving it.
  static void SetParentLink(TControl* control, TWinControl* parent) { control->Parent_ = parent; }
  static void JoinedParent(TControl* control, TWinControl* parent);
  // A parent's font, colour or hint setting changed: the child follows it if it should.
  static void ParentFontChanged(TControl* c) { c->ParentFontChanged(); }
  static void ParentColorChanged(TControl* c) { c->ParentColorChanged(); }
  static void ParentShowHintChanged(TControl* c) { c->ParentShowHintChanged(); }
  // The anchors' reference: bounds and the parent's client size that anchors keep to.
  static const TRect& AnchorBounds(const TControl* c) { return c->AnchorBounds_; }
  static const TSize& AnchorParent(const TControl* c) { return c->AnchorParent_; }
  // The size that the control's Resize saw is its size now (its parent placed it).
  static void SizeApplied(TControl* c) {
    c->AppliedWidth_ = c->Width_;
    c->AppliedHeight_ = c->Height_;
  }

  // The Qt objects that carry the window system's events to controls. As members of the
  // private class they reach what the controls keep private.
  class Router;  // mouse, keys, context menus, painting (WidgetHost.cpp)

  QWidget* Widget = nullptr;  // none for a plain TControl
  QWidget* Client = nullptr;  // where the children's widgets sit, when not in Widget
  // The widgets whose events the router brings to this control, so that its end unroutes
  // them without a search.
  std::vector<const QObject*> Routed;
  // Made while its owner is read: colour and font wait for the parent it is about to get.
  bool LooksPending = false;

  // The control as a form's site for the controls inside it; none but for a form.
  virtual TFormSite* OwnSite() { return nullptr; }
};

class TWinControlPrivate : public TControlPrivate {
 public:
  static TWinControlPrivate& Of(const TWinControl* control) {
    return static_cast<TWinControlPrivate&>(TControlPrivate::Of(control));
  }

  // A child joins or leaves the parent's lists (and the parent's widget).
  static void InsertControl(TWinControl* parent, TControl* c) { parent->InsertControl(c); }
  static void RemoveControl(TWinControl* parent, TControl* c) { parent->RemoveControl(c); }
  static void ApplyTabOrder(TWinControl* parent) { parent->ApplyTabOrder(); }
  static std::vector<TControl*>& ControlList(TWinControl* parent) { return parent->Controls_; }
  static const std::vector<TWinControl*>& TabList(const TWinControl* parent) {
    return parent->TabList_;
  }
  // The key and focus dispatchers, for the router and the form.
  static void KeyDown(TWinControl* c, uint16_t& key, TShiftState shift) { c->KeyDown(key, shift); }
  static void KeyUp(TWinControl* c, uint16_t& key, TShiftState shift) { c->KeyUp(key, shift); }
  static void KeyPress(TWinControl* c, char& key) { c->KeyPress(key); }
  static void DoEnter(TWinControl* c) { c->DoEnter(); }
  static void DoExit(TWinControl* c) { c->DoExit(); }

  // Follows Qt's focus into the active control of its form (Application.cpp).
  class FocusTracker;

  bool Aligning = false;  // AlignControls is placing the children
};

class TCustomFormPrivate : public TWinControlPrivate {
 public:
  static TCustomFormPrivate& Of(const TCustomForm* form);

  // A form's top-level widget (Forms.cpp).
  class FormWindow;

  // The form while its own constructor and destructor see it as one (the windowed
  // control's parts are built before and go after).
  TCustomForm* Form = nullptr;
  // The modal loop while one runs, and the menu bar while Menu is set.
  QEventLoop* ModalLoop = nullptr;
  QMenuBar* MenuBar = nullptr;
  // A form that is a message box: screen readers hear it as an alert.
  bool Alert = false;

  TFormSite* OwnSite() override;
};

// The largest extent that a widget is given, whatever its control's bounds say: no window
// system shows more (X11 sizes are 16-bit), and a style paints a control through an image
// of its whole size, which at the bounds' limit takes gigabytes.
constexpr int kMaxShownExtent = 32767;

// The widget behind control; none for a plain TControl.
inline QWidget* WidgetOf(const TControl* control) { return TControlPrivate::Of(control).Widget; }
// The widget that the widgets of control's children sit in (a form's client area).
inline QWidget* ClientWidgetOf(const TControl* control) {
  const TControlPrivate& d = TControlPrivate::Of(control);
  return d.Client ? d.Client : d.Widget;
}
// The control that widget stands for (its widget or a hooked inner widget), looking up
// through its parents; none if none does.
TControl* ControlAt(const QWidget* widget);
// The innermost control that a widget stands for or lies in, across windows (a combo
// box's drop-down list is a window of its own); none when that control is being destroyed.
TControl* ControlOf(QWidget* w);
