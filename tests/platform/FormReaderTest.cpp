// The form-description reader: every value kind read into live components, references
// and handlers, the order of creation, parenting and Loaded, nested reads, and errors
// that name their line and leave nothing behind.

#include <gtest/gtest.h>

#include <memory>

#include "platform/Published.h"

// ---- Fixture classes -----------------------------------------------------------------

enum TFrAlign : uint8_t { faNone, faTop, faClient };
DECLARE_TYPEINFO(TFrAlign)
enum TFrAnchor : uint8_t { fkLeft, fkTop, fkRight, fkBottom };
DECLARE_TYPEINFO(TFrAnchor)
using TFrAnchors = TSet<TFrAnchor>;
DECLARE_TYPEINFO(TFrAnchors)
enum TFrFontStyle : uint8_t { ffBold, ffItalic };
DECLARE_TYPEINFO(TFrFontStyle)
using TFrFontStyles = TSet<TFrFontStyle>;
DECLARE_TYPEINFO(TFrFontStyles)
enum TFrShade : int32_t {};  // a named integer type with names for some values
// An enum without enumerators but with a fixed underlying type can hold any int32_t, yet it is a
// type of its own. That keeps its names apart from plain integers: shDeep is accepted for a
// TFrShade property and refused for an int32_t one such as Left.
DECLARE_TYPEINFO(TFrShade)
struct TFrNotifyEvent : TEvent<void(TObject*)> {
  using TEvent::TEvent;
};
DECLARE_TYPEINFO(TFrNotifyEvent)

