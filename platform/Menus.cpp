// Menus: items as components with a Qt action each, sub-menus, the form's menu bar and
// pop-up menus; shortcut texts.
//
// Sections: type information | shortcuts | TMenuItem | TMenu, TMainMenu, TPopupMenu |
// publishing.
#include "platform/Menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>

#include "platform/ControlsQt.h"
#include "platform/MenusQt.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"

// ---- Type information -----------------------------------------------------------------

PTypeInfo TypeOf<TShortCut>::Info() {
  // Built on the first call and kept, so that later calls return the same pointer. The range
  // covers the whole of uint16_t, since the modifier bits reach up to 0x8000.
  static const PTypeInfo info = MakeOrdinalInfo(tkInteger, "TShortCut", otUWord, 0, 65535);
  return info;
}
// The names stand in the order of the enumerators in Menus.h, up to the highest one, which is
// given here; a new enumerator must change both places.
DEFINE_ENUM_TYPEINFO(TMenuBreak, mbBarBreak, "mbNone", "mbBreak", "mbBarBreak")
DEFINE_ENUM_TYPEINFO(TPopupAlignment, paCenter, "paLeft", "paRight", "paCenter")

// ---- Shortcuts ------------------------------------------------------------------------

namespace {

struct KeyName {
  uint16_t Key;
  const char* Name;
};

// Read in both directions, by KeyToName and NameToKey, so one row serves writing and parsing.
// Letters, digits and F1 to F12 are worked out in code instead. A key added here must fit in the
// low byte, as ShortCut refuses larger ones.
constexpr KeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},   {VK_TAB, "Tab"},    {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},    {VK_END, "End"},
    {VK_HOME, "Home"},   {VK_LEFT, "Left"},  {VK_UP, "Up"},        {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},   {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
};

// Letters and digits have key codes equal to their upper-case characters, and the function keys
// are consecutive: VK_F1 + 4 gives 4 + 1, so "F5". A key without a name gives an empty string.
String KeyToName(uint16_t key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
    return String(1, static_cast<char>(key));
  if (key >= VK_F1 && key <= VK_F12) return "F" + IntToStr(key - VK_F1 + 1);
  for (const KeyName& k : kKeyNames)
    if (k.Key == key) return k.Name;
  return {};
}

// A single character is tried first, so "f" is the letter F while "F5" goes on to the function
// keys. An empty or unknown name gives 0.
uint16_t NameToKey(const String& name) {
  if (name.size() == 1) {
    const char c = UpperCase(name)[0];
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<uint16_t>(c);
  }
  for (int i = 1; i <= 12; ++i)
    if (SameText(name, "F" + IntToStr(i))) return static_cast<uint16_t>(VK_F1 + i - 1);
  for (const KeyName& k : kKeyNames)
    if (SameText(name, k.Name)) return k.Key;
  return 0;
}

// An empty sequence, for no key or one that Qt does not know, leaves the action without a
// shortcut.
QKeySequence ToKeySequence(uint16_t shortCut) {
  uint16_t key = 0;
  TShiftState shift;
  ShortCutToKey(shortCut, key, shift);
  const int qtKey = QtKeyFromKey(key);
  if (!key || qtKey == Qt::Key_unknown) return {};
  return QKeySequence(QKeyCombination(ModifiersFromShift(shift), static_cast<Qt::Key>(qtKey)));
}

}  // namespace

uint16_t ShortCut(uint16_t key, TShiftState shift) {
  // The key has only the low byte; a larger code would run into the modifier bits. 'S' (0x53) with
  // Ctrl gives 0x4053, and with Shift as well 0x6053.
  if (key & 0xFF00) return 0;
  uint16_t s = key;
  if (shift.Contains(ssShift)) s |= scShift;
  if (shift.Contains(ssCtrl)) s |= scCtrl;
  if (shift.Contains(ssAlt)) s |= scAlt;
  return s;
}

void ShortCutToKey(uint16_t shortCut, uint16_t& key, TShiftState& shift) {
  key = shortCut & 0xFF;
  // The caller's set may hold old modifiers, so it is emptied before the bits are read.
  shift = {};
  if (shortCut & scShift) shift.Include(ssShift);
  if (shortCut & scCtrl) shift.Include(ssCtrl);
  if (shortCut & scAlt) shift.Include(ssAlt);
}

