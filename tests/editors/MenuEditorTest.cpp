// The menu editor on a form's menus, opened from the inspector's "..." button and worked
// with real clicks and keys, in its own tree and in its own inspector window.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <optional>

#include "editors/emenu.h"
#include "platform/ComCtrls.h"
#include "platform/ControlsQt.h"
#include "tests/editors/EditorsFixture.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/TestSupport.h"

namespace {

// "level:caption" of every node, in the order the tree shows them.
std::vector<String> TreeShape(const TTreeView* tree) {
  std::vector<String> shape;
  // The tree numbers its nodes in one flat list, children straight after their parent, so the
  // level in front of the caption is what keeps the nesting visible.
  for (int i = 0; i < tree->Items()->Count(); ++i) {
    const TTreeNode* node = tree->Items()->Item(i);
    shape.push_back(IntToStr(node->Level()) + ":" + node->Text());
  }
  return shape;
}

// The same of a menu's items, depth first.
void MenuShape(const TMenuItem* item, int level, std::vector<String>& shape) {
  for (int i = 0; i < item->Count(); ++i) {
    // The item goes in before its children, which gives the same order as TreeShape, so the two
    // lists can be compared directly.
    shape.push_back(IntToStr(level) + ":" + item->Items(i)->Caption());
    MenuShape(item->Items(i), level + 1, shape);
  }
}
// Starts below the menu's root item, which is not listed itself. Top items therefore get level 0,
// like the top nodes of the tree.
std::vector<String> MenuShape(const TMenu* menu) {
  std::vector<String> shape;
  MenuShape(menu->Items(), 0, shape);
  return shape;
}

class MenuEditorTest : public ClassEditorTest {
 protected:
  static TFrmMenu* Dialog(TCustomForm* form) { return DialogOf(form, FrmMenu); }
  // The second window belongs to the dialog's PComp and is destroyed with the dialog, so the
  // pointer is good only inside the script.
  static TFrmProperties* Second(TFrmMenu* dialog) { return dialog->PComp->Inspector(); }