DEFINE_ENUM_TYPEINFO(TFrAlign, faClient, "faNone", "faTop", "faClient")
DEFINE_ENUM_TYPEINFO(TFrAnchor, fkBottom, "fkLeft", "fkTop", "fkRight", "fkBottom")
DEFINE_SET_TYPEINFO(TFrAnchors)
DEFINE_ENUM_TYPEINFO(TFrFontStyle, ffItalic, "ffBold", "ffItalic")
DEFINE_SET_TYPEINFO(TFrFontStyles)
DEFINE_INTEGER_TYPEINFO(TFrShade, -100, 100)
DEFINE_METHOD_TYPEINFO(TFrNotifyEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"})

static bool ShadeIdent(const String& ident, int32_t& value) {
  // Names match without regard to case. An unknown name returns false and leaves value as it was,
  // which the reader turns into an invalid value error, as for shPurple.
  if (SameText(ident, "shDeep"))
    value = -7;
  else if (SameText(ident, "shPale"))
    value = 90;
  else
    return false;
  return true;
}
// The variable exists for its initializer: the lookup is registered during static initialization,
// before a test can run. Nothing reads the flag, hence maybe_unused.
[[maybe_unused]] static const bool ShadeIdentsRegistered =
    RegisterIntegerIdents(TypeInfo<TFrShade>(), ShadeIdent);

// What the components report while a description is read.
static std::vector<String> FrLog;

// A persistent object that is not a component. It is reached through dotted names such as
// Font.Height, and naming it as the class of an object in a description is an error. It does not
// override ReadData, so Font.Data is refused as well.
class TFrFont : public TPersistent {
  DECLARE_CLASS(TFrFont, TPersistent)
 public:
  int32_t Height = 0;
  TFrFontStyles Style;
  String Name;
};
PUBLISH(TFrFont) {
  c.Property("Height", &TFrFont::Height);
  c.Property("Style", &TFrFont::Style);
  c.Property("Name", &TFrFont::Name);
}

class TFrPicture : public TPersistent {
  DECLARE_CLASS(TFrPicture, TPersistent)
 public:
  // Overriding this is what lets a description give Glyph.Data. The bytes replace what was there,
  // and line breaks between the digits do not count: 0A0b0C on one line and FF on the next arrive
  // as four bytes.
  void ReadData(const std::vector<uint8_t>& data) override { Bytes = data; }
  std::vector<uint8_t> Bytes;
};
// Nothing is published: the binary block is handed to ReadData and does not need a property called
// Data.
PUBLISH(TFrPicture) {}

class TFrWidget;

// A collection item with a component reference of its own, so that references are also resolved in
// objects that are neither components nor reachable by a component name.
class TFrSection : public TCollectionItem {
  DECLARE_CLASS(TFrSection, TCollectionItem)
 public:
  explicit TFrSection(TCollection* collection) : TCollectionItem(collection) {}
  String Text;
  int32_t Width = 0;
  // Not owned. It stays null until the whole description has been built, since the component it
  // names may come later in the text.
  TFrWidget* Link = nullptr;
};

class TFrWidget : public TComponent {
  DECLARE_CLASS(TFrWidget, TComponent)
 public:
  // Live counts the widgets of all forms, nested ones included. The tests use it to see that a
  // failed read has really destroyed what it created, not merely let go of it.
  explicit TFrWidget(TComponent* owner) : TComponent(owner) { ++Live; }
  ~TFrWidget() override { --Live; }
  static inline int Live = 0;

  int32_t Left = 0;
  // The narrow type gives the range check something to refuse: -128 fits exactly, while 200 is
  // reported as outside -128..127.
  int8_t Small = 0;
  uint16_t Wide = 0;
  // Hexadecimal values are taken as a 32-bit pattern, so $FFFFFFFF is stored here as -1 instead of
  // being out of range.
  int32_t Hex = 0;
  char Letter = 'z';
  char16_t WideLetter = 0;
  TFrAlign Align = faNone;
  bool Flag = false;
  TFrAnchors Anchors;
  double Ratio = 0;
  // Held as an integer scaled by 10000: 12.3456 becomes 123456 without rounding.
  Currency Price;
  String Caption;
  String Code;
  // Starts with text so that reading an empty string makes a visible change; with an empty
  // default, a skipped assignment would go unnoticed.
  String Empty = "not empty";
  std::u16string WideText;
  // A plain reference to another component, neither owned nor counted. The reader fills it once
  // the components exist, so it may point forward, backward or to the widget itself.
  TFrWidget* Buddy = nullptr;
  TFrShade Shade{};
  TFrNotifyEvent OnClick;

  int32_t Limit() const { return FLimit; }
  void SetLimit(int32_t v) {
    if (v >= 100) throw EPropertyError("Limit must be below 100");
    FLimit = v;
    // Keeps the component's state at the moment of the call, so a test can check afterwards that
    // setters run while csLoading and csReading are set.
    StateWhenSet = ComponentState();
  }
  // The widget creates and owns these objects and hands out bare pointers. They exist from
  // construction on, so the reader can fill them in place and needs no setter.
  TFrFont* Font() const { return FFont.get(); }
  TStringList* Items() const { return FItems.get(); }
  TCollection* Sections() const { return FSections.get(); }
  TFrPicture* Glyph() const { return FGlyph.get(); }

  // Only records what the reader passes in. Ownership is separate: Widget3 is parented to Widget1
  // but owned by the form.
  void SetParentComponent(TComponent* parent) override { ParentSeen = parent; }
  void Loaded() override {
    TComponent::Loaded();
    // Logs the name and, after '>', the buddy as it is at this moment. "Widget1>Widget2" therefore
    // proves that the reference was resolved before Loaded ran. A widget with neither name nor
    // buddy logs an empty string.
    FrLog.push_back(Name() + (Buddy ? ">" + Buddy->Name() : String()));
    // A way for a description to fail at the last stage, when components are built and references
    // are set. The log entry has been written by then.
    if (Caption == "fail in Loaded") throw EComponentError("Loaded failed");
  }

  TComponent* ParentSeen = nullptr;
  TComponentState StateWhenSet;

 private:
  int32_t FLimit = 0;
  std::unique_ptr<TFrFont> FFont = std::make_unique<TFrFont>();
  std::unique_ptr<TStringList> FItems = std::make_unique<TStringList>();
  // The collection gets the item class here and creates its items from it, which is what the tests
  // rely on when they cast an item to TFrSection.
  std::unique_ptr<TCollection> FSections = std::make_unique<TCollection>(TFrSection::StaticClass());
  std::unique_ptr<TFrPicture> FGlyph = std::make_unique<TFrPicture>();
};
PUBLISH(TFrWidget) {
  c.Property("Left", &TFrWidget::Left);
  c.Property("Small", &TFrWidget::Small);
  c.Property("Wide", &TFrWidget::Wide);
  c.Property("Hex", &TFrWidget::Hex);
  c.Property("Letter", &TFrWidget::Letter);
  c.Property("WideLetter", &TFrWidget::WideLetter);
  c.Property("Align", &TFrWidget::Align);
  c.Property("Flag", &TFrWidget::Flag);
  c.Property("Anchors", &TFrWidget::Anchors);
  c.Property("Ratio", &TFrWidget::Ratio);
  c.Property("Price", &TFrWidget::Price);
  // The template argument states the published type where it differs from the member's: the member
  // is a String, but the type information says TCaption.
  c.Property<TCaption>("Caption", &TFrWidget::Caption);
  // Published as a short string of four characters although the member is a String, so 'ABCDEFG'
  // is cut to 'ABCD' on the way in.
  c.Property<ShortString<4>>("Code", &TFrWidget::Code);
  c.Property("Empty", &TFrWidget::Empty);
  c.Property("WideText", &TFrWidget::WideText);
  c.Property("Buddy", &TFrWidget::Buddy);
  c.Property("Shade", &TFrWidget::Shade);
  // Goes through the accessors instead of the member, so the check in SetLimit also applies to
  // values from a description.
  c.Property("Limit", &TFrWidget::Limit, &TFrWidget::SetLimit);
  // A null setter marks the object as one that cannot be replaced. A description reaches into it
  // instead, with Font.Height, Items.Strings, Glyph.Data or a list of items for Sections.
  c.Property("Font", &TFrWidget::Font, nullptr);
  c.Property("Items", &TFrWidget::Items, nullptr);
  c.Property("Sections", &TFrWidget::Sections, nullptr);
  c.Property("Glyph", &TFrWidget::Glyph, nullptr);
  c.Event("OnClick", &TFrWidget::OnClick);
}
PUBLISH(TFrSection) {
  c.Property("Text", &TFrSection::Text);
  c.Property("Width", &TFrSection::Width);
  c.Property("Link", &TFrSection::Link);
}

// A component that is not a TFrWidget and publishes nothing. The error cases use it as the wrong
// class for a reference, for a form field and for the root itself.
class TFrOther : public TComponent {
  DECLARE_CLASS(TFrOther, TComponent)
 public:
  explicit TFrOther(TComponent* owner) : TComponent(owner) {}
};
PUBLISH(TFrOther) {}

class TFrForm : public TComponent {
  DECLARE_CLASS(TFrForm, TComponent)
 public:
  explicit TFrForm(TComponent* owner) : TComponent(owner) {}
  // Published below as fields: when the reader creates a component of the same name it stores the
  // pointer here, and the pointer goes back to null when that component is destroyed. The form
  // owns the components through TComponent, not through these members.
  TFrWidget* Widget1 = nullptr;
  TFrWidget* Widget2 = nullptr;
  TFrWidget* Widget3 = nullptr;
  String Caption;
  // A reference held by the root itself. The root outlives a failed read, so this must be cleared
  // when the component it names is taken away again.
  TFrWidget* Partner = nullptr;
  TFrNotifyEvent OnClick;
  std::vector<TObject*> Clicks;

  void FormClick(TObject* sender) { Clicks.push_back(sender); }
  void WidgetClick(TObject* sender) { Clicks.push_back(sender); }
  // Published like the handlers but with a different parameter list, so naming it for OnClick
  // finds the method and is then refused because the signature does not match.
  void BadSignature(int32_t) {}
  void Loaded() override {
    TComponent::Loaded();
    // The prefix "Form " tells the root's entry from the widgets' entries in the shared log.
    FrLog.push_back("Form " + Name() + (Partner ? ">" + Partner->Name() : String()));
  }
};
PUBLISH(TFrForm) {
  c.Property<TCaption>("Caption", &TFrForm::Caption);
  c.Property("Partner", &TFrForm::Partner);
  c.Event("OnClick", &TFrForm::OnClick);
  c.Field("Widget1", &TFrForm::Widget1);
  c.Field("Widget2", &TFrForm::Widget2);
  c.Field("Widget3", &TFrForm::Widget3);
  c.Method("FormClick", &TFrForm::FormClick);
  c.Method("WidgetClick", &TFrForm::WidgetClick);
  c.Method("BadSignature", &TFrForm::BadSignature);
}

// A descendant that adds nothing, for the class check on the root: a description of TFrForm can be
// read into a TFrForm1, but not the other way round.
class TFrForm1 : public TFrForm {
  DECLARE_CLASS(TFrForm1, TFrForm)
 public:
  explicit TFrForm1(TComponent* owner) : TFrForm(owner) {}
};
PUBLISH(TFrForm1) {}

// A component that builds a form of its own from a description while it is constructed,
// as the inspector component does inside the demo form's description.
static const char* const kInnerForm = R"(object Inner: TFrForm
  Caption = 'inner'
  object Widget1: TFrWidget
    Buddy = Widget2
  end
  object Widget2: TFrWidget
  end
end)";
static const char* const kBrokenInnerForm = R"(object Inner: TFrForm
  object Widget1: TFrWidget
    Left = 'wrong'
  end
