// Controls that a screen reader hears by what they show: a label by its caption (and as the
// label of its FocusControl), an animation by its hint.
//
// Sections: labels | animations | telling of changes.
#include <QAccessibleEvent>
#include <QWidget>

#include "platform/AccessibleQt.h"
#include "platform/ComCtrls.h"
#include "platform/QtBridge.h"
#include "platform/StdCtrls.h"

namespace Accessible {
namespace {

// ---- Labels ---------------------------------------------------------------------------

class TLabelInterface : public TControlInterface, public TReadOnlyText {
 public:
  explicit TLabelInterface(QWidget* widget) : TControlInterface(widget, QAccessible::StaticText) {}
  TLabel* Label() const { return dynamic_cast<TLabel*>(Control()); }

  QString text(QAccessible::Text t) const override {
    TLabel* label = Label();
    if (t != QAccessible::Name || !label || !widget()->accessibleName().isEmpty())
      return TControlInterface::text(t);
    return CaptionText(label->Caption(), label->ShowAccelChar());
  }
  QAccessible::State state() const override {
    QAccessible::State s = TControlInterface::state();
    s.readOnly = true;
    return s;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = TControlInterface::relations(match);
    TLabel* label = Label();
    TWinControl* focus = label ? label->FocusControl() : nullptr;
    if ((match & QAccessible::Labelled) && focus && WidgetOf(focus))
      found.append({QAccessible::queryAccessibleInterface(WidgetOf(focus)), QAccessible::Labelled});
    return found;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return TControlInterface::interface_cast(type);
  }
  QString ShownText() const override { return text(QAccessible::Name); }
};

// ---- Animations -----------------------------------------------------------------------

class TAnimateInterface : public TControlInterface {
 public:
  explicit TAnimateInterface(QWidget* widget) : TControlInterface(widget, QAccessible::Animation) {}
  QString text(QAccessible::Text t) const override {
    TControl* c = Control();
    if (t == QAccessible::Name && c && widget()->accessibleName().isEmpty())
      return ToQString(c->Hint());
    // The hint names it, so it does not describe it as well.
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) return {};
    return TControlInterface::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = TControlInterface::state();
    auto* animate = dynamic_cast<TAnimate*>(Control());
    s.animated = animate && animate->Active();
    return s;
  }
};

}  // namespace

QAccessibleInterface* MakeLabelInterface(QWidget* widget) { return new TLabelInterface(widget); }
QAccessibleInterface* MakeAnimateInterface(QWidget* widget) {
  return new TAnimateInterface(widget);
}

// ---- Telling of changes ---------------------------------------------------------------

void CaptionChanged(const TControl* control) { Notify(control, QAccessible::NameChanged); }

void HintChanged(const TControl* control) {
  Notify(control,
         control->Is<TAnimate>() ? QAccessible::NameChanged : QAccessible::DescriptionChanged);
}

void LabelChanged(const TLabel* label, const TWinControl* previous) {
  QWidget* self = WidgetOf(label);
  if (previous && previous != label->FocusControl())
    if (QWidget* w = WidgetOf(previous))
      if (TBuddyLabel* b = TBuddyLabel::Of(w, false); b && b->Target() == self) delete b;
  TWinControl* focus = label->FocusControl();
  QWidget* labelled = focus ? WidgetOf(focus) : nullptr;
  if (!self || !labelled || label->ComponentState().Contains(csDestroying)) return;
  // Qt's widgets name themselves after a label beside them, and tell who labels them.
  TBuddyLabel* b = TBuddyLabel::Of(labelled, true);
  if (!b) return;
  b->SetCell(nullptr, 0, 0);
  b->SetTarget(self);
  const QString name = CaptionText(label->Caption(), label->ShowAccelChar());
  if (name == b->Name()) return;
  b->SetName(name);
  // Qt tells nothing of it: its widget's name follows the label's caption.
  if (Listening()) {
    QAccessibleEvent e(labelled, QAccessible::NameChanged);
    Tell(e);
  }
}

}  // namespace Accessible
