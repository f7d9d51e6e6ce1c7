// Qt side of menu items, for platform sources and in-tree tests only.
#pragma once

#include <QAction>
#include <QMenu>

#include "platform/Menus.h"

// The private side of a menu item: the action that shows it and its sub-menu.
class TMenuItemPrivate {
 public:
  explicit TMenuItemPrivate(TMenuItem* item) : Q_(item) {}
  TMenuItemPrivate(const TMenuItemPrivate&) = delete;
  TMenuItemPrivate& operator=(const TMenuItemPrivate&) = delete;
  static TMenuItemPrivate& Of(const TMenuItem* item) { return *item->D_; }

  QAction* Action = new QAction;  // deleted by the item
  QMenu* SubMenu = nullptr;       // made with the first sub-item

  // Makes the item the invisible root of menu, whose sub-menu is the menu itself.
  void MakeRoot(TMenu* menu);

 private:
  TMenuItem* Q_;
};

// The action that shows the item.
inline QAction* ActionOf(const TMenuItem* item) { return TMenuItemPrivate::Of(item).Action; }
// The sub-menu, created with the first sub-item; none for a plain item.
inline QMenu* SubMenuOf(const TMenuItem* item) { return TMenuItemPrivate::Of(item).SubMenu; }