end)";

class TFrHost : public TComponent {
  DECLARE_CLASS(TFrHost, TComponent)
 public:
  // The default argument lets the class be created from an owner alone, while TFrBrokenHost passes
  // another text. The inner form has no owner and is held by the unique_ptr, so it does not count
  // among the outer form's components.
  explicit TFrHost(TComponent* owner, const char* text = kInnerForm)
      : TComponent(owner), Inner(std::make_unique<TFrForm>(nullptr)) {
    // Runs inside the constructor, and so in the middle of the outer read when a description
    // creates a host. If it throws, Inner is already a complete member and is destroyed during
    // unwinding, while the host never comes to exist.
    ReadComponentText(Inner.get(), text);
  }
  std::unique_ptr<TFrForm> Inner;
};
PUBLISH(TFrHost) {}

// Its constructor throws when its description is read, which makes the creation of a component
// fail inside an outer read.
class TFrBrokenHost : public TFrHost {
  DECLARE_CLASS(TFrBrokenHost, TFrHost)
 public:
  explicit TFrBrokenHost(TComponent* owner) : TFrHost(owner, kBrokenInnerForm) {}
};
PUBLISH(TFrBrokenHost) {}

// A class of its own, because compiled-in descriptions are looked up by the class of the
// component. Registering one for TFrForm would spoil the test that expects none for it.
class TFrResForm : public TFrForm {
  DECLARE_CLASS(TFrResForm, TFrForm)
 public:
  explicit TFrResForm(TComponent* owner) : TFrForm(owner) {}
};
PUBLISH(TFrResForm) {}
// Registered during static initialization, so the description is in place before a test asks for
// it. The name FrRes comes from the text and is what the form is called after reading.
[[maybe_unused]] static const bool FrResRegistered =
    RegisterFormResource(R"(object FrRes: TFrResForm
  Caption = 'from the resource'
  object Widget1: TFrWidget
  end
end)");

namespace {

String ReadError(TComponent* root, const String& text) {
  try {
    ReadComponentText(root, text);
  } catch (const EReadError& e) {
    // EReadError is tried first, so that its message comes back unchanged. Another Exception gets
    // a prefix, which makes the comparison with the expected text fail and shows what was thrown.
    return e.Message;
  } catch (const Exception& e) {
    return "not an EReadError: " + e.Message;
  }
  // A read that succeeds by mistake returns a text that matches no expected message.
  return "(no error)";
}

class FormReaderTest : public testing::Test {
 protected:
  void SetUp() override {
    FrLog.clear();
    // The log and the counter are static and outlast a test. Without the reset, a leak in one test
    // would also fail those that follow.
    TFrWidget::Live = 0;
  }
  // The framework calls this after the test body has returned, so forms on the stack are gone by
  // now, along with the widgets they own.
  void TearDown() override { EXPECT_EQ(TFrWidget::Live, 0) << "a widget outlived the test"; }
  // Nothing of a failed read is left: no component, no field, no loading state, no name.
  static void ExpectNothingLeft(const TFrForm& form) {
    // Must be called while the form is still alive. After its destructor the components would be
    // gone in any case, and the check would prove nothing about the reader's own undoing.
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(form.Widget1, nullptr);
    EXPECT_EQ(form.Widget2, nullptr);
    EXPECT_EQ(form.Widget3, nullptr);
    EXPECT_EQ(TFrWidget::Live, 0);
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));
    EXPECT_FALSE(form.ComponentState().Contains(csReading));
    EXPECT_EQ(form.Name(), "");
  }
};

