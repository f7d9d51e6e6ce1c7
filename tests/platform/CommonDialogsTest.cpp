// The font and open-picture dialogs, scripted as a user would work them: each runs in a
// platform form through ShowModal, and the script reaches Qt's dialog inside it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/CommonDialogs.h"
#include "platform/ControlsQt.h"
#include "platform/ExtDlgs.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/GraphicsQt.h"
#include "platform/QtBridgeQt.h"
#include "tests/support/TestSupport.h"

namespace {

// Finds Qt's dialog at any depth below the platform form. The result is nullptr when the form
// holds no dialog of that type.
template <class D>
D* DialogIn(TCustomForm* form) {
  return WidgetOf(form)->findChild<D*>();
}

// A dialog may hold more than one button box, so each is asked for the standard button. Going by
// its role and not its label keeps the tests independent of the wording. Returns nullptr if no box
// has it.
QPushButton* Button(QDialog* dialog, QDialogButtonBox::StandardButton which) {
  for (auto* box : dialog->findChildren<QDialogButtonBox*>())
    if (QPushButton* b = box->button(which)) return b;
  return nullptr;
}

// Runs script on the dialog form that opens next; whatever the script checked, the form
// is cancelled afterwards if it is still open, so that a failed check cannot hang the test.
void OnNextDialog(std::function<void(TCustomForm*)> script) {
  // The script is copied into the lambda, as the dialog opens after this function has returned.
  // What the script itself captures by reference has to live until Execute is done.
  ScriptNextModal([script](TCustomForm* form) {
    // Taken before the script runs, because the script may close the form and so destroy it. The
    // pointer is used again only once the handle still leads to the same form; a form that already
    // has a result keeps it.
    const int32_t handle = form->ComponentHandle();
    script(form);
    if (TComponent::FindByHandle(handle) == form && form->Modal() && form->ModalResult() == mrNone)
      form->SetModalResult(mrCancel);
  });
}

// ---- Font dialog --------------------------------------------------------------------------

// The editable size field of Qt's font dialog.
QLineEdit* SizeEdit(QFontDialog* dialog) {
  // Family and style are shown in read-only fields, and the sample text is known by its object
  // name. The editable field that remains is the size.
  for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
    if (!e->isReadOnly() && e->objectName() != "qt_fontDialog_sampleEdit") return e;
  return nullptr;
}

void TypeSize(QFontDialog* dialog, const char* size) {
  QLineEdit* edit = SizeEdit(dialog);
  // A failed assertion leaves this helper, not the script that called it.
  ASSERT_NE(edit, nullptr);
  // Selects the old size so that the typing replaces it: over 8, "14" gives 14 and not 814.
  edit->selectAll();
  QTest::keyClicks(edit, size);
}

class FontDialogTest : public ::testing::Test {
 protected:
  // A script whose dialog never opened would otherwise wait and run on a dialog of the next test.
  void TearDown() override { Application->ClearModalScripts(); }
};

TEST_F(FontDialogTest, ConfirmingKeepsTheChosenSizeAndTheFace) {
  TFontDialog dialog(nullptr);
  TFont start;
  start.SetName("MS Sans Serif");
  start.SetSize(8);
  start.SetColor(clMaroon);
  dialog.SetFont(&start);
  ASSERT_TRUE(dialog.Options() == TFontDialogOptions{fdEffects});
  // Counts the runs of the script. Its checks would pass unnoticed if it never ran, so the count
  // is checked after Execute.
  int shown = 0;
  QFont opened;
  OnNextDialog([&](TCustomForm* form) {
    auto* qt = DialogIn<QFontDialog>(form);
    ASSERT_NE(qt, nullptr);
    ++shown;
    // Kept for the checks below: what the dialog showed before anything was typed.
    opened = qt->currentFont();
    EXPECT_EQ(Application->ModalForm(), form) << "runs in the platform's modal loop";
    TypeSize(qt, "14");
    QTest::mouseClick(Button(qt, QDialogButtonBox::Ok), Qt::LeftButton);
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(opened.pointSize(), 8);
  EXPECT_EQ(opened.family(), FontFamilyFor("MS Sans Serif"));
  EXPECT_EQ(dialog.Font()->Size(), 14);
  // The dialog works with the installed family that FontFamilyFor gives for this face. As the user
  // picked no other, the name asked for comes back and not its substitute.
  EXPECT_EQ(dialog.Font()->Name(), "MS Sans Serif") << "the face that the dialog showed for it";
  EXPECT_EQ(dialog.Font()->Color(), clMaroon);
  EXPECT_TRUE(dialog.Font()->Style().Empty()) << "a plain font stays plain";
}

TEST_F(FontDialogTest, OpensOnTheFontsOwnStyle) {
  // Plain, bold, italic and both. Each is confirmed untouched, so the style has to survive the way
  // into Qt's font and back.
  for (TFontStyles style : {TFontStyles{}, TFontStyles{fsBold}, TFontStyles{fsItalic},
                            TFontStyles{fsBold, fsItalic}}) {
    TFontDialog dialog(nullptr);
    dialog.Font()->SetStyle(style);
    OnNextDialog([&](TCustomForm* form) {
      auto* qt = DialogIn<QFontDialog>(form);
      EXPECT_EQ(qt->currentFont().italic(), style.Contains(fsItalic));
      // Qt has a scale of weights where the platform has a single bold flag; DemiBold and above
      // count as bold.
      EXPECT_EQ(qt->currentFont().weight() >= QFont::DemiBold, style.Contains(fsBold));
      QTest::mouseClick(Button(qt, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(dialog.Font()->Style() == style) << style.Bits();
  }
}

TEST_F(FontDialogTest, CancellingLeavesTheFont) {
  TFontDialog dialog(nullptr);
  dialog.Font()->SetSize(10);
  dialog.Font()->SetStyle(TFontStyles{fsItalic});
  // One dialog object runs twice, first left by the Cancel button and then by Escape, so the
  // second run also shows that the first left nothing behind.
  for (bool escape : {false, true}) {
    OnNextDialog([&](TCustomForm* form) {
      auto* qt = DialogIn<QFontDialog>(form);
      ASSERT_NE(qt, nullptr);
      // Without a changed size there would be nothing to discard, and the check for 10 would prove
      // little.
      TypeSize(qt, "20");
      if (escape) QTest::keyClick(SizeEdit(qt), Qt::Key_Escape);
      else QTest::mouseClick(Button(qt, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Font()->Size(), 10);
    EXPECT_TRUE(dialog.Font()->Style() == TFontStyles{fsItalic});
  }
}

TEST_F(FontDialogTest, EffectsOfferUnderlineStrikeOutAndColour) {
  TFontDialog dialog(nullptr);
  dialog.Font()->SetColor(clWindowText);  // no standard colour: offered by its name
  OnNextDialog([&](TCustomForm* form) {
    auto* qt = DialogIn<QFontDialog>(form);
    auto* colors = qt->findChild<QComboBox*>("fontColorCombo");
    ASSERT_NE(colors, nullptr);
    EXPECT_TRUE(colors->isVisible());
    EXPECT_EQ(colors->currentText(), "clWindowText");
    colors->setCurrentIndex(colors->findText("Red"));
    // The box is found by part of its label, which may also hold a shortcut mark. The click goes
    // to x = 4, on the check mark at the left, because the middle of a wide box can lie beyond its
    // text, where a click does nothing.
    for (QCheckBox* box : qt->findChildren<QCheckBox*>())
      if (box->text().contains("Underline")) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QTest::mouseClick(Button(qt, QDialogButtonBox::Ok), Qt::LeftButton);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Font()->Color(), clRed);
  EXPECT_TRUE(dialog.Font()->Style().Contains(fsUnderline));
}

TEST_F(FontDialogTest, WithoutEffectsTheyAreNotOfferedAndStayAsTheyWere) {
  TFontDialog dialog(nullptr);
  // Takes away fdEffects, which is on by default.
  dialog.SetOptions({});
  dialog.Font()->SetStyle(TFontStyles{fsStrikeOut});
  dialog.Font()->SetColor(clBlue);
  OnNextDialog([&](TCustomForm* form) {
    auto* qt = DialogIn<QFontDialog>(form);
    // The colour list is not created at all, while Qt's own check boxes exist and are merely
    // hidden. Strike-out and colour must then come through from the font that was set.
    EXPECT_EQ(qt->findChild<QComboBox*>("fontColorCombo"), nullptr);
    for (QCheckBox* box : qt->findChildren<QCheckBox*>()) EXPECT_FALSE(box->isVisible());
    QTest::mouseClick(Button(qt, QDialogButtonBox::Ok), Qt::LeftButton);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_TRUE(dialog.Font()->Style().Contains(fsStrikeOut));
  EXPECT_EQ(dialog.Font()->Color(), clBlue);
}

TEST_F(FontDialogTest, AFaceThatIsNotInstalledIsRefusedWithForceFontExist) {
  const String missing = "No Such Face Quarnel";
  // The test means nothing on a machine that has this face, so that is ruled out first.
  ASSERT_FALSE(FontFaceExists(missing));
  for (bool force : {true, false}) {
    TFontDialog dialog(nullptr);
    dialog.Font()->SetName(missing);
    if (force) dialog.SetOptions(dialog.Options() + TFontDialogOptions{fdForceFontExist});
    OnNextDialog([&](TCustomForm* form) {
      auto* qt = DialogIn<QFontDialog>(form);
      // The face field takes no typing: only the installed families of the list.
      QLineEdit* face = nullptr;
      // The first read-only field is the one for the face; the style field is read-only too and
      // comes later.
      for (QLineEdit* e : qt->findChildren<QLineEdit*>())
        if (e->isReadOnly() && !face) face = e;
      ASSERT_NE(face, nullptr);
      const QString before = face->text();
      face->setFocus();
      QTest::keyClicks(face, ToQString(missing));
      // Typed keys change nothing, so confirming leaves the list's own choice. With
      // fdForceFontExist that installed family becomes the name; without it the unknown name is
      // kept, as the user chose no other.
      EXPECT_EQ(face->text(), before);
      QTest::mouseClick(Button(qt, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ASSERT_TRUE(dialog.Execute());
    if (force) {
      EXPECT_NE(dialog.Font()->Name(), missing);
      EXPECT_TRUE(FontFaceExists(dialog.Font()->Name())) << dialog.Font()->Name();
    } else {
      EXPECT_EQ(dialog.Font()->Name(), missing) << "the face was not changed by the user";
    }
  }
}

TEST_F(FontDialogTest, OtherWindowsWaitWhileItRuns) {
  std::unique_ptr<TForm> other(new TForm(nullptr));
  // A second window, shown beforehand, to see it disabled while the dialog runs and enabled again
  // afterwards.
  other->Show();
  TFontDialog dialog(nullptr);
  int shows = 0, closes = 0;
  dialog.OnShow = TNotifyEvent([&](TObject*) { ++shows; });
  dialog.OnClose = TNotifyEvent([&](TObject*) { ++closes; });
  OnNextDialog([&](TCustomForm* form) {
    EXPECT_FALSE(WidgetOf(other.get())->isEnabled());
    // OnShow has fired by the time a script runs. OnClose must wait for the end of the dialog.
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(closes, 0);
    // Closing the form without choosing a button counts as cancelling, so Execute returns false.
    form->Close();
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(WidgetOf(other.get())->isEnabled());
  EXPECT_EQ(closes, 1);
}

// ---- Open-picture dialog ------------------------------------------------------------------

class PictureDialogTest : public ::testing::Test {
 protected:
  // Fills the folder with two bitmaps, one named in upper case and one in lower, and a text file.
  // The 12 by 7 size makes the preview's text recognisable, with width and height distinct.
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    TBitmap bitmap;
    bitmap.SetSize(12, 7);
    bitmap.SaveToFile(Path("PIC.BMP"));
    std::unique_ptr<TBitmap> again(new TBitmap);
    again->SetSize(3, 3);
    again->SaveToFile(Path("other.bmp"));
    QFile text(ToQString(Path("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
  }
  void TearDown() override { Application->ClearModalScripts(); }
  String Path(const char* name) const { return FromQString(Dir.filePath(name)); }

  // The names that the file list shows, once it has read the folder.
  static QStringList Listed(QFileDialog* qt) {
    // Without the view the list is empty, so a caller that polls with WaitFor goes on waiting
    // instead of failing on a null pointer.
    auto* view = qt->findChild<QListView*>("listView");
    QStringList names;
    if (!view) return names;
    QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    // Counts and reads below the view's root index, which stands for the folder shown. Below the
    // model's own root the rows would be something else.
    for (int i = 0; i < model->rowCount(root); ++i) names << model->index(i, 0, root).data().toString();
    return names;
  }

  // Created anew for each test and removed with its content when the fixture goes.
  QTemporaryDir Dir;
};

TEST(FileDialogSettings, StayOutOfTheUsersHome) {
  // The file dialog writes its history there when it closes.
  const QSettings settings(QSettings::UserScope, "QtProject");
  // Builds the settings object just to learn where they would be stored; nothing is read or
  // written.
  EXPECT_FALSE(settings.fileName().startsWith(QDir::homePath()))
      << settings.fileName().toStdString();
}

TEST_F(PictureDialogTest, DefaultFilterListsEveryRegisteredFormat) {
  TOpenPictureDialog dialog(nullptr);
  // With no filter set, the dialog offers what GraphicFilter builds for the base class TGraphic.
  EXPECT_EQ(dialog.Filter(), GraphicFilter(TGraphic::StaticClass()));
  EXPECT_NE(dialog.Filter().find("*.bmp"), String::npos);
  EXPECT_NE(dialog.Filter().find("*.ico"), String::npos);
  EXPECT_TRUE(dialog.Options() == TOpenOptions{ofHideReadOnly});
}

TEST_F(PictureDialogTest, ConfirmsAnExistingFileAndPreviewsIt) {
  TOpenPictureDialog dialog(nullptr);
  dialog.SetOptions(dialog.Options() + TOpenOptions{ofFileMustExist});
  dialog.SetFilter("Bitmap files (*.bmp)|*.BMP");
  dialog.SetInitialDir(FromQString(Dir.path()));
  QString preview;
  QStringList listed;
  OnNextDialog([&](TCustomForm* form) {
    auto* qt = DialogIn<QFileDialog>(form);
    ASSERT_NE(qt, nullptr);
    // Upper- and lower-case extensions both match "*.BMP"; the text file does not.
    ASSERT_TRUE(WaitFor([&] { return Listed(qt).size() == 2; }))
        << Listed(qt).join(", ").toStdString();
    // The names are kept in the order found and sorted after the dialog has closed, so the check
    // does not depend on how the view sorts.
    listed = Listed(qt);
    // A click on the file in the list shows it in the preview.
    auto* view = qt->findChild<QListView*>("listView");
    QModelIndex pic;
    for (int i = 0; i < view->model()->rowCount(view->rootIndex()); ++i)
      if (view->model()->index(i, 0, view->rootIndex()).data().toString() == "PIC.BMP")
        pic = view->model()->index(i, 0, view->rootIndex());
    ASSERT_TRUE(pic.isValid());
    // Item views take their clicks on the viewport, and visualRect gives the item's place in that
    // widget's coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(pic).center());
    auto* size = qt->findChild<QLabel*>("picturePreviewSize");
    ASSERT_NE(size, nullptr);
    // The preview need not follow the click at once, so the test waits until the placeholder text
    // has gone.
    ASSERT_TRUE(WaitFor([&] { return size->text() != "(None)"; }));
    preview = size->text();
    // Then the name typed over the field's text: the field keeps the list's selection in
    // step with what it holds only while it has the focus, as after the user's click.
    auto* name = qt->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    QTest::mouseClick(name, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return name->hasFocus(); }));
    // Selects what the click in the list put there, so the typed name replaces it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, "PIC.BMP");
    QTest::mouseClick(Button(qt, QDialogButtonBox::Open), Qt::LeftButton);
  });
  ASSERT_TRUE(dialog.Execute());
  // Plain string order puts capitals first: 'P' is 80 and 'o' is 111, hence PIC.BMP before
  // other.bmp.
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"PIC.BMP", "other.bmp"}));
  EXPECT_EQ(preview, "12 x 7");
  EXPECT_EQ(dialog.FileName(), Path("PIC.BMP"));
  EXPECT_EQ(dialog.Files()->Count(), 1);
}

TEST_F(PictureDialogTest, ANameThatDoesNotExistCannotBeConfirmed) {
  TOpenPictureDialog dialog(nullptr);
  dialog.SetOptions(dialog.Options() + TOpenOptions{ofFileMustExist});
  dialog.SetInitialDir(FromQString(Dir.path()));
  // Set beforehand, so that a name left over from the refused attempts would show in the last
  // check.
  dialog.SetFileName("kept.bmp");
  bool stillOpen = false;
  OnNextDialog([&](TCustomForm* form) {
    auto* qt = DialogIn<QFileDialog>(form);
    ASSERT_NE(qt, nullptr);
    auto* name = qt->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->clear();
    QTest::keyClicks(name, "missing.bmp");
    // Three ways to confirm are tried in turn: the button, Return in the field, and the dialog's
    // own accept slot. None may close it.
    QTest::mouseClick(Button(qt, QDialogButtonBox::Open), Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_Return);
    QMetaObject::invokeMethod(qt, "accept");  // even asked directly, the dialog refuses
    QApplication::processEvents();
    // Recorded before Cancel is pressed, since afterwards the form has a result in any case.
    stillOpen = form->Modal() && form->ModalResult() == mrNone && qt->isVisible();
    QTest::mouseClick(Button(qt, QDialogButtonBox::Cancel), Qt::LeftButton);
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(dialog.FileName(), "kept.bmp");
}

TEST_F(PictureDialogTest, AnExistingFileThatTheFilterHidesCanStillBeTyped) {
  TOpenPictureDialog dialog(nullptr);
  dialog.SetOptions(dialog.Options() + TOpenOptions{ofFileMustExist});
  dialog.SetFilter("Bitmap files (*.bmp)|*.BMP");
  dialog.SetInitialDir(FromQString(Dir.path()));
  OnNextDialog([&](TCustomForm* form) {
    auto* qt = DialogIn<QFileDialog>(form);
    ASSERT_NE(qt, nullptr);
    auto* name = qt->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // The filter limits what is listed, not what may be typed. The bare name is looked up in the
    // folder shown, and the result holds the full path.
    QTest::keyClicks(name, "notes.txt");
    QTest::mouseClick(Button(qt, QDialogButtonBox::Open), Qt::LeftButton);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), Path("notes.txt"));
}

TEST_F(PictureDialogTest, TheDefaultFilterFindsPicturesOnlyAndCancelChangesNothing) {
  TOpenPictureDialog dialog(nullptr);
  dialog.SetInitialDir(FromQString(Dir.path()));
  QStringList listed;
  QString none;
  OnNextDialog([&](TCustomForm* form) {
    auto* qt = DialogIn<QFileDialog>(form);
    ASSERT_NE(qt, nullptr);
    // The folder holds three files, so two names mean that the default filter leaves the text file
    // out.
    ASSERT_TRUE(WaitFor([&] { return Listed(qt).size() == 2; }))
        << Listed(qt).join(", ").toStdString();
    listed = Listed(qt);
    // If the label is not found, none stays empty and the check for "(None)" fails after the
    // dialog has closed.
    if (auto* size = qt->findChild<QLabel*>("picturePreviewSize")) none = size->text();
    QTest::keyClick(qt->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Escape);
  });
  EXPECT_FALSE(dialog.Execute());
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"PIC.BMP", "other.bmp"}));
  EXPECT_EQ(none, "(None)");
  // No name was set before the dialog ran, so after Escape it is still empty.
  EXPECT_EQ(dialog.FileName(), "");
}

}  // namespace
