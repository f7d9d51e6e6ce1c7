// Menus: the item tree, menus read from descriptions, the form's live menu bar, pop-up
// menus, clicks through real Qt input, radio groups and shortcut texts.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/MenusQt.h"
#include "platform/Published.h"
#include "tests/support/FormFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// The owner and the parent are separate: the owner holds the item as a component, while the parent
// only places it in a menu tree. Leaving the parent null gives an item that is in no menu yet.
TMenuItem* Item(TComponent* owner, const char* caption, TMenuItem* parent = nullptr) {
  auto* item = new TMenuItem(owner);
  item->SetCaption(caption);
  if (parent) parent->Add(item);
  return item;
}

// The form must already have a widget, since it is dereferenced at once. The search yields null
// when the form has no menu bar.
QMenuBar* BarOf(TCustomForm* form) { return WidgetOf(form)->findChild<QMenuBar*>(); }

// A form without a bar and a bar without entries both give an empty list, so a test that must tell
// them apart has to ask BarOf.
QStringList BarTexts(TCustomForm* form) {
  QStringList texts;
  if (QMenuBar* bar = BarOf(form))
    for (QAction* a : bar->actions()) texts << a->text();
  return texts;
}

}  // namespace

class MenusTest : public FormFixture {};

TEST_F(MenusTest, ItemsKeepTheirOrderAndParents) {
  auto* menu = new TPopupMenu(Form);
  TMenuItem* root = menu->Items();
  TMenuItem* a = Item(Form, "A", root);
  TMenuItem* c = Item(Form, "C", root);
  TMenuItem* b = Item(Form, "B");
  // Index 1 lies between A and C, so C moves from position 1 to 2 although it was added before B.
  root->Insert(1, b);
  ASSERT_EQ(root->Count(), 3);
  EXPECT_EQ(root->Items(0), a);
  EXPECT_EQ(root->Items(1), b);
  EXPECT_EQ(root->Items(2), c);
  EXPECT_EQ(b->Parent(), root);
  EXPECT_EQ(b->GetParentMenu(), menu);
  EXPECT_EQ(root->IndexOf(c), 2);
  EXPECT_THROW(root->Add(b), EComponentError);  // already in a menu
  // Removing only detaches: b stays alive without a parent, and a lookup gives -1 rather than
  // throwing.
  root->Remove(b);
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(root->IndexOf(b), -1);
  EXPECT_THROW(root->Items(5), EComponentError);
  TMenuItem* sub = Item(Form, "Sub", a);
  // An item has a submenu once it has a child, and GetParentMenu climbs through a to reach the
  // same menu from two levels down.
  EXPECT_NE(SubMenuOf(a), nullptr);
  EXPECT_EQ(sub->GetParentMenu(), menu);
  EXPECT_THROW(sub->Add(a), EComponentError);  // an item cannot hold its own parent
  delete b;
}

TEST_F(MenusTest, DestroyingAMenuDestroysItsItemsAndLeavesNoDanglingReferences) {
  auto* menu = new TPopupMenu(Form);
  TMenuItem* a = Item(Form, "A", menu->Items());
  Item(Form, "Sub", a);
  const int before = Form->ComponentCount();
  Form->SetPopupMenu(menu);
  delete menu;
  // The three that go are the menu, A and Sub. All were made with Form as owner, so the form's
  // count shows that nested items go too.
  EXPECT_EQ(Form->ComponentCount(), before - 3);
  EXPECT_EQ(Form->PopupMenu(), nullptr);
}

TEST_F(MenusTest, AMenuFromADescriptionNestsItsItems) {
  auto* form = new TForm(nullptr);
  // The Menu property names MainMenu1 before that object appears in the text, so the reference can
  // only be resolved after the menu has been read.
  ReadComponentText(form, R"(object F: TForm
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = 'Open'
        ShortCut = 16463
      end
      object N1: TMenuItem
        Caption = '-'
      end
    end
    object Spyme1: TMenuItem
      Caption = 'Spy me'
    end
  end
end)");
  form->LoadAndCreate();
  auto* menu = static_cast<TMainMenu*>(form->FindComponent("MainMenu1"));
  ASSERT_EQ(menu->Items()->Count(), 2);
  TMenuItem* file = menu->Items()->Items(0);
  EXPECT_EQ(file->Name(), "File1");
  ASSERT_EQ(file->Count(), 2);
  // 16463 is 16384 + 79, which is the Ctrl flag plus the code of the letter O.
  EXPECT_EQ(file->Items(0)->ShortCut(), scCtrl | 'O');
  // A caption of a single dash makes the item a line, and its action must then be a separator as
  // well.
  EXPECT_TRUE(file->Items(1)->IsLine());
  EXPECT_TRUE(ActionOf(file->Items(1))->isSeparator());
  EXPECT_EQ(BarTexts(form), (QStringList{"&File", "Spy me"}));
  EXPECT_EQ(GetPropInfo(menu, "Items")->PropType->Name, "TMenuItem");
  EXPECT_EQ(GetPropInfo(file, "ShortCut")->PropType->Name, "TShortCut");
  // The form was created without an owner, so the test has to free it.
  delete form;
}