// ---- Every value kind ----------------------------------------------------------------

const char* const kEveryKind = R"(object Form1: TFrForm
  Caption = 'It''s a '#13#10'form' +
    ' with more'
  Partner = Widget2
  OnClick = formclick
  object Widget1: TFrWidget
    Left = -11
    Small = -128
    Wide = 65535
    Hex = $FFFFFFFF
    Letter = 'A'
    WideLetter = #$263A
    Align = FACLIENT
    Flag = True
    Anchors = [fkLeft, fkBottom]
    Ratio = 1.5E-3
    Price = 12.3456
    Caption = 'Grüße'
    Code = 'ABCDEFG'
    Empty = ''
    WideText = 'x'#$1F600#55357#56832
    Buddy = Widget2
    Shade = shDeep
    Limit = 99
    Font.Height = -11
    Font.Style = [ffBold]
    Font.Name = 'MS Sans Serif'
    Items.Strings = (
      'one'
      'two' + ' halves'
      '')
    Sections = <
      item
        Text = 'Name'
        Width = 50
        Link = Widget2
      end
      item
        Text = 'Value'
      end>
    Glyph.Data = {
      0A0b0C
      FF}
    OnClick = WidgetClick
    object Widget3: TFrWidget
      Ratio = 2
      Letter = #9
      Buddy = Form1.Widget1
    end
  end
  object Widget2: TFrWidget
    Anchors = []
    Buddy = nil
  end
  object TFrWidget
    Left = 7
  end
end
)";

TEST_F(FormReaderTest, ReadsEveryValueKindIntoLiveComponents) {
  TFrForm form(nullptr);
  ReadComponentText(&form, kEveryKind);
  EXPECT_EQ(form.Name(), "Form1");
  // Quoted parts and character codes that touch form one string, a doubled quote stands for one,
  // and '+' continues the string on the next line.
  EXPECT_EQ(form.Caption, "It's a \r\nform with more");
  // Widget1, Widget3, Widget2 and the unnamed widget. Nested objects count too, since the root
  // owns them all.
  ASSERT_EQ(form.ComponentCount(), 4);
  TFrWidget* w1 = form.Widget1;
  TFrWidget* w2 = form.Widget2;
  TFrWidget* w3 = form.Widget3;
  ASSERT_NE(w1, nullptr);
  ASSERT_NE(w2, nullptr);
  ASSERT_NE(w3, nullptr);
  EXPECT_EQ(form.Partner, w2) << "a reference to a component read later";

  EXPECT_EQ(w1->Left, -11);
  EXPECT_EQ(w1->Small, -128);
  EXPECT_EQ(w1->Wide, 65535);
  EXPECT_EQ(w1->Hex, -1) << "hexadecimal is a 32-bit pattern";
  EXPECT_EQ(w1->Letter, 'A');
  EXPECT_EQ(w1->WideLetter, u'\u263A');
  EXPECT_EQ(w1->Align, faClient);
  EXPECT_TRUE(w1->Flag);
  EXPECT_EQ(w1->Anchors, (TFrAnchors{fkLeft, fkBottom}));
  EXPECT_DOUBLE_EQ(w1->Ratio, 0.0015);
  EXPECT_EQ(w1->Price.Scaled, 123456);
  EXPECT_EQ(w1->Caption, "Grüße");
  EXPECT_EQ(w1->Code, "ABCD") << "cut to the short string's length";
  EXPECT_EQ(w1->Empty, "");
  // #$1F600 is given as a code point and #55357#56832 as its two UTF-16 halves, 0xD83D and 0xDE00.
  // Both must end up as the same character.
  EXPECT_EQ(w1->WideText, u"x\U0001F600\U0001F600") << "code points and surrogate pairs";
  EXPECT_EQ(w1->Buddy, w2);
  EXPECT_EQ(w1->Shade, -7) << "an integer written by name";
  EXPECT_EQ(w1->Limit(), 99);
  EXPECT_EQ(w1->Font()->Height, -11);
  EXPECT_EQ(w1->Font()->Style, TFrFontStyles{ffBold});
  EXPECT_EQ(w1->Font()->Name, "MS Sans Serif");
  ASSERT_EQ(w1->Items()->Count(), 3);
  EXPECT_EQ(w1->Items()->Get(1), "two halves");
  EXPECT_EQ(w1->Items()->Get(2), "");
  ASSERT_EQ(w1->Sections()->Count(), 2);
  auto* s0 = static_cast<TFrSection*>(w1->Sections()->Items(0));
  auto* s1 = static_cast<TFrSection*>(w1->Sections()->Items(1));
  EXPECT_EQ(s0->Text, "Name");
  EXPECT_EQ(s0->Width, 50);
  EXPECT_EQ(s0->Link, w2) << "references inside collection items are resolved too";
  EXPECT_EQ(s1->Text, "Value");
  EXPECT_EQ(s1->Link, nullptr);
  EXPECT_EQ(w1->Glyph()->Bytes, (std::vector<uint8_t>{0x0A, 0x0B, 0x0C, 0xFF}));

  EXPECT_DOUBLE_EQ(w3->Ratio, 2.0);
  EXPECT_EQ(w3->Letter, '\t');
  EXPECT_EQ(w3->Buddy, w1) << "a reference through the root's name";
  EXPECT_TRUE(w2->Anchors.Empty());
  EXPECT_EQ(w2->Buddy, nullptr);
  // Without a name no field can hold it, so it is fetched by index. It was created last and
  // therefore stands at 3.
  auto* unnamed = static_cast<TFrWidget*>(form.Components(3));
  EXPECT_EQ(unnamed->Name(), "");
  EXPECT_EQ(unnamed->Left, 7);

  // Handlers are the root's published methods, bound to the root.
  ASSERT_TRUE(form.OnClick);
  // Calling the event shows that it is bound to a real object, not merely set. The description
  // wrote the handler as formclick, so method names match without regard to case.
  form.OnClick(&form);
  ASSERT_TRUE(w1->OnClick);
  w1->OnClick(w1);
  EXPECT_EQ(form.Clicks, (std::vector<TObject*>{&form, w1}));
  // Although the event belongs to the widget, the object behind the handler is the form.
  EXPECT_EQ(GetMethodProp(w1, GetPropInfo(w1, "OnClick")).Data, &form);
  EXPECT_FALSE(w2->OnClick);
}

