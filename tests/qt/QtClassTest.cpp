// Run-time classes of Qt meta-objects: what they publish, and reading and writing each
// family of Qt types through the property model, as the inspector does.
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

#include "model/PropUni.h"
#include "platform/Graphics.h"
#include "platform/QtObjectsQt.h"
#include "platform/StdCtrls.h"

// A widget class that adds a property of each family to a Qt class.
class QtFamilies : public QWidget {
  Q_OBJECT
  Q_PROPERTY(qint8 tiny MEMBER Tiny)
  Q_PROPERTY(short small MEMBER Small)
  Q_PROPERTY(ushort word MEMBER Word)
  Q_PROPERTY(uchar byte MEMBER Byte)
  Q_PROPERTY(int count MEMBER Count)
  Q_PROPERTY(uint unsignedCount MEMBER UnsignedCount)
  Q_PROPERTY(qlonglong big MEMBER Big)
  Q_PROPERTY(qulonglong huge MEMBER Huge)
  Q_PROPERTY(bool flag MEMBER Flag)
  Q_PROPERTY(float ratio MEMBER Ratio)
  Q_PROPERTY(double scale MEMBER Scale)
  Q_PROPERTY(QString title MEMBER Title)
  Q_PROPERTY(QByteArray bytes MEMBER Bytes)
  Q_PROPERTY(QChar letter MEMBER Letter)
  Q_PROPERTY(Mode mode MEMBER Mode_)
  Q_PROPERTY(Options options READ GetOptions WRITE SetOptions)
  Q_PROPERTY(QColor tint MEMBER Tint)
  Q_PROPERTY(QPoint spot MEMBER Spot)
  Q_PROPERTY(QSize extent MEMBER Extent)
  Q_PROPERTY(QRect area MEMBER Area)
  Q_PROPERTY(QPointF spotF MEMBER SpotF)
  Q_PROPERTY(QSizeF extentF MEMBER ExtentF)
  Q_PROPERTY(QRectF areaF MEMBER AreaF)
  Q_PROPERTY(QStringList lines MEMBER Lines)
  Q_PROPERTY(QPixmap image READ GetImage WRITE SetImage)
  Q_PROPERTY(QWidget* partner MEMBER Partner)
  Q_PROPERTY(QUrl link MEMBER Link)
  Q_PROPERTY(int fixed READ Fixed)
  Q_PROPERTY(int hidden MEMBER Hidden DESIGNABLE false)

 public:
  // The keys leave gaps on purpose-made ground: 3 lies between Off (0) and Heat (5) without a key,
  // which the test for keyless values relies on, and Cool is negative, so a written key must
  // survive as a signed value.
  enum Mode { Off, Heat = 5, Cool = -2 };
  // Registers the keys with the meta-object, so that the property can be read and written as text
  // such as "Cool" rather than as a number.
  Q_ENUM(Mode)
  enum Option { Loud = 1, Bright = 4, Fast = 16, LoudAndBright = Loud | Bright };
  // Options is a QFlags over Option, so one value holds several bits: "[Loud,Fast]" stands for 1 |
  // 16 = 17. LoudAndBright is 1 | 4 = 5, a key that covers two bits at once.
  Q_DECLARE_FLAGS(Options, Option)
  Q_FLAG(Options)

  using QWidget::QWidget;
  // Its property has a READ but no WRITE, so it shows "7" and a write is refused as read-only.
  int Fixed() const { return 7; }
  // Options and the image go through accessors, while most of the other properties are bound
  // straight to a field by MEMBER; both routes to a Qt property are thus exercised.
  Options GetOptions() const { return Options_; }
  void SetOptions(Options o) { Options_ = o; }
  QPixmap GetImage() const { return Image; }
  void SetImage(const QPixmap& p) { Image = p; }

  // The fields are public so that a test can set a value behind the property model's back, or look
  // at what a write really stored.
  qint8 Tiny = 0;
  short Small = 0;
  ushort Word = 0;
  uchar Byte = 0;
  int Count = 0;
  uint UnsignedCount = 0;
  qlonglong Big = 0;
  qulonglong Huge = 0;
  bool Flag = false;
  float Ratio = 0;
  double Scale = 0;
  QString Title;
  QByteArray Bytes;
  QChar Letter = QLatin1Char('A');
  Mode Mode_ = Off;
  Options Options_;
  // A valid colour to start with, so a refused colour text has a value to preserve.
  QColor Tint = Qt::red;
  QPoint Spot;
  QSize Extent;
  QRect Area;
  QPointF SpotF;
  QSizeF ExtentF;
  QRectF AreaF;
  QStringList Lines;
  QPixmap Image;
  QWidget* Partner = nullptr;
  // A type that the model can show as text but refuses to change; the refusal test expects exactly
  // this address to remain.
  QUrl Link = QUrl("https://example.org/");
  // Declared DESIGNABLE false, so GetPropInfo must not find it, although it is an ordinary member
  // property otherwise.
  int Hidden = 0;

