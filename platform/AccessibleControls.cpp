// Controls that a screen reader hears by what they show: a label by its caption (and as the
// label of its FocusControl), an animation by its hint, a form by its caption (a frame, a
// modal dialog, or an alert that says its message), a read-only edit box as text to read.
//
// Sections: labels | animations | telling of changes | forms | read-only edit boxes.
#include <QAccessibleEvent>
#include <QLineEdit>
#include <QWidget>

#include "platform/AccessibleQt.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/QtBridgeQt.h"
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

void TDescriber::CaptionChanged(const TControl* control) {
  Notify(control, QAccessible::NameChanged, -1);
}

void TDescriber::HintChanged(const TControl* control) {
  Notify(control,
         control->Is<TAnimate>() ? QAccessible::NameChanged : QAccessible::DescriptionChanged, -1);
}

void TDescriber::LabelChanged(const TLabel* label, const TWinControl* previous) {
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

// ---- Forms ----------------------------------------------------------------------------

namespace {

// A form's window: a frame; a dialog while it is shown modally; an alert when it is a
// message box, whose description is its message.
class TFormInterface : public TControlInterface {
 public:
  explicit TFormInterface(QWidget* widget) : TControlInterface(widget, QAccessible::Window) {}
  TCustomForm* Form() const { return dynamic_cast<TCustomForm*>(Control()); }
  QAccessible::Role role() const override {
    TCustomForm* f = Form();
    if (f && TCustomFormPrivate::Of(f).Alert) return QAccessible::AlertMessage;
    return f && f->Modal() ? QAccessible::Dialog : QAccessible::Window;
  }
  QAccessible::State state() const override {
    QAccessible::State s = TControlInterface::state();
    TCustomForm* f = Form();
    s.modal = f && f->Modal();
    return s;
  }
};

// ---- Read-only edit boxes -------------------------------------------------------------

// Qt says that every line edit is editable, a read-only one too: a read-only edit box of
// ours is text to read, with its selection and cursor.
class TReadOnlyEditInterface : public TControlInterface, public TReadOnlyText {
 public:
  explicit TReadOnlyEditInterface(QWidget* widget)
      : TControlInterface(widget, QAccessible::EditableText) {}
  QLineEdit* Line() const { return static_cast<QLineEdit*>(widget()); }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? Line()->text() : TControlInterface::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = TControlInterface::state();
    s.readOnly = true;
    s.editable = false;
    s.selectableText = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return TControlInterface::interface_cast(type);
  }
  QString ShownText() const override { return Line()->text(); }
  int cursorPosition() const override { return Line()->cursorPosition(); }
  int selectionCount() const override { return Line()->hasSelectedText() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Line()->hasSelectedText()) return;
    *start = Line()->selectionStart();
    *end = *start + static_cast<int>(Line()->selectedText().size());
  }
};

}  // namespace

QAccessibleInterface* MakeFormInterface(QWidget* widget) { return new TFormInterface(widget); }
QAccessibleInterface* MakeReadOnlyEditInterface(QWidget* widget) {
  return new TReadOnlyEditInterface(widget);
}

void TDescriber::ModalChanged(const TCustomForm* form) {
  QAccessible::State modal;
  modal.modal = true;
  StateChanged(form, -1, modal);
}

void TDescriber::ReadOnlyChanged(const TCustomEdit* edit) {
  // The interface that Qt keeps for the widget (made as soon as Qt first tells of it, while
  // a form is read too) is of the other kind now: it goes, and the next one asked for is of
  // the right kind.
  QWidget* w = WidgetOf(edit);
  if (!w || !qobject_cast<QLineEdit*>(w)) return;
  if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace Accessible