TEST_F(FormReaderTest, CreatesOwnedByTheRootParentedByTheEnclosingObject) {
  TFrForm form(nullptr);
  ReadComponentText(&form, kEveryKind);
  EXPECT_EQ(form.Components(0), form.Widget1) << "creation order is the description's order";
  // Widget3 is described inside Widget1 and so is created before Widget2, which follows Widget1's
  // end.
  EXPECT_EQ(form.Components(1), form.Widget3);
  EXPECT_EQ(form.Components(2), form.Widget2);
  EXPECT_EQ(form.Widget3->Owner(), &form);
  EXPECT_EQ(form.Widget1->ParentSeen, &form);
  EXPECT_EQ(form.Widget3->ParentSeen, form.Widget1);
  EXPECT_EQ(form.Widget2->ParentSeen, &form);
}

TEST_F(FormReaderTest, AFieldLetsGoOfItsComponentWhenTheComponentIsDestroyed) {
  TFrForm form(nullptr);
  ReadComponentText(&form, kEveryKind);
  TFrWidget* const first = form.Widget1;
  // A renamed component is still the one its field holds.
  form.Widget2->SetName("Renamed");
  delete form.Widget2;
  EXPECT_EQ(form.Widget2, nullptr);
  // One parented to another control, not to the form.
  delete form.Widget3;
  EXPECT_EQ(form.Widget3, nullptr);
  EXPECT_EQ(form.Widget1, first);
  // Of the four components, the two deleted ones have also left the owner's list, so the form's
  // destructor does not meet them again.
  EXPECT_EQ(form.ComponentCount(), 2);
}

TEST_F(FormReaderTest, LoadedRunsBottomUpOnceReferencesAreResolved) {
  TFrForm form(nullptr);
  ReadComponentText(&form, kEveryKind);
  // Each entry shows the reference as it was when Loaded ran.
  EXPECT_EQ(FrLog, (std::vector<String>{"Widget1>Widget2", "Widget3>Widget1", "Widget2", "",
                                        "Form Form1>Widget2"}));
  // Limit is set in Widget1 alone, so this is the one widget whose StateWhenSet was filled.
  EXPECT_TRUE(form.Widget1->StateWhenSet.Contains(csLoading)) << "properties are set while loading";
  EXPECT_TRUE(form.Widget1->StateWhenSet.Contains(csReading));
  for (int i = 0; i < form.ComponentCount(); ++i)
    EXPECT_TRUE(form.Components(i)->ComponentState().Empty());
  EXPECT_TRUE(form.ComponentState().Empty());
}

TEST_F(FormReaderTest, ADescriptionOfAnAncestorClassFitsTheRoot) {
  TFrForm1 form(nullptr);
  ReadComponentText(&form, "object Form1: TFrForm\n  Caption = 'x'\nend");
  EXPECT_EQ(form.Caption, "x");
  TFrForm plain(nullptr);
  EXPECT_EQ(ReadError(&plain, "object Form1: TFrForm1\nend"),
            "Line 1: Cannot read a TFrForm1 into a TFrForm");
}

TEST_F(FormReaderTest, KeywordsAndClassesIgnoreCaseAndInheritedReadsAsObject) {
  TFrForm form(nullptr);
  ReadComponentText(
      &form, "OBJECT Form1: tfrform\n  INHERITED Widget1: TFRWIDGET\n    left = 3\n  End\nEND");
  ASSERT_NE(form.Widget1, nullptr);
  EXPECT_EQ(form.Widget1->Left, 3);
}

TEST_F(FormReaderTest, TheRootKeepsItsNameOrGetsAFreeOne) {
  // The shared owner makes the three forms siblings, whose names must differ. It also destroys
  // them when it goes out of scope.
  TComponent app(nullptr);
  auto* first = new TFrForm(&app);
  auto* second = new TFrForm(&app);
  auto* named = new TFrForm(&app);
  named->SetName("Custom");
  const char* text =
      "object Form1: TFrForm\n  object Widget1: TFrWidget\n    Buddy = Form1.Widget1\n  end\nend";
  ReadComponentText(first, text);
  ReadComponentText(second, text);
  ReadComponentText(named, text);
  EXPECT_EQ(first->Name(), "Form1");
  // The description asks for Form1, which the first form already has, so a number is added. A root
  // that has a name before reading, like the third form, keeps it.
  EXPECT_EQ(second->Name(), "Form1_1");
  EXPECT_EQ(named->Name(), "Custom");
  // The text refers to Form1.Widget1 although this form is now called Form1_1. The name in the
  // description must stand for the root being read, or the reference would lead to the first
  // form's widget.
  EXPECT_EQ(second->Widget1->Buddy, second->Widget1)
      << "the description's root name still resolves";
  EXPECT_EQ(named->Widget1->Buddy, named->Widget1);
}