 signals:
  void countChanged(int count);
  // The two overloads share a name, so the event list cannot use "picked" alone as a key: they are
  // looked up as "picked(int)" and "picked(QString,bool)".
  void picked(int row);
  void picked(const QString& name, bool twice);
};

namespace {

// Writes text through the property model and returns what DefaultWriteProp puts into its result
// argument, which the tests expect to be the value read back after the write, not the text given.
// A refused write leaves by an exception, so no result is returned then.
String Write(TObject* obj, const String& name, const String& text) {
  String result;
  DefaultWriteProp(obj, name, text, nullptr, result);
  return result;
}

// The value text that a snapshot shows for the property.
String Shown(TObject* obj, const String& name) {
  // A new snapshot is taken on each call, so the text reflects the object at this moment,
  // including changes made directly to its fields.
  TComponentProperties snap(obj);
  const int i = snap.PropList->IndexOf(name);
  // IndexOf gives a negative index for an unlisted name; the marker text then makes a comparison
  // fail readably instead of indexing the list with it.
  return i < 0 ? String("<absent>") : static_cast<TEProperty*>(snap.PropList->GetObject(i))->ValueText;
}

// The counterpart of Shown for signals, which a snapshot keeps in a separate list. That list may
// be null, which counts as the event being absent.
String EventText(TObject* obj, const String& name) {
  TComponentProperties snap(obj);
  const int i = snap.EventList ? snap.EventList->IndexOf(name) : -1;
  return i < 0 ? String("<absent>")
               : static_cast<TEProperty*>(snap.EventList->GetObject(i))->ValueText;
}

// Window owns the two widgets as their Qt parent, and destroying it after each test deletes them.
// Families, Partner and Stand are therefore borrowed pointers, valid only while Window lives.
class QtClassTest : public testing::Test {
 protected:
  void SetUp() override {
    Window = std::make_unique<QWidget>();
    Families = new QtFamilies(Window.get());
    Partner = new QLabel(Window.get());
    Partner->setObjectName("partnerLabel");
    Stand = QtStandIn(Families);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use Stand
    // without checking it.
    ASSERT_NE(Stand, nullptr);
  }
  std::unique_ptr<QWidget> Window;
  QtFamilies* Families = nullptr;
  QLabel* Partner = nullptr;
  TQtObject* Stand = nullptr;
};

}  // namespace

TEST_F(QtClassTest, EachMetaObjectHasOneClassWhoseParentIsItsSuperClasss) {
  const TClass slider = QtMetaClass(&QSlider::staticMetaObject);
  // Asking twice must give the same pointer, since classes are compared by address, here and in
  // the parent check below.
  EXPECT_EQ(slider, QtMetaClass(&QSlider::staticMetaObject));
  EXPECT_EQ(slider->ClassName(), "QSlider");
  EXPECT_EQ(slider->ClassParent(), QtMetaClass(&QAbstractSlider::staticMetaObject));
  // Climbs from QSlider through QAbstractSlider and QWidget until the next parent is TQtObject.
  // The class reached is the one for QObject, which shows that the Qt hierarchy is hung below
  // TQtObject as a whole.
  TClass root = slider;
  while (root->ClassParent() != TQtObject::StaticClass()) root = root->ClassParent();
  EXPECT_EQ(root->ClassName(), "QObject");
  EXPECT_TRUE(slider->InheritsFrom(TComponent::StaticClass()));
  // What QAbstractSlider declares is QSlider's too; what QSlider adds is not its base's.
  EXPECT_NE(slider->FindProperty("value"), nullptr);
  EXPECT_NE(slider->FindProperty("tickPosition"), nullptr);
  EXPECT_EQ(QtMetaClass(&QAbstractSlider::staticMetaObject)->FindProperty("tickPosition"), nullptr);
}

