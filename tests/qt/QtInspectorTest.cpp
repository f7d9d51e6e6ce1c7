// The inspector on plain Qt widgets: the list of a Qt window, editing through the grid,
// objects that go while shown, edited or referenced, and picking a plain Qt widget.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "inspector/PEdit.h"
#include "inspector/QtInspect.h"
#include "model/PropUni.h"
#include "platform/ControlsQt.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/QtObjectsQt.h"
#include "platform/StdCtrls.h"
#include "tests/support/InspectorWindow.h"

// A label that refers to another widget through a property.
class QtLinkedLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QWidget* partner MEMBER Partner)
 public:
  using QLabel::QLabel;
  QPointer<QWidget> Partner;
};

namespace {

// The inspector window beside a plain Qt window with a few widgets.
class QtInspectorTest : public InspectorWindowTest<TForm> {
 protected:
  void SetUp() override {
    Qt = std::make_unique<QWidget>();
    Qt->setObjectName("window");
    Qt->resize(300, 200);
    auto* layout = new QVBoxLayout(Qt.get());
    Spin = new QSpinBox;
    Spin->setObjectName("spin");
    Spin->setRange(0, 50);
    Label = new QtLinkedLabel("Count");
    Label->setObjectName("label");
    Label->Partner = Spin;
    Check = new QCheckBox("Loud");
    layout->addWidget(Label);
    layout->addWidget(Spin);
    layout->addWidget(Check);
    Qt->show();
    (void)QTest::qWaitForWindowExposed(Qt.get(), kPatience);
    InspectorWindowTest<TForm>::SetUp();
  }
  void TearDown() override {
    InspectorWindowTest<TForm>::TearDown();
    Qt.reset();
    ProcessEvents();
  }
  void Show(QObject* object) { InspectorWindowTest<TForm>::Show(QtStandIn(object)); }
  String Cell(const String& name) const {
    const int32_t row = RowOf(name);
    return row < 0 ? String("<absent>") : Window->PropGrid->Cells(1, row);
  }
  void OpenEditor(const String& name) {
    const int32_t row = RowOf(name);
    ASSERT_GE(row, 0) << name;
    if (Window->PropGrid->CellRect(1, row).IsEmpty()) {
      Window->PropGrid->SetTopRow(row);
      ProcessEvents();
    }
    const TRect r = Window->PropGrid->CellRect(1, row);
    QTest::mouseClick(WidgetOf(Window->PropGrid), Qt::LeftButton, {},
                      QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    ProcessEvents();
    ASSERT_NE(Window->ActiveEditor(), nullptr) << name;
    ASSERT_TRUE(Window->ActiveEditor()->Visible()) << name;
  }
  void TypeOver(const char* text) {
    Window->EditText->SelectAll();
    QTest::keyClicks(QApplication::focusWidget(), text);
    ProcessEvents();
  }
  void Leave() {
    Window->PropGrid->SetFocus();
    ProcessEvents();
  }
  std::vector<String> Listed() const { return ItemTexts(Window->ListComp->Items()); }
  bool IsListed(const String& text) const {
    const std::vector<String> texts = Listed();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  std::unique_ptr<QWidget> Qt;
  QSpinBox* Spin = nullptr;
  QtLinkedLabel* Label = nullptr;
  QCheckBox* Check = nullptr;
};

}  // namespace

TEST_F(QtInspectorTest, AQtWindowListsItselfAndEveryObjectUnderIt) {
  Show(Spin);
  EXPECT_TRUE(IsListed("window: QWidget"));
  EXPECT_TRUE(IsListed("spin: QSpinBox"));
  EXPECT_TRUE(IsListed("label: QtLinkedLabel"));
  EXPECT_TRUE(IsListed("QCheckBox1: QCheckBox"));
  EXPECT_TRUE(IsListed("QVBoxLayout1: QVBoxLayout"));
  EXPECT_TRUE(IsListed("qt_spinbox_lineedit: QLineEdit"));  // Qt's own inner objects too
  const int index = Window->ListComp->ItemIndex();
  ASSERT_GE(index, 0);
  EXPECT_EQ(Window->ListComp->Items()->Get(index), "spin: QSpinBox");
  EXPECT_EQ(Cell("maximum"), "50");
  EXPECT_EQ(Cell("buttonSymbols"), "UpDownArrows");
  // Sorted as the list sorts our own components.
  std::vector<String> texts = Listed();
  EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end(), [](const String& a, const String& b) {
    return CompareListText(a, b) < 0;
  }));
}