String ShortCutToText(uint16_t shortCut) {
  // The key's name is looked up first, so modifier bits without a named key give no text at all.
  // The modifiers come in a fixed order: 0x6053 is "Shift+Ctrl+S".
  const String name = KeyToName(shortCut & 0xFF);
  if (name.empty()) return {};
  String text;
  if (shortCut & scShift) text += "Shift+";
  if (shortCut & scCtrl) text += "Ctrl+";
  if (shortCut & scAlt) text += "Alt+";
  return text + name;
}

uint16_t TextToShortCut(const String& text) {
  String rest = text;
  uint16_t mods = 0;
  // Strips one modifier per round, in whatever order they come: "Ctrl+Shift+S" and "Shift+Ctrl+S"
  // both end as 0x6053. A repeated modifier sets the same bit again. The upper-case copy is made
  // anew each round because rest has become shorter.
  for (;;) {
    const String upper = UpperCase(rest);
    if (upper.rfind("SHIFT+", 0) == 0)
      mods |= scShift, rest.erase(0, 6);
    else if (upper.rfind("CTRL+", 0) == 0)
      mods |= scCtrl, rest.erase(0, 5);
    else if (upper.rfind("ALT+", 0) == 0)
      mods |= scAlt, rest.erase(0, 4);
    else
      break;
  }
  const uint16_t key = NameToKey(rest);
  // Modifiers without a known key, such as "Ctrl+", give 0 rather than bare modifier bits.
  return key ? static_cast<uint16_t>(key | mods) : 0;
}

// ---- TMenuItem ------------------------------------------------------------------------

void TMenuItemPrivate::MakeRoot(TMenu* menu) {
  // Must be set before EnsureSubMenu, which would otherwise hang the new menu on the root's own
  // action.
  Q_->Menu_ = menu;
  Q_->EnsureSubMenu();
}

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner), D_(std::make_unique<TMenuItemPrivate>(this)) {
  // The action is also the context object, so the connection ends when the destructor deletes it.
  QObject::connect(D_->Action, &QAction::triggered, D_->Action, [this] {
    if (ComponentState().Contains(csDestroying)) return;
    // Qt toggles a checkable action itself; the check mark is the item's to decide.
    D_->Action->setChecked(Checked_);
    Guard(this, [&] { Click(); });
  });
}

// Unlinks the item in both directions, so parent and sub-items may be destroyed in either order.
// For an item inside a menu, Clear has already dropped the sub-menu along with its last entry; a
// root still has its own here, and it is taken off the action before it is deleted.
TMenuItem::~TMenuItem() {
  Clear();
  if (Parent_) Parent_->Remove(this);
  if (D_->SubMenu) D_->Action->setMenu(static_cast<QMenu*>(nullptr));
  delete D_->SubMenu;
  delete D_->Action;
}

// Writes all the shown state at once, so a setter only stores its field and calls Changed.
// Separator and text are both set each time, so a caption can change to "-" and back.
void TMenuItem::ApplyAll() {
  D_->Action->setSeparator(IsLine());
  // A separator with a text would be drawn as a section heading.
  D_->Action->setText(IsLine() ? QString() : ToQString(Caption_));
  // Checkable only while checked, so that an unchecked item does not show an empty check box.
  D_->Action->setCheckable(Checked_);
  D_->Action->setChecked(Checked_);
  D_->Action->setEnabled(Enabled_);
  D_->Action->setVisible(Visible_);
  D_->Action->setStatusTip(ToQString(Hint_));
  D_->Action->setShortcut(ToKeySequence(ShortCut_));
  QFont font = D_->Action->font();
  font.setBold(Default_);
  D_->Action->setFont(font);
}

void TMenuItem::Changed() { ApplyAll(); }

void TMenuItem::SetCaption(const String& value) {
  if (value == Caption_) return;
  Caption_ = value;
  Changed();
}