TEST_F(MenusTest, TheMenuBarFollowsTheMenuAsItChanges) {
  auto* menu = new TMainMenu(Form);
  Item(Form, "Spy me", menu->Items());
  Form->SetClientSize(300, 200);
  const int outer = Form->Height();
  Form->SetMenu(menu);
  // The outer height stays put when the bar appears, so the bar's height comes out of the 200
  // pixels of client area.
  EXPECT_EQ(Form->Height(), outer);
  EXPECT_EQ(Form->ClientHeight(), 200 - MenuBarHeight);
  EXPECT_EQ(BarTexts(Form), (QStringList{"Spy me"}));
  TMenuItem* added = Item(Form, "Menu1", menu->Items());
  EXPECT_EQ(BarTexts(Form), (QStringList{"Spy me", "Menu1"}));
  added->SetCaption("Renamed");
  EXPECT_EQ(BarTexts(Form), (QStringList{"Spy me", "Renamed"}));
  // Deleting an item directly, without Remove first, must still take its entry off the bar.
  delete added;
  EXPECT_EQ(BarTexts(Form), (QStringList{"Spy me"}));
  delete menu;
  EXPECT_EQ(Form->Menu(), nullptr);
  // An empty text list would not prove this, so the bar itself is looked up: it must be gone, not
  // merely empty.
  EXPECT_EQ(BarOf(Form), nullptr);
}

// A menu held by another owner outlives the forms that show it: each of them follows its
// items while it shows it, and a form that is freed or takes another menu hears no more.
TEST_F(MenusTest, EveryFormShowingAMenuFollowsItsItemsWhileItShowsIt) {
  auto* menu = new TMainMenu(Form);
  Item(Form, "A", menu->Items());
  auto* other = new TMainMenu(Form);
  auto* first = new TForm(nullptr);
  auto* second = new TForm(nullptr);
  auto* third = new TForm(nullptr);
  for (TForm* f : {first, second, third}) f->SetMenu(menu);
  // The first form is freed while showing the menu and the third switches away, so adding B must
  // reach the second form alone.
  delete first;
  third->SetMenu(other);
  Item(Form, "B", menu->Items());
  EXPECT_EQ(BarTexts(second), (QStringList{"A", "B"}));
  EXPECT_EQ(BarTexts(third), QStringList{});
  // Leaving the menu and coming back must pick up the items again and resume following, with each
  // entry shown once.
  second->SetMenu(other);
  second->SetMenu(menu);
  Item(Form, "C", menu->Items());
  EXPECT_EQ(BarTexts(second), (QStringList{"A", "B", "C"}));
  delete second;
  delete third;
  Item(Form, "D", menu->Items());  // no form left to tell
  EXPECT_EQ(menu->Items()->Count(), 4);
}

TEST_F(MenusTest, ChoosingAMenuBarItemFiresItsClick) {
  auto* menu = new TMainMenu(Form);
  TMenuItem* spy = Item(Form, "Spy me", menu->Items());
  TObject* sender = nullptr;
  spy->OnClick = TNotifyEvent([&](TObject* s) { sender = s; });
  Form->SetMenu(menu);
  // The click position comes from the action's geometry in the bar, so the form is shown before it
  // is asked for.
  ShowAndActivate(Form);
  QMenuBar* bar = BarOf(Form);
  ASSERT_NE(bar, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(ActionOf(spy)).center());
  ProcessEvents();
  EXPECT_EQ(sender, spy);
}