  // Replaces the caption text as the user does: select all, type.
  static void TypeCaption(TFrmMenu* dialog, const std::string& text) {
    dialog->Edit1->SetFocus();
    PressKey(dialog->Edit1, 'A', {ssCtrl});
    // Delete is needed for the empty caption: with "" nothing is typed afterwards, and the old
    // text would stay in the field, merely selected.
    PressKey(dialog->Edit1, VK_DELETE);
    TypeText(dialog->Edit1, text);
    ProcessEvents();
  }
  static void Click(TControl* control) {
    ClickAt(control);
    ProcessEvents();
  }
  // Finds where a node is drawn by asking the tree at x = 100 for every y, then clicks midway
  // between the first and last hit: hits from 16 to 31 give a click at 23. A node outside the
  // visible part is never hit and fails the assertion, which leaves this helper but not the
  // calling script.
  static void ClickNode(TTreeView* tree, TTreeNode* node) {
    int first = -1, last = -1;
    for (int y = 0; y < tree->Height(); ++y)
      if (tree->GetNodeAt(100, y) == node) {
        if (first < 0) first = y;
        last = y;
      }
    ASSERT_GE(first, 0) << node->Text();
    ClickAt(tree, 100, (first + last) / 2);
    ProcessEvents();
  }
  // Returns the first node in tree order with exactly this text, or null if there is none. With
  // equal captions the later nodes cannot be reached this way.
  static TTreeNode* NodeNamed(TTreeView* tree, const String& text) {
    for (int i = 0; i < tree->Items()->Count(); ++i)
      if (tree->Items()->Item(i)->Text() == text) return tree->Items()->Item(i);
    return nullptr;
  }
};

TEST_F(MenuEditorTest, AddingToAnEmptyMenu) {
  TMainMenu* menu = Host->MainMenu1;
  TMenuItem* file = nullptr;
  TMenuItem* open = nullptr;
  bool hiddenOnClose = false;
  // A handle, not a pointer, because it is looked up after the window has been destroyed.
  int32_t secondHandle = 0;
  RunEditor(menu, "Items", [&](TCustomForm* form) {
    TFrmMenu* dialog = Dialog(form);
    TFrmProperties* second = Second(dialog);
    secondHandle = second->ComponentHandle();
    EXPECT_EQ(dialog->MenuEdit->Items()->Count(), 0);
    EXPECT_FALSE(dialog->BitBtn1->Enabled());
    EXPECT_FALSE(dialog->BitBtn2->Enabled());
    EXPECT_FALSE(second->Visible());
    EXPECT_FALSE(second->ListComp->Enabled());

    // Blanks only, and nothing at all, keep "Add menu" off.
    for (const char* caption : {"   ", "", "File"}) {
      TypeCaption(dialog, caption);
      // "File" comes last in the list, so the loop ends with the button on and the caption ready
      // for the click that follows.
      EXPECT_EQ(dialog->BitBtn1->Enabled(), String(caption) == "File") << "'" << caption << "'";
    }
    Click(dialog->BitBtn1);
    ASSERT_EQ(menu->Items()->Count(), 1);
    file = menu->Items()->Items(0);
    EXPECT_EQ(file->Caption(), "File");
    EXPECT_EQ(file->Owner(), Host);
    EXPECT_EQ(TreeShape(dialog->MenuEdit), (std::vector<String>{"0:File"}));
    EXPECT_EQ(dialog->MenuEdit->Items()->Item(0)->Data(), file);
    EXPECT_EQ(dialog->MenuEdit->Selected(), nullptr) << "the selection stays where it was";
    EXPECT_EQ(dialog->Edit1->Text(), "File") << "the caption is kept";
    EXPECT_TRUE(second->Visible()) << "adding opens the second window";
    EXPECT_EQ(second->CurrentObject(), file);
    EXPECT_FALSE(dialog->BitBtn2->Enabled()) << "only a click in the tree enables it";

    // The click does more than enable "Add sub item": it selects the node under which the next
    // item is placed.
    ClickNode(dialog->MenuEdit, dialog->MenuEdit->Items()->Item(0));
    EXPECT_TRUE(dialog->BitBtn2->Enabled());
    TypeCaption(dialog, "Open");
    Click(dialog->BitBtn2);
    ASSERT_EQ(file->Count(), 1);
    open = file->Items(0);
    EXPECT_EQ(open->Caption(), "Open");
    EXPECT_EQ(second->CurrentObject(), open) << "the new item is inspected at once";
    // The selection stays on "File" and does not move to the new node, so the next sub item
    // becomes a sibling of "Open" and not its child.
    EXPECT_EQ(dialog->MenuEdit->Selected(), dialog->MenuEdit->Items()->Item(0));

    // With "Add menu" off, "Add sub item" still adds a blank caption.
    TypeCaption(dialog, "  ");
    EXPECT_FALSE(dialog->BitBtn1->Enabled());
    Click(dialog->BitBtn2);
    // The blank caption keeps both of its spaces; it is not trimmed on the way into the menu or
    // the tree.
    EXPECT_EQ(TreeShape(dialog->MenuEdit), (std::vector<String>{"0:File", "1:Open", "1:  "}));
    EXPECT_TRUE(dialog->MenuEdit->Items()->Item(0)->Expanded());

    // Set just before closing, while the second window is still visible, so the flag can only come
    // from the dialog's closing.
    second->OnHide = TNotifyEvent([&](TObject*) { hiddenOnClose = true; });
    CloseByUser(form);
  });
  EXPECT_TRUE(ScriptRan);
  // Errors[0] is evaluated only when the expectation fails, that is, when the list has an entry.
  EXPECT_TRUE(Errors.empty()) << Errors[0];
  EXPECT_EQ(MenuShape(menu), (std::vector<String>{"0:File", "1:Open", "1:  "}));
  EXPECT_TRUE(hiddenOnClose);
  EXPECT_EQ(TComponent::FindByHandle(secondHandle), nullptr) << "destroyed with the dialog";
  EXPECT_EQ(FrmMenu, nullptr);
  EXPECT_EQ(ValueOf("Items"), "(TMenuItem)");
  // The host's menu bar shows both at once.
  auto* bar = WidgetOf(Host)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), "File");
  ASSERT_NE(bar->actions()[0]->menu(), nullptr);
  EXPECT_EQ(bar->actions()[0]->menu()->actions()[0]->text(), "Open");
}