void TMenuItem::SetChecked(bool value) {
  if (value == Checked_) return;
  Checked_ = value;
  // Only checking touches the siblings; unchecking may leave a group with no mark. Group 0, the
  // default, is a group like the others. The siblings' fields are written directly, each followed
  // by its own Changed.
  if (value && RadioItem_ && Parent_)
    for (TMenuItem* sibling : Parent_->Items_)
      if (sibling != this && sibling->RadioItem_ && sibling->GroupIndex_ == GroupIndex_ &&
          sibling->Checked_) {
        sibling->Checked_ = false;
        sibling->Changed();
      }
  Changed();
}

void TMenuItem::SetEnabled(bool value) {
  if (value == Enabled_) return;
  Enabled_ = value;
  Changed();
}

void TMenuItem::SetVisible(bool value) {
  if (value == Visible_) return;
  Visible_ = value;
  Changed();
}

void TMenuItem::SetDefault(bool value) {
  if (value == Default_) return;
  Default_ = value;
  Changed();
}

void TMenuItem::SetRadioItem(bool value) {
  if (value == RadioItem_) return;
  RadioItem_ = value;
  Changed();
}

// The action shows nothing of the group, so there is no Changed; SetChecked reads the number when
// a radio item is checked.
void TMenuItem::SetGroupIndex(uint8_t value) { GroupIndex_ = value; }

void TMenuItem::SetHint(const String& value) {
  if (value == Hint_) return;
  Hint_ = value;
  Changed();
}

void TMenuItem::SetShortCut(uint16_t value) {
  if (value == ShortCut_) return;
  ShortCut_ = value;
  Changed();
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  return Items_[static_cast<size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  const auto it = std::find(Items_.begin(), Items_.end(), item);
  return it == Items_.end() ? -1 : static_cast<int>(it - Items_.begin());
}

// The QMenu is made without a parent widget, so the item has to delete it, in Delete or in its
// destructor.
void TMenuItem::EnsureSubMenu() {
  if (D_->SubMenu) return;
  auto* menu = new QMenu;
  D_->SubMenu = menu;
  if (!Menu_) D_->Action->setMenu(menu);  // a root item is the menu itself, not an entry
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  if (item->Parent_) throw EComponentError("Menu inserted twice");
  // The topmost ancestor has no parent and so passes the test above; the walk, which starts at
  // this item itself, catches it. All checks come before the first change, so a raise leaves both
  // items as they were.
  for (const TMenuItem* p = this; p; p = p->Parent_)
    if (p == item) throw EComponentError("Menu inserted into itself");
  if (index < 0 || index > Count())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  EnsureSubMenu();
  // Taken before the vector shifts: the action now at index is the one to insert in front of. At
  // the end it is null, which makes Qt append.
  QAction* before = index < Count() ? Items_[static_cast<size_t>(index)]->D_->Action : nullptr;
  Items_.insert(Items_.begin() + index, item);
  item->Parent_ = this;
  item->ApplyAll();
  D_->SubMenu->insertAction(before, item->D_->Action);
  StructureChanged();
}

void TMenuItem::Delete(int index) {
  // Items raises for a bad index before anything is changed.
  TMenuItem* item = Items(index);
  Items_.erase(Items_.begin() + index);
  item->Parent_ = nullptr;
  if (D_->SubMenu) D_->SubMenu->removeAction(item->D_->Action);
  if (Items_.empty() && D_->SubMenu && !Menu_) {
    // A plain item again: no sub-menu arrow.
    D_->Action->setMenu(static_cast<QMenu*>(nullptr));
    delete D_->SubMenu;
    // Reset so that the next Insert makes a new sub-menu.
    D_->SubMenu = nullptr;
  }
  StructureChanged();
}

void TMenuItem::Remove(TMenuItem* item) {
  const int index = IndexOf(item);
  if (index >= 0) Delete(index);
}

// Each destructor removes its item from Items_ through Parent_->Remove, which is what ends the
// loop. Taking the last one avoids shifting the others.
void TMenuItem::Clear() {
  while (!Items_.empty()) delete Items_.back();
}

// Climbs to the topmost item; only a menu's root has Menu_ set, so a tree not yet in a menu gives
// null.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* item = this;
  while (item->Parent_) item = item->Parent_;
  return item->Menu_;
}