TEST_F(FormReaderTest, ACollectionReadTwiceDropsTheFirstItemsReferences) {
  TFrForm form(nullptr);
  ReadComponentText(&form, R"(object Form1: TFrForm
  object Widget1: TFrWidget
    Sections = <
      item
        Link = Widget1
      end>
    Sections = <
      item
        Text = 'again'
      end>
  end
end)");
  // The second list replaces the first instead of adding to it. The replaced item still had a
  // reference waiting to be resolved, which must be dropped with it, or the reader would later
  // write into a destroyed object.
  ASSERT_EQ(form.Widget1->Sections()->Count(), 1);
  auto* item = static_cast<TFrSection*>(form.Widget1->Sections()->Items(0));
  EXPECT_EQ(item->Text, "again");
  EXPECT_EQ(item->Link, nullptr);
}

TEST_F(FormReaderTest, CompiledInDescriptionsAreFoundByClass) {
  TFrResForm form(nullptr);
  ReadComponentRes(&form);
  EXPECT_EQ(form.Name(), "FrRes");
  EXPECT_EQ(form.Caption, "from the resource");
  EXPECT_NE(form.Widget1, nullptr);
  TFrForm other(nullptr);
  EXPECT_EQ(ReadError(&other, ""), "Line 1: Syntax error: 'object' expected but end of text found");
  try {
    ReadComponentRes(&other);
    // Reached only if nothing was thrown. ReadError cannot be used here because it reads from a
    // text, not from the registered descriptions.
    ADD_FAILURE() << "no description for TFrForm";
  } catch (const EReadError& e) {
    // No line number in front, since there is no text in which a line could be named.
    EXPECT_EQ(e.Message, "Resource TFrForm not found");
  }
}

TEST(IntegerIdents, LookupsAreFoundByTypeName) {
  EXPECT_EQ(FindIntegerIdents(TypeInfo<TFrShade>()), &ShadeIdent);
  // TFrShade rests on int32_t, but names registered for it must not leak to the plain type.
  EXPECT_EQ(FindIntegerIdents(TypeInfo<int32_t>()), nullptr);
}

// ---- Nested reads --------------------------------------------------------------------

TEST_F(FormReaderTest, AComponentMayReadAFormOfItsOwnWhileBeingRead) {
  TFrForm outer(nullptr);
  // The host stands between two widgets whose names also occur in the inner form. When the inner
  // read starts, Partner still waits for the outer Widget2, so each read must keep its own list of
  // open references and its own names.
  ReadComponentText(&outer, R"(object Outer: TFrForm
  Partner = Widget2
  object Widget1: TFrWidget
  end
  object Host: TFrHost
  end
  object Widget2: TFrWidget
    Buddy = Widget1
  end
end)");
  auto* host = static_cast<TFrHost*>(outer.FindComponent("Host"));
  ASSERT_NE(host, nullptr);
  TFrForm* inner = host->Inner.get();
  EXPECT_EQ(inner->Caption, "inner");
  ASSERT_NE(inner->Widget1, nullptr);
  EXPECT_EQ(inner->Widget1->Owner(), inner);
  EXPECT_EQ(inner->Widget1->Buddy, inner->Widget2);
  EXPECT_EQ(outer.ComponentCount(), 3);
  EXPECT_EQ(outer.Widget2->Buddy, outer.Widget1);
  EXPECT_EQ(outer.Partner, outer.Widget2);
  // Equal names, different objects: the inner read must not store its widgets in the outer form's
  // fields.
  EXPECT_NE(outer.Widget1, inner->Widget1);
  // The inner form is finished completely, its Loaded calls included, before the outer read goes
  // on to Widget2. The outer entries follow once the outer text is built. The host logs nothing,
  // as it has no Loaded of its own.
  EXPECT_EQ(FrLog, (std::vector<String>{"Widget1>Widget2", "Widget2", "Form Inner", "Widget1",
                                        "Widget2>Widget1", "Form Outer>Widget2"}));
}

TEST_F(FormReaderTest, ANestedReadThatFailsUndoesTheOuterReadToo) {
  TFrForm outer(nullptr);
  EXPECT_EQ(ReadError(&outer, R"(object Outer: TFrForm
  object Widget1: TFrWidget
  end
  object Host: TFrBrokenHost
  end
end)"),
            "Line 3: Invalid property value 'wrong' for Left");
  // The widget count covers both forms, so this also shows that the inner form's half-read widget
  // is gone.
  ExpectNothingLeft(outer);
}

// ---- Errors --------------------------------------------------------------------------

struct ErrorCase {
  // The line breaks matter, because the expected message names a line: in the first case Thing is
  // on the fourth. A reference that cannot be resolved is reported at the line that names it, and
  // a failing Loaded at the line where its object starts.
  const char* Text;
  const char* Message;
};

