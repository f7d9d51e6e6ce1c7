// The description writer against the reader: every kind of value, at its type's limits,
// is written and read back to the same value; values that no description can hold give
// no line; a description read over a form sets its components and adds the new ones.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "platform/Controls.h"
#include "platform/FormWriter.h"
#include "platform/Graphics.h"
#include "platform/Published.h"

// ---- Fixture classes -----------------------------------------------------------------

enum TFwMood : uint8_t { fmCalm, fmBusy, fmLost };
DECLARE_TYPEINFO(TFwMood)
using TFwMoods = TSet<TFwMood>;
DECLARE_TYPEINFO(TFwMoods)
struct TFwNotifyEvent : TEvent<void(TObject*)> {
  using TEvent::TEvent;
};
DECLARE_TYPEINFO(TFwNotifyEvent)
DEFINE_ENUM_TYPEINFO(TFwMood, fmLost, "fmCalm", "fmBusy", "fmLost")
DEFINE_SET_TYPEINFO(TFwMoods)
DEFINE_METHOD_TYPEINFO(TFwNotifyEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"})

class TFwStep : public TCollectionItem {
  // Item class for the Steps collection of TFwGauge. It has one string and one number, so a
  // written item can carry both a quoted and a numeric value.
  DECLARE_CLASS(TFwStep, TCollectionItem)
 public:
  explicit TFwStep(TCollection* collection) : TCollectionItem(collection) {}
  String Text;
  int32_t Width = 0;
};
PUBLISH(TFwStep) {
  c.Property("Text", &TFwStep::Text);
  c.Property("Width", &TFwStep::Width);
}

// The component under test, with one or more published properties for each kind of value these
// tests write. AllWritten goes over the published list, so a property added in PUBLISH below joins
// the round-trip test without further code.
class TFwGauge : public TComponent {
  DECLARE_CLASS(TFwGauge, TComponent)
 public:
  explicit TFwGauge(TComponent* owner) : TComponent(owner) {}
  float Low = 0;
  double Mid = 0;
  long double High = 0;
  Currency Price;
  int32_t Count = 0;
  uint8_t Small = 0;
  int16_t Signed = 0;
  uint16_t Wide = 0;
  char Letter = 'a';
  char16_t WideLetter = 0;
  String Text;
  std::u16string WideText;
  TColor Shade = clBlack;
  TCursor Pointer = crDefault;
  bool Flag = false;
  TFwMood Mood = fmCalm;
  TFwMoods Moods;
  // A plain pointer to another gauge that this one does not own. A description holds it as that
  // component's name, or as nil when it is null.
  TFwGauge* Buddy = nullptr;
  TFwNotifyEvent OnChange;
  TFont* Font() const { return Font_.get(); }
  TStringList* Lines() const { return Lines_.get(); }
  TIcon* Icon() const { return Icon_.get(); }
  TPicture* Picture() const { return Picture_.get(); }
  TCollection* Steps() const { return Steps_.get(); }

 private:
  // The gauge makes these objects with itself and keeps them until it is destroyed, so the getters
  // above give a usable object from the start.
  std::unique_ptr<TFont> Font_ = std::make_unique<TFont>();
  std::unique_ptr<TStringList> Lines_ = std::make_unique<TStringList>();
  std::unique_ptr<TIcon> Icon_ = std::make_unique<TIcon>();
  std::unique_ptr<TPicture> Picture_ = std::make_unique<TPicture>();
  std::unique_ptr<TCollection> Steps_ = std::make_unique<TCollection>(TFwStep::StaticClass());
};
PUBLISH(TFwGauge) {
  c.Property("Low", &TFwGauge::Low);
  c.Property("Mid", &TFwGauge::Mid);
  c.Property("High", &TFwGauge::High);
  c.Property("Price", &TFwGauge::Price);
  c.Property("Count", &TFwGauge::Count);
  c.Property("Small", &TFwGauge::Small);
  c.Property("Signed", &TFwGauge::Signed);
  c.Property("Wide", &TFwGauge::Wide);
  c.Property("Letter", &TFwGauge::Letter);
  c.Property("WideLetter", &TFwGauge::WideLetter);
  c.Property("Text", &TFwGauge::Text);
  c.Property("WideText", &TFwGauge::WideText);
  c.Property("Shade", &TFwGauge::Shade);
  c.Property("Pointer", &TFwGauge::Pointer);
  c.Property("Flag", &TFwGauge::Flag);
  c.Property("Mood", &TFwGauge::Mood);
  c.Property("Moods", &TFwGauge::Moods);
  c.Property("Buddy", &TFwGauge::Buddy);
  // The nullptr stands where a setter would go. The gauge owns these objects, so they are filled
  // in place through the getter and not replaced.
  c.Property("Font", &TFwGauge::Font, nullptr);
  c.Property("Lines", &TFwGauge::Lines, nullptr);
  c.Property("Icon", &TFwGauge::Icon, nullptr);
  c.Property("Picture", &TFwGauge::Picture, nullptr);
  c.Property("Steps", &TFwGauge::Steps, nullptr);
  c.Event("OnChange", &TFwGauge::OnChange);
}

class TFwForm : public TComponent {
  DECLARE_CLASS(TFwForm, TComponent)
 public:
  explicit TFwForm(TComponent* owner) : TComponent(owner) {}
  // The reader stores a component here when its name matches the published field. Gauge3 is not in
  // kBase, so it stays null until a later description adds it.
  TFwGauge* Gauge1 = nullptr;
  TFwGauge* Gauge2 = nullptr;
  TFwGauge* Gauge3 = nullptr;
  // Counts the calls of Loaded, which lets a test tell whether reading over a finished form loads
  // it a second time.
  int Loads = 0;
  // Does nothing when called. It exists so that an event can be bound to a method that has a
  // published name.
  void GaugeChange(TObject*) {}
  void Loaded() override {
    TComponent::Loaded();
    ++Loads;
  }
};
PUBLISH(TFwForm) {
  c.Field("Gauge1", &TFwForm::Gauge1);
  c.Field("Gauge2", &TFwForm::Gauge2);
  c.Field("Gauge3", &TFwForm::Gauge3);
  c.Method("GaugeChange", &TFwForm::GaugeChange);
}

namespace {

// Gauge2 gets a Count of 2 so that a later read over the form can show that a property left out of
// the description keeps its value.
const char* const kBase = R"(object Form: TFwForm
  object Gauge1: TFwGauge
  end
  object Gauge2: TFwGauge
    Count = 2
  end
end)";

// The form has no owner, so the returned pointer alone decides how long it lives.
std::unique_ptr<TFwForm> NewForm() {
  auto form = std::make_unique<TFwForm>(nullptr);
  ReadComponentText(form.get(), kBase);
  return form;
}

// Every published property of c, as the writer writes it.
std::vector<TWrittenProp> AllWritten(TComponent* c) {
  // The owner is passed along because references and event methods are written as names that
  // belong to the form. One property may give several entries, as Font does, or none at all, so
  // the results are appended one by one.
  std::vector<TWrittenProp> all;
  for (PPropInfo p : GetPropList(c->ClassInfo())) {
    for (TWrittenProp& w : WriteProperty(c, p, c->Owner())) all.push_back(std::move(w));
  }
  return all;
}

// Encodes a square of one colour as an ICO in memory, so the tests need no image file. A failed
// save is recorded as a test failure, but the function still returns whatever bytes it has.
std::vector<uint8_t> IconBytes(int size, QColor colour) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "ICO"));
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Binds through the type information to a method found by its published name. A lambda assigned to
// OnChange would work in code but would leave the writer no name to put down.
void Bind(TFwGauge* g, TFwForm* form) {
  SetMethodProp(g, GetPropInfo(g, "OnChange"), form, form->ClassType()->FindMethod("GaugeChange"));
}

}  // namespace