TEST_F(MenusTest, APopupMenuItemClickGoesThroughTheExceptionBoundary) {
  auto* menu = new TPopupMenu(Form);
  TMenuItem* stretch = Item(Form, "Stretch", menu->Items());
  // The handler flips the check mark before it may throw, so the new state survives the exception.
  // The first click goes from unchecked to checked and throws; the next one goes back and returns
  // normally.
  stretch->OnClick = TNotifyEvent([](TObject* s) {
    auto* item = static_cast<TMenuItem*>(s);
    item->SetChecked(!item->Checked());
    if (item->Checked()) throw Exception("checked");
  });
  ShowAndActivate(Form);
  CaptureErrors errors;
  // The call returns while the menu is still open, which lets the test send the click itself.
  menu->Popup(100, 100);
  QMenu* qmenu = SubMenuOf(menu->Items());
  ASSERT_TRUE(qmenu->isVisible());
  QTest::mouseClick(qmenu, Qt::LeftButton, {}, qmenu->actionGeometry(ActionOf(stretch)).center());
  ProcessEvents();
  EXPECT_TRUE(stretch->Checked());
  // The item and its Qt action each hold a check state, so both are compared after the click.
  EXPECT_TRUE(ActionOf(stretch)->isChecked());
  EXPECT_EQ(errors.Messages, (std::vector<std::string>{"checked"}));
  stretch->Click();  // unchecks, no error
  EXPECT_FALSE(stretch->Checked());
}

TEST_F(MenusTest, CheckingARadioItemUnchecksItsGroup) {
  auto* menu = new TPopupMenu(Form);
  TMenuItem* a = Item(Form, "A", menu->Items());
  TMenuItem* b = Item(Form, "B", menu->Items());
  TMenuItem* other = Item(Form, "Other", menu->Items());
  for (TMenuItem* i : {a, b}) i->SetRadioItem(true);
  other->SetRadioItem(true);
  // The other item leaves the group that a and b share before anything is checked. Checking b then
  // clears a but leaves this one alone, so two radio items in one menu can be checked at once.
  other->SetGroupIndex(1);
  a->SetChecked(true);
  other->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(other->Checked());
}

TEST_F(MenusTest, ItemPropertiesReachTheAction) {
  // The item belongs to no menu, so its action must exist and take property changes without one.
  TMenuItem* item = Item(Form, "&Open", nullptr);
  item->SetEnabled(false);
  item->SetVisible(false);
  item->SetShortCut(ShortCut('S', {ssCtrl}));
  item->SetHint("Opens a file");
  EXPECT_EQ(ActionOf(item)->text(), "&Open");
  EXPECT_FALSE(ActionOf(item)->isEnabled());
  EXPECT_FALSE(ActionOf(item)->isVisible());
  EXPECT_EQ(ActionOf(item)->shortcut().toString(), "Ctrl+S");
  // The hint travels to the action's status tip.
  EXPECT_EQ(ActionOf(item)->statusTip(), "Opens a file");
}

struct ShortCutCase {
  uint16_t Value;
  const char* Text;
};

class ShortCutTest : public testing::TestWithParam<ShortCutCase> {};

// Each pair is tested in both directions, so Text must be the exact spelling that ShortCutToText
// produces; a variant such as lower case would parse but fail the first check.
TEST_P(ShortCutTest, TextAndValueConvertBothWays) {
  const ShortCutCase c = GetParam();
  EXPECT_EQ(ShortCutToText(c.Value), c.Text);
  EXPECT_EQ(TextToShortCut(c.Text), c.Value);
}

// Combining flags with a key gives an int, hence the casts back to 16 bits. The case with three
// modifiers fixes their order in the text as Shift, Ctrl, Alt.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShortCutTest,
    testing::Values(ShortCutCase{static_cast<uint16_t>(scCtrl | 'S'), "Ctrl+S"},
                    ShortCutCase{static_cast<uint16_t>(scShift | VK_F5), "Shift+F5"},
                    ShortCutCase{VK_DELETE, "Del"},
                    ShortCutCase{static_cast<uint16_t>(scShift | scCtrl | scAlt | '9'),
                                 "Shift+Ctrl+Alt+9"},
                    ShortCutCase{static_cast<uint16_t>(scAlt | VK_RETURN), "Alt+Enter"}));

TEST(ShortCutTextTest, UnknownTextIsNoShortcutAndCaseIsIgnored) {
  // An unknown key voids the whole text: the result is 0, not the Ctrl flag on its own.
  EXPECT_EQ(TextToShortCut("Ctrl+Banana"), 0);
  EXPECT_EQ(TextToShortCut(""), 0);
  EXPECT_EQ(TextToShortCut("ctrl+s"), scCtrl | 'S');
  EXPECT_EQ(ShortCutToText(0), "");
}
