// The inspector as a screen reader reads it, in process: the component list, the two
// tables with their headers and texts for a known component, the focus moving over rows
// on both pages, each kind of in-place editor named by its property and labelled by its
// row, and a commit told as the new value of the cell.

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/ControlsQt.h"
#include "tests/inspector/InspectorFixture.h"
#include "tests/support/AccessibleEvents.h"

namespace {

QString NameOf(QAccessibleInterface* iface) {
  return iface ? iface->text(QAccessible::Name) : "(none)";
}

// The interfaces that label iface, as its relations tell.
QList<QAccessibleInterface*> LabelsOf(QAccessibleInterface* iface) {
  QList<QAccessibleInterface*> labels;
  for (const auto& [other, relation] : iface->relations(QAccessible::Label)) labels.append(other);
  return labels;
}

// The texts of one row of a table.
std::vector<QString> RowTexts(QAccessibleInterface* table, int row) {
  std::vector<QString> texts;
  QAccessibleTableInterface* t = table->tableInterface();
  for (int c = 0; c < t->columnCount(); ++c) texts.push_back(NameOf(t->cellAt(row, c)));
  return texts;
}

}  // namespace

class ScreenReaderTest : public InspectorTest {
 protected:
  QAccessibleInterface* Props() const { return InterfaceOf(Window->PropGrid); }
  QAccessibleInterface* Events() const { return InterfaceOf(Window->GridMeth); }
  int CellChild(int row, int col) const {
    return Props()->indexOfChild(Props()->tableInterface()->cellAt(row, col));
  }
};

TEST_F(ScreenReaderTest, TheListAndTheTablesAreNamedAndTheirColumnsHeaded) {
  Show(Host->Button1);
  QAccessibleInterface* list = InterfaceOf(Window->ListComp);
  // A combo box reads as its value; the label that Qt finds beside it names it.
  EXPECT_EQ(NameOf(list), "Button1: TButton");
  const auto labels = LabelsOf(list);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(NameOf(labels.front()), "Component");
  EXPECT_EQ(WidgetOf(Window->ListComp)->accessibleName(), "Component");

  for (const auto& [table, name] : {std::pair{Props(), "Properties"}, {Events(), "Events"}}) {
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(NameOf(table), name);
    QAccessibleTableInterface* t = table->tableInterface();
    EXPECT_EQ(t->columnDescription(0), "Name");
    EXPECT_EQ(t->columnDescription(1), "Value");
    const auto rowHeaders = t->cellAt(0, 1)->tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(rowHeaders.size(), 1);
    EXPECT_EQ(rowHeaders.front(), t->cellAt(0, 0));
  }
}

TEST_F(ScreenReaderTest, BothTablesReadTheRowsOfTheComponentShown) {
  Show(Host->Button1);
  QAccessibleTableInterface* props = Props()->tableInterface();
  EXPECT_EQ(props->rowCount(), Window->PropGrid->RowCount());
  const int caption = RowOf("Caption");
  EXPECT_EQ(RowTexts(Props(), caption), (std::vector<QString>{"Caption", "Button1"}));
  EXPECT_EQ(props->rowDescription(caption), "Caption");

  QAccessibleTableInterface* events = Events()->tableInterface();
  EXPECT_EQ(events->rowCount(), Window->GridMeth->RowCount());
  for (int r = 0; r < events->rowCount(); ++r)
    EXPECT_EQ(RowTexts(Events(), r),
              (std::vector<QString>{QString::fromStdString(Window->GridMeth->Cells(0, r)),
                                    QString::fromStdString(Window->GridMeth->Cells(1, r))}));

  // Another component: the tables read its rows.
  Show(Host->Label1);
  EXPECT_EQ(RowTexts(Props(), RowOf("Caption")),
            (std::vector<QString>{"Caption", QString::fromStdString(Host->Label1->Caption())}));
}

TEST_F(ScreenReaderTest, ArrowsOnEitherPageTellTheCellThatBecomesCurrent) {
  Show(Host->Button1);
  AccessibleEvents heard;
  Window->PropGrid->SetFocus();
  Window->PropGrid->SetRow(0);
  for (uint16_t key : {VK_DOWN, VK_DOWN, VK_UP}) {
    heard.Events.clear();
    PressKey(Window->PropGrid, key);
    EXPECT_TRUE(
        heard.Told(Window->PropGrid, QAccessible::Focus, CellChild(Window->PropGrid->Row(), 1)));
  }
  EXPECT_EQ(Window->PropGrid->Row(), 1);

  // The Events page: Right on the page tabs, then into its table.
  Window->PageControl1->SetFocus();
  PressKey(Window->PageControl1, VK_RIGHT);
  ASSERT_EQ(Window->PageControl1->ActivePage(), Window->TabSheet2);
  Window->GridMeth->SetFocus();
  heard.Events.clear();
  const int32_t before = Window->GridMeth->Row();
  PressKey(Window->GridMeth, VK_DOWN);
  ASSERT_EQ(Window->GridMeth->Row(), before + 1);
  QAccessibleInterface* cell =
      Events()->tableInterface()->cellAt(before + 1, Window->GridMeth->Col());
  EXPECT_TRUE(heard.Told(Window->GridMeth, QAccessible::Focus, Events()->indexOfChild(cell)));
  EXPECT_TRUE(cell->state().focused);
}

