// Qt side of menu items, for platform sources and in-tree tests only.
#pragma once

#include <QAction>
#include <QMenu>

#include "platform/Menus.h"

// The action that shows the item.
QAction* ActionOf(const TMenuItem* item);
// The sub-menu, created with the first sub-item; none for a plain item.
QMenu* SubMenuOf(const TMenuItem* item);