// Each text builds something before it fails, so the undoing is tested too.
const ErrorCase kErrors[] = {
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n  end\n  object Thing: TNoSuchThing\n  "
     "end\nend",
     "Line 4: Class TNoSuchThing not found"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Left = 1\n    Colour = 2\n  end\nend",
     "Line 4: Property Colour does not exist in TFrWidget"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Font.Hieght = 3\n  end\nend",
     "Line 3: Property Hieght does not exist in TFrFont"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Left.Top = 3\n  end\nend",
     "Line 3: Property Left of TFrWidget is not an object"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Align = faMiddle\n  end\nend",
     "Line 3: Invalid property value 'faMiddle' for Align"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Anchors = [fkLeft, fkFront]\n  "
     "end\nend",
     "Line 3: Invalid property value 'fkFront' for Anchors"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Caption = 12\n  end\nend",
     "Line 3: Invalid property value '12' for Caption"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Left = 'x'\n  end\nend",
     "Line 3: Invalid property value 'x' for Left"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Flag = 1\n  end\nend",
     "Line 3: Invalid property value '1' for Flag"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Left = 1.5\n  end\nend",
     "Line 3: Invalid property value '1.5' for Left"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Letter = 'ab'\n  end\nend",
     "Line 3: Invalid property value 'ab' for Letter"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Small = 200\n  end\nend",
     "Line 3: Value 200 is out of range for Small (-128..127)"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Left = 3000000000\n  end\nend",
     "Line 3: Value 3000000000 is out of range for Left (-2147483648..2147483647)"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Letter = #300\n  end\nend",
     "Line 3: Value #300 is out of range for Letter (0..255)"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    WideLetter = '\xC1\x81'\n  end\nend",
     "Line 3: Invalid property value '\xC1\x81' for WideLetter"},  // an overlong 'A'
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    WideLetter = '\xED\xA0\x80'\n  "
     "end\nend",
     "Line 3: Invalid property value '\xED\xA0\x80' for WideLetter"},  // a surrogate
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Shade = shPurple\n  end\nend",
     "Line 3: Invalid property value 'shPurple' for Shade"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Left = shDeep\n  end\nend",
     "Line 3: Invalid property value 'shDeep' for Left"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    OnClick = NoSuchClick\n  end\nend",
     "Line 3: Method NoSuchClick not found in TFrForm"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    OnClick = BadSignature\n  end\nend",
     "Line 3: The handler does not match event OnClick of type TFrNotifyEvent"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n  end\n  object Widget2: TFrWidget\n"
     "    Buddy = Widget9\n  end\nend",
     "Line 5: Component Widget9 not found for Buddy"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Buddy = Other1\n  end\n"
     "  object Other1: TFrOther\n  end\nend",
     "Line 3: Property Buddy cannot hold a TFrOther"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Sections = <\n      item\n"
     "        Width = wide\n      end>\n  end\nend",
     "Line 5: Invalid property value 'wide' for Width"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Limit = 150\n  end\nend",
     "Line 3: Limit must be below 100"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n  end\n  object widget1: TFrWidget\n  "
     "end\nend",
     "Line 4: A component named widget1 already exists"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n  end\n  object Font1: TFrFont\n  "
     "end\nend",
     "Line 4: Class TFrFont is not a component class"},
    {"object Form1: TFrForm\n  object Widget1: TFrOther\n  end\nend",
     "Line 2: Field Widget1 of TFrForm cannot hold a TFrOther"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Font.Data = {00FF}\n  end\nend",
     "Line 3: TFrFont cannot read binary data"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Glyph.Data = 'x'\n  end\nend",
     "Line 3: Invalid property value 'x' for Glyph.Data"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Items.Strings = ('a' 1)\n  end\nend",
     "Line 3: Invalid property value '1' for Items.Strings"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n    Font = <>\n  end\nend",
     "Line 3: Invalid property value '<>' for Font"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n  end\n  object Widget2: TFrWidget\n"
     "    Caption = 'fail in Loaded'\n  end\nend",
     "Line 4: Loaded failed"},
    {"object Form1: TFrForm\n  object Widget1: TFrWidget\n  end\n  object Host: TFrStranger\n  "
     "end\nend",
     "Line 4: Class TFrStranger not found"},
    {"object Form1: TFrOther\nend", "Line 1: Cannot read a TFrOther into a TFrForm"},
};

TEST_F(FormReaderTest, ErrorsNameTheLineAndLeaveNothingBehind) {
  for (const ErrorCase& c : kErrors) {
    SCOPED_TRACE(c.Text);
    // A new form for each case, so that what one failure might leave cannot affect the next.
    TFrForm form(nullptr);
    EXPECT_EQ(ReadError(&form, c.Text), c.Message);
    ExpectNothingLeft(form);
  }
}