TEST_F(QtInspectorTest, AnEditInTheGridChangesTheLiveWidget) {
  Show(Spin);
  OpenEditor("value");
  TypeOver("42");
  Leave();
  EXPECT_EQ(Spin->value(), 42);
  EXPECT_EQ(Cell("value"), "42");
  // The spin box clamps what it is given: the row shows what the widget kept.
  OpenEditor("value");
  TypeOver("99");
  Leave();
  EXPECT_EQ(Spin->value(), 50);
  EXPECT_EQ(Cell("value"), "50");
  // A text that is no number: the error, and the widget as it was.
  OpenEditor("value");
  TypeOver("-");
  Leave();
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Errors[0], "'-' is not a valid integer value");
  EXPECT_EQ(Spin->value(), 50);
  EXPECT_TRUE(Errors.size() == 1 && Window->Visible());
}

TEST_F(QtInspectorTest, AnObjectThatGoesWhileShownLeavesTheListAndTheRows) {
  Show(Check);
  ASSERT_TRUE(IsListed("QCheckBox1: QCheckBox"));
  delete Check;
  ProcessEvents();
  EXPECT_FALSE(IsListed("QCheckBox1: QCheckBox"));
  EXPECT_EQ(Window->CurrentObject(), nullptr);
  EXPECT_EQ(Window->ListComp->ItemIndex(), -1);
  // The rest stays usable.
  Window->SetComponent(QtStandIn(Spin));
  ProcessEvents();
  EXPECT_EQ(Cell("maximum"), "50");
}

TEST_F(QtInspectorTest, AnObjectThatGoesWhileItsRowIsEditedWritesNothing) {
  Show(Spin);
  OpenEditor("value");
  TypeOver("7");
  delete Spin;
  ProcessEvents();
  // The grid went with the rows: the user leaves for the list.
  Window->ListComp->SetFocus();
  ProcessEvents();
  EXPECT_TRUE(Errors.empty());
  EXPECT_EQ(Window->CurrentObject(), nullptr);
  EXPECT_FALSE(IsListed("spin: QSpinBox"));
}

TEST_F(QtInspectorTest, AReferencedObjectThatGoesIsDroppedFromTheRow) {
  Show(Label);
  EXPECT_EQ(Cell("partner"), "(QWidget)");
  const int32_t row = RowOf("partner");
  ASSERT_GE(row, 0);
  EXPECT_EQ(Window->GridRowProperty(row)->ObjectValue, FindQtStandIn(Spin));
  // The pick list offers the widgets of the window.
  OpenEditor("partner");
  ASSERT_EQ(Window->ActiveEditor(), Window->EditCombo);
  EXPECT_GE(Window->EditCombo->Items()->IndexOf("spin"), 0);
  EXPECT_LT(Window->EditCombo->Items()->IndexOf("QVBoxLayout1"), 0);  // no QWidget
  Leave();
  delete Spin;
  ProcessEvents();
  EXPECT_EQ(Window->GridRowProperty(RowOf("partner"))->ObjectValue, nullptr);
  EXPECT_EQ(Label->Partner, nullptr);
  // Shown again, the label holds nothing.
  Show(Label);
  EXPECT_EQ(Window->GridRowProperty(RowOf("partner"))->ObjectValue, nullptr);
}

