// The Qt host's own test: its window inspected, a property of each kind edited through
// the inspector's grid with real Qt events, and the live widget checked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "MainWindow.h"
#include "controls/colorcombo.h"
#include "editors/StEdit.h"
#include "inspector/PEdit.h"
#include "inspector/QtInspect.h"
#include "platform/ControlsQt.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/StdCtrls.h"

namespace {

// Modal boxes that open with no script (the inspector's about box at start) are closed;
// inside a test that is a failure.
void CloseUnscripted(TCustomForm* form) {
  if (testing::UnitTest::GetInstance()->current_test_info())
    ADD_FAILURE() << "A modal " << form->ClassName() << " opened without a script";
  form->SetModalResult(mrCancel);
}
[[maybe_unused]] const bool autotest = RegisterUnit(
    "Autotest", {"Forms"}, [] { Application->OnModalStart = CloseUnscripted; }, nullptr);

void Settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The inspector window that shows something now.
TFrmProperties* ShownInspector() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<TFrmProperties*>(ControlAt(w)); form && form->Visible())
      return form;
  return nullptr;
}

class QtHostTest : public testing::Test {
 protected:
  void SetUp() override {
    Main = std::make_unique<MainWindow>();
    Main->show();
    (void)QTest::qWaitForWindowExposed(Main.get(), 5000);
    Quarnel::InspectQtObject(Main->Volume);
    Settle();
    Window = ShownInspector();
    ASSERT_NE(Window, nullptr);
    QWidget* w = WidgetOf(Window);
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 5000);
    Application->OnException =
        TExceptionEvent([this](TObject*, const Exception& e) { Errors.push_back(e.Message); });
  }
  void TearDown() override {
    if (Application) {
      Application->OnException.Clear();
      Application->ClearModalScripts();
    }
    Main.reset();
    Settle();
  }

  // Shows one of the window's widgets, as choosing it in the list does.
  void Inspect(QObject* object) {
    Quarnel::InspectQtObject(object);
    Settle();
  }
  int32_t RowOf(const String& name) const {
    for (int32_t r = 0; r < Window->PropGrid->RowCount(); ++r)
      if (Window->PropGrid->Cells(0, r) == name) return r;
    return -1;
  }
  String Shown(const String& name) const { return Window->PropGrid->Cells(1, RowOf(name)); }

  // A click in the Value column of the named row, as the user makes it.
  void ClickValue(const String& name) {
    const int32_t row = RowOf(name);
    ASSERT_GE(row, 0) << name;
    if (Window->PropGrid->CellRect(1, row).IsEmpty()) {
      Window->PropGrid->SetTopRow(row);
      Settle();
    }
    const TRect r = Window->PropGrid->CellRect(1, row);
    QTest::mouseClick(WidgetOf(Window->PropGrid), Qt::LeftButton, {},
                      QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    Settle();
    ASSERT_NE(Window->ActiveEditor(), nullptr) << name;
  }
  // Replaces the text of the focused editor (selectAll) or searches the focused pick list
  // by typing, and leaves it.
  void TypeAndLeave(const char* text, bool selectAll = true) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (selectAll) QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, text);
    Window->PropGrid->SetFocus();
    Settle();
  }
  void PickAndLeave(const char* entry) { TypeAndLeave(entry, false); }
  // Presses the "..." button of a row with a dialog editor; script runs in the dialog.
  void RunDialog(const String& name, std::function<void(TCustomForm*)> script) {
    ClickValue(name);
    ASSERT_TRUE(Window->EditButton->Visible()) << name;
    Application->ScriptModal(std::move(script));
    QTest::mouseClick(WidgetOf(Window->EditButton), Qt::LeftButton);
    Settle();
  }

  std::unique_ptr<MainWindow> Main;
  TFrmProperties* Window = nullptr;
  std::vector<String> Errors;
};

}  // namespace