// Syntax errors surface before anything is built.
const ErrorCase kSyntaxErrors[] = {
    {"object Form1: TFrForm\n  Caption 'x'\nend",
     "Line 2: Syntax error: '=' expected but 'x' found"},
    {"object Form1: TFrForm\n  Caption = 'x'",
     "Line 2: Syntax error: 'end' expected but end of text found"},
    {"object Form1: TFrForm\n  Caption = 'abc\nend", "Line 2: Syntax error: unterminated string"},
    {"object Form1: TFrForm\n  Caption = 'a' +\n  Left = 1\nend",
     "Line 3: Syntax error: string expected but 'Left' found"},
    {"object Form1: TFrForm\n  object W: TFrWidget\n    Glyph.Data = {ABC}\n  end\nend",
     "Line 3: Syntax error: odd number of hexadecimal digits in binary data"},
    {"object Form1: TFrForm\n  object W: TFrWidget\n    Glyph.Data = {AG}\n  end\nend",
     "Line 3: Syntax error: hexadecimal digit expected in binary data"},
    {"object Form1: TFrForm\nend\nend",
     "Line 3: Syntax error: end of text expected but 'end' found"},
    {"object Form1: TFrForm\n  Left = @\nend", "Line 2: Syntax error: invalid character '@'"},
    {"object Form1: TFrForm\n  Left = )\nend",
     "Line 2: Syntax error: value expected but ')' found"},
    {"object Form1: TFrForm\n  Left = 99999999999999999999\nend",
     "Line 2: Syntax error: integer number too large"},
    {"object Form1: TFrForm\n  Left = $123456789\nend",
     "Line 2: Syntax error: hexadecimal number too large"},
    {"object Form1: TFrForm\n  Left = 12ab\nend", "Line 2: Syntax error: invalid number"},
    {"object Form1: TFrForm\n  Caption = #\nend",
     "Line 2: Syntax error: character code expected after '#'"},
    {"object Form1: TFrForm\n  Caption = #1114112\nend",
     "Line 2: Syntax error: invalid character code"},
    {"object Form1: TFrForm\n  S = < Text = 'x' >\nend",
     "Line 2: Syntax error: 'item' or '>' expected but 'Text' found"},
    {"object Form1: TFrForm\n  A = [fkLeft fkTop]\nend",
     "Line 2: Syntax error: ']' expected but 'fkTop' found"},
    {"object Form1: TFrForm\n  A = ('x'\nend",
     "Line 3: Syntax error: ')' expected but end of text found"},
    {"object Form1: TFrForm\n  object : TFrWidget\n  end\nend",
     "Line 2: Syntax error: identifier expected but ':' found"},
    {"object Form1: TFrForm\n  Font. = 1\nend",
     "Line 2: Syntax error: identifier expected but '=' found"},
    {"Form1: TFrForm\nend", "Line 1: Syntax error: 'object' expected but 'Form1' found"},
};

TEST_F(FormReaderTest, SyntaxErrorsNameTheLineAndWhatWasExpected) {
  for (const ErrorCase& c : kSyntaxErrors) {
    SCOPED_TRACE(c.Text);
    TFrForm form(nullptr);
    // The whole message is compared, so the line, the expected token and the token that was found
    // must all be right.
    EXPECT_EQ(ReadError(&form, c.Text), c.Message);
    ExpectNothingLeft(form);
  }
}

TEST_F(FormReaderTest, AFailedReadClearsTheRootsReferencesToWhatItDestroys) {
  TFrForm form(nullptr);
  EXPECT_EQ(ReadError(&form, R"(object Form1: TFrForm
  Partner = Widget2
  object Widget2: TFrWidget
    Caption = 'fail in Loaded'
  end
end)"),
            "Line 3: Loaded failed");
  // The reference was already resolved when Loaded failed. ExpectNothingLeft does not look at
  // Partner, so it is checked here.
  EXPECT_EQ(form.Partner, nullptr);
  ExpectNothingLeft(form);
}

// The root's own components hear of every component that a failed read takes away again,
// last first, and stay.
TEST_F(FormReaderTest, AFailedReadTellsTheRootsOwnComponentsOfEveryEnd) {
  // Stays in the form through the failed read, because it was there before the read began. As an
  // owned component it is told when another one is removed.
  struct TListener : TComponent {
    using TComponent::TComponent;
    std::vector<String> Heard;
    void Notification(TComponent* c, TOperation op) override {
      TComponent::Notification(c, op);
      // The name is read during the notification, so the component must still have it at that
      // point; if it were cleared earlier, the test would hear empty strings.
      if (op == opRemove) Heard.push_back(c->Name());
    }
  };
  TFrForm form(nullptr);
  auto* before = new TListener(&form);
  before->SetName("Before");
  EXPECT_EQ(ReadError(&form, R"(object Form1: TFrForm
  object Widget1: TFrWidget
  end
  object Widget2: TFrWidget
  end
  object Widget3: TFrWidget
    Caption = 'fail in Loaded'
  end
end)"),
            "Line 6: Loaded failed");
  // The reverse of creation. Widget1 and Widget2 go too, although nothing was wrong with them: one
  // failure undoes the whole read.
  EXPECT_EQ(before->Heard, (std::vector<String>{"Widget3", "Widget2", "Widget1"}));
  // ExpectNothingLeft does not fit here, since the listener rightly remains as the one component.
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(form.FindComponent("Before"), before);
  EXPECT_EQ(TFrWidget::Live, 0);
}

TEST_F(FormReaderTest, AFailedReadKeepsTheRootsOwnName) {
  TFrForm form(nullptr);
  form.SetName("Mine");
  EXPECT_EQ(ReadError(&form, "object Form1: TFrForm\n  Caption = 1\nend"),
            "Line 2: Invalid property value '1' for Caption");
  // The name the root had before the read stays, where an unnamed root would be left without one.
  EXPECT_EQ(form.Name(), "Mine");
}

TEST_F(FormReaderTest, DeepNestingIsRefusedNotCrashed) {
  String text = "object Form1: TFrForm\n  Caption = ";
  text += String(100000, '(');
  // The null root is noticed before the text is parsed; otherwise the nesting error would be
  // reported instead.
  EXPECT_EQ(ReadError(nullptr, text), "No component to read into");
  TFrForm form(nullptr);
  EXPECT_EQ(ReadError(&form, text), "Line 2: Syntax error: nesting too deep");
  String objects;
  // The objects are never closed, so each lies inside the one before it.
  for (int i = 0; i < 5000; ++i) objects += "object W: TFrWidget\n";
  EXPECT_EQ(ReadError(&form, "object Form1: TFrForm\n" + objects),
            "Line 202: Syntax error: nesting too deep");
}

}  // namespace
