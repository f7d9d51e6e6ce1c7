// Shared pieces of the inspector tests: a host form with the components that the window
// lists, a sample component that publishes one property of each kind the editors handle,
// and a fixture that drives the window with real mouse and key events.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <functional>
#include <vector>

#include "controls/colorcombo.h"
#include "inspector/PEdit.h"
#include "model/PropUni.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "tests/support/InspectorWindow.h"

class QWidget;

// One property of each kind that the in-place editors treat differently.
class TSample : public TComponent {
  DECLARE_CLASS(TSample, TComponent)
 public:
  explicit TSample(TComponent* owner);
  ~TSample() override;

  int32_t Count = 0;     // Integer: "-" allowed
  uint16_t Size = 0;     // Word: no "-"
  double Ratio = 0;      // Double
  char Letter = 'A';     // Char
  String Title;          // long string
  TColor Color = clRed;  // a colour
  TCursor Cursor = crDefault;
  bool Flag = false;
  TAlign Align = alNone;
  TBorderIcons Icons{biSystemMenu};
  TPopupMenu* PopupMenu() const { return PopupMenu_; }
  void SetPopupMenu(TPopupMenu* value);
  TPicture* Picture() const { return Picture_; }
  void SetPicture(TPicture* value) { Picture_->Assign(value); }
  TNotifyEvent OnChange;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TPopupMenu* PopupMenu_ = nullptr;
  TPicture* Picture_ = nullptr;
};

class THostForm : public TForm {
  DECLARE_CLASS(THostForm, TForm)
 public:
  explicit THostForm(TComponent* owner) : TForm(owner) {}
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TEdit* Edit1 = nullptr;
  TLabel* Label1 = nullptr;
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* File1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TPopupMenu* PopupMenu2 = nullptr;
  TSample* Sample1 = nullptr;
};

// The entry texts that ListComp shows, in its order.
std::vector<String> ListTexts(const TComboBox* combo);
// The names in column 0 of a grid's rows.
std::vector<String> GridNames(const TStringGrid* grid);
// Names in the order of a sorted pick list.
std::vector<String> SortedNames(std::vector<String> names);

class InspectorTest : public InspectorWindowTest<THostForm> {
 protected:
  // The centre of a cell of PropGrid, in the grid's widget coordinates.
  QPoint CellPoint(int32_t col, int32_t row) const;
  QWidget* GridWidget() const;
  // A click as the user makes it (press, release).
  void ClickValue(int32_t row);
  void ClickName(int32_t row);
  // Opens the editor of the named row and checks that one is showing.
  void OpenEditor(const String& name);
  // Keys typed into the focused widget.
  void Type(const char* text);
  void Backspace();
  // The user leaves the open editor: the grid takes the focus.
  void Leave();
  // Picks entry `index` of a pick list with the keyboard, as a user can.
  void Pick(TCustomComboBox* combo, int index);
  // Clicks an entry of the set list (with Ctrl held to add or remove it).
  void ClickListEntry(int index, bool ctrl);
  // Clicks the tab of a page of the window.
  void ShowPage(TTabSheet* sheet);
};