TEST_F(QtClassTest, ASubclassAddsItsPropertiesToTheQtClassesOnes) {
  EXPECT_EQ(Stand->ClassName(), "QtFamilies");
  // The names come from three levels: count, mode, options and tint from QtFamilies, enabled and
  // geometry from QWidget, and objectName from QObject.
  for (const char* name : {"count", "mode", "options", "tint", "enabled", "geometry", "objectName"})
    EXPECT_NE(GetPropInfo(Stand, name), nullptr) << name;
  // Only designable properties are published.
  EXPECT_EQ(GetPropInfo(Stand, "hidden"), nullptr);
}

// One row of the round trip. Written and ReadBack differ where the model normalises the text:
// "(300x200)" comes back as "(300 x 200)".
struct FamilyCase {
  const char* Name;
  const char* TypeName;
  const char* Written;
  const char* ReadBack;
  // Looks at the C++ member directly, so an error that reading and writing share, and that would
  // cancel out in the text, still shows.
  std::function<bool(const QtFamilies&)> Live;
};

// Read, write and read back for every family: the text goes in, the object holds the
// value, and what comes back is what the object holds.
TEST_F(QtClassTest, EveryFamilyIsWrittenAndReadBack) {
  // Each integer row writes one end of its type's range, such as -128 for qint8 or 4294967295 for
  // uint. Spaces around a number or inside a rectangle are accepted and dropped. In "#80FF0000"
  // the first pair is the alpha, so alpha is 0x80 and red 255, and clNone stands for an invalid
  // QColor.
  const FamilyCase cases[] = {
      {"tiny", "ShortInt", "-128", "-128", [](auto& f) { return f.Tiny == -128; }},
      {"small", "SmallInt", "32767", "32767", [](auto& f) { return f.Small == 32767; }},
      {"word", "Word", "65535", "65535", [](auto& f) { return f.Word == 65535; }},
      {"byte", "Byte", "255", "255", [](auto& f) { return f.Byte == 255; }},
      {"count", "Integer", "-2147483648", "-2147483648",
       [](auto& f) { return f.Count == INT32_MIN; }},
      {"unsignedCount", "uint", "4294967295", "4294967295",
       [](auto& f) { return f.UnsignedCount == 4294967295u; }},
      {"big", "qlonglong", "-9223372036854775808", "-9223372036854775808",
       [](auto& f) { return f.Big == INT64_MIN; }},
      {"huge", "qulonglong", " 18446744073709551615 ", "18446744073709551615",
       [](auto& f) { return f.Huge == UINT64_MAX; }},
      {"flag", "Boolean", "True", "True", [](auto& f) { return f.Flag; }},
      {"ratio", "Single", "1.5", "1.5", [](auto& f) { return f.Ratio == 1.5f; }},
      {"scale", "Double", "0.1", "0.1", [](auto& f) { return f.Scale == 0.1; }},
      {"title", "String", "Grüße", "Grüße", [](auto& f) { return f.Title == "Grüße"; }},
      {"bytes", "QByteArray", "a\x01z", "a\x01z",
       [](auto& f) { return f.Bytes == QByteArray("a\x01z"); }},
      {"letter", "WideChar", "#8364", "#8364", [](auto& f) { return f.Letter.unicode() == 8364; }},
      {"mode", "QtFamilies::Mode", "Cool", "Cool", [](auto& f) { return f.Mode_ == QtFamilies::Cool; }},
      {"options", "QtFamilies::Options", "[Loud,Fast]", "[Loud,Fast]",
       [](auto& f) { return f.Options_ == (QtFamilies::Loud | QtFamilies::Fast); }},
      {"tint", "TColor", "clBlue", "clBlue", [](auto& f) { return f.Tint == QColor(0, 0, 255); }},
      {"tint", "TColor", "#123456", "#123456", [](auto& f) { return f.Tint == QColor(0x123456); }},
      {"tint", "TColor", "#80FF0000", "#80FF0000",
       [](auto& f) { return f.Tint.alpha() == 0x80 && f.Tint.red() == 255; }},
      {"tint", "TColor", "clNone", "clNone", [](auto& f) { return !f.Tint.isValid(); }},
      {"spot", "QPoint", "(10, -20)", "(10, -20)", [](auto& f) { return f.Spot == QPoint(10, -20); }},
      {"extent", "QSize", "(300x200)", "(300 x 200)",
       [](auto& f) { return f.Extent == QSize(300, 200); }},
      {"area", "QRect", " ( 10 , 20 , 300 x 200 ) ", "(10, 20, 300 x 200)",
       [](auto& f) { return f.Area == QRect(10, 20, 300, 200); }},
      {"spotF", "QPointF", "(0.5, 2)", "(0.5, 2)", [](auto& f) { return f.SpotF == QPointF(0.5, 2); }},
      {"extentF", "QSizeF", "(1.25 x 3)", "(1.25 x 3)",
       [](auto& f) { return f.ExtentF == QSizeF(1.25, 3); }},
      {"areaF", "QRectF", "(0, 0, 0.5 x 0.25)", "(0, 0, 0.5 x 0.25)",
       [](auto& f) { return f.AreaF == QRectF(0, 0, 0.5, 0.25); }},
  };
  // The rows share one object, so the tint rows each overwrite the colour left by the row before.
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(String(c.Name) + " <- " + c.Written);
    const PPropInfo prop = GetPropInfo(Stand, c.Name);
    // Fatal, because the next line dereferences prop; a missing property ends the whole test, with
    // the trace naming the row.
    ASSERT_NE(prop, nullptr);
    // Types with a counterpart in the model take its name, as qint8 becomes ShortInt, while others
    // such as uint and qlonglong keep their Qt name.
    EXPECT_EQ(prop->PropType->Name, c.TypeName);
    // The value is checked three ways: the text returned by the write, the live member, and the
    // text in a fresh snapshot.
    EXPECT_EQ(Write(Stand, c.Name, c.Written), c.ReadBack);
    EXPECT_TRUE(c.Live(*Families));
    EXPECT_EQ(Shown(Stand, c.Name), c.ReadBack);
  }
}