TEST_F(ScreenReaderTest, EachEditorIsNamedByItsPropertyAndLabelledByItsRow) {
  Show(Host->Sample1);
  const std::vector<std::pair<const char*, TWinControl*>> cases{
      {"Title", Window->EditText},      {"Count", Window->EditText},
      {"Color", Window->CColor},        {"Cursor", Window->EditCombo},
      {"Flag", Window->EditCombo},      {"Align", Window->EditCombo},
      {"PopupMenu", Window->EditCombo}, {"Icons", Window->EditList},
      {"Picture", Window->EditButton}};
  for (const auto& [row, editor] : cases) {
    SCOPED_TRACE(row);
    OpenEditor(row);
    ASSERT_EQ(Window->ActiveEditor(), editor);
    const int32_t r = RowOf(row);
    QAccessibleInterface* iface = InterfaceOf(editor);
    EXPECT_EQ(WidgetOf(editor)->accessibleName(), row);
    // The edited cell knows its editor, and its row's name labels the editor.
    QAccessibleInterface* value = Props()->tableInterface()->cellAt(r, 1);
    QAccessibleInterface* name = Props()->tableInterface()->cellAt(r, 0);
    EXPECT_TRUE(
        value->relations(QAccessible::Controller).contains({iface, QAccessible::Controller}));
    EXPECT_TRUE(name->relations(QAccessible::Labelled).contains({iface, QAccessible::Labelled}));
    // Qt's list view tells no relations of its own; every other editor says who labels it.
    if (editor == Window->EditList) continue;
    const auto labels = LabelsOf(iface);
    ASSERT_EQ(labels.size(), 1);
    QAccessibleInterface* label = labels.front();
    EXPECT_EQ(label->role(), QAccessible::Cell);
    EXPECT_EQ(NameOf(label), row);
    ASSERT_NE(label->tableCellInterface(), nullptr);
    EXPECT_EQ(label->tableCellInterface()->rowIndex(), r);
    EXPECT_EQ(label->tableCellInterface()->table(), Props());
    if (editor != Window->EditCombo && editor != Window->CColor) {
      EXPECT_EQ(NameOf(iface), row);
    }
  }
  // The class editor's field beside its button: named, labelled, and read-only.
  QAccessibleInterface* field = InterfaceOf(Window->EditorExe);
  EXPECT_EQ(NameOf(field), "Picture");
  EXPECT_EQ(NameOf(LabelsOf(field).value(0)), "Picture");
  EXPECT_TRUE(field->state().readOnly);
  EXPECT_FALSE(field->state().editable);
  EXPECT_EQ(field->text(QAccessible::Value), "(TPicture)");
}

TEST_F(ScreenReaderTest, ACommitIsToldAsTheCellsNewValue) {
  Show(Host->Sample1);
  struct Case {
    const char* Row;
    const char* Typed;
    const char* Told;
    bool ByEnter;
  };
  // The cell tells what the object reports back: 007 is told as 7.
  for (const Case& c : {Case{"Title", "Hello", "Hello", true}, {"Count", "007", "7", false}}) {
    SCOPED_TRACE(c.Row);
    OpenEditor(c.Row);
    AccessibleEvents heard;
    Window->EditText->SelectAll();
    Type(c.Typed);
    if (c.ByEnter)
      PressKey(Window->EditText, VK_RETURN);
    else
      Leave();
    const auto values = heard.Of(Window->PropGrid, QAccessible::ValueChanged);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values.front().Child, CellChild(RowOf(c.Row), 1));
    EXPECT_EQ(values.front().Value, c.Told);
    Leave();
  }
}

TEST_F(ScreenReaderTest, AValuePickedFromAListIsToldAsTheCellsNewValue) {
  Show(Host->Sample1);
  struct Case {
    const char* Row;
    TCustomComboBox* Combo;
    const char* Picked;
  };
  for (const Case& c : {Case{"Flag", Window->EditCombo, "True"},
                        {"Align", Window->EditCombo, "alClient"},
                        {"Color", Window->CColor, "clBlue"}}) {
    SCOPED_TRACE(c.Row);
    OpenEditor(c.Row);
    AccessibleEvents heard;
    const int index = c.Combo->Items()->IndexOf(c.Picked);
    ASSERT_GE(index, 0);
    Pick(c.Combo, index);
    Leave();
    const auto values = heard.Of(Window->PropGrid, QAccessible::ValueChanged);
    ASSERT_FALSE(values.empty());
    for (const auto& told : values) EXPECT_EQ(told.Child, CellChild(RowOf(c.Row), 1));
    EXPECT_EQ(values.back().Value, c.Picked);
    EXPECT_EQ(Window->PropGrid->Cells(1, RowOf(c.Row)), c.Picked);
  }
}

TEST_F(ScreenReaderTest, FilteredRowsAndAnotherComponentKeepTheLabelsTrue) {
  Show(Host->Sample1);
  Window->PropGrid->SetFocus();
  PressKey(Window->PropGrid, 'F', {ssCtrl});
  Type("itl");
  const int32_t row = RowOf("Title");
  ASSERT_EQ(row, 0);
  ASSERT_EQ(Window->PropGrid->RowCount(), 1);
  EXPECT_EQ(Props()->tableInterface()->rowCount(), Window->PropGrid->RowCount());
  OpenEditor("Title");
  const auto labels = LabelsOf(InterfaceOf(Window->EditText));
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(NameOf(labels.front()), "Title");
  EXPECT_EQ(labels.front()->tableCellInterface()->rowIndex(), row);

  // The host shows another component while the editor holds a change: nothing is written
  // or told, and the editor, gone, labels nothing.
  Type("Lost");
  AccessibleEvents heard;
  Show(Host->Button1);
  EXPECT_FALSE(Window->EditText->Visible());
  for (const auto& told : heard.Of(Window->PropGrid, QAccessible::ValueChanged))
    EXPECT_NE(told.Value, "Lost");
  EXPECT_TRUE(LabelsOf(InterfaceOf(Window->EditText)).isEmpty());
  EXPECT_TRUE(WidgetOf(Window->EditText)->accessibleName().isEmpty());
  EXPECT_NE(Host->Sample1->Title, "Lost");
}
