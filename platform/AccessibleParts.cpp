// Controls whose picture holds items that a screen reader reads one by one: the header
// control's sections (column headers), the page control's tabs (page tabs, the shown
// one selected), the status bar's panels (text).
//
// Sections: items | the header control | the page control | the status bar.
#include <QWidget>

#include "platform/AccessibleQt.h"
#include "platform/ComCtrls.h"
#include "platform/QtBridgeQt.h"

namespace Accessible {
namespace {

// ---- Items ----------------------------------------------------------------------------

// A control whose picture holds items, each an accessible child before its widgets.
class TItemsInterface : public TControlInterface {
 public:
  using TControlInterface::TControlInterface;
  virtual int ItemCount() const = 0;
  virtual QString ItemName(int index) const = 0;
  virtual TRect ItemRect(int index) const = 0;  // in the control's client area
  virtual QAccessible::Role ItemRole() const = 0;
  // The base fills in just the control's own enabled state and ignores the index. The overrides
  // below start from this result and add to it, so a disabled control disables its items whatever
  // they add.
  virtual QAccessible::State ItemState(int) const {
    QAccessible::State s;
    const TControl* c = Control();
    s.disabled = c && !c->Enabled();
    return s;
  }

 protected:
  // The subclasses' ItemCount goes through Control() without testing it, so a null control is
  // caught here and counts as no items.
  int PartCount() const override { return Control() ? ItemCount() : 0; }
  QAccessibleInterface* Part(int index) const override;
  int IndexOfPart(const QAccessibleInterface* child) const override;

 private:
  // Keyed by item index, so the object for index 1 speaks for whatever item is second now, not for
  // the one that was there when it was made.
  TPartCache Items_;
};

// Holds no copy of the item, just the owner's widget and an index, and looks up the owner's
// interface at every question. It can outlast its item: when a status bar goes from three panels
// to two, the object with index 2 stays in the cache but answers with an empty rectangle, an empty
// name and an invalid state.
class TItemInterface : public TPartInterface {
 public:
  TItemInterface(QWidget* owner, int index) : TPartInterface(owner), Index_(index) {}
  int Index() const { return Index_; }
  QWidget* OwnerWidget() const { return Owner_; }

  QRect rect() const override {
    TItemsInterface* o = Owner();
    return o && Exists() ? ScreenRect(o->Control(), o->ItemRect(Index_)) : QRect();
  }
  QAccessible::Role role() const override {
    TItemsInterface* o = Owner();
    // No Exists() test is needed, because the role is the same for all items of a control and does
    // not use the index.
    return o ? o->ItemRole() : QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    TItemsInterface* o = Owner();
    QAccessible::State s;
    // Returning here keeps a stale index away from ItemState, whose overrides may look the item
    // up.
    if (!o || !Exists()) {
      s.invalid = true;
      return s;
    }
    s = o->ItemState(Index_);
    // ItemState knows nothing of the control's visibility, so an item of a hidden control takes
    // that from the control's own state.
    s.invisible = s.invisible || o->state().invisible;
    return s;
  }

 protected:
  bool Exists() const override {
    TItemsInterface* o = Owner();
    // Compared with the count at the time of the call, since sections, tabs and panels can go
    // after the item object was made.
    return o && Index_ < o->ItemCount();
  }
  QString Name() const override {
    TItemsInterface* o = Owner();
    return o && Exists() ? o->ItemName(Index_) : QString();
  }