// Message is compared in full, so a change of wording in the conversion errors must be made here
// too.
struct RefusedCase {
  const char* Name;
  const char* Written;
  const char* Message;
};

// A value that does not convert, lies beyond the C++ type's range or goes to a property
// without a write is the conversion error, and the object keeps its value.
TEST_F(QtClassTest, ARefusedWriteIsAConversionErrorAndChangesNothing) {
  // Most numeric rows sit just past a limit: 128 for a maximum of 127, 4294967296 for 2^32 - 1,
  // 18446744073709551616 for 2^64 - 1. A -1 for an unsigned type must be refused, not wrapped to
  // its maximum. 1e39 is a valid number but exceeds what a float holds, about 3.4e38, hence
  // overflow rather than a syntax error. An unknown colour name is finally tried as a number,
  // which is why its message speaks of an integer.
  const RefusedCase cases[] = {
      {"tiny", "128", "128 is out of range for tiny (-128 to 127)"},
      {"byte", "-1", "-1 is out of range for byte (0 to 255)"},
      {"count", "abc", "'abc' is not a valid integer value"},
      {"unsignedCount", "4294967296", "'4294967296' is not a valid uint value"},
      {"unsignedCount", "-1", "'-1' is not a valid uint value"},
      {"huge", "18446744073709551616", "'18446744073709551616' is not a valid qulonglong value"},
      {"big", "1e3", "'1e3' is not a valid qlonglong value"},
      {"ratio", "1e39", "Floating point overflow"},
      {"scale", "x", "'x' is not a valid floating point value"},
      {"mode", "Warm", "'Warm' is not a valid QtFamilies::Mode value"},
      {"tint", "#12345", "'#12345' is not a valid TColor value"},
      {"tint", "bluish", "'bluish' is not a valid integer value"},
      {"spot", "(1, 2, 3)", "'(1, 2, 3)' is not a valid QPoint value: write it as (x, y)"},
      {"extent", "(1, 2)", "'(1, 2)' is not a valid QSize value: write it as (width x height)"},
      {"area", "10, 20, 300 x 200",
       "'10, 20, 300 x 200' is not a valid QRect value: write it as (x, y, width x height)"},
      {"areaF", "(0, 0, inf x 1)",
       "'(0, 0, inf x 1)' is not a valid QRectF value: write it as (x, y, width x height)"},
      {"fixed", "8", "fixed is read-only"},
      {"link", "https://example.com/", "link cannot be changed here"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(String(c.Name) + " <- " + c.Written);
    // Taken per row, because the value to be preserved is whatever the object shows just before
    // this write.
    const String before = Shown(Stand, c.Name);
    try {
      Write(Stand, c.Name, c.Written);
      // Reached only when Write returns normally. Another exception type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message, c.Message);
    }
    EXPECT_EQ(Shown(Stand, c.Name), before);
  }
  // Anchors the comparison in absolute values: after all the refusals these two still show what
  // the class set up.
  EXPECT_EQ(Shown(Stand, "link"), "https://example.org/");
  EXPECT_EQ(Shown(Stand, "fixed"), "7");
}

TEST_F(QtClassTest, FlagsKeepTheBitsThatNoOneBitKeyNames) {
  // Bright is 4 and 0x100 belongs to no Option, so the value is 4 + 256 = 260. It is set on the
  // field directly, since text cannot name the extra bit.
  Families->Options_ = QtFamilies::Options(QtFamilies::Bright | 0x100);
  EXPECT_EQ(Shown(Stand, "options"), "[Bright]");
  EXPECT_EQ(Write(Stand, "options", "[Loud]"), "[Loud]");
  // Writing the set replaces the named bits and carries the unnamed one over: Bright goes, Loud
  // comes, and 256 + 1 = 257 remains. Writing the empty set then leaves 256.
  EXPECT_EQ(int(Families->Options_), QtFamilies::Loud | 0x100);
  EXPECT_EQ(Write(Stand, "options", "[]"), "[]");
  EXPECT_EQ(int(Families->Options_), 0x100);
}

// Qt names some bits twice (AlignLeading is AlignLeft): the set names each bit once, so
// that a bit set reads as one member, and clearing it clears it.
TEST_F(QtClassTest, FlagsNameEachBitOnce) {
  auto* label = new QLabel(Window.get());
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TQtObject* stand = QtStandIn(label);
  const PPropInfo prop = GetPropInfo(stand, "alignment");
  ASSERT_EQ(prop->PropType->Kind, tkSet);
  // Two steps: the set type's data gives its element type, and that type's data holds the member
  // names.
  const std::vector<String>& names = GetTypeData(GetTypeData(prop->PropType)->CompType)->NameList;
  EXPECT_EQ(std::count(names.begin(), names.end(), "AlignLeading"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "AlignLeft"), 1);
  EXPECT_EQ(Shown(stand, "alignment"), "[AlignLeft,AlignTop]");
  EXPECT_EQ(Write(stand, "alignment", "[AlignRight,AlignBottom]"), "[AlignRight,AlignBottom]");
  // Read from the label itself, to show that the old left and top bits were cleared and not merely
  // left out of the text.
  EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignBottom);
}

