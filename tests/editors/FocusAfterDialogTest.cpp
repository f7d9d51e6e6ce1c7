// Where the focus is after a dialog editor closes: on the grid row that was edited, so
// that the keyboard goes on in the grid. Every dialog editor, confirmed and cancelled,
// opened from the keyboard (Enter on the row, Space on "...") and with the mouse.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "editors/StEdit.h"
#include "editors/emenu.h"
#include "platform/ControlsQt.h"
#include "platform/Dialogs.h"
#include "platform/QtBridgeQt.h"
#include "tests/editors/EditorsFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// A host's own editor, as a program registers one: it only asks.
void AskAboutScrollBar(TObject*, PPropInfo) {
  MessageDlg("Editing the scroll bar", mtConfirmation, {mbOK, mbCancel}, 0);
}

class FocusAfterDialogTest : public ClassEditorTest {
 protected:
  void SetUp() override {
    ClassEditorTest::SetUp();
    static const bool registered = [] {
      RegisterClassEditor("TControlScrollBar", AskAboutScrollBar);
      return true;
    }();
    (void)registered;
    ASSERT_TRUE(Dir.isValid());
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(Dir.filePath("red.ico"), "ICO"));
  }

  // Opens the row's dialog, from the keyboard or with the mouse; script runs in it.
  void OpenDialog(const String& prop, bool keyboard, std::function<void(TCustomForm*)> script) {
    const int32_t row = RowOf(prop);
    ASSERT_GE(row, 0) << prop;
    ScriptRan = false;
    Application->ScriptModal(Cancelling([this, script](TCustomForm* form) {
      ScriptRan = true;
      ShowAndActivate(form);
      script(form);
    }));
    if (keyboard) {
      Window->PropGrid->SetFocus();
      Window->PropGrid->SetRow(row);
      PressKey(Window, VK_RETURN);
      ProcessEvents();
      ASSERT_TRUE(Window->EditButton->Focused()) << prop;
      PressKey(Window, VK_SPACE);
    } else {
      const TRect cell = Window->PropGrid->CellRect(1, row);
      ClickAt(Window->PropGrid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
      ProcessEvents();
      ASSERT_TRUE(Window->EditButton->Visible()) << prop;
      ClickAt(Window->EditButton);
    }
    Settle();
  }

  QTemporaryDir Dir;
};

// The keyboard's way out of a dialog that has no button for it.
void Escape(TCustomForm* form) {
  PressKey(form, VK_ESCAPE);
  ProcessEvents();
}

// Types a file's full name into the open dialog and presses Enter.
void ChooseByKeys(TCustomForm* form, const QString& path) {
  auto* qt = WidgetOf(form)->findChild<QFileDialog*>();
  ASSERT_NE(qt, nullptr);
  auto* edit = qt->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  QTest::keyClicks(edit, path);
  // The name completion's list would take the Enter: the user closes it first.
  if (QCompleter* completer = edit->completer(); completer && completer->popup()->isVisible())
    QTest::keyClick(completer->popup(), Qt::Key_Escape);
  QTest::keyClick(edit, Qt::Key_Return);
  ProcessEvents();
}

