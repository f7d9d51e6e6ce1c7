// The font dialog on a label's Font, opened from the inspector's "..." button.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ControlsQt.h"
#include "platform/GraphicsQt.h"
#include "platform/QtBridgeQt.h"
#include "tests/editors/EditorsFixture.h"
#include "tests/support/TestSupport.h"

namespace {

QFontDialog* FontDialogIn(TCustomForm* form) { return WidgetOf(form)->findChild<QFontDialog*>(); }

// Searches each button box in the dialog and clicks the first one that has the standard button. A
// missing button is recorded as a non-fatal failure, so the rest of the script still runs.
void Press(QFontDialog* dialog, QDialogButtonBox::StandardButton which) {
  for (auto* box : dialog->findChildren<QDialogButtonBox*>())
    if (QPushButton* b = box->button(which)) {
      QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
  ADD_FAILURE() << "no such button";
}

// Finds the size field by elimination: the first line edit that is neither read-only nor the
// sample text. The old size is selected first, so typing "20" over "10" gives 20 and not 1020.
void TypeSize(QFontDialog* dialog, const char* size) {
  for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
    if (!e->isReadOnly() && e->objectName() != "qt_fontDialog_sampleEdit") {
      e->selectAll();
      QTest::keyClicks(e, size);
      return;
    }
  ADD_FAILURE() << "no size field";
}

using FontEditorTest = ClassEditorTest;

TEST_F(FontEditorTest, OpensOnThePropertysFontAndOkStoresTheChoice) {
  TFont* font = Host->Label1->Font();
  font->SetSize(10);
  font->SetStyle(TFontStyles{fsItalic});
  font->SetColor(clMaroon);
  const int pixelsBefore = FontPixelSizeOf(Host->Label1);
  QFont opened;
  bool effects = false;
  RunEditor(Host->Label1, "Font", [&](TCustomForm* form) {
    QFontDialog* qt = FontDialogIn(form);
    ASSERT_NE(qt, nullptr);
    opened = qt->currentFont();
    auto* colours = qt->findChild<QComboBox*>("fontColorCombo");
    // Visibility has to be read while the dialog is open, so the result is kept for the checks
    // after RunEditor.
    effects = colours && colours->isVisible();
    TypeSize(qt, "20");
    Press(qt, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_EQ(opened.pointSize(), 10);
  EXPECT_TRUE(opened.italic());
  EXPECT_EQ(opened.family(), FontFamilyFor(font->Name()));
  EXPECT_TRUE(effects) << "strike-out, underline and colour are offered";
  EXPECT_EQ(Host->Label1->Font()->Size(), 20);
  // Only the size was typed, so italic and maroon must come through the dialog unchanged.
  EXPECT_TRUE(Host->Label1->Font()->Style() == TFontStyles{fsItalic});
  EXPECT_EQ(Host->Label1->Font()->Color(), clMaroon);
  EXPECT_GT(FontPixelSizeOf(Host->Label1), pixelsBefore) << "the label shows the new size";
  EXPECT_EQ(ValueOf("Font"), "(TFont)");
  EXPECT_TRUE(Errors.empty());
}

TEST_F(FontEditorTest, CancelAndEscChangeNothing) {
  for (bool escape : {false, true}) {
    Host->Label1->Font()->SetSize(9);
    RunEditor(Host->Label1, "Font", [&](TCustomForm* form) {
      QFontDialog* qt = FontDialogIn(form);
      ASSERT_NE(qt, nullptr);
      TypeSize(qt, "30");
      // Esc goes to the widget that has the focus, as a real key press would, and to the dialog
      // itself when none has it.
      if (escape)
        QTest::keyClick(qt->focusWidget() ? qt->focusWidget() : qt, Qt::Key_Escape);
      else
        Press(qt, QDialogButtonBox::Cancel);
    });
    EXPECT_TRUE(ScriptRan);
    EXPECT_EQ(Host->Label1->Font()->Size(), 9) << escape;
    EXPECT_EQ(ValueOf("Font"), "(TFont)");
  }
}

TEST_F(FontEditorTest, AFaceThatIsNotInstalledIsRefused) {
  const String missing = "No Such Face Quarnel";
  // The test means something only where this face is really absent, so it stops here otherwise.
  ASSERT_FALSE(FontFaceExists(missing));
  Host->Label1->Font()->SetName(missing);
  RunEditor(Host->Label1, "Font", [&](TCustomForm* form) {
    QFontDialog* qt = FontDialogIn(form);
    ASSERT_NE(qt, nullptr);
    Press(qt, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(ScriptRan);
  // OK is pressed without choosing a face, so the name stored must be an installed one that the
  // dialog put in place of the missing one.
  EXPECT_NE(Host->Label1->Font()->Name(), missing);
  EXPECT_TRUE(FontFaceExists(Host->Label1->Font()->Name())) << Host->Label1->Font()->Name();
}

// The program may destroy the control while the dialog is open: the choice goes nowhere.
TEST_F(FontEditorTest, AControlDestroyedWhileTheDialogIsOpenGetsNothing) {
  // The reference tests false once the label is destroyed, which a plain pointer could not tell.
  const TComponentRef<TLabel> label(Host->Label1);
  RunEditor(Host->Label1, "Font", [&](TCustomForm* form) {
    QFontDialog* qt = FontDialogIn(form);
    ASSERT_NE(qt, nullptr);
    delete Host->Label1;
    // Cleared at once so that the host does not keep a pointer to the deleted label.
    Host->Label1 = nullptr;
    TypeSize(qt, "20");
    Press(qt, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_FALSE(label);
  EXPECT_TRUE(Errors.empty());
  EXPECT_EQ(Window->CurrentObject(), nullptr);
}

TEST_F(FontEditorTest, APropertyHoldingNoFontIsAClearErrorAndNoDialog) {
  RunEditor(Host->Odd1, "Font", [](TCustomForm*) {});
  EXPECT_FALSE(ScriptRan) << "no dialog opens";
  // Fatal, because the next check reads Errors[0].
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Errors[0], "Cannot edit Font: it holds no TFont");
  EXPECT_EQ(Host->Odd1->FontWrites, 0);
  // No dialog came to use up the script given to RunEditor, so it is dropped before another modal
  // form could take it.
  Application->ClearModalScripts();
}

}  // namespace