TEST_F(QtClassTest, AnEnumValueWithoutAKeyReadsAsMinusOne) {
  // 3 matches no key of Mode. The text is then "-1", which does not tell the stored number, but a
  // valid key can still be written over it.
  Families->Mode_ = static_cast<QtFamilies::Mode>(3);
  EXPECT_EQ(Shown(Stand, "mode"), "-1");
  EXPECT_EQ(Write(Stand, "mode", "Heat"), "Heat");
  EXPECT_EQ(Families->Mode_, QtFamilies::Heat);
}

TEST_F(QtClassTest, AReferenceHoldsTheStandInOfTheObjectAndTakesOnlyFittingOnes) {
  const PPropInfo prop = GetPropInfo(Stand, "partner");
  ASSERT_EQ(prop->PropType->Kind, tkClass);
  EXPECT_EQ(prop->PropType->Name, "QWidget");
  // Looks up without creating; it succeeds because SetUp's call listed the whole window.
  TQtObject* label = FindQtStandIn(Partner);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(Write(Stand, "partner", IntToStr(label->ComponentHandle())), "(QWidget)");
  EXPECT_EQ(Families->Partner, Partner);
  EXPECT_EQ(GetObjectProp(Stand, prop), label);
  // A stand-in of a plain QObject is no QWidget, nor is one of our own components.
  auto* plain = new QObject(Window.get());
  TQtObject* plainStand = QtStandIn(plain);
  TComponent ours(nullptr);
  // Both handles belong to live components, so the refusal rests on the type of the object and not
  // on an unknown handle. The reference set before must survive each attempt.
  for (TComponent* wrong : {static_cast<TComponent*>(plainStand), &ours}) {
    EXPECT_THROW(Write(Stand, "partner", IntToStr(wrong->ComponentHandle())), EConvertError);
    EXPECT_EQ(Families->Partner, Partner);
  }
  // Handle 0 clears the reference.
  EXPECT_EQ(Write(Stand, "partner", "0"), "(QWidget)");
  EXPECT_EQ(Families->Partner, nullptr);
}