// The program may end an object while the user is in a dialog editor of one of its rows:
// the dialog's choice then goes nowhere.
TEST_F(QtInspectorTest, AnObjectThatGoesWhileItsDialogIsOpenGetsNothing) {
  Show(Spin);
  OpenEditor("font");
  ASSERT_TRUE(Window->EditButton->Visible());
  bool ran = false;
  ScriptNextModal([&](TCustomForm* form) {
    auto* dialog = WidgetOf(form)->findChild<QFontDialog*>();
    ASSERT_NE(dialog, nullptr);
    ran = true;
    delete Spin;
    Spin = nullptr;
    for (auto* box : dialog->findChildren<QDialogButtonBox*>())
      if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
  });
  QTest::mouseClick(WidgetOf(Window->EditButton), Qt::LeftButton);
  ProcessEvents();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Errors.empty());
  EXPECT_FALSE(IsListed("spin: QSpinBox"));
  EXPECT_EQ(Window->CurrentObject(), nullptr);
}

TEST_F(QtInspectorTest, TheWholeWindowGoingEmptiesTheList) {
  Show(Spin);
  Qt.reset();
  ProcessEvents();
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(Window->CurrentObject(), nullptr);
}

// Picking over a plain Qt widget: Ctrl+Shift+C typed in the Qt window, the mouse over a
// spin box's inner line edit frames the spin box, a click inspects it in a TQuarnel.
TEST_F(QtInspectorTest, PickingAPlainQtWidgetInspectsIt) {
  auto* quarnel = new TQuarnel(nullptr);
  const std::unique_ptr<TQuarnel> owner(quarnel);
  QWidget* inner = Spin->findChild<QLineEdit*>();
  ASSERT_NE(inner, nullptr);
  Qt->activateWindow();
  (void)QTest::qWaitForWindowActive(Qt.get(), kPatience);
  QTest::keyClick(Qt.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(Application->Picking());
  QTest::mouseMove(inner, QPoint(3, 3));
  ASSERT_TRUE(WaitFor([&] { return QtPickTarget() == FindQtStandIn(Spin); }));
  EXPECT_EQ(Application->PickTarget(), nullptr);
  const int before = Spin->value();
  QTest::mouseClick(inner, Qt::LeftButton, {}, QPoint(3, 3));
  ProcessEvents();
  EXPECT_FALSE(Application->Picking());
  EXPECT_EQ(quarnel->InspectedComponent(), FindQtStandIn(Spin));
  EXPECT_EQ(quarnel->Inspector()->CurrentObject(), FindQtStandIn(Spin));
  EXPECT_TRUE(quarnel->Inspector()->Visible());
  EXPECT_EQ(Spin->value(), before);  // the click inspected, and did nothing else
}

TEST_F(QtInspectorTest, ChoosingAWidgetInTheListOutlinesIt) {
  Show(Spin);
  const int index = Window->ListComp->Items()->IndexOf("label: QtLinkedLabel");
  ASSERT_GE(index, 0);
  QWidget* combo = WidgetOf(Window->ListComp);
  combo->setFocus();
  Window->ListComp->SetItemIndex(index - 1 < 0 ? index + 1 : index - 1);
  QTest::keyClick(combo, index - 1 < 0 ? Qt::Key_Up : Qt::Key_Down);
  ProcessEvents();
  ASSERT_EQ(Window->CurrentObject(), FindQtStandIn(Label));
  EXPECT_TRUE(WaitFor([&] {
    for (QWidget* frame : Qt->findChildren<QWidget*>("QuarnelControlFrame"))
      if (frame->isVisible() && frame->geometry().intersects(Label->geometry())) return true;
    return false;
  }));
}

TEST_F(QtInspectorTest, InspectQtObjectOpensTheInspectorOnTheObject) {
  Quarnel::InspectQtObject(Check);
  ProcessEvents();
  auto* standIn = FindQtStandIn(Check);
  ASSERT_NE(standIn, nullptr);
  // The window that the entry point opened is the one showing a component now.
  bool found = false;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* form = dynamic_cast<TFrmProperties*>(ControlAt(w));
    if (form && form != Window && form->CurrentObject() == standIn && form->Visible()) found = true;
  }
  EXPECT_TRUE(found);
  // Nothing for none.
  Quarnel::InspectQtObject(nullptr);
}

#include "QtInspectorTest.moc"
