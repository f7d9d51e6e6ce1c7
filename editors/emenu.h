// The menu editor: the class editor of "TMenuItem" rows (a menu's Items). A dialog shows
// the whole menu as a tree and appends items at the top level or under the selected
// item; its own inspector window edits the selected or newly added item.
#pragma once

#include "platform/Forms.h"
#include "platform/TypInfo.h"

class TBitBtn;
class TEdit;
class TLabel;
class TMenu;
class TMenuItem;
class TQuarnel;
class TTreeNode;
class TTreeView;

class TFrmMenu : public TForm {
  DECLARE_CLASS(TFrmMenu, TForm)
 public:
  using TForm::TForm;

  // Handlers bound by the form description.
  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void Edit1Change(TObject* Sender);
  void MenuEditClick(TObject* Sender);
  // The keyboard chooses a node without a click: it is inspected all the same.
  void MenuEditChange(TObject* Sender, TTreeNode* Node);
  void MenuEditKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);
  void MenuEditKeyUp(TObject* Sender, uint16_t& Key, TShiftState Shift);
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);

  // Controls, filled by the form description.
  TTreeView* MenuEdit = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TEdit* Edit1 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TLabel* Label1 = nullptr;
  TQuarnel* PComp = nullptr;

 private:
  // The menu whose handle Tag holds; none once that menu is gone.
  TMenu* EditedMenu() const;
  // Appends a new item under parent, and its node under parentNode (a root node for none).
  void AddItem(TMenu* menu, TMenuItem* parent, TTreeNode* parentNode);
  // Shows item in the inspector window, which opens when hidden: activated, or leaving
  // the keys with this dialog.
  void InspectItem(TMenuItem* item, bool activate = true);
  // The selected node's item inspected, and "Add sub item" enabled as there is one.
  void ChooseSelected(bool activate);
  bool WindowPlaced_ = false;  // the inspector window was placed for its first showing
  bool KeyDown_ = false;       // a key is down in the tree: a node it chooses is keyed
};

// The menu editor form while EditMenu runs; none otherwise.
extern TFrmMenu* FrmMenu;

// Class editor for "TMenuItem": instance must be a menu (TMenu) that has an owner, else
// EConvertError is raised and nothing is opened. prop is not used: the menu's own Items
// are edited.
void EditMenu(TObject* instance, PPropInfo prop);
// Appends, under node of FrmMenu's tree, a node for every sub-item of item (depth first).
void FillMenuTree(TTreeNode* node, TMenuItem* item);
