// The host's own test: its form with the inspector, driven by real Qt events under the
// offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "MainForm.h"
#include "Thermostat.h"
#include "inspector/PEdit.h"
#include "platform/ControlsQt.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"

namespace {

// Modal boxes that open with no script (the inspector's about box at start) are closed;
// inside a test that is a failure.
void CloseUnscripted(TCustomForm* form) {
  // No test is current while the units start, so a box that opens then is closed without a
  // failure.
  if (testing::UnitTest::GetInstance()->current_test_info())
    ADD_FAILURE() << "A modal " << form->ClassName() << " opened without a script";
  form->SetModalResult(mrCancel);
}
// The initialiser registers the unit before main runs. It names Forms as a requirement because its
// start code uses Application.
[[maybe_unused]] const bool autotest = RegisterUnit(
    "Autotest", {"Forms"}, [] { Application->OnModalStart = CloseUnscripted; }, nullptr);

// Several rounds, because handling one event may post another. Deferred deletions are sent
// explicitly, since processEvents does not deliver them when called outside an event loop.
void Settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The mnemonic mark is removed before comparing, so a button labelled "&Yes" is found as "Yes".
// False when no visible button has the caption.
bool ClickButton(TCustomForm* form, const QString& caption) {
  for (QAbstractButton* b : WidgetOf(form)->findChildren<QAbstractButton*>()) {
    if (b->text().remove('&') == caption && b->isVisible()) {
      QTest::mouseClick(b, Qt::LeftButton);
      return true;
    }
  }
  return false;
}

class HostTest : public testing::Test {
 protected:
  void SetUp() override {
    Form = TCustomForm::Create<TfrmMain>(nullptr);
    Form->Show();
    Window = Form->Quarnel1->Inspector();
    // The user works in the inspector window: it has the keyboard.
    QWidget* w = WidgetOf(Window);
    (void)QTest::qWaitForWindowExposed(w, 5000);
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 5000);
    // Errors are collected for the tests to examine. The handler captures this fixture, so
    // TearDown clears it before the fixture goes.
    Application->OnException =
        TExceptionEvent([this](TObject*, const Exception& e) { Errors.push_back(e.Message); });
    Settle();
  }
  void TearDown() override {
    Application->OnException.Clear();
    Application->ClearModalScripts();
    // Deleted before settling, so that deletions the form leaves pending are carried out before
    // the next test builds its own.
    delete Form;
    Settle();
  }

  // Column 0 holds the property names and column 1 their values. Gives -1 for a name that is not
  // shown.
  int32_t RowOf(const String& name) const {
    for (int32_t r = 0; r < Window->PropGrid->RowCount(); ++r)
      if (Window->PropGrid->Cells(0, r) == name) return r;
    return -1;
  }
  String Shown(const String& name) const { return Window->PropGrid->Cells(1, RowOf(name)); }

  // A click in the Value column of the named row, as the user makes it.
  void ClickValue(const String& name) {
    const int32_t row = RowOf(name);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_GE(row, 0) << name;
    const TRect r = Window->PropGrid->CellRect(1, row);
    QTest::mouseClick(WidgetOf(Window->PropGrid), Qt::LeftButton, {},
                      QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    Settle();
    ASSERT_NE(Window->ActiveEditor(), nullptr) << name;
  }
  // Replaces the text of the focused editor and leaves it for the grid.
  void TypeAndLeave(const char* text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // Selects the whole text first, so that the typed keys replace it instead of adding to it.
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, text);
    // Taking the focus away from the editor is what makes the typed value reach the property.
    Window->PropGrid->SetFocus();
    Settle();
  }

  TfrmMain* Form = nullptr;
  TFrmProperties* Window = nullptr;
  std::vector<String> Errors;
};

TEST_F(HostTest, TheWindowOpensOnTheThermostatWithTheHostsNames) {
  TThermostat* t = Form->Thermostat1;
  ASSERT_TRUE(Window->Visible());
  EXPECT_EQ(Window->CurrentObject(), t);
  EXPECT_EQ(Shown("Mode"), GetEnumName(TypeInfo<TThermostatMode>(), t->Mode()));
  EXPECT_EQ(Shown("Target"), FloatToStr(t->Target()));
  // The value-name list names the fan speed.
  EXPECT_EQ(Shown("FanSpeed"), FanSpeedNames[t->FanSpeed()]);
  EXPECT_EQ(Shown("Display"), "(" + t->Display()->ClassName() + ")");
  EXPECT_EQ(Form->LabelState->Caption(), t->StateText());
}

