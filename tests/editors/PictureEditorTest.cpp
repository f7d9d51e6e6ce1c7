// The open-picture dialog on a form's Icon, a button's Glyph and an image's Picture,
// opened from the inspector's "..." button; files are made in a temporary folder.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ControlsQt.h"
#include "platform/QtBridgeQt.h"
#include "tests/editors/EditorsFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// The tests make small picture files in a temporary folder and drive the file dialog that a
// property row opens. A test that opens the dialog hands RunEditor a callback, which finds the
// QFileDialog inside the form through FileDialogIn and then lists the folder, types a name or
// presses Escape. What the callback learns goes into locals of the test, because the dialog is
// gone once RunEditor returns. The test then checks ScriptRan, Errors and the object that the
// property holds. A file is recognised by its size in pixels, so the sample files differ mostly in
// that.
QFileDialog* FileDialogIn(TCustomForm* form) { return WidgetOf(form)->findChild<QFileDialog*>(); }

// QImage's constructor leaves the pixels uninitialised, so the fill is what gives the saved files
// defined contents.
QImage Solid(int w, int h, QColor colour) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// An ASSERT macro returns from the function it stands in, which must therefore return void. That
// is why ListedIn hands its names back through a reference, and why a failed ASSERT in a helper or
// callback ends that function and not the test around it.
class PictureEditorTest : public ClassEditorTest {
 protected:
  // The base class sets up first. Two of the files carry an extension that disagrees with their
  // contents, so the tests can tell a choice made by name from one made by contents.
  void SetUp() override {
    ClassEditorTest::SetUp();
    ASSERT_TRUE(Dir.isValid());
    ASSERT_TRUE(Solid(32, 32, Qt::red).save(Dir.filePath("red.ico"), "ICO"));
    // Icon data under a bitmap's name: the Glyph dialog lists it by its extension, while reading
    // it into Icon must still give 32 by 32.
    ASSERT_TRUE(Solid(32, 32, Qt::blue).save(Dir.filePath("icon-named.bmp"), "ICO"));
    ASSERT_TRUE(Solid(9, 5, Qt::green).save(Dir.filePath("green.bmp"), "BMP"));
    // The reverse case: the Icon dialog lists this bitmap, and Glyph must read it as 7 by 3.
    ASSERT_TRUE(Solid(7, 3, Qt::yellow).save(Dir.filePath("bitmap-named.ico"), "BMP"));
    ASSERT_TRUE(Solid(6, 4, Qt::black).save(Dir.filePath("dark.png"), "PNG"));
    // The length is given because the data holds zero bytes, and without it QByteArray would stop
    // at the first one. Six escaped bytes and the seven letters of "garbage" make 13.
    Write("garbage.ico", QByteArray("\0\0\1\0\5\0garbage", 13));
    Write("garbage.bmp", QByteArray("BM garbage"));
    // The contents are a valid PNG, so when a later test fails to load this file, the extension
    // alone is the cause.
    ASSERT_TRUE(Solid(5, 5, Qt::gray).save(Dir.filePath("picture.xyz"), "PNG"));
    Write("notes.txt", "no picture");
  }