TEST_F(QtHostTest, TheInspectorListsTheWindowAndShowsTheSlider) {
  TStrings* items = Window->ListComp->Items();
  for (const char* entry : {"mainWindow: MainWindow", "volume: QSlider", "count: QSpinBox",
                            "modes: ModeCombo", "status: QLabel"})
    EXPECT_GE(items->IndexOf(entry), 0) << entry;
  EXPECT_EQ(items->Get(Window->ListComp->ItemIndex()), "volume: QSlider");
  EXPECT_EQ(Shown("value"), "30");
  EXPECT_EQ(Shown("orientation"), "Horizontal");
  EXPECT_EQ(Shown("maximum"), "100");
}

TEST_F(QtHostTest, TextRowsChangeTheLiveWidgets) {
  ClickValue("value");
  TypeAndLeave("75");
  EXPECT_EQ(Main->Volume->value(), 75);
  EXPECT_EQ(Shown("value"), "75");
  // Past the slider's end: the slider keeps its maximum, and the row says so.
  ClickValue("value");
  TypeAndLeave("250");
  EXPECT_EQ(Main->Volume->value(), 100);
  EXPECT_EQ(Shown("value"), "100");

  Inspect(Main->Count);
  ClickValue("minimumSize");
  TypeAndLeave("(80 x 30)");
  EXPECT_EQ(Main->Count->minimumSize(), QSize(80, 30));
  ClickValue("minimumSize");
  TypeAndLeave("80 by 30");
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Errors[0], "'80 by 30' is not a valid QSize value: write it as (width x height)");
  EXPECT_EQ(Main->Count->minimumSize(), QSize(80, 30));

  Inspect(Main->Status);
  ClickValue("text");
  TypeAndLeave("Warm at last");
  EXPECT_EQ(Main->Status->text(), QString("Warm at last"));

  Inspect(Main.get());
  ClickValue("windowOpacity");
  TypeAndLeave("0.5");
  // Qt keeps the opacity in 256 steps: the row shows the step that it kept.
  EXPECT_NEAR(Main->windowOpacity(), 0.5, 1.0 / 255);
  EXPECT_EQ(Shown("windowOpacity"), FloatToStr(Main->windowOpacity()));
  EXPECT_EQ(Errors.size(), 1u);
}

