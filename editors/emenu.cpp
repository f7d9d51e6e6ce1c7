// Unit emenu: the menu editor dialog (TFrmMenu) and EditMenu, which runs it on a menu.
// The dialog works on the live menu: every item is added the moment its button is
// pressed; there is nothing to confirm or undo.

#include "editors/emenu.h"

#include <algorithm>
#include <vector>

#include "editors/Util.h"
#include "inspector/PEdit.h"
#include "platform/Accessible.h"
#include "platform/Buttons.h"
#include "platform/ComCtrls.h"
#include "platform/ListControls.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"
#include "platform/UnitDialog.h"

PUBLISH(TFrmMenu) {
  c.Field("MenuEdit", &TFrmMenu::MenuEdit);
  c.Field("BitBtn1", &TFrmMenu::BitBtn1);
  c.Field("Edit1", &TFrmMenu::Edit1);
  c.Field("BitBtn2", &TFrmMenu::BitBtn2);
  c.Field("Label1", &TFrmMenu::Label1);
  c.Field("PComp", &TFrmMenu::PComp);
  c.Method("FormCreate", &TFrmMenu::FormCreate);
  c.Method("FormClose", &TFrmMenu::FormClose);
  c.Method("Edit1Change", &TFrmMenu::Edit1Change);
  c.Method("MenuEditClick", &TFrmMenu::MenuEditClick);
  c.Method("BitBtn1Click", &TFrmMenu::BitBtn1Click);
  c.Method("BitBtn2Click", &TFrmMenu::BitBtn2Click);
}

TFrmMenu* FrmMenu = nullptr;

// ---- EditMenu ------------------------------------------------------------------------

namespace {

// How an error names the object: by its name where it has one.
String Described(const TObject* object) {
  if (!object) return "nil";
  const auto* component = dynamic_cast<const TComponent*>(object);
  return component && !component->Name().empty() ? component->Name() : object->ClassName();
}

}  // namespace

void EditMenu(TObject* instance, PPropInfo) {
  // New items take the menu's owner as owner and as the root of their name search.
  auto* menu = dynamic_cast<TMenu*>(instance);
  if (!menu)
    throw EConvertError(
        Format("Cannot edit menu items of %s: it is not a menu", {Described(instance)}));
  if (!menu->Owner())
    throw EConvertError(
        Format("Cannot edit menu items of %s: the menu has no owner", {Described(menu)}));

  // Freed however the dialog ends; the unit's reference goes with it.
  const TUnitDialog<TFrmMenu> form(FrmMenu);

  form->MenuEdit->Items()->Clear();
  if (TMenuItem* root = menu->Items()) {
    for (int i = 0; i < root->Count(); ++i) {
      TMenuItem* item = root->Items(i);
      TTreeNode* node = form->MenuEdit->Items()->AddObject(nullptr, item->Caption(), item);
      FillMenuTree(node, item);
    }
  }
  // A 64-bit address does not fit the 32-bit Tag: the menu travels as its handle.
  form->SetTag(menu->ComponentHandle());
  form->MenuEdit->FullExpand();
  form->ShowModal();
}

void FillMenuTree(TTreeNode* node, TMenuItem* item) {
  for (int i = 0; i < item->Count(); ++i) {
    TMenuItem* sub = item->Items(i);
    TTreeNode* child = FrmMenu->MenuEdit->Items()->AddChildObject(node, sub->Caption(), sub);
    FillMenuTree(child, sub);
  }
}

// ---- Handlers ------------------------------------------------------------------------

void TFrmMenu::FormCreate(TObject*) {
  // The second window shows the items of this menu only.
  PComp->Inspector()->ListComp->SetEnabled(false);
  // The tree has no label of its own; screen readers name it for what it shows.
  SetAccessibleName(MenuEdit, "Menu items");
  MenuEdit->OnChange = TTVChangedEvent(this, &TFrmMenu::MenuEditChange);
  MenuEdit->OnKeyDown = TKeyEvent(this, &TFrmMenu::MenuEditKeyDown);
  MenuEdit->OnKeyUp = TKeyEvent(this, &TFrmMenu::MenuEditKeyUp);
}

void TFrmMenu::FormClose(TObject*, TCloseAction&) {
  if (PComp->Inspector()) PComp->Inspector()->Hide();
}

void TFrmMenu::Edit1Change(TObject*) { BitBtn1->SetEnabled(!Trim(Edit1->Text()).empty()); }

void TFrmMenu::MenuEditClick(TObject*) { ChooseSelected(true); }

void TFrmMenu::ChooseSelected(bool activate) {
  TTreeNode* node = MenuEdit->Selected();
  BitBtn2->SetEnabled(node != nullptr);
  // The nodes' items die with their menu: none is touched once it is gone.
  if (node && EditedMenu()) InspectItem(static_cast<TMenuItem*>(node->Data()), activate);
}