void TMenuItem::StructureChanged() {
  if (TMenu* menu = GetParentMenu())
    if (!menu->ComponentState().Contains(csDestroying)) menu->ItemsChanged();
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* menu = dynamic_cast<TMenu*>(parent))
    menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TMenuItem*>(parent))
    item->Add(this);
}

TComponent* TMenuItem::GetParentComponent() const {
  // Entries at the top level report the menu rather than its invisible root, matching what
  // SetParentComponent accepts.
  if (Parent_ && Parent_->Menu_) return Parent_->Menu_;
  return Parent_;
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

// ---- TMenu, TMainMenu, TPopupMenu -----------------------------------------------------

TMenu::TMenu(TComponent* owner) : TComponent(owner), Items_(new TMenuItem(this)) {
  // Gives the root its QMenu at once, so even a menu without entries has one to pop up.
  TMenuItemPrivate::Of(Items_).MakeRoot(this);
}

// The items go with the menu (the root item is one of its own components).
TMenu::~TMenu() = default;

void TMenu::SetItems(TMenuItem* value) {
  // Null and the menu's own root are accepted without effect; any other item raises.
  if (value && value != Items_) throw EInvalidOperation("A menu keeps its own items");
}

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

void TMainMenu::ItemsChanged() {
  for (TFormSite* form : Forms_) form->MenuItemsChanged();
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

void TPopupMenu::SetPopupComponent(TComponent* value) {
  if (value == PopupComponent_) return;
  // The notification request moves along with the pointer, so that Notification can clear it when
  // the component is destroyed.
  if (PopupComponent_) RemoveFreeNotification(PopupComponent_);
  PopupComponent_ = value;
  if (value) FreeNotification(value);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  TMenu::Notification(component, operation);
  if (operation == opRemove && component == PopupComponent_) PopupComponent_ = nullptr;
}

void TPopupMenu::Popup(int x, int y) {
  // Fired first, so that entries the handler adds or hides count in the size measured below.
  if (OnPopup) OnPopup(this);
  QMenu* menu = SubMenuOf(Items());
  if (!menu || ComponentState().Contains(csDestroying)) return;
  const QSize size = menu->sizeHint();
  // Shifts the left edge by the menu's width: for x = 500 and a width of 120, paRight starts at
  // 380 and paCenter at 440.
  if (Alignment_ == paRight)
    x -= size.width();
  else if (Alignment_ == paCenter)
    x -= size.width() / 2;
  menu->popup(QPoint(x, y));
}

bool TPopupMenu::Showing() const { return SubMenuOf(Items()) && SubMenuOf(Items())->isVisible(); }

void TPopupMenu::CloseMenu() {
  if (QMenu* menu = SubMenuOf(Items())) menu->hide();
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TMenuItem) {
  c.Property("Break", &TMenuItem::Break, &TMenuItem::SetBreak);
  // Where a type is given explicitly, as here, the property is published under that type rather
  // than the plain type its getter returns; ShortCut thus gets the TShortCut information from
  // above.
  c.Property<TCaption>("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
  c.Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked);
  c.Property("Default", &TMenuItem::Default, &TMenuItem::SetDefault);
  c.Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled);
  c.Property("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex);
  c.Property<THelpContext>("HelpContext", &TMenuItem::HelpContext, &TMenuItem::SetHelpContext);
  c.Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
  c.Property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem);
  c.Property<TShortCut>("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut);
  c.Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible);
  c.Event("OnClick", &TMenuItem::OnClick);
}

PUBLISH(TMenu) { c.Property("Items", &TMenu::Items, &TMenu::SetItems); }

PUBLISH(TMainMenu) { c.Property("AutoMerge", &TMainMenu::AutoMerge, &TMainMenu::SetAutoMerge); }

PUBLISH(TPopupMenu) {
  c.Property("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment);
  c.Property("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup);
  c.Property<THelpContext>("HelpContext", &TPopupMenu::HelpContext, &TPopupMenu::SetHelpContext);
  c.Event("OnPopup", &TPopupMenu::OnPopup);
}

// The variable exists for its initializer, which registers the unit during static initialization;
// its value is not read here.
[[maybe_unused]] static const bool MenusRegistered = RegisterUnit("Menus", {}, nullptr, nullptr);
