// The dialog editors as a screen reader reads them, in process: each is a modal dialog
// named by its title, the field that has the focus when it opens is named, and so is
// every control in it that the keyboard reaches.
#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include "platform/ControlsQt.h"
#include "tests/editors/EditorsFixture.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/TestSupport.h"

namespace {

using DialogsScreenReaderTest = ClassEditorTest;

// The showing widgets under iface that the keyboard reaches and that say nothing (a
// widget whose focus goes to another is reached as that one).
void Nameless(QAccessibleInterface* iface, std::vector<std::string>& found) {
  if (!iface || iface->state().invisible) return;
  const QAccessible::State s = iface->state();
  auto* w = qobject_cast<QWidget*>(iface->object());
  if (w && s.focusable && !s.disabled && !w->focusProxy() &&
      iface->text(QAccessible::Name).isEmpty())
    found.push_back(w->metaObject()->className());
  for (int i = 0; i < iface->childCount(); ++i) Nameless(iface->child(i), found);
}

std::string NameOf(QAccessibleInterface* iface) {
  return iface ? iface->text(QAccessible::Name).toStdString() : "(none)";
}

}  // namespace

TEST_F(DialogsScreenReaderTest, EachDialogEditorIsAModalDialogWhoseFieldsAreNamed) {
  struct Case {
    TComponent* Component;
    const char* Prop;
    const char* Title;
    const char* Focused;  // the name of what has the focus as the dialog opens
  };
  const std::vector<Case> cases{{Host->ComboBox1, "Items", "String Editor", "Items"},
                                {Host->PopupMenu1, "Items", "Menu editor", "Menu items"},
                                {Host->Label1, "Font", "Font", "Font"},
                                {Host->Image1, "Picture", "Open", "File name:"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title);
    RunEditor(c.Component, c.Prop, [&](TCustomForm* form) {
      ShowAndActivate(form);
      QAccessibleInterface* dialog = InterfaceOf(form);
      EXPECT_EQ(dialog->role(), QAccessible::Dialog);
      EXPECT_TRUE(dialog->state().modal);
      EXPECT_EQ(NameOf(dialog), c.Title);
      ASSERT_TRUE(WaitFor([] { return QApplication::focusWidget() != nullptr; }));
      QAccessibleInterface* focused =
          QAccessible::queryAccessibleInterface(QApplication::focusWidget());
      EXPECT_EQ(NameOf(focused), c.Focused);
      std::vector<std::string> nameless;
      Nameless(dialog, nameless);
      EXPECT_EQ(nameless, std::vector<std::string>{});
    });
    EXPECT_TRUE(ScriptRan);
  }
}

TEST_F(DialogsScreenReaderTest, AfterADialogEditorClosesTheReaderLandsOnTheEditedRow) {
  struct Case {
    TComponent* Component;
    const char* Prop;
    const char* Button;  // pressed to close it
  };
  const std::vector<Case> cases{{Host->ComboBox1, "Items", "OK"},
                                {Host->ComboBox1, "Items", "Cancel"},
                                {Host->PopupMenu1, "Items", ""},
                                {Host->Label1, "Font", "Cancel"},
                                {Host->Image1, "Picture", "Cancel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Prop) + " " + c.Button);
    AccessibleEvents heard;
    RunEditor(c.Component, c.Prop, [&](TCustomForm* form) {
      heard.Events.clear();  // what the grid told as the row was clicked is not heard now
      if (*c.Button)
        ClickButton(form, c.Button);
      else
        form->Close();
    });
    ASSERT_TRUE(ScriptRan);
    const int32_t row = RowOf(c.Prop);
    TStringGrid* grid = Window->PropGrid;
    QAccessibleInterface* table = InterfaceOf(grid);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, grid->Col());
    ASSERT_TRUE(
        WaitFor([&] { return heard.Told(grid, QAccessible::Focus, table->indexOfChild(cell)); }));
    EXPECT_EQ(grid->Row(), row);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_EQ(table->focusChild(), cell);
  }
}
