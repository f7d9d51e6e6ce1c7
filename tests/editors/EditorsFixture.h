// Shared pieces of the class-editor tests: a host form with one property of each type
// that the built-in editors serve, and a fixture that opens a row's dialog from an
// inspector window with real mouse events.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "inspector/PEdit.h"
#include "model/PropUni.h"
#include "platform/Buttons.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "tests/support/InspectorWindow.h"

// Properties that the built-in editors are not made for: a font property that holds
// nothing, and a menu-item property of an object that is no menu.
class TOddHolder : public TComponent {
  DECLARE_CLASS(TOddHolder, TComponent)
 public:
  using TComponent::TComponent;
  TFont* Font() const { return nullptr; }
  void SetFont(TFont*) { ++FontWrites; }
  TMenuItem* Items() const { return Item_.get(); }
  void SetItems(TMenuItem*) {}
  int FontWrites = 0;

 private:
  std::unique_ptr<TMenuItem> Item_ = std::make_unique<TMenuItem>(nullptr);
};

class TEditorsHost : public TForm {
  DECLARE_CLASS(TEditorsHost, TForm)
 public:
  using TForm::TForm;
  TLabel* Label1 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TImage* Image1 = nullptr;
  TPanel* Panel1 = nullptr;
  TMainMenu* MainMenu1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* Edit1 = nullptr;
  TMenuItem* Cut1 = nullptr;
  TMenuItem* Paste1 = nullptr;
  TMenuItem* Special1 = nullptr;
  TMenuItem* View1 = nullptr;
  TOddHolder* Odd1 = nullptr;
};

class ClassEditorTest : public InspectorWindowTest<TEditorsHost> {
 protected:
  // Shows component in the window and presses the "..." button of its row prop; script
  // runs in the dialog that opens. Whatever the script checked, a dialog still open
  // afterwards is cancelled, so that a failed check cannot hang the test.
  void RunEditor(TComponent* component, const String& prop,
                 std::function<void(TCustomForm*)> script);
  // Shows component in the window and clicks the Value cell of its row prop, which places
  // the row's "..." button.
  void PlaceButton(TComponent* component, const String& prop);
  // The text that the Value column shows for a property of the shown component.
  String ValueOf(const String& name) const;

  bool ScriptRan = false;
};

// The open dialog as its form class; it must be the one that its unit's reference names.
template <class F>
F* DialogOf(TCustomForm* form, F* unitReference) {
  auto* dialog = dynamic_cast<F*>(form);
  EXPECT_NE(dialog, nullptr);
  EXPECT_EQ(dialog, unitReference) << "the unit's reference names the open dialog";
  return dialog;
}

// The script wrapper of RunEditor, for a dialog opened some other way.
std::function<void(TCustomForm*)> Cancelling(std::function<void(TCustomForm*)> script);