// Each case sets Gauge1 in code; its properties written as a description and read into a
// fresh form give the same values, read back the same way.
TEST(FormWriterTest, EveryKindReadsBackToTheSameValue) {
  using Setup = std::function<void(TFwForm*, TFwGauge*)>;
  // The label goes into the failure trace, and setup changes the live form before it is written.
  struct Case {
    const char* what;
    Setup setup;
  };
  const Case cases[] = {
      {"defaults", [](TFwForm*, TFwGauge*) {}},
      {"floats at their largest",
       [](TFwForm*, TFwGauge* g) {
         g->Low = FLT_MAX;
         g->Mid = DBL_MAX;
         g->High = LDBL_MAX;
         // Currency counts in steps of 0.0001 in a 64-bit integer, so this is its largest value:
         // 9223372036854775807 steps. The L suffix matters, since a double has too few digits to
         // hold it.
         g->Price = Currency::FromFloat(922337203685477.5807L);
       }},
      {"floats at their lowest",
       [](TFwForm*, TFwGauge* g) {
         g->Low = -FLT_MAX;
         g->Mid = -DBL_MAX;
         g->High = -LDBL_MAX;
         g->Price = Currency::FromFloat(-922337203685477.5807L);
       }},
      {"floats nearest zero",
       [](TFwForm*, TFwGauge* g) {
         // These are the smallest subnormal values. A writer that used a fixed number of decimals
         // would turn them into 0, and the negative one checks that the sign survives as well.
         g->Low = FLT_TRUE_MIN;
         g->Mid = -DBL_TRUE_MIN;
         g->High = LDBL_TRUE_MIN;
         g->Price = Currency::FromFloat(0.0001L);
       }},
      {"floats without a short form",
       [](TFwForm*, TFwGauge* g) {
         // None of these fractions ends in binary, so too few written digits would read back as a
         // neighbouring value. A float can need 9 significant digits for this and a double 17.
         g->Low = 1.0f / 3;
         g->Mid = 0.1;
         g->High = 1.0L / 3;
         g->Price = Currency::FromFloat(-0.5L);
       }},
      {"integers at their limits",
       [](TFwForm*, TFwGauge* g) {
         // The magnitude of this value, 2147483648, does not fit in an int32_t, so reading the
         // digits first and negating them afterwards needs a wider type.
         g->Count = std::numeric_limits<int32_t>::min();
         g->Small = 255;
         g->Signed = -32768;
         g->Wide = 65535;
         g->Shade = static_cast<TColor>(0x12345678);
         g->Pointer = crHourGlass;
       }},
      {"integers at the other limits",
       [](TFwForm*, TFwGauge* g) {
         g->Count = std::numeric_limits<int32_t>::max();
         g->Signed = 32767;
         g->Shade = clBtnFace;
         g->Pointer = static_cast<TCursor>(-32768);
       }},
      {"characters",
       [](TFwForm*, TFwGauge* g) {
         // A quote is also the mark that delimits a string, so it must be doubled. 0x20AC is the
         // euro sign, which takes three bytes in UTF-8 but is one char16_t.
         g->Letter = '\'';
         g->WideLetter = 0x20AC;
       }},
      {"control characters",
       [](TFwForm*, TFwGauge* g) {
         // A zero character would end a C string early, and 0xFFFF is the largest char16_t, a code
         // that Unicode assigns to no character.
         g->Letter = 0;
         g->WideLetter = 0xFFFF;
       }},
      {"strings with quotes, line breaks and more",
       [](TFwForm*, TFwGauge* g) {
         g->Text = "It's \"quoted\"\r\nand\ttabbed ''\x7f";
         g->WideText = u"Grüße €\n";
       }},
      {"a string of quotes",
       [](TFwForm*, TFwGauge* g) {
         // With each quote doubled and one more at either end, three quotes are written as eight
         // and the single one below as four.
         g->Text = "'''";
         g->WideText = u"'";
       }},
      {"enumerations and sets",
       [](TFwForm*, TFwGauge* g) {
         g->Flag = true;
         g->Mood = fmLost;
         g->Moods = TFwMoods{fmCalm, fmBusy, fmLost};
       }},
      {"references and events",
       [](TFwForm* form, TFwGauge* g) {
         // Gauge2 comes after Gauge1 in the description, so the reader meets this name before the
         // component exists and has to settle the reference later.
         g->Buddy = form->Gauge2;
         Bind(g, form);
       }},
      {"a reference to the form's own gauge", [](TFwForm*, TFwGauge* g) { g->Buddy = g; }},
      {"a font",
       [](TFwForm*, TFwGauge* g) {
         g->Font()->SetName("Serif");
         g->Font()->SetHeight(-21);
         g->Font()->SetStyle(TFontStyles{fsBold, fsStrikeOut});
         g->Font()->SetColor(clRed);
       }},
      {"string lists",
       [](TFwForm*, TFwGauge* g) {
         // The empty string and the one with a line break must each stay one item, so a list
         // joined and split again at line ends would not pass.
         g->Lines()->Add("it's");
         g->Lines()->Add("");
         g->Lines()->Add("two\nlines");
       }},
      {"an icon and a picture",
       [](TFwForm*, TFwGauge* g) {
         g->Icon()->LoadFromBytes(IconBytes(32, Qt::red));
         g->Picture()->Icon()->LoadFromBytes(IconBytes(16, Qt::blue));
       }},
      {"collection items",
       [](TFwForm*, TFwGauge* g) {
         // The collection was built with the class of TFwStep, which makes the cast valid. The
         // second item is left at its defaults to check that an item with nothing set is still
         // counted.
         auto* step = static_cast<TFwStep*>(g->Steps()->Add());
         step->Text = "first 'one'";
         step->Width = -1;
         g->Steps()->Add();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TFwForm> live = NewForm();
    c.setup(live.get(), live->Gauge1);
    const std::vector<TWrittenProp> written = AllWritten(live->Gauge1);
    // The indent of 4 is the depth of a property inside Gauge1. Gauge2 is written empty, because
    // it is needed only as something for Buddy to refer to.
    const String text = "object Form: TFwForm\n  object Gauge1: TFwGauge\n" +
                        PropLines(written, 4) + "  end\n  object Gauge2: TFwGauge\n  end\nend\n";
    // The text creates the gauges itself, so the target starts as a bare form and not from kBase.
    auto read = std::make_unique<TFwForm>(nullptr);
    ASSERT_NO_THROW(ReadComponentText(read.get(), text)) << text;
    // Comparing the written entries covers the whole property list at once, and a failure prints
    // the description that was read.
    EXPECT_EQ(AllWritten(read->Gauge1), written) << text;
  }
}

TEST(FormWriterTest, StringsAndListsAreWrittenInTheReadersSyntax) {
  struct Case {
    String text, written;
  };
  // Control characters leave the quotes and become character codes: a, CR, LF, b closes the quote
  // after a, writes #13#10 and opens it again for b. The euro sign stays inside the quotes, and an
  // empty string is still written as two quotes.
  for (const Case& c : {Case{"", "''"}, Case{"It's", "'It''s'"}, Case{"a\r\nb", "'a'#13#10'b'"},
                        Case{"\t", "#9"}, Case{"€", "'€'"}}) {
    EXPECT_EQ(QuotedText(c.text), c.written) << c.text;
  }
  std::unique_ptr<TFwForm> form = NewForm();
  form->Gauge1->Lines()->Add("one");
  form->Gauge1->Lines()->Add("it's");
  form->Gauge1->Moods = TFwMoods{fmCalm, fmLost};
  form->Gauge1->Shade = clRed;
  Bind(form->Gauge1, form.get());
  form->Gauge1->Buddy = form->Gauge2;
  // Writes one property of Gauge1 at an indent of 2, which is why each expected line begins with
  // two spaces.
  auto line = [&](const char* prop) {
    return PropLines(WriteProperty(form->Gauge1, GetPropInfo(form->Gauge1, prop), form.get()), 2);
  };
  EXPECT_EQ(line("Lines"), "  Lines.Strings = (\n    'one'\n    'it''s')\n");
  EXPECT_EQ(line("Moods"), "  Moods = [fmCalm, fmLost]\n");
  EXPECT_EQ(line("Shade"), "  Shade = clRed\n");
  EXPECT_EQ(line("OnChange"), "  OnChange = GaugeChange\n");
  EXPECT_EQ(line("Buddy"), "  Buddy = Gauge2\n");
  // A font is written as several dotted properties whose values depend on its defaults, so only
  // the presence of one of them is checked.
  EXPECT_NE(line("Font").find("  Font.Height = "), String::npos);
}

// What no description can hold is left out rather than written wrong.
TEST(FormWriterTest, ValuesThatNoDescriptionHoldsGiveNoLine) {
  std::unique_ptr<TFwForm> form = NewForm();
  TFwGauge* g = form->Gauge1;
  auto lines = [&](const char* prop) { return WriteProperty(g, GetPropInfo(g, prop), form.get()); };
  // Neither infinity nor NaN can be put down as a number, so the property is dropped.
  for (double v : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    g->Mid = v;
    EXPECT_TRUE(lines("Mid").empty()) << v;
  }
  g->OnChange = TFwNotifyEvent([](TObject*) {});  // bound in code, to no published method
  EXPECT_TRUE(lines("OnChange").empty());
  // The form owns this gauge and frees it. It is given no name, so a reference to it has nothing
  // that could be written.
  auto* nameless = new TFwGauge(form.get());
  g->Buddy = nameless;
  EXPECT_TRUE(lines("Buddy").empty());
  g->Buddy = nullptr;
  // A null reference differs from one to an unnamed component: it does have a written form, so the
  // line is kept.
  EXPECT_EQ(lines("Buddy"), (std::vector<TWrittenProp>{{"Buddy", "nil"}}));
}

// Changes read over a form: the named components take the properties, new ones are
// created and stored in their fields, the form is neither renamed nor loaded again.
TEST(FormWriterTest, ADescriptionReadOverAFormSetsItsComponentsAndAddsNewOnes) {
  std::unique_ptr<TFwForm> form = NewForm();
  TFwGauge* first = form->Gauge1;
  const int loads = form->Loads;
  // The root is called Other to show that the form keeps its own name, and Buddy names Gauge3
  // before that gauge has been created.
  ReadComponentTextOver(form.get(), R"(object Other: TFwForm
  object Gauge2: TFwGauge
    Text = 'over'
    Buddy = Gauge3
  end
  object Gauge3: TFwGauge
    Count = 3
  end
end)");
  EXPECT_EQ(form->Name(), "Form");
  EXPECT_EQ(form->Loads, loads);
  EXPECT_EQ(form->Gauge1, first);
  // The two gauges from kBase and the new Gauge3. A higher count would mean that Gauge2 had been
  // created again instead of being found by name.
  EXPECT_EQ(form->ComponentCount(), 3);
  EXPECT_EQ(form->Gauge2->Count, 2) << "what is not written stays";
  EXPECT_EQ(form->Gauge2->Text, "over");
  ASSERT_NE(form->Gauge3, nullptr);
  EXPECT_EQ(form->Gauge3->Count, 3);
  EXPECT_EQ(form->Gauge2->Buddy, form->Gauge3);
}

TEST(FormWriterTest, AFailedReadOverAFormTakesBackWhatItCreated) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The first text fails on a class mismatch before anything is created. The second creates Gauge3
  // and then fails at Count on its fifth line, so there is something to take back.
  const Case cases[] = {
      {"object Form: TFwForm\n  object Gauge1: TFwForm\n  end\nend",
       "Line 2: Gauge1 is a TFwGauge, not a TFwForm"},
      {"object Form: TFwForm\n  object Gauge3: TFwGauge\n  end\n  object Gauge1: TFwGauge\n"
       "    Count = 'x'\n  end\nend",
       "Line 5: Invalid property value 'x' for Count"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<TFwForm> form = NewForm();
    try {
      ReadComponentTextOver(form.get(), c.text);
      // Reached only when no error was thrown; without it a read that wrongly succeeds could pass
      // this part unnoticed.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message, c.message);
    }
    // The count shows that the created gauge is gone, the null field that no pointer to it is left
    // behind, and the last check that the gauge which was there before is not stuck in the loading
    // state.
    EXPECT_EQ(form->ComponentCount(), 2) << c.text;
    EXPECT_EQ(form->Gauge3, nullptr);
    EXPECT_FALSE(form->Gauge1->ComponentState().Contains(csLoading));
  }
}