// The dialog editors edit an object of ours that the property holds; what they change
// reaches the Qt object.
TEST_F(QtClassTest, HeldObjectsCarryTheirChangesToTheQtValue) {
  Families->Lines = {"one", "two"};
  auto* lines = dynamic_cast<TStrings*>(GetObjectProp(Stand, GetPropInfo(Stand, "lines")));
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->Count(), 2);
  EXPECT_EQ(lines->Get(1), "two");
  TStringList edited;
  edited.Add("three");
  // No SetObjectProp follows: assigning to the held list is enough to update the QStringList in
  // the widget.
  lines->Assign(&edited);
  EXPECT_EQ(Families->Lines, QStringList{"three"});

  QFont qfont(QStringLiteral("Sans"));
  // A size in pixels maps to a negative Height, so 17 pixels read as -17, and -23 written below
  // becomes a pixel size of 23.
  qfont.setPixelSize(17);
  qfont.setBold(true);
  Families->setFont(qfont);
  const PPropInfo fontProp = GetPropInfo(Stand, "font");
  auto* font = dynamic_cast<TFont*>(GetObjectProp(Stand, fontProp));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->Height(), -17);
  EXPECT_TRUE(font->Style().Contains(fsBold));
  // The font takes the other route: a separate copy is edited and then handed over whole. SetStyle
  // replaces the set, so bold must be gone from the Qt font, not joined by italic.
  TFont chosen;
  chosen.Assign(font);
  chosen.SetHeight(-23);
  chosen.SetStyle({fsItalic});
  SetObjectProp(Stand, fontProp, &chosen);
  EXPECT_EQ(Families->font().pixelSize(), 23);
  EXPECT_TRUE(Families->font().italic());
  EXPECT_FALSE(Families->font().bold());

  const PPropInfo imageProp = GetPropInfo(Stand, "image");
  auto* picture = dynamic_cast<TPicture*>(GetObjectProp(Stand, imageProp));
  ASSERT_NE(picture, nullptr);
  // An empty pixmap still yields a picture object, of width 0, so an editor has something to load
  // an image into.
  EXPECT_EQ(picture->Width(), 0);
  TBitmap bitmap;
  bitmap.SetSize(5, 3);
  // As with the list, changing the held picture writes through to the pixmap.
  picture->SetBitmap(&bitmap);
  EXPECT_EQ(Families->Image.size(), QSize(5, 3));
  // A class that the property cannot hold is refused.
  EXPECT_THROW(SetObjectProp(Stand, fontProp, lines), EPropertyError);
}

TEST_F(QtClassTest, DynamicPropertiesAreListedAndWritten) {
  // Neither name is declared by the class, so Qt stores them on this one object as dynamic
  // properties.
  Families->setProperty("answer", 42);
  Families->setProperty("note", QStringLiteral("hi"));
  QtStandIn(Families);  // brought up to date
  EXPECT_EQ(Shown(Stand, "answer"), "42");
  EXPECT_EQ(Shown(Stand, "note"), "hi");
  EXPECT_EQ(Write(Stand, "answer", "43"), "43");
  EXPECT_EQ(Families->property("answer").toInt(), 43);
  // The property took its type from the value 42, so text that is no integer is refused and 43
  // stays.
  EXPECT_THROW(Write(Stand, "answer", "many"), EConvertError);
  EXPECT_EQ(Families->property("answer").toInt(), 43);
  // Still the class's own properties too.
  EXPECT_EQ(Write(Stand, "count", "3"), "3");
}