TEST_F(MenuEditorTest, NestedMenusOpenFullyExpandedInMenuOrder) {
  std::vector<String> shape;
  bool allExpanded = true;
  RunEditor(Host->PopupMenu1, "Items", [&](TCustomForm* form) {
    TTreeView* tree = Dialog(form)->MenuEdit;
    shape = TreeShape(tree);
    for (int i = 0; i < tree->Items()->Count(); ++i) {
      TTreeNode* node = tree->Items()->Item(i);
      // A node without children has nothing to expand, so only parents are tested.
      if (node->HasChildren() && !node->Expanded()) allExpanded = false;
      // Every node stands for its item.
      auto* item = static_cast<TMenuItem*>(node->Data());
      EXPECT_EQ(item->Caption(), node->Text());
      // A top node has no parent node, while its item hangs under the menu's root item, which the
      // tree does not show. The parents are therefore compared only from level 1 down.
      if (node->Parent()) {
        EXPECT_EQ(item->Parent(), node->Parent()->Data());
      }
    }
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_EQ(shape, MenuShape(Host->PopupMenu1));
  // The written-out list is needed besides the comparison with the menu, which would also hold if
  // both shapes were empty.
  EXPECT_EQ(shape, (std::vector<String>{"0:Edit", "1:Cut", "1:Paste", "2:Special", "0:View"}));
  EXPECT_TRUE(allExpanded);
}

TEST_F(MenuEditorTest, NewItemsGetTheFirstFreeNumberedName) {
  // Each case puts some names in place, adds two items through the dialog and compares the names
  // they get, in the order of adding.
  struct Case {
    const char* what;
    // Appends what it creates to the vector, oldest first; the loop below deletes it again in the
    // opposite order.
    std::function<void(std::vector<TComponent*>&)> arrange;
    std::vector<String> names;  // of two added items
  };
  auto named = [](TComponent* c, const char* name) {
    c->SetName(name);
    return c;
  };
  const std::vector<Case> cases = {
      {"Menu1 and Menu3 taken",
       [&](std::vector<TComponent*>& made) {
         // The gap is filled first: with 1 and 3 taken, the first item gets Menu2, and the second
         // skips 3 and gets Menu4. Menu3 is held by a plain component, so it is not only menu
         // items that block a name.
         made.push_back(named(new TMenuItem(Host), "Menu1"));
         made.push_back(named(new TComponent(Host), "Menu3"));
       },
       {"Menu2", "Menu4"}},
      {"letter case ignored",
       [&](std::vector<TComponent*>& made) {
         // "menu1" blocks "Menu1", so counting goes on at 2.
         made.push_back(named(new TComponent(Host), "menu1"));
       },
       {"Menu2", "Menu3"}},
      {"owned by a panel",
       [&](std::vector<TComponent*>& made) {
         // The search reaches past the form's own components: a name owned by a panel on it is
         // taken as well.
         made.push_back(named(new TComponent(Host->Panel1), "Menu1"));
       },
       {"Menu2", "Menu3"}},
      {"owned by a component that is no windowed control",
       [&](std::vector<TComponent*>& made) {
         // Names below a label or a popup menu do not count, so Menu1 and Menu2 are given out
         // although both exist there.
         made.push_back(named(new TComponent(Host->Label1), "Menu1"));
         made.push_back(named(new TComponent(Host->PopupMenu1), "Menu2"));
       },
       {"Menu1", "Menu2"}},
  };
  for (const Case& c : cases) {
    std::vector<TComponent*> made;
    c.arrange(made);
    // New items are appended, so the two added here are found at before and before + 1: with an
    // empty menu, at 0 and 1.
    const int before = Host->MainMenu1->Items()->Count();
    RunEditor(Host->MainMenu1, "Items", [&](TCustomForm* form) {
      TFrmMenu* dialog = Dialog(form);
      TypeCaption(dialog, "Item");
      Click(dialog->BitBtn1);
      // The caption stays in the field after adding, so a second click adds another "Item" without
      // any typing.
      Click(dialog->BitBtn1);
    });
    EXPECT_TRUE(ScriptRan) << c.what;
    TMenuItem* root = Host->MainMenu1->Items();
    ASSERT_EQ(root->Count(), before + 2) << c.what;
    std::vector<String> names = {root->Items(before)->Name(), root->Items(before + 1)->Name()};
    EXPECT_EQ(names, c.names) << c.what;
    // The later item goes first. Deleting the one at before would move the other down into its
    // place, and before + 1 would then be past the end.
    delete root->Items(before + 1);
    delete root->Items(before);
    // The names must be free again before the next case arranges its own.
    for (auto it = made.rbegin(); it != made.rend(); ++it) delete *it;
  }
  EXPECT_TRUE(Errors.empty());
}

TEST_F(MenuEditorTest, ACaptionChangedInTheSecondWindowLeavesTheNode) {
  RunEditor(Host->PopupMenu1, "Items", [&](TCustomForm* form) {
    TFrmMenu* dialog = Dialog(form);
    TFrmProperties* second = Second(dialog);
    TTreeNode* view = NodeNamed(dialog->MenuEdit, "View");
    ASSERT_NE(view, nullptr);
    ClickNode(dialog->MenuEdit, view);
    ASSERT_TRUE(second->Visible());
    ASSERT_EQ(second->CurrentObject(), Host->View1);
    // The component list is off, so the second window cannot be switched to another component
    // there; what it shows follows the dialog.
    EXPECT_FALSE(second->ListComp->Enabled());
    EXPECT_TRUE(WidgetOf(second)->isEnabled()) << "the second window takes input";

    int32_t row = -1;
    for (int32_t r = 0; r < second->PropGrid->RowCount(); ++r)
      if (second->PropGrid->Cells(0, r) == "Caption") row = r;
    // The row stays -1 if no property is called "Caption"; CellRect must not be asked for such a
    // row.
    ASSERT_GE(row, 0);
    ShowAndActivate(second);
    const TRect cell = second->PropGrid->CellRect(1, row);
    ClickAt(second->PropGrid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    ProcessEvents();
    // Clicking the value cell must bring up the text editor, since the keys below are sent
    // straight to it.
    ASSERT_EQ(second->ActiveEditor(), second->EditText);
    PressKey(second->EditText, 'A', {ssCtrl});
    TypeText(second->EditText, "Look");
    // The focus leaves the editor before the checks, so a value that is stored only on leaving is
    // included.
    second->PropGrid->SetFocus();
    ProcessEvents();
    EXPECT_EQ(Host->View1->Caption(), "Look");
    // The node keeps the caption it was made with: the item now reads "Look", its node still
    // "View".
    EXPECT_EQ(view->Text(), "View");
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_TRUE(Errors.empty());
}

TEST_F(MenuEditorTest, ASecondOpeningStartsFresh) {
  // Kept as a handle because a second dialog could be created at the address of the first, and
  // comparing pointers would then prove nothing.
  int32_t firstDialog = 0;
  RunEditor(Host->MainMenu1, "Items", [&](TCustomForm* form) {
    TFrmMenu* dialog = Dialog(form);
    firstDialog = dialog->ComponentHandle();
    TypeCaption(dialog, "File");
    Click(dialog->BitBtn1);
    ClickNode(dialog->MenuEdit, dialog->MenuEdit->Items()->Item(0));
    // By now the first dialog has a caption typed, a node selected, both buttons on and its second
    // window open. Of all this the next opening may show only the item "File", which lives in the
    // menu.
    ASSERT_TRUE(Second(dialog)->Visible());
    CloseByUser(form);
  });
  ASSERT_TRUE(ScriptRan);
  EXPECT_EQ(TComponent::FindByHandle(firstDialog), nullptr);
  RunEditor(Host->MainMenu1, "Items", [&](TCustomForm* form) {
    TFrmMenu* dialog = Dialog(form);
    EXPECT_NE(dialog->ComponentHandle(), firstDialog);
    EXPECT_EQ(TreeShape(dialog->MenuEdit), (std::vector<String>{"0:File"}));
    EXPECT_EQ(dialog->MenuEdit->Selected(), nullptr);
    EXPECT_EQ(dialog->Edit1->Text(), "");
    EXPECT_FALSE(dialog->BitBtn1->Enabled());
    EXPECT_FALSE(dialog->BitBtn2->Enabled());
    EXPECT_FALSE(Second(dialog)->Visible());
    CloseByUser(form);
  });
  EXPECT_TRUE(ScriptRan);
}

TEST_F(MenuEditorTest, ItsInspectorWindowOpensBesideTheMainOneInsideTheScreenAndOnTop) {
  const TRect area = WorkAreaRect();
  // Windows that only touch do not overlap: one that ends at 304 and one that starts at 304 share
  // no column.
  const auto overlap = [](const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
  };
  struct Case {
    const char* What;
    TRect Main;                      // the main inspector window
    bool MainOnTop, HostOnTop;       // "Always on top"; the host form stays on top
    std::optional<TPoint> DialogAt;  // where the user drags the dialog first
    // Where this is false, only the main window has to stay uncovered, and the second window may
    // lie over the dialog.
    bool RoomForBoth;                // a place covers neither the main window nor the dialog
  };
  // In the last case the main window takes the first 200 columns of the work area and the dialog
  // is dragged to column 520. That leaves 320 columns between them for the second window.
  const std::vector<Case> cases{
      {"as designed", Bounds(6, 163, 298, 463), false, false, {}, false},
      {"always on top", Bounds(6, 163, 298, 463), true, false, {}, false},
      {"another window on top", Bounds(6, 163, 298, 463), false, true, {}, false},
      {"at the right edge", Bounds(area.Right - 298, 40, 298, 463), true, false, {}, false},
      {"partly past the right edge",
       Bounds(area.Right - 100, 100, 298, 463),
       false,
       false,
       {},
       false},
      {"partly below the bottom", Bounds(100, area.Bottom - 50, 298, 463), false, false, {}, false},
      {"narrow, the dialog dragged aside", Bounds(area.Left, area.Top, 200, 300), true, false,
       TPoint{area.Left + 520, area.Top + 200}, true},
  };
  for (const Case& c : cases) {
    Window->SetBoundsRect(c.Main);
    // The click handler switches the setting over, and the setting carries on from one case to the
    // next. It is therefore called only where the state differs from what the case wants.
    if ((Window->FormStyle() == fsStayOnTop) != c.MainOnTop) Window->Alwaysontop1Click(nullptr);
    Host->SetFormStyle(c.HostOnTop ? fsStayOnTop : fsNormal);
    ShowAndActivate(Window);
    RunEditor(Host->PopupMenu1, "Items", [&](TCustomForm* form) {
      TFrmMenu* dialog = Dialog(form);
      TFrmProperties* second = Second(dialog);
      if (c.DialogAt) {
        WidgetOf(form)->windowHandle()->setFramePosition(QPoint(c.DialogAt->X, c.DialogAt->Y));
        // The window system may carry out the move later, so the script goes on only when the form
        // reports the new position.
        ASSERT_TRUE(WaitFor([&] { return form->BoundsRect().TopLeft() == *c.DialogAt; })) << c.What;
      }
      ClickNode(dialog->MenuEdit, NodeNamed(dialog->MenuEdit, "View"));
      ASSERT_TRUE(second->Visible()) << c.What;
      const TRect at = second->BoundsRect();
      // The Qt widget's real position must agree with the bounds the form reports, or the overlap
      // checks below would test mere numbers.
      EXPECT_EQ(WidgetOf(second)->pos(), QPoint(at.Left, at.Top)) << c.What;
      EXPECT_FALSE(overlap(at, Window->BoundsRect())) << c.What;
      EXPECT_GE(at.Left, area.Left) << c.What;
      EXPECT_LE(at.Right, area.Right) << c.What;
      EXPECT_GE(at.Top, area.Top) << c.What;
      EXPECT_LE(at.Bottom, area.Bottom) << c.What;
      if (c.RoomForBoth) {
        EXPECT_FALSE(overlap(at, form->BoundsRect())) << c.What;
      }
      // Above every window that stays on top, usable, and the active one.
      const bool onTop = c.MainOnTop || c.HostOnTop;
      // One window on top is enough: in "another window on top" the main inspector is a normal
      // window, yet the second must stay on top because the host form does.
      EXPECT_EQ(bool(WidgetOf(second)->windowFlags() & Qt::WindowStaysOnTopHint), onTop) << c.What;
      EXPECT_EQ(second->Alwaysontop1->Checked(), onTop) << c.What;
      EXPECT_TRUE(WidgetOf(second)->isEnabled()) << c.What;
      EXPECT_TRUE(WaitFor([&] { return second->Active(); })) << c.What;
      // Closed and opened again during the dialog, it comes back where the user left it.
      WidgetOf(second)->windowHandle()->setFramePosition(QPoint(at.Left, at.Top + 10));
      ASSERT_TRUE(WaitFor([&] { return second->Top() == at.Top + 10; })) << c.What;
      CloseByUser(second);
      ASSERT_FALSE(second->Visible()) << c.What;
      // A different node from before, so that the click changes the selection and opens the window
      // again.
      ClickNode(dialog->MenuEdit, NodeNamed(dialog->MenuEdit, "Edit"));
      ASSERT_TRUE(second->Visible()) << c.What;
      // The 10 pixels tell a remembered place from a newly computed one, which would be at.Top
      // again.
      EXPECT_EQ(second->BoundsRect().TopLeft(), (TPoint{at.Left, at.Top + 10})) << c.What;
      CloseByUser(form);
    });
    EXPECT_TRUE(ScriptRan) << c.What;
  }
  // Undoes the style the cases set on the host form.
  Host->SetFormStyle(fsNormal);
  EXPECT_TRUE(Errors.empty()) << Errors[0];
}

TEST_F(MenuEditorTest, AMenuDestroyedMeanwhileIsLeftAlone) {
  const int owned = Host->ComponentCount();
  RunEditor(Host->PopupMenu1, "Items", [&](TCustomForm* form) {
    TFrmMenu* dialog = Dialog(form);
    TypeCaption(dialog, "Late");
    delete Host->PopupMenu1;  // with its items
    Host->PopupMenu1 = nullptr;
    Click(dialog->BitBtn1);
    // The tree still has its nodes after the menu is gone, so a node can be clicked whose item no
    // longer exists. Its data must not be used as an item then.
    ClickNode(dialog->MenuEdit, dialog->MenuEdit->Items()->Item(0));
    EXPECT_TRUE(dialog->BitBtn2->Enabled());
    EXPECT_EQ(Second(dialog)->CurrentObject(), nullptr) << "no item of the gone menu is shown";
    Click(dialog->BitBtn2);
    CloseByUser(form);
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_TRUE(Errors.empty());
  // The five items are Edit, Cut, Paste, Special and View. Neither button may leave a new item
  // behind on the host, so the count falls by exactly 6.
  EXPECT_EQ(Host->ComponentCount(), owned - 6) << "the menu and its five items went; nothing came";
}

TEST_F(MenuEditorTest, TheDialogIsLaidOutAsDescribedAndTabsInItsOrder) {
  RunEditor(Host->PopupMenu1, "Items", [&](TCustomForm* form) {
    TFrmMenu* dialog = Dialog(form);
    EXPECT_EQ(WindowTitleOf(form), "Menu editor");
    EXPECT_EQ(form->ClientWidth(), 454);
    EXPECT_EQ(form->ClientHeight(), 335);
    EXPECT_EQ(form->BorderStyle(), bsDialog);
    struct Row {
      TControl* control;
      TRect bounds;
    };
    // The label sizes itself to its caption's font.
    EXPECT_EQ(dialog->Label1->Left(), 9);
    EXPECT_EQ(dialog->Label1->Top(), 6);
    // The rectangles are left, top, right and bottom in the dialog: Edit1 is 196 wide and 21 high,
    // and the tree ends 3 pixels before the client area's right edge.
    for (const Row& r :
         {Row{dialog->Edit1, Rect(9, 22, 205, 43)}, Row{dialog->BitBtn1, Rect(9, 50, 92, 75)},
          Row{dialog->BitBtn2, Rect(9, 80, 92, 105)},
          Row{dialog->MenuEdit, Rect(214, 17, 451, 333)}})
      EXPECT_EQ(r.control->BoundsRect(), r.bounds) << r.control->Name();
    EXPECT_EQ(dialog->Label1->Caption(), "Caption");
    EXPECT_EQ(dialog->BitBtn1->Caption(), "Add menu");
    EXPECT_EQ(dialog->BitBtn2->Caption(), "Add sub item");
    EXPECT_FALSE(dialog->MenuEdit->HideSelection());
    EXPECT_EQ(dialog->MenuEdit->Indent(), 19);
    EXPECT_FALSE(dialog->PComp->AutoShow());

    // Tab passes over disabled controls. The caption turns "Add menu" on and the click on a node
    // turns "Add sub item" on, so that both take part in the round.
    TypeCaption(dialog, "x");
    ClickNode(dialog->MenuEdit, dialog->MenuEdit->Items()->Item(0));
    ShowAndActivate(form);  // back from the second window, which the click opened
    ASSERT_EQ(form->ActiveControl(), dialog->MenuEdit);
    // Starts from the tree and goes once round all four controls, so the last Tab must come back
    // to the tree.
    for (TWinControl* next : std::vector<TWinControl*>{dialog->BitBtn1, dialog->Edit1,
                                                       dialog->BitBtn2, dialog->MenuEdit}) {
      PressKey(form, VK_TAB);
      ProcessEvents();
      EXPECT_EQ(form->ActiveControl(), next) << next->Name();
    }
  });
  EXPECT_TRUE(ScriptRan);
}

TEST_F(MenuEditorTest, TheMenuBarShowsNewItemsAndSubItemsUnderAnOldItemAtOnce) {
  auto* spy = new TMenuItem(Host);
  spy->SetCaption("Spy");
  Host->MainMenu1->Items()->Add(spy);
  // Lets the menu bar take in "Spy" as a plain item first, so that the sub item added later has to
  // turn an existing entry into a submenu.
  ProcessEvents();
  RunEditor(Host->MainMenu1, "Items", [&](TCustomForm* form) {
    TFrmMenu* dialog = Dialog(form);
    TypeCaption(dialog, "File");
    Click(dialog->BitBtn1);
    // Adding "File" does not select its node, and "Open" is meant for the older item, so "Spy" is
    // selected explicitly.
    ClickNode(dialog->MenuEdit, NodeNamed(dialog->MenuEdit, "Spy"));
    TypeCaption(dialog, "Open");
    Click(dialog->BitBtn2);
    CloseByUser(form);
  });
  ASSERT_TRUE(ScriptRan);
  auto* bar = WidgetOf(Host)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList texts;
  // Hidden actions are left out, because only what the user sees on the bar counts.
  for (QAction* a : bar->actions())
    if (a->isVisible()) texts << a->text();
  EXPECT_EQ(texts, (QStringList{"Spy", "File"}));
  ASSERT_GE(bar->actions().size(), 1);
  // "Spy" was there before "File" and so is the first action; it has a menu only if the new sub
  // item reached the bar.
  QMenu* sub = bar->actions()[0]->menu();
  ASSERT_NE(sub, nullptr);
  ASSERT_EQ(sub->actions().size(), 1);
  EXPECT_EQ(sub->actions()[0]->text(), "Open");
}

TEST_F(MenuEditorTest, TheKeyboardAloneAddsAnItem) {
  RunEditor(Host->MainMenu1, "Items", [&](TCustomForm* form) {
    TFrmMenu* dialog = Dialog(form);
    ShowAndActivate(form);
    dialog->Edit1->SetFocus();
    ProcessEvents();
    TypeText(dialog->Edit1, "Keys");
    ProcessEvents();
    PressKey(form, VK_TAB, {ssShift});  // back to "Add menu", which the typing enabled
    ProcessEvents();
    ASSERT_EQ(form->ActiveControl(), dialog->BitBtn1);
    PressKey(form, VK_SPACE);
    ProcessEvents();
  });
  EXPECT_TRUE(ScriptRan);
  ASSERT_EQ(Host->MainMenu1->Items()->Count(), 1);
  EXPECT_EQ(Host->MainMenu1->Items()->Items(0)->Caption(), "Keys");
}

TEST_F(MenuEditorTest, TheKeyboardAloneChoosesItemsToInspectAndAScreenReaderReadsThem) {
  RunEditor(Host->PopupMenu1, "Items", [&](TCustomForm* form) {
    TFrmMenu* dialog = Dialog(form);
    ShowAndActivate(form);
    // The caption field is named and labelled by the label above it.
    QAccessibleInterface* field = InterfaceOf(dialog->Edit1);
    EXPECT_EQ(field->text(QAccessible::Name), "Caption");
    // Each relation is a pair of the related interface and the kind of relation, so first is the
    // label itself.
    const auto labels = field->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->role(), QAccessible::StaticText);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Caption");
    EXPECT_EQ(InterfaceOf(dialog->MenuEdit)->role(), QAccessible::Tree);

    // Down and Up, past neighbours and back: each node chosen is inspected in the second
    // window, whose table reads the item's caption.
    dialog->MenuEdit->SetFocus();
    ProcessEvents();
    // Home puts the selection on "Edit", the known start for the key sequence below.
    PressKey(dialog->MenuEdit, VK_HOME);
    ProcessEvents();
    // The tree reads Edit, Cut, Paste, Special, View. From Edit, Down gives Cut, Down Paste, Up
    // Cut again, Home Edit and End View.
    for (const auto& [key, item] :
         {std::pair{VK_DOWN, Host->Cut1}, {VK_DOWN, Host->Paste1}, {VK_UP, Host->Cut1},
          {VK_HOME, Host->Edit1}, {VK_END, Host->View1}}) {
      SCOPED_TRACE(item->Caption());
      PressKey(dialog->MenuEdit, key);
      ProcessEvents();
      // The window that opens on the first item leaves the keys in the tree.
      EXPECT_TRUE(form->Active());
      EXPECT_TRUE(dialog->MenuEdit->Focused());
      ASSERT_NE(dialog->MenuEdit->Selected(), nullptr);
      EXPECT_EQ(dialog->MenuEdit->Selected()->Data(), item);
      TFrmProperties* second = Second(dialog);
      ASSERT_NE(second, nullptr);
      EXPECT_EQ(second->CurrentObject(), item);
      EXPECT_TRUE(dialog->BitBtn2->Enabled());
      QAccessibleTableInterface* table = InterfaceOf(second->PropGrid)->tableInterface();
      ASSERT_NE(table, nullptr);
      // The row is looked up by the name a screen reader gets for its first column; the value is
      // in the second.
      int caption = -1;
      for (int r = 0; r < table->rowCount(); ++r)
        if (table->cellAt(r, 0)->text(QAccessible::Name) == "Caption") caption = r;
      ASSERT_GE(caption, 0);
      EXPECT_EQ(table->cellAt(caption, 1)->text(QAccessible::Name),
                QString::fromStdString(item->Caption()));
    }
  });
  EXPECT_TRUE(ScriptRan);
}

TEST_F(MenuEditorTest, AddSubItemWithoutASelectedNodeDoesNothing) {
  // New items are owned by the host, so this count would also reveal one that was created without
  // getting a node.
  const int owned = Host->ComponentCount();
  RunEditor(Host->PopupMenu1, "Items", [&](TCustomForm* form) {
    TFrmMenu* dialog = Dialog(form);
    // A click on empty space below the nodes selects none.
    ClickAt(dialog->MenuEdit, 100, dialog->MenuEdit->Height() - 10);
    ProcessEvents();
    ASSERT_EQ(dialog->MenuEdit->Selected(), nullptr);
    EXPECT_FALSE(dialog->BitBtn2->Enabled());
    TypeCaption(dialog, "Nowhere");
    // The handler is called directly because the disabled button would not pass on a click; it has
    // to check for a selected node itself.
    dialog->BitBtn2Click(dialog->BitBtn2);  // what a stray call would do
    ProcessEvents();
    EXPECT_EQ(dialog->MenuEdit->Items()->Count(), 5);
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_TRUE(Errors.empty());
  EXPECT_EQ(Host->ComponentCount(), owned);
}

}  // namespace