  // The QFile closes as it goes out of scope, so the bytes are on disk when this returns. An empty
  // array gives a file of length zero.
  void Write(const char* name, const QByteArray& bytes) {
    QFile f(Dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // The names that the dialog lists in the temporary folder, once it has read as many.
  void ListedIn(QFileDialog* qt, qsizetype count, QStringList& names) {
    qt->setDirectory(Dir.path());
    // "listView" is the object name inside Qt's own file dialog. A native system dialog would have
    // no such child, and the check below would stop here.
    auto* view = qt->findChild<QListView*>("listView");
    ASSERT_NE(view, nullptr);
    // The folder is read in the background.
    ASSERT_TRUE(WaitFor([&] { return view->model()->rowCount(view->rootIndex()) == count; }))
        << view->model()->rowCount(view->rootIndex()) << " entries listed";
    // The model is a tree of folders, so rows are counted and read under the view's root index,
    // not at the top of the model.
    for (int i = 0; i < view->model()->rowCount(view->rootIndex()); ++i)
      names << view->model()->index(i, 0, view->rootIndex()).data().toString();
    // Sorting makes the result independent of the order in the view; the expected lists are
    // written in the same order.
    names.sort();
  }

  // Goes to the temporary folder, types the file's name and presses Open, as a user can.
  void Choose(QFileDialog* qt, const char* name) {
    // The typed name has no path, so the folder has to be set before it is entered.
    qt->setDirectory(Dir.path());
    auto* edit = qt->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, name);
    ProcessEvents();
    // The name completion's list would take the click on Open: the user closes it first.
    if (QCompleter* completer = edit->completer(); completer && completer->popup()->isVisible())
      QTest::keyClick(completer->popup(), Qt::Key_Escape);
    // Completion could alter what was typed. Checking here keeps a wrong name from looking like a
    // loading failure later.
    ASSERT_EQ(edit->text(), QString(name));
    // A button box without an Open button returns null for it and is passed over.
    for (auto* box : qt->findChildren<QDialogButtonBox*>())
      if (QPushButton* b = box->button(QDialogButtonBox::Open))
        QTest::mouseClick(b, Qt::LeftButton);
    ProcessEvents();
  }

  // GoogleTest builds a new fixture for each test, so each one gets its own folder, which is
  // deleted with its files when the fixture goes.
  QTemporaryDir Dir;
};

TEST_F(PictureEditorTest, EachDeclaredTypeOffersItsOwnFiles) {
  struct Case {
    TComponent* component;
    const char* prop;
    // In the sorted order that ListedIn gives. The size also tells ListedIn how many rows to wait
    // for.
    QStringList listed;
  };
  const std::vector<Case> cases = {
      {Host, "Icon", {"bitmap-named.ico", "garbage.ico", "red.ico"}},
      {Host->BitBtn1, "Glyph", {"garbage.bmp", "green.bmp", "icon-named.bmp"}},
      {Host->Image1,
       "Picture",
       {"bitmap-named.ico", "dark.png", "garbage.bmp", "garbage.ico", "green.bmp", "icon-named.bmp",
        "red.ico"}},
  };
  for (const Case& c : cases) {
    QStringList listed;
    RunEditor(c.component, c.prop, [&](TCustomForm* form) {
      QFileDialog* qt = FileDialogIn(form);
      ASSERT_NE(qt, nullptr);
      ListedIn(qt, c.listed.size(), listed);
    });
    EXPECT_TRUE(ScriptRan) << c.prop;
    EXPECT_EQ(listed, c.listed) << c.prop;
    // Nothing was chosen, so the row still shows the declared type's name in brackets, such as
    // "(TPicture)".
    EXPECT_EQ(ValueOf(c.prop), "(" + GetPropInfo(c.component, c.prop)->PropType->Name + ")");
  }
}

// Icon and Glyph read the file as their own declared class, so icon-named.bmp loads into Icon as
// 32 by 32. Picture picks the class by the extension.
TEST_F(PictureEditorTest, TheChosenFileIsReadInTheDeclaredFormatWhateverItsExtension) {
  struct Case {
    TComponent* component;
    const char* prop;
    const char* file;
    int width, height;
  };
  // The order matters at the end: red.ico goes into Picture last, because the check after the loop
  // expects the image to hold a TIcon.
  for (const Case& c :
       {Case{Host, "Icon", "red.ico", 32, 32}, Case{Host, "Icon", "icon-named.bmp", 32, 32},
        Case{Host->BitBtn1, "Glyph", "green.bmp", 9, 5},
        Case{Host->BitBtn1, "Glyph", "bitmap-named.ico", 7, 3},
        Case{Host->Image1, "Picture", "dark.png", 6, 4},
        Case{Host->Image1, "Picture", "red.ico", 32, 32}}) {
    RunEditor(c.component, c.prop, [&](TCustomForm* form) {
      QFileDialog* qt = FileDialogIn(form);
      ASSERT_NE(qt, nullptr);
      Choose(qt, c.file);
    });
    EXPECT_TRUE(ScriptRan);
    EXPECT_TRUE(Errors.empty()) << c.file << ": " << (Errors.empty() ? "" : Errors[0]);
    TObject* held = GetObjectProp(c.component, GetPropInfo(c.component, c.prop));
    // A TPicture wraps a graphic and is not one itself, so its size is read in a branch of its
    // own.
    if (auto* picture = dynamic_cast<TPicture*>(held)) {
      EXPECT_EQ(picture->Width(), c.width) << c.file;
      EXPECT_EQ(picture->Height(), c.height) << c.file;
    } else {
      auto* graphic = dynamic_cast<TGraphic*>(held);
      ASSERT_NE(graphic, nullptr);
      EXPECT_EQ(graphic->Width(), c.width) << c.file;
      EXPECT_EQ(graphic->Height(), c.height) << c.file;
    }
    EXPECT_EQ(ValueOf(c.prop), "(" + GetPropInfo(c.component, c.prop)->PropType->Name + ")");
  }
  EXPECT_FALSE(WidgetOf(Host)->windowIcon().isNull()) << "the window shows its new icon";
  EXPECT_TRUE(dynamic_cast<TIcon*>(Host->Image1->Picture()->Graphic())) << "by extension";
}

// No dialog opens here. The file is loaded straight into the held object, the row is selected, and
// the preview is compared with that object by class and size.
TEST_F(PictureEditorTest, EachPictureRowPreviewsWhatItHoldsInItsOwnClass) {
  struct Case {
    TComponent* component;
    const char* prop;
    const char* file;  // loaded into the held object first; none: it stays empty
    int width, height;
  };
  // An empty glyph after the icon: the preview shows the glyph, not what it showed before.
  for (const Case& c :
       {Case{Host, "Icon", "red.ico", 32, 32}, Case{Host->BitBtn1, "Glyph", nullptr, 0, 0},
        Case{Host->BitBtn1, "Glyph", "green.bmp", 9, 5},
        Case{Host->Image1, "Picture", "dark.png", 6, 4},
        Case{Host->Image1, "Picture", "red.ico", 32, 32}}) {
    TObject* held = GetObjectProp(c.component, GetPropInfo(c.component, c.prop));
    // Null for Icon and Glyph, which hold their graphic directly. The result decides both how the
    // file is loaded and what the preview is compared with.
    auto* heldPicture = dynamic_cast<TPicture*>(held);
    if (c.file) {
      const String path = FromQString(Dir.filePath(c.file));
      if (heldPicture)
        heldPicture->LoadFromFile(path);
      else
        static_cast<TGraphic*>(held)->LoadFromFile(path);
    }
    // The row is selected after loading, so the preview is made from the new contents.
    PlaceButton(c.component, c.prop);
    EXPECT_TRUE(Window->PPreview->Visible()) << c.prop;
    const TGraphic* shown = Window->PPreview->Picture()->Graphic();
    ASSERT_NE(shown, nullptr) << c.prop;
    const TObject* expected = heldPicture ? heldPicture->Graphic() : held;
    EXPECT_EQ(shown->ClassName(), expected->ClassName()) << c.prop << " " << c.file;
    // An empty glyph still gives the preview a graphic of the right class, but one without an
    // image, so the sizes of this case are not compared.
    if (!c.file) {
      EXPECT_TRUE(shown->Empty()) << c.prop;
      continue;
    }
    EXPECT_EQ(shown->Width(), c.width) << c.prop;
    EXPECT_EQ(shown->Height(), c.height) << c.prop;
  }
}

TEST_F(PictureEditorTest, AMissingFileCannotBeConfirmed) {
  bool stillOpen = false;
  RunEditor(Host, "Icon", [&](TCustomForm* form) {
    QFileDialog* qt = FileDialogIn(form);
    ASSERT_NE(qt, nullptr);
    Choose(qt, "missing.ico");
    // Read while the dialog runs, since the form is gone afterwards. Modal with a result of mrNone
    // means that pressing Open did not close it.
    stillOpen = form->Modal() && form->ModalResult() == mrNone && qt->isVisible();
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(Host->Icon()->Empty());
  EXPECT_TRUE(Errors.empty());
}

TEST_F(PictureEditorTest, AFileThatDoesNotLoadReachesTheErrorBoxAndChangesNothing) {
  // Known contents go in first: a glyph 4 wide, an icon 32 wide and a picture 6 wide. The checks
  // after the loop look for these same widths.
  Host->BitBtn1->Glyph()->SetSize(4, 4);
  Host->Icon()->LoadFromFile(FromQString(Dir.filePath("red.ico")));
  Host->Image1->Picture()->LoadFromFile(FromQString(Dir.filePath("dark.png")));
  // Made here and not in SetUp, where they would add rows to the lists that the first test
  // compares.
  for (const char* empty : {"empty.ico", "empty.bmp", "empty.png"}) Write(empty, QByteArray());
  const int forms = Application->FormCount();
  struct Case {
    TComponent* component;
    const char* prop;
    const char* file;
    const char* error;
  };
  // The expected text shows which class tried to read the file. Icon rejects even a valid PNG with
  // the icon message, while for Picture the extension decides: empty.png gives the general message
  // and empty.ico the icon one.
  for (const Case& c :
       {Case{Host, "Icon", "garbage.ico", "Icon image is not valid"},
        Case{Host, "Icon", "dark.png", "Icon image is not valid"},
        Case{Host->BitBtn1, "Glyph", "garbage.bmp", "Bitmap image is not valid"},
        Case{Host->Image1, "Picture", "picture.xyz", "Unknown picture file extension (.xyz)"},
        Case{Host, "Icon", "empty.ico", "Icon image is not valid"},
        Case{Host->BitBtn1, "Glyph", "empty.bmp", "Bitmap image is not valid"},
        Case{Host->Image1, "Picture", "empty.png", "Image is not valid"},
        Case{Host->Image1, "Picture", "empty.ico", "Icon image is not valid"}}) {
    // Emptied for each case, since the check below wants exactly one error from this file.
    Errors.clear();
    RunEditor(c.component, c.prop, [&](TCustomForm* form) {
      QFileDialog* qt = FileDialogIn(form);
      ASSERT_NE(qt, nullptr);
      Choose(qt, c.file);
    });
    EXPECT_TRUE(ScriptRan);
    ASSERT_EQ(Errors.size(), 1u) << c.file;
    EXPECT_NE(Errors[0].find(c.error), String::npos) << Errors[0];
    EXPECT_EQ(Application->FormCount(), forms) << "the dialog is freed";
    EXPECT_EQ(Application->ModalForm(), nullptr);
  }
  EXPECT_EQ(Host->Icon()->Width(), 32);
  EXPECT_FALSE(WidgetOf(Host)->windowIcon().isNull()) << "the title bar keeps its icon";
  EXPECT_EQ(Host->BitBtn1->Glyph()->Width(), 4);
  EXPECT_EQ(Host->Image1->Picture()->Width(), 6);
  // The last case offered Picture an .ico file. The graphic must still be the one read from
  // dark.png, and so no TIcon.
  EXPECT_TRUE(Host->Image1->Picture()->Graphic() &&
              !dynamic_cast<TIcon*>(Host->Image1->Picture()->Graphic()));
}

TEST_F(PictureEditorTest, CancelLoadsNothing) {
  Host->Image1->Picture()->LoadFromFile(FromQString(Dir.filePath("dark.png")));
  RunEditor(Host->Image1, "Picture", [&](TCustomForm* form) {
    QFileDialog* qt = FileDialogIn(form);
    ASSERT_NE(qt, nullptr);
    // The name field lets Escape through to the dialog around it, and a QDialog answers that key
    // by rejecting.
    QTest::keyClick(qt->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Escape);
  });
  EXPECT_TRUE(ScriptRan);
  EXPECT_EQ(Host->Image1->Picture()->Width(), 6);
  EXPECT_EQ(ValueOf("Picture"), "(TPicture)");
}

}  // namespace
