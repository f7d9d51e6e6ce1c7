// Menus: items with captions, check marks and shortcuts, the form's menu bar and pop-up
// menus. Every item is a component, so form descriptions and the inspector see them.
//
// Sections: shortcuts | TMenuItem | TMenu, TMainMenu, TPopupMenu.
#pragma once

#include <memory>
#include <vector>

#include "platform/Controls.h"
#include "platform/Events.h"

class TMenu;
class TMenuItemPrivate;  // the widget side (platform/MenusQt.h)

// ---- Shortcuts ------------------------------------------------------------------------

// A key code (VK_ or an upper-case letter or digit) with modifier bits; 0 is none.
DECLARE_TAG_TYPEINFO(TShortCut, uint16_t)
constexpr uint16_t scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;
uint16_t ShortCut(uint16_t key, TShiftState shift);
void ShortCutToKey(uint16_t shortCut, uint16_t& key, TShiftState& shift);
// "Ctrl+S", "Shift+F5", "Del"; empty for none or a key without a name.
String ShortCutToText(uint16_t shortCut);
// The reverse, case ignored; 0 when the text names no shortcut.
uint16_t TextToShortCut(const String& text);

enum TMenuBreak : uint8_t { mbNone, mbBreak, mbBarBreak };
DECLARE_TYPEINFO(TMenuBreak)
enum TPopupAlignment : uint8_t { paLeft, paRight, paCenter };
DECLARE_TYPEINFO(TPopupAlignment)

// ---- TMenuItem ------------------------------------------------------------------------

// One entry of a menu; its sub-items make a sub-menu. A caption of "-" is a separator.
// Destroying an item destroys its sub-items and removes it from its parent item;
// destroying a menu destroys all of its items.
class TMenuItem : public TComponent {
  DECLARE_CLASS(TMenuItem, TComponent)
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const String& Caption() const { return Caption_; }
  void SetCaption(const String& value);
  bool Checked() const { return Checked_; }
  // Checking a radio item unchecks the radio items of its group among its siblings.
  void SetChecked(bool value);
  bool Enabled() const { return Enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return Visible_; }
  void SetVisible(bool value);
  bool Default() const { return Default_; }
  void SetDefault(bool value);
  bool RadioItem() const { return RadioItem_; }
  void SetRadioItem(bool value);
  uint8_t GroupIndex() const { return GroupIndex_; }
  void SetGroupIndex(uint8_t value);
  TMenuBreak Break() const { return Break_; }
  void SetBreak(TMenuBreak value) { Break_ = value; }
  int32_t HelpContext() const { return HelpContext_; }
  void SetHelpContext(int32_t value) { HelpContext_ = value; }
  const String& Hint() const { return Hint_; }
  void SetHint(const String& value);
  uint16_t ShortCut() const { return ShortCut_; }
  void SetShortCut(uint16_t value);
  bool IsLine() const { return Caption_ == "-"; }

  // Sub-items, in menu order.
  int Count() const { return static_cast<int>(Items_.size()); }
  TMenuItem* Items(int index) const;  // raises for a bad index
  TMenuItem* operator[](int index) const { return Items(index); }
  void Add(TMenuItem* item);  // appends; raises if item already has a parent
  void Insert(int index, TMenuItem* item);
  void Delete(int index);  // removes (does not destroy) the sub-item
  void Remove(TMenuItem* item);
  void Clear();                              // destroys every sub-item
  int IndexOf(const TMenuItem* item) const;  // -1 when absent
  TMenuItem* Parent() const { return Parent_; }
  // The menu whose tree holds this item, or none.
  TMenu* GetParentMenu() const;
  // Nested in a menu in a description: joins the menu's items; in an item: its sub-items.
  void SetParentComponent(TComponent* parent) override;
  TComponent* GetParentComponent() const override;

  // Fires OnClick (what choosing the item does).
  virtual void Click();
  TNotifyEvent OnClick;

 private:
  friend class TMenuItemPrivate;
  void Changed();  // something shown changed: tell the menu
  void StructureChanged();
  void ApplyAll();
  void EnsureSubMenu();
  void RebuildSubMenu();
  std::unique_ptr<TMenuItemPrivate> D_;
  TMenuItem* Parent_ = nullptr;
  TMenu* Menu_ = nullptr;  // set on the root item of a menu
  std::vector<TMenuItem*> Items_;
  String Caption_;
  String Hint_;
  int32_t HelpContext_ = 0;
  uint16_t ShortCut_ = 0;
  uint8_t GroupIndex_ = 0;
  TMenuBreak Break_ = mbNone;
  bool Checked_ = false;
  bool Enabled_ = true;
  bool Visible_ = true;
  bool Default_ = false;
  bool RadioItem_ = false;
};

// ---- TMenu, TMainMenu, TPopupMenu -----------------------------------------------------

class TMenu : public TComponent {
  DECLARE_CLASS(TMenu, TComponent)
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  // The invisible root item; its sub-items are the menu's entries. Never none.
  TMenuItem* Items() const { return Items_; }
  // Sets the root item's sub-items from a copy source (the reader uses the items' own
  // SetParentComponent instead); kept for the published class-typed property.
  void SetItems(TMenuItem* value);
  // Told by its items when their structure or their look changed.
  virtual void ItemsChanged() {}

 private:
  TMenuItem* Items_;
};

class TMainMenu : public TMenu {
  DECLARE_CLASS(TMainMenu, TMenu)
 public:
  explicit TMainMenu(TComponent* owner);
  bool AutoMerge() const { return AutoMerge_; }
  void SetAutoMerge(bool value) { AutoMerge_ = value; }

  // A form shows the menu as its menu bar from AddForm to RemoveForm (its SetMenu), and
  // hears of every change to the items meanwhile.
  void AddForm(TFormSite* form) { Forms_.push_back(form); }
  void RemoveForm(TFormSite* form) { std::erase(Forms_, form); }
  // Shows the change on the menu bars of the forms whose menu this is.
  void ItemsChanged() override;

 private:
  bool AutoMerge_ = false;
  std::vector<TFormSite*> Forms_;
};

class TPopupMenu : public TMenu {
  DECLARE_CLASS(TPopupMenu, TMenu)
 public:
  explicit TPopupMenu(TComponent* owner);
  TPopupAlignment Alignment() const { return Alignment_; }
  void SetAlignment(TPopupAlignment value) { Alignment_ = value; }
  bool AutoPopup() const { return AutoPopup_; }
  void SetAutoPopup(bool value) { AutoPopup_ = value; }
  int32_t HelpContext() const { return HelpContext_; }
  void SetHelpContext(int32_t value) { HelpContext_ = value; }
  // The control that the menu was last shown for (set by a right click), or none.
  TComponent* PopupComponent() const { return PopupComponent_; }
  void SetPopupComponent(TComponent* value);
  // Fires OnPopup, then shows the menu with its top-left corner at the screen point
  // (aligned as Alignment says). Returns at once; a chosen item fires its OnClick.
  virtual void Popup(int x, int y);
  // The menu is on screen.
  bool Showing() const;
  void CloseMenu();
  TNotifyEvent OnPopup;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TComponent* PopupComponent_ = nullptr;
  TPopupAlignment Alignment_ = paLeft;
  int32_t HelpContext_ = 0;
  bool AutoPopup_ = true;
};