 private:
  TItemsInterface* Owner() const {
    // Owner_ becomes null when the widget is destroyed, and the cast gives null for an interface
    // of another kind; callers must test the result.
    return Owner_ ? dynamic_cast<TItemsInterface*>(QAccessible::queryAccessibleInterface(Owner_))
                  : nullptr;
  }
  int Index_;
};

QAccessibleInterface* TItemsInterface::Part(int index) const {
  // The lambda runs just for an index not yet in the cache; later calls get the registered object
  // back.
  return Items_.Get(index, [&] { return new TItemInterface(widget(), index); });
}

int TItemsInterface::IndexOfPart(const QAccessibleInterface* child) const {
  auto* item = dynamic_cast<const TItemInterface*>(child);
  // Comparing the widget rejects an item of another control with the same index, and the count
  // rejects an item that has gone. The -1 means that child is no part of this control.
  return item && item->OwnerWidget() == widget() && item->Index() < ItemCount() ? item->Index()
                                                                                : -1;
}

// ---- The header control ---------------------------------------------------------------

class THeaderInterface : public TItemsInterface {
 public:
  explicit THeaderInterface(QWidget* widget) : TItemsInterface(widget, QAccessible::Grouping) {}
  // An unchecked cast: this interface may be made just for the widget of a THeaderControl. Pages()
  // and Bar() below rely on the same rule for their controls.
  THeaderControl* Header() const { return static_cast<THeaderControl*>(Control()); }
  int ItemCount() const override { return Header()->Sections()->Count(); }
  QString ItemName(int index) const override {
    return ToQString(Header()->Sections()->Items(index)->Text());
  }
  TRect ItemRect(int index) const override {
    const THeaderSection* s = Header()->Sections()->Items(index);
    return Rect(s->Left(), 0, s->Right(), Header()->Height());
  }
  QAccessible::Role ItemRole() const override { return QAccessible::ColumnHeader; }
};

// ---- The page control -----------------------------------------------------------------

class TPagesInterface : public TItemsInterface {
 public:
  explicit TPagesInterface(QWidget* widget) : TItemsInterface(widget, QAccessible::PageTabList) {}
  TPageControl* Pages() const { return static_cast<TPageControl*>(Control()); }
  // The page of each tab that shows, in tab order.
  TTabSheet* Page(int tab) const {
    // A tab number is not a page index. With three pages of which the first has TabVisible off,
    // ItemCount is 2 and tab 0 is the page whose TabIndex is 0, not Pages(0). The result is null
    // when no page has that tab, and callers test for it.
    TPageControl* pc = Pages();
    for (int32_t i = 0; i < pc->PageCount(); ++i)
      if (pc->Pages(i)->TabIndex() == tab) return pc->Pages(i);
    return nullptr;
  }
  int ItemCount() const override {
    int tabs = 0;
    TPageControl* pc = Pages();
    for (int32_t i = 0; i < pc->PageCount(); ++i) tabs += pc->Pages(i)->TabVisible() ? 1 : 0;
    return tabs;
  }
  QString ItemName(int index) const override {
    TTabSheet* page = Page(index);
    // Passing true reads "&" as an accelerator mark, so "&Files" is spoken as "Files".
    return page ? CaptionText(page->Caption(), true) : QString();
  }
  TRect ItemRect(int index) const override { return Pages()->TabRect(index); }
  QAccessible::Role ItemRole() const override { return QAccessible::PageTab; }
  QAccessible::State ItemState(int index) const override {
    QAccessible::State s = TItemsInterface::ItemState(index);
    TTabSheet* page = Page(index);
    s.selectable = s.focusable = true;
    // A null page must not count as selected, even when there is no active page either.
    s.selected = page && page == Pages()->ActivePage();
    // The tabs have no widgets of their own, so the keyboard focus is on the selected tab while
    // the control's widget holds it.
    s.focused = s.selected && widget()->hasFocus();
    s.disabled = s.disabled || (page && !page->Enabled());
    return s;
  }
  QAccessibleInterface* focusChild() const override {
    TTabSheet* active = Pages()->ActivePage();
    // Parts come before widgets among the children, so a tab number serves as a child index. An
    // active page whose TabIndex is negative has no tab to give the focus to.
    return widget()->hasFocus() && active && active->TabIndex() >= 0 ? child(active->TabIndex())
                                                                     : nullptr;
  }
};

// ---- The status bar -------------------------------------------------------------------

class TStatusInterface : public TItemsInterface {
 public:
  explicit TStatusInterface(QWidget* widget) : TItemsInterface(widget, QAccessible::StatusBar) {}
  TStatusBar* Bar() const { return static_cast<TStatusBar*>(Control()); }
  // One text across the bar in simple mode, else one a panel.
  int ItemCount() const override { return Bar()->SimplePanel() ? 1 : Bar()->Panels()->Count(); }
  QString ItemName(int index) const override {
    // In simple mode the index is not used, and the panels, which may be none, are not touched.
    return ToQString(Bar()->SimplePanel() ? Bar()->SimpleText()
                                          : Bar()->Panels()->Items(index)->Text());
  }
  TRect ItemRect(int index) const override {
    return Bar()->SimplePanel() ? Bar()->ClientRect() : Bar()->PanelRect(index);
  }
  QAccessible::Role ItemRole() const override { return QAccessible::StaticText; }
  QAccessible::State ItemState(int index) const override {
    QAccessible::State s = TItemsInterface::ItemState(index);
    s.readOnly = true;
    return s;
  }
};

}  // namespace

QAccessibleInterface* MakeHeaderInterface(QWidget* widget) { return new THeaderInterface(widget); }
QAccessibleInterface* MakePagesInterface(QWidget* widget) { return new TPagesInterface(widget); }
QAccessibleInterface* MakeStatusInterface(QWidget* widget) { return new TStatusInterface(widget); }

// Tells listeners of the newly shown tab, with its number as the child index, which matches the
// order in which TPagesInterface lists its children.
void TDescriber::ActivePageChanged(const TPageControl* pages) {
  TTabSheet* active = pages->ActivePage();
  // In a Qt accessibility event a child of -1 means the object itself, so an active page without a
  // tab must not be reported.
  if (!Listening() || !active || active->TabIndex() < 0) return;
  const QWidget* w = WidgetOf(pages);
  // Focus is reported just while the control has it; a page switched while the user is elsewhere
  // gives a Selection event alone.
  if (w && w->hasFocus()) Notify(pages, QAccessible::Focus, active->TabIndex());
  Notify(pages, QAccessible::Selection, active->TabIndex());
}

}  // namespace Accessible