void TFrmMenu::MenuEditChange(TObject*, TTreeNode* node) {
  // A click that changes the selection comes on to MenuEditClick: that item is not
  // inspected twice.
  if (!node || !EditedMenu() || PComp->InspectedComponent() == node->Data()) return;
  // Chosen with the keys, the item shows in the inspector window, and the keys stay in
  // the tree, where the next arrow goes on choosing.
  ChooseSelected(!KeyDown_);
}

void TFrmMenu::MenuEditKeyDown(TObject*, uint16_t&, TShiftState) { KeyDown_ = true; }

void TFrmMenu::MenuEditKeyUp(TObject*, uint16_t&, TShiftState) { KeyDown_ = false; }

void TFrmMenu::BitBtn1Click(TObject*) {
  if (TMenu* menu = EditedMenu()) AddItem(menu, menu->Items(), nullptr);
}

void TFrmMenu::BitBtn2Click(TObject*) {
  TTreeNode* node = MenuEdit->Selected();
  TMenu* menu = EditedMenu();
  if (node && menu) AddItem(menu, static_cast<TMenuItem*>(node->Data()), node);
}

// ---- Helpers -------------------------------------------------------------------------

namespace {

bool Overlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool AWindowStaysOnTop(const TCustomForm* except) {
  for (int i = 0; i < Application->FormCount(); ++i) {
    const TCustomForm* f = Application->Forms(i);
    if (f != except && f->Visible() && f->FormStyle() == fsStayOnTop) return true;
  }
  return false;
}

// Puts window beside the other inspector windows that show, inside the work area: where
// it covers none of them nor the dialog if there is such a place, else where it covers
// none of them, else beside the first of them as far inside the work area as it goes.
void PlaceBesideInspectors(TCustomForm* window, const TCustomForm* dialog) {
  std::vector<TRect> inspectors;
  for (int i = 0; i < Application->FormCount(); ++i) {
    const TCustomForm* f = Application->Forms(i);
    if (f != window && f->Visible() && f->Is<TFrmProperties>())
      inspectors.push_back(f->BoundsRect());
  }
  if (inspectors.empty()) return;
  const TRect area = WorkAreaRect();
  const int w = window->Width(), h = window->Height();
  const auto inside = [&](int left, int top) {
    return Bounds(std::clamp(left, area.Left, std::max(area.Left, area.Right - w)),
                  std::clamp(top, area.Top, std::max(area.Top, area.Bottom - h)), w, h);
  };
  // Right of, left of, below and above each inspector window, then the dialog.
  std::vector<TRect> anchors = inspectors;
  anchors.push_back(dialog->BoundsRect());
  std::vector<TRect> places;
  for (const TRect& a : anchors)
    for (const TRect& p : {inside(a.Right, a.Top), inside(a.Left - w, a.Top),
                           inside(a.Left, a.Bottom), inside(a.Left, a.Top - h)})
      places.push_back(p);
  const auto coversInspector = [&](const TRect& p) {
    return std::any_of(inspectors.begin(), inspectors.end(),
                       [&](const TRect& r) { return Overlap(p, r); });
  };
  const TRect* best = nullptr;
  for (const TRect& p : places)
    if (!coversInspector(p) && !Overlap(p, dialog->BoundsRect())) {
      best = &p;
      break;
    }
  for (const TRect& p : places)
    if (!best && !coversInspector(p)) best = &p;
  const TRect place = best ? *best : places.front();
  window->SetBounds(place.Left, place.Top, w, h);
}

}  // namespace

TMenu* TFrmMenu::EditedMenu() const {
  return dynamic_cast<TMenu*>(TComponent::FindByHandle(Tag()));
}

void TFrmMenu::AddItem(TMenu* menu, TMenuItem* parent, TTreeNode* parentNode) {
  auto* item = new TMenuItem(menu->Owner());
  item->SetCaption(Edit1->Text());
  item->SetName(UniqueComponentName(menu->Owner(), "Menu"));
  parent->Add(item);
  if (parentNode)
    MenuEdit->Items()->AddChildObject(parentNode, Edit1->Text(), item);
  else
    MenuEdit->Items()->AddObject(nullptr, Edit1->Text(), item);
  MenuEdit->FullExpand();
  InspectItem(item);
}

void TFrmMenu::InspectItem(TMenuItem* item, bool activate) {
  PComp->Inspect(item);
  TFrmProperties* window = PComp->Inspector();
  if (!window || window->Visible()) return;
  if (!WindowPlaced_) {
    WindowPlaced_ = true;
    PlaceBesideInspectors(window, this);
    // Shown during the dialog, it would open behind a window that stays on top, where
    // the user could not reach it.
    if (AWindowStaysOnTop(window)) {
      window->Alwaysontop1->SetChecked(true);
      window->SetFormStyle(fsStayOnTop);
    }
  }
  if (activate)
    PComp->ShowInspector();
  else
    window->ShowInactive();
}