TEST_F(QtHostTest, PickListsChangeEnumerationsBooleansAndColours) {
  Inspect(Main->Modes);
  ClickValue("mode");
  PickAndLeave("Cool");
  EXPECT_EQ(Main->Modes->mode(), ModeCombo::Cool);
  EXPECT_EQ(Main->Modes->currentText(), QString("Cool"));
  EXPECT_EQ(Shown("mode"), "Cool");

  // The keyboard alone: from False down to True.
  ClickValue("editable");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  Window->PropGrid->SetFocus();
  Settle();
  EXPECT_TRUE(Main->Modes->isEditable());

  EXPECT_EQ(Shown("accent"), "clNavy");
  ClickValue("accent");
  ASSERT_EQ(Window->ActiveEditor(), static_cast<TWinControl*>(Window->CColor));
  PickAndLeave("clRed");
  EXPECT_EQ(Main->Modes->accent(), QColor(255, 0, 0));
  EXPECT_EQ(Main->Modes->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(Shown("accent"), "clRed");
  EXPECT_TRUE(Errors.empty());
}

TEST_F(QtHostTest, AFlagsRowIsEditedInTheListOfItsBits) {
  Inspect(Main->Status);
  Main->Status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Inspect(Main->Status);
  EXPECT_EQ(Shown("alignment"), "[AlignLeft,AlignVCenter]");
  ClickValue("alignment");
  ASSERT_EQ(Window->ActiveEditor(), static_cast<TWinControl*>(Window->EditList));
  auto* area = qobject_cast<QAbstractScrollArea*>(WidgetOf(Window->EditList));
  QWidget* target = area ? area->viewport() : WidgetOf(Window->EditList);
  for (const char* key : {"AlignLeft", "AlignRight"}) {
    const int index = Window->EditList->Items()->IndexOf(key);
    ASSERT_GE(index, 0) << key;
    const TRect r = Window->EditList->ItemRect(index);
    QTest::mouseClick(target, Qt::LeftButton, Qt::ControlModifier,
                      QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }
  Window->PropGrid->SetFocus();
  Settle();
  EXPECT_EQ(Main->Status->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(Shown("alignment"), "[AlignRight,AlignVCenter]");
}

TEST_F(QtHostTest, DialogsEditTheFontAndTheStringList) {
  Inspect(Main->Modes);
  bool fontShown = false;
  RunDialog("font", [&](TCustomForm* form) {
    auto* dialog = WidgetOf(form)->findChild<QFontDialog*>();
    ASSERT_NE(dialog, nullptr);
    fontShown = true;
    QFont chosen = dialog->currentFont();
    chosen.setPointSize(18);
    chosen.setItalic(true);
    dialog->setCurrentFont(chosen);
    for (auto* box : dialog->findChildren<QDialogButtonBox*>())
      if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
  });
  EXPECT_TRUE(fontShown);
  EXPECT_TRUE(Main->Modes->font().italic());
  EXPECT_EQ(Main->Modes->font().pixelSize(), 24);  // 18 points at 96 dots an inch

  bool listShown = false;
  RunDialog("presets", [&](TCustomForm* form) {
    auto* editor = dynamic_cast<TStringEditor*>(form);
    ASSERT_NE(editor, nullptr);
    listShown = true;
    EXPECT_EQ(editor->Editor->Lines()->Get(2), "Cool");
    editor->Editor->Lines()->Put(2, "Chill");
    for (QAbstractButton* b : WidgetOf(form)->findChildren<QAbstractButton*>())
      if (b->text().remove('&') == "OK") QTest::mouseClick(b, Qt::LeftButton);
  });
  EXPECT_TRUE(listShown);
  EXPECT_EQ(Main->Modes->itemText(2), QString("Chill"));
  EXPECT_TRUE(Errors.empty());
}

// The one line that the program has armed Ctrl+Shift+C: the widget clicked next, here the
// spin box through its inner line edit, is shown, and the click does nothing else.
TEST_F(QtHostTest, CtrlShiftCPicksAPlainQtWidget) {
  Main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get(), 5000));
  QWidget* inner = Main->Count->findChild<QLineEdit*>();
  ASSERT_NE(inner, nullptr);
  QTest::keyClick(Main.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(Application->Picking());
  QTest::mouseMove(inner, QPoint(4, 4));
  Settle();
  QTest::mouseClick(inner, Qt::LeftButton, {}, QPoint(4, 4));
  Settle();
  EXPECT_FALSE(Application->Picking());
  TStrings* items = Window->ListComp->Items();
  ASSERT_GE(Window->ListComp->ItemIndex(), 0);
  EXPECT_EQ(items->Get(Window->ListComp->ItemIndex()), "count: QSpinBox");
  EXPECT_EQ(Shown("value"), "3");
  EXPECT_EQ(Main->Count->value(), 3);
}

// The window that the inspector shows goes: the list and the rows go with it, and the
// inspector can be pointed at another window.
TEST_F(QtHostTest, TheInspectedWindowGoingEmptiesTheInspector) {
  Main.reset();
  Settle();
  EXPECT_EQ(Window->ListComp->Items()->Count(), 0);
  EXPECT_EQ(Window->CurrentObject(), nullptr);
  MainWindow other;
  other.show();
  Inspect(other.Count);
  EXPECT_GE(Window->ListComp->Items()->IndexOf("count: QSpinBox"), 0);
  EXPECT_EQ(Shown("value"), "3");
}

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt keeps settings in the user's folders: the test keeps its own, which go with it.
  QTemporaryDir home;
  for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
    setenv(var, (home.path() + "/" + var).toLocal8Bit().constData(), 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // As the program does: the library starts here, its about box before any test.
  Quarnel::InstallInspector(app);
  return RUN_ALL_TESTS();
}