TEST_F(HostTest, EditsInTheGridChangeTheThermostatAndItsLabel) {
  TThermostat* t = Form->Thermostat1;
  // Inside the limits and exact in binary: limits 5 and 30 give 17.75, which survives the trip
  // through text, so the test can compare for equality.
  const double target = (t->Limits()->Low + t->Limits()->High) / 2 + 0.25;
  ClickValue("Target");
  TypeAndLeave(FloatToStr(target).c_str());
  EXPECT_TRUE(Errors.empty());
  EXPECT_EQ(t->Target(), target);
  EXPECT_EQ(Form->LabelState->Caption(), t->StateText());

  // The mode from its pick list, by typing its name.
  ClickValue("Mode");
  QWidget* combo = QApplication::focusWidget();
  ASSERT_NE(combo, nullptr);
  QTest::keyClicks(combo, "tmCool");
  Window->PropGrid->SetFocus();
  Settle();
  EXPECT_EQ(t->Mode(), tmCool);
  EXPECT_EQ(Form->LabelState->Caption(), t->StateText());
}

TEST_F(HostTest, ATargetOutsideTheLimitsIsRefusedWithTheHostsMessage) {
  TThermostat* t = Form->Thermostat1;
  const double before = t->Target();
  // Just past the upper limit: 31 for a limit of 30.
  const double tooHigh = t->Limits()->High + 1;
  ClickValue("Target");
  TypeAndLeave(FloatToStr(tooHigh).c_str());
  // Exactly one error: the refusal must be reported, and not repeated as the focus moves.
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_NE(Errors[0].find("outside the limits"), String::npos) << Errors[0];
  EXPECT_EQ(t->Target(), before);
}

TEST_F(HostTest, TheClassEditorRunsFromTheDialogButton) {
  TThermostat* t = Form->Thermostat1;
  // No comes first and must leave Low at 12; Yes must then bring it back to DefaultLow, 5.
  // Starting from 12 makes the two outcomes differ.
  for (const bool yes : {false, true}) {
    t->Limits()->Low = 12;
    bool asked = false;
    // Set before the click, because the box runs modally inside it and nothing after the click
    // could answer. The script uses locals by reference, so it has to run within this round.
    Application->ScriptModal([&](TCustomForm* box) {
      asked = true;
      EXPECT_TRUE(ClickButton(box, yes ? "Yes" : "No"));
    });
    ClickValue("Limits");
    // A property with a class editor offers a button in its cell, and the click on that button
    // starts the editor.
    ASSERT_EQ(Window->ActiveEditor(), Window->EditButton);
    QTest::mouseClick(WidgetOf(Window->EditButton), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(asked);
    EXPECT_EQ(t->Limits()->Low, yes ? TTemperatureRange::DefaultLow : 12) << yes;
  }
}

TEST_F(HostTest, ClickingAControlInspectsIt) {
  QTest::mouseClick(WidgetOf(Form->ButtonInspect), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Window->CurrentObject(), Form->ButtonInspect);
  EXPECT_EQ(Shown("Caption"), Form->ButtonInspect->Caption());
}

TEST_F(HostTest, PickingWithCtrlShiftCInspectsTheControlUnderTheMouse) {
  // Hidden first, so that finding the window visible at the end shows that the pick opened it.
  Window->Hide();
  QWidget* form = WidgetOf(Form);
  form->activateWindow();
  (void)QTest::qWaitForWindowActive(form, 5000);
  QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(Application->Picking());
  QWidget* label = WidgetOf(Form->LabelState);
  // The pick target follows the mouse, so the pointer moves over the label before the target is
  // checked and the click chooses it.
  QTest::mouseMove(label, label->rect().center());
  EXPECT_EQ(Application->PickTarget(), Form->LabelState);
  QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
  Settle();
  EXPECT_FALSE(Application->Picking());
  EXPECT_TRUE(Window->Visible());
  EXPECT_EQ(Window->CurrentObject(), Form->LabelState);
}

}  // namespace

int main(int argc, char** argv) {
  // The final 0 keeps a platform already chosen in the environment. The variables are set before
  // QApplication is built, which reads the platform at that point.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Whatever Qt keeps in the user's folders stays in a folder of the test's own.
  QTemporaryDir home;
  // Here the final 1 replaces values already set. home is declared before app, so the folder
  // outlives the application that writes to it.
  for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
    setenv(var, (home.path() + "/" + var).toLocal8Bit().constData(), 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // The units start once QApplication exists and finish before it is destroyed, as widgets need it
  // throughout their lives.
  StartUnits();
  const int result = RUN_ALL_TESTS();
  FinishUnits();
  return result;
}