TEST_F(FocusAfterDialogTest, TheGridHasTheFocusOnTheEditedRowAndDownStaysInIt) {
  struct Editor {
    const char* What;
    std::function<TComponent*()> Component;
    const char* Prop;
    std::function<void(TCustomForm*)> Confirm, Cancel;
    std::function<bool()> Confirmed;  // what the confirmed dialog did
  };
  TEditorsHost* host = Host;
  const QString icon = Dir.filePath("red.ico");
  const std::vector<Editor> editors{
      {"font dialog", [host] { return host->Label1; }, "Font",
       [](TCustomForm* f) { ASSERT_TRUE(ClickButton(f, "OK")); }, Escape, [] { return true; }},
      {"String Editor", [host] { return host->ComboBox1; }, "Items",
       [](TCustomForm* f) {
         auto* dialog = DialogOf(f, StringEditor);
         dialog->Editor->SetFocus();
         PressKey(dialog->Editor, VK_END, {ssCtrl});
         PressKey(dialog->Editor, VK_RETURN);
         TypeText(dialog->Editor, "gamma");
         ASSERT_TRUE(ClickButton(f, "OK"));
       },
       Escape, [host] { return host->ComboBox1->Items()->Count() == 3; }},
      {"open-picture dialog", [host] { return host; }, "Icon",
       [icon](TCustomForm* f) { ChooseByKeys(f, icon); }, Escape,
       [host] { return host->Icon()->Width() == 32; }},
      {"menu editor", [host] { return host->MainMenu1; }, "Items",
       [](TCustomForm* f) {
         auto* dialog = DialogOf(f, FrmMenu);
         dialog->Edit1->SetFocus();
         TypeText(dialog->Edit1, "File");
         ProcessEvents();
         ClickAt(dialog->BitBtn1);
         ProcessEvents();
         CloseByUser(f);
       },
       [](TCustomForm* f) { CloseByUser(f); },
       [host] { return host->MainMenu1->Items()->Count() == 1; }},
      {"host's editor", [host] { return host; }, "HorzScrollBar",
       [](TCustomForm* f) { ASSERT_TRUE(ClickButton(f, "OK")); },
       [](TCustomForm* f) { ASSERT_TRUE(ClickButton(f, "Cancel")); }, [] { return true; }},
  };
  for (const Editor& e : editors) {
    for (bool keyboard : {true, false}) {
      for (bool confirm : {true, false}) {
        SCOPED_TRACE(std::string(e.What) + (keyboard ? ", Enter and Space" : ", the mouse") +
                     (confirm ? ", confirmed" : ", cancelled"));
        TComponent* component = e.Component();
        Show(component);
        const int listed = Window->ListComp->ItemIndex();
        const int32_t row = RowOf(e.Prop);
        ASSERT_LT(row, Window->PropGrid->RowCount() - 1) << "a row below to go to";
        Host->ComboBox1->Items()->Clear();
        for (const char* t : {"alpha", "beta"}) Host->ComboBox1->Items()->Add(t);
        Host->MainMenu1->Items()->Clear();
        Host->Icon()->Assign(nullptr);
        bool closed = false;
        OpenDialog(e.Prop, keyboard, [&](TCustomForm* form) {
          (confirm ? e.Confirm : e.Cancel)(form);
          closed = !(form->Modal() && form->ModalResult() == mrNone);
        });
        EXPECT_TRUE(ScriptRan);
        EXPECT_TRUE(closed) << "the dialog closed as the user closed it";
        if (confirm) {
          EXPECT_TRUE(e.Confirmed());
        }
        EXPECT_TRUE(Errors.empty()) << (Errors.empty() ? "" : Errors[0]);
        ASSERT_TRUE(WaitFor([&] { return Window->PropGrid->Focused(); }))
            << "focus in " << (Window->ActiveControl() ? Window->ActiveControl()->Name() : "none");
        EXPECT_EQ(Window->ActiveControl(), Window->PropGrid);
        EXPECT_EQ(Window->PropGrid->Row(), row);
        PressKey(Window, VK_DOWN);
        ProcessEvents();
        EXPECT_EQ(Window->PropGrid->Row(), row + 1) << "Down moves within the grid";
        EXPECT_EQ(Window->ListComp->ItemIndex(), listed) << "the same component";
        EXPECT_TRUE(Window->PropGrid->Focused());
        Errors.clear();
      }
    }
  }
}

// A file that does not load shows the error box after the dialog: when that closes too,
// the focus is back on the row, in the inspector, not in another window of the program.
TEST_F(FocusAfterDialogTest, AfterTheErrorBoxOfAFileThatDoesNotLoadTheRowHasTheFocus) {
  QFile empty(Dir.filePath("empty.ico"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  Application->OnException.Clear();  // the real error box
  ShowAndActivate(Window);
  Show(Host);
  const int listed = Window->ListComp->ItemIndex();
  const int32_t row = RowOf("Icon");
  ASSERT_LT(row, Window->PropGrid->RowCount() - 1);
  String message;
  OpenDialog("Icon", true, [&](TCustomForm* f) {
    // The error box comes next.
    Application->ScriptModal([&](TCustomForm* box) {
      if (auto* error = dynamic_cast<TErrorBox*>(box)) message = error->Message();
      PressKey(box, VK_RETURN);
    });
    ChooseByKeys(f, empty.fileName());
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_NE(message.find("Icon image is not valid"), String::npos) << message;
  EXPECT_EQ(Application->ModalForm(), nullptr) << "both boxes closed";
  ASSERT_TRUE(WaitFor([&] { return Window->PropGrid->Focused(); }))
      << "focus in " << (Window->ActiveControl() ? Window->ActiveControl()->Name() : "none");
  EXPECT_EQ(Window->PropGrid->Row(), row);
  PressKey(Window, VK_DOWN);
  EXPECT_EQ(Window->PropGrid->Row(), row + 1);
  EXPECT_EQ(Window->ListComp->ItemIndex(), listed);
}

}  // namespace