TEST_F(QtClassTest, SignalsAreReadOnlyEventsWithTheirSignatures) {
  EXPECT_EQ(EventText(Stand, "countChanged"), "(Signal) Procedure ( count: int )");
  // Overloads are told apart by their signatures.
  EXPECT_EQ(EventText(Stand, "picked(int)"), "(Signal) Procedure ( row: int )");
  EXPECT_EQ(EventText(Stand, "picked(QString,bool)"),
            "(Signal) Procedure ( name: QString; twice: bool )");
  // QObject's, inherited; once, though its argument has a default.
  EXPECT_EQ(EventText(Stand, "destroyed"), "(Signal) Procedure ( Arg1: QObject* )");
  // Each connection counts, even one to the same context object; the lambda may ignore the
  // signal's argument.
  QObject::connect(Families, &QtFamilies::countChanged, Window.get(), [] {});
  EXPECT_EQ(EventText(Stand, "countChanged"),
            "(Signal) Procedure ( count: int ) [Assigned] (1 connection)");
  // The handle is kept so that exactly this connection can be undone, taking the count from 2 back
  // to 1.
  const QMetaObject::Connection second =
      QObject::connect(Families, &QtFamilies::countChanged, Window.get(), [] {});
  EXPECT_EQ(EventText(Stand, "countChanged"),
            "(Signal) Procedure ( count: int ) [Assigned] (2 connections)");
  QObject::disconnect(second);
  EXPECT_EQ(EventText(Stand, "countChanged"),
            "(Signal) Procedure ( count: int ) [Assigned] (1 connection)");
  // Even clearing the handler with null pointers counts as a write and is refused.
  EXPECT_THROW(SetMethodProp(Stand, GetPropInfo(Stand, "countChanged"), nullptr, nullptr),
               EPropertyError);
}

// ---- Stand-ins -----------------------------------------------------------------------

TEST(QtStandInTest, NamesAreUniqueAmongTheListedObjects) {
  auto window = std::make_unique<QWidget>();
  window->setObjectName("main");
  QPushButton* unnamed[3];
  // Creation order fixes the order of the children, and with it the numbers that the unnamed
  // buttons receive.
  for (QPushButton*& b : unnamed) b = new QPushButton(window.get());
  auto* ok1 = new QPushButton(window.get());
  auto* ok2 = new QPushButton(window.get());
  auto* odd = new QPushButton(window.get());
  ok1->setObjectName("ok");
  ok2->setObjectName("OK");  // names compare without letter case
  odd->setObjectName("not an identifier");
  auto* same = new QPushButton(window.get());
  same->setObjectName("main");  // the window's name
  // One call for the window names everything below it; the checks that follow only look up.
  TQtObject* root = QtStandIn(window.get());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name(), "main");
  EXPECT_EQ(FindQtStandIn(unnamed[0])->Name(), "QPushButton1");
  EXPECT_EQ(FindQtStandIn(unnamed[2])->Name(), "QPushButton3");
  EXPECT_EQ(FindQtStandIn(ok1)->Name(), "ok");
  // "ok" is already taken when case is ignored, so a number is appended to the object's own name.
  EXPECT_EQ(FindQtStandIn(ok2)->Name(), "OK1");
  // A name that is no identifier is dropped in favour of the class name, and since 1 to 3 went to
  // the unnamed buttons, this one gets 4.
  EXPECT_EQ(FindQtStandIn(odd)->Name(), "QPushButton4");
  EXPECT_EQ(FindQtStandIn(same)->Name(), "main1");
  // Every object under the window, and no more.
  EXPECT_EQ(root->ComponentCount(), static_cast<int>(window->findChildren<QObject*>().size()));
}

TEST(QtStandInTest, AStandInGoesWithItsObjectAndAWindowsWithTheirs) {
  auto window = std::make_unique<QWidget>();
  auto* button = new QPushButton(window.get());
  auto* later = new QPushButton(window.get());
  TQtObject* root = QtStandIn(button)->Owner() ? static_cast<TQtObject*>(QtStandIn(button)->Owner())
                                                : nullptr;
  ASSERT_NE(root, nullptr);
  const int count = root->ComponentCount();
  // The reference empties itself when its component is freed, so it can be tested after the delete
  // where a plain pointer could not.
  const TComponentRef<TComponent> buttonStand(FindQtStandIn(button));
  delete button;
  EXPECT_FALSE(buttonStand);
  EXPECT_EQ(FindQtStandIn(button), nullptr);
  EXPECT_LT(root->ComponentCount(), count);
  // A dialog under the window lists its own objects.
  auto* dialog = new QWidget(window.get(), Qt::Dialog);
  auto* inDialog = new QPushButton(dialog);
  TQtObject* dialogStand = QtStandIn(inDialog);
  ASSERT_NE(dialogStand, nullptr);
  EXPECT_EQ(dialogStand->Owner(), FindQtStandIn(dialog));
  EXPECT_EQ(FindQtStandIn(dialog)->Owner(), nullptr);
  const TComponentRef<TComponent> rootRef(root), laterRef(FindQtStandIn(later));
  window.reset();
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(laterRef);
  EXPECT_EQ(FindQtStandIn(inDialog), nullptr);
}

#include "QtClassTest.moc"
