// Every registered class and every published property: a value written through the type
// information is held, read back through the type information, through the class's own
// getter, and by the widget where the property shows. This is what catches a property
// published with another property's accessor.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ClassList.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/Menus.h"
#include "platform/TypInfo.h"
#include "tests/support/FormFixture.h"
#include "tests/support/TestSupport.h"

namespace {

bool IsOrdinal(TTypeKind k) {
  return k == tkInteger || k == tkChar || k == tkEnumeration || k == tkSet || k == tkWChar;
}
bool IsText(TTypeKind k) { return k == tkString || k == tkLString || k == tkWString; }

// Classes that the sweep does not create, and why.
const std::map<String, String> kClassSkips{
    {"TApplication", "one application object per program"},
};

// Properties that take no value of their own here, and why.
const std::map<String, String> kPropertySkips{
    {"TMenu.Items", "the menu's own item tree: a menu refuses another"},
    {"TAnimate.FileName", "names an AVI file that must exist: the animation's tests make one"},
};

void SetByName(TObject* obj, const char* name, int32_t value) {
  SetOrdProp(obj, GetPropInfo(obj, name), value);
}

// What a property needs first, before a value of its own can be held.
using Prepare = std::function<void(TObject*, TForm* host)>;
const std::map<String, Prepare> kPrepare{
    // Playing needs a clip.
    {"TAnimate.Active", [](TObject* o, TForm*) { SetByName(o, "CommonAVI", 1); }},
    {"TAnimate.Open", [](TObject* o, TForm*) { SetByName(o, "CommonAVI", 1); }},
    {"TAnimate.StartFrame", [](TObject* o, TForm*) { SetByName(o, "CommonAVI", 1); }},
    {"TAnimate.StopFrame", [](TObject* o, TForm*) { SetByName(o, "CommonAVI", 1); }},
    // A list-style combo box shows one of its items (the empty one: none chosen).
    {"TColorCombo.Text",
     [](TObject* o, TForm*) {
       auto* items = static_cast<TStrings*>(GetObjectProp(o, GetPropInfo(o, "Items")));
       for (const char* s : {"", "Swept", "Swept2", "x"}) items->Add(s);
     }},
    // A position within nothing but its own range.
    {"TControlScrollBar.Position", [](TObject* o, TForm*) { SetByName(o, "Range", 1000); }},
    // A page's index counts among the other pages of its page control.
    {"TTabSheet.PageIndex",
     [](TObject* o, TForm* host) {
       auto* pages = new TPageControl(host);
       pages->SetParent(host);
       for (int i = 0; i < 2; ++i) (new TTabSheet(host))->SetPageControl(pages);
       static_cast<TTabSheet*>(o)->SetPageControl(pages);
     }},
};

template <class Table>
auto FindFor(const Table& table, TClass cls, PPropInfo prop) -> decltype(&table.begin()->second) {
  for (TClass c = cls; c; c = c->ClassParent())
    if (auto it = table.find(c->ClassName() + "." + prop->Name); it != table.end())
      return &it->second;
  return nullptr;
}

std::optional<String> SkipReason(TClass cls, PPropInfo prop) {
  if (prop->PropType->Kind == tkMethod)
    return String("events bind published methods of a form: the form reader's tests bind them");
  if (!prop->Access->Writable()) return String("read-only: nothing to write");
  if (auto* reason = FindFor(kPropertySkips, cls, prop)) return *reason;
  return std::nullopt;
}

std::vector<TClass> Subjects() {
  std::vector<TClass> out;
  for (TClass cls : RegisteredClasses())
    if (cls->Creatable() && !kClassSkips.contains(cls->ClassName())) out.push_back(cls);
  return out;
}

// What a property holds now, as text that compares and reads well in a message.
String Held(TObject* obj, PPropInfo prop) {
  const TTypeKind k = prop->PropType->Kind;
  if (IsOrdinal(k)) return IntToStr(GetOrdProp(obj, prop));
  if (k == tkFloat) return FloatToStr(static_cast<double>(GetFloatProp(obj, prop)));
  if (IsText(k)) return "'" + GetStrProp(obj, prop) + "'";
  if (k == tkClass) {
    TObject* o = GetObjectProp(obj, prop);
    if (!o) return "nil";
    if (auto* c = dynamic_cast<TComponent*>(o))
      return "component " + IntToStr(c->ComponentHandle());
    return o->ClassName();
  }
  return "?";
}

// Ordinal values worth trying, in order; never the value held now.
std::vector<int32_t> OrdinalCandidates(PTypeInfo type, int32_t now) {
  std::vector<int64_t> wanted;
  const TTypeData& d = type->Data;
  if (type->Kind == tkSet) {
    const TTypeData& e = d.CompType->Data;
    for (int v = e.MinValue; v <= e.MaxValue; ++v) wanted.push_back(now ^ (int64_t{1} << v));
  } else if (type->Kind == tkEnumeration) {
    const int64_t span = int64_t{d.MaxValue} - d.MinValue + 1;
    for (int64_t i = 1; i < span; ++i) wanted.push_back(d.MinValue + (now - d.MinValue + i) % span);
  } else {
    // A plain RGB colour shows on screen and is no system colour.
    if (type->Name == "TColor") wanted.insert(wanted.end(), {0x00336699, 0x00996633});
    for (int64_t step : {1, -1, 2, 5, 10, 100, -2, 1000}) wanted.push_back(int64_t{now} + step);
    // A narrow type's limits; a 32-bit limit is no position or size of anything.
    if (d.OrdType != otSLong && d.OrdType != otULong)
      wanted.insert(wanted.end(), {d.MinValue, d.MaxValue});
  }
  std::vector<int32_t> out;
  for (int64_t v : wanted) {
    const bool inRange = type->Kind == tkSet || (v >= d.MinValue && v <= d.MaxValue);
    if (inRange && v != now && std::find(out.begin(), out.end(), v) == out.end())
      out.push_back(static_cast<int32_t>(v));
  }
  return out;
}

// Writes candidate values until the property holds one exactly (a setter may refuse a
// value by raising, or keep it within its limits). Returns the value held, or none after
// a failure that lists what became of every value tried.
std::optional<String> WriteScalar(TObject* obj, PPropInfo prop, const String& where) {
  const TTypeKind k = prop->PropType->Kind;
  std::vector<std::function<String()>> tries;
  if (IsOrdinal(k)) {
    for (int32_t v : OrdinalCandidates(prop->PropType, GetOrdProp(obj, prop)))
      tries.push_back([=] {
        SetOrdProp(obj, prop, v);
        return IntToStr(v);
      });
  } else if (k == tkFloat) {
    const long double now = GetFloatProp(obj, prop);
    for (long double v : {now + 1.5L, now - 1.5L, 0.25L})
      tries.push_back([=] {
        SetFloatProp(obj, prop, v);
        return FloatToStr(static_cast<double>(v));
      });
  } else if (IsText(k)) {
    const String now = GetStrProp(obj, prop);
    for (String v : {"Swept", "Swept2", "x"})
      if (v != now)
        tries.push_back([=] {
          SetStrProp(obj, prop, v);
          return "'" + v + "'";
        });
  }
  // Back to where it started, the other direction: a value held by chance (a setter of
  // another property that lands on the same number) does not come back.
  const String before = Held(obj, prop);
  std::function<void()> restore;
  if (IsOrdinal(k)) restore = [=, v = GetOrdProp(obj, prop)] { SetOrdProp(obj, prop, v); };
  if (k == tkFloat) restore = [=, v = GetFloatProp(obj, prop)] { SetFloatProp(obj, prop, v); };
  if (IsText(k)) restore = [=, v = GetStrProp(obj, prop)] { SetStrProp(obj, prop, v); };
  String story;
  for (const auto& attempt : tries) {
    try {
      const String written = attempt();
      const String held = Held(obj, prop);
      if (held != written) {
        story += "\n  wrote " + written + ", holds " + held;
        continue;
      }
      restore();
      EXPECT_EQ(Held(obj, prop), before) << where << " does not take back its first value";
      attempt();
      return held;
    } catch (const Exception& e) {
      story += "\n  refused: " + e.Message;
    }
  }
  ADD_FAILURE() << where << " holds none of the values written:" << story;
  return std::nullopt;
}

// The class's own getters of the properties that every control shares.
const std::map<String, std::function<String(TControl*)>> kOwnGetters{
    {"Left", [](TControl* c) { return IntToStr(c->Left()); }},
    {"Top", [](TControl* c) { return IntToStr(c->Top()); }},
    {"Width", [](TControl* c) { return IntToStr(c->Width()); }},
    {"Height", [](TControl* c) { return IntToStr(c->Height()); }},
    {"Visible", [](TControl* c) { return IntToStr(c->Visible()); }},
    {"Enabled", [](TControl* c) { return IntToStr(c->Enabled()); }},
    {"Color", [](TControl* c) { return IntToStr(c->Color()); }},
    {"ParentColor", [](TControl* c) { return IntToStr(c->ParentColor()); }},
    {"ParentFont", [](TControl* c) { return IntToStr(c->ParentFont()); }},
    {"Cursor", [](TControl* c) { return IntToStr(c->Cursor()); }},
    {"Hint", [](TControl* c) { return "'" + c->Hint() + "'"; }},
    {"ShowHint", [](TControl* c) { return IntToStr(c->ShowHint()); }},
    {"ParentShowHint", [](TControl* c) { return IntToStr(c->ParentShowHint()); }},
    {"Align", [](TControl* c) { return IntToStr(static_cast<int>(c->Align())); }},
    {"DragMode", [](TControl* c) { return IntToStr(static_cast<int>(c->DragMode())); }},
    {"DragCursor", [](TControl* c) { return IntToStr(c->DragCursor()); }},
    {"Name", [](TControl* c) { return "'" + c->Name() + "'"; }},
    {"Tag", [](TControl* c) { return IntToStr(c->Tag()); }},
};
const std::map<String, std::function<String(TWinControl*)>> kOwnWinGetters{
    {"TabStop", [](TWinControl* c) { return IntToStr(c->TabStop()); }},
    {"TabOrder", [](TWinControl* c) { return IntToStr(c->TabOrder()); }},
    {"HelpContext", [](TWinControl* c) { return IntToStr(c->HelpContext()); }},
};

void CheckOwnGetter(TObject* obj, PPropInfo prop, const String& held, const String& where) {
  auto* control = dynamic_cast<TControl*>(obj);
  if (!control) return;
  if (auto it = kOwnGetters.find(prop->Name); it != kOwnGetters.end()) {
    EXPECT_EQ(it->second(control), held) << where << ": the class's own getter disagrees";
  }
  auto* win = dynamic_cast<TWinControl*>(obj);
  if (auto it = kOwnWinGetters.find(prop->Name); win && it != kOwnWinGetters.end()) {
    EXPECT_EQ(it->second(win), held) << where << ": the class's own getter disagrees";
  }
}

// What the widget shows of the properties that have a visible meaning.
void CheckWidget(TObject* obj, PPropInfo prop, const String& held, const String& where) {
  auto* control = dynamic_cast<TControl*>(obj);
  if (!control || !HasWidget(control)) return;
  ProcessEvents();
  const String& name = prop->Name;
  const bool window = control->Is<TCustomForm>();
  if (name == "Caption" || name == "Text") {
    if (auto shown = WidgetTextOf(control)) {
      EXPECT_EQ("'" + *shown + "'", held) << where << ": the widget shows another text";
    }
  } else if (name == "Enabled") {
    EXPECT_EQ(WidgetEnabled(control), control->Enabled()) << where << ": the widget disagrees";
  } else if (name == "Visible" && !window) {
    EXPECT_EQ(WidgetVisible(control), control->Visible()) << where << ": the widget disagrees";
  } else if (name == "Hint" || name == "ShowHint") {
    EXPECT_EQ(ToolTipOf(control), control->ShowHint() ? control->Hint() : String())
        << where << ": the widget's tool tip disagrees";
  } else if ((name == "Left" || name == "Top" || name == "Width" || name == "Height") && !window) {
    const TRect shown = WidgetBounds(control);
    EXPECT_EQ(shown.Left, control->Left()) << where << ": the widget's left disagrees";
    EXPECT_EQ(shown.Top, control->Top()) << where << ": the widget's top disagrees";
    EXPECT_EQ(shown.Right - shown.Left, control->Width()) << where << ": widget width";
    EXPECT_EQ(shown.Bottom - shown.Top, control->Height()) << where << ": widget height";
  } else if (name == "Color" && control->Width() > 0 && control->Height() > 0) {
    EXPECT_TRUE(ShowsColor(control, control->Color())) << where << ": no pixel has the colour";
  }
}

// A class-typed property that holds a value of its own (a font, a list of strings) rather
// than a reference to a component.
bool IsValueClass(PPropInfo prop) {
  return prop->PropType->Kind == tkClass &&
         !prop->PropType->Data.ClassType->InheritsFrom(TComponent::StaticClass());
}

// Everything a value object holds, as text: its published properties (nested objects too)
// and its items or lines or image size.
String Contents(TObject* obj) {
  if (!obj) return "nil";
  String out = obj->ClassName() + "(";
  if (auto* strings = dynamic_cast<TStrings*>(obj)) out += "'" + strings->Text() + "'";
  if (auto* graphic = dynamic_cast<TGraphic*>(obj))
    out += IntToStr(graphic->Width()) + "x" + IntToStr(graphic->Height());
  if (auto* picture = dynamic_cast<TPicture*>(obj))
    out += IntToStr(picture->Width()) + "x" + IntToStr(picture->Height());
  if (auto* nodes = dynamic_cast<TTreeNodes*>(obj))
    for (int i = 0; i < nodes->Count(); ++i) out += "'" + nodes->Item(i)->Text() + "' ";
  if (auto* collection = dynamic_cast<TCollection*>(obj))
    for (int i = 0; i < collection->Count(); ++i) out += Contents(collection->Items(i)) + " ";
  for (PPropInfo p : obj->ClassType()->Properties()) {
    if (p->PropType->Kind == tkMethod) continue;
    out += p->Name + "=" +
           (p->PropType->Kind == tkClass && IsValueClass(p) ? Contents(GetObjectProp(obj, p))
                                                            : Held(obj, p)) +
           " ";
  }
  return out + ")";
}

// Gives a value object contents that no fresh one has.
void Change(TObject* obj, TForm* host, const String& where) {
  if (auto* strings = dynamic_cast<TStrings*>(obj)) {
    strings->Add("Swept");
    strings->Add("Swept2");
  } else if (auto* picture = dynamic_cast<TPicture*>(obj)) {
    picture->Bitmap()->SetWidth(5);
    picture->Bitmap()->SetHeight(4);
  } else if (auto* icon = dynamic_cast<TIcon*>(obj)) {
    TPicture drawn;
    drawn.Bitmap()->SetWidth(5);
    drawn.Bitmap()->SetHeight(4);
    icon->Assign(drawn.Bitmap());
  } else if (auto* graphic = dynamic_cast<TGraphic*>(obj)) {
    graphic->SetWidth(5);
    graphic->SetHeight(4);
  } else if (auto* nodes = dynamic_cast<TTreeNodes*>(obj)) {
    nodes->AddChild(nodes->AddChild(nullptr, "Swept"), "Swept2");
  } else if (auto* collection = dynamic_cast<TCollection*>(obj)) {
    Change(collection->Add(), host, where);
    collection->Add();
  }
  for (PPropInfo p : obj->ClassType()->Properties()) {
    if (!p->Access->Writable() || p->PropType->Kind == tkMethod || p->PropType->Kind == tkClass)
      continue;
    if (auto* prepare = FindFor(kPrepare, obj->ClassType(), p)) (*prepare)(obj, host);
    WriteScalar(obj, p, where + " (source)." + p->Name);
  }
}

// The font size as the widget uses it (an unknown family falls back to an installed one).
void CheckFontShown(TObject* obj, TFont* font, const String& where) {
  auto* control = dynamic_cast<TControl*>(obj);
  if (!control || !HasWidget(control)) return;
  ProcessEvents();
  EXPECT_EQ(FontPixelSizeOf(control), std::abs(font->Height()))
      << where << ": the widget's font size";
}

// A form, shown, that owns and parents what the sweep creates.
class PublishedSweep : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    Form->SetBounds(0, 0, 640, 480);
    // Neighbours, so that a tab order has somewhere to go.
    for (int i = 0; i < 2; ++i) Make<TPanel>(8, 200 + 40 * i, 60, 30);
    Show();
  }

  // A fresh object of the class; controls sit on the host form.
  TObject* Fresh(TClass cls) {
    TObject* obj = cls->Create(Form);
    if (auto* control = dynamic_cast<TControl*>(obj); control && !control->Is<TCustomForm>()) {
      control->SetParent(Form);
      control->SetBounds(8, 8, 200, 120);
    }
    ProcessEvents();
    return obj;
  }
  // A component that the property may refer to, beside or inside the object.
  TComponent* MakeReferenced(TObject* obj, PPropInfo prop) {
    const TClass cls = prop->PropType->Data.ClassType;
    if (!cls->Creatable()) return nullptr;
    auto* ref = static_cast<TComponent*>(cls->Create(Form));
    auto* sheet = dynamic_cast<TTabSheet*>(ref);
    if (auto* pages = dynamic_cast<TPageControl*>(obj); sheet && pages) {
      sheet->SetPageControl(pages);
    } else if (auto* control = dynamic_cast<TControl*>(ref)) {
      auto* within = dynamic_cast<TWinControl*>(obj);
      control->SetParent(within && prop->Name == "ActiveControl" ? within : Form);
    }
    ProcessEvents();
    return ref;
  }

  // An aligned control's bounds follow its parent: a position of its own needs alNone.
  static void Unalign(TObject* obj, PPropInfo prop) {
    static const std::set<String> bounds{"Left", "Top", "Width", "Height"};
    if (auto* control = dynamic_cast<TControl*>(obj); control && bounds.contains(prop->Name))
      control->SetAlign(alNone);
  }

  // Runs body on a fresh object for every wanted property of every class, and says which
  // properties it leaves alone and why.
  template <class Body>
  void Sweep(const std::function<bool(PPropInfo)>& wanted, Body body) {
    std::map<String, String> skipped;  // reason -> where
    bool swept = false;
    for (TClass cls : Subjects()) {
      for (PPropInfo prop : cls->Properties()) {
        if (!wanted(prop)) continue;
        const String where = cls->ClassName() + "." + prop->Name;
        if (auto reason = SkipReason(cls, prop)) {
          skipped[*reason] += (prop->PropType->Kind == tkMethod ? String() : " " + where);
          continue;
        }
        swept = true;
        TObject* obj = Fresh(cls);
        try {
          if (auto* prepare = FindFor(kPrepare, cls, prop)) (*prepare)(obj, Form);
          Unalign(obj, prop);
          body(obj, prop, where);
        } catch (const Exception& e) {
          ADD_FAILURE() << where << " raised: " << e.Message;
        }
        delete obj;
        ProcessEvents();
      }
    }
    EXPECT_TRUE(swept) << "no registered class publishes a property of this kind";
    for (const auto& [reason, where] : skipped)
      std::cout << "Not written (" << reason << ")" << where << "\n";
  }
};

TEST_F(PublishedSweep, OrdinalsSetsFloatsAndStringsHoldWhatIsWritten) {
  Sweep([](PPropInfo p) { return p->PropType->Kind != tkClass; },
        [](TObject* obj, PPropInfo prop, const String& where) {
          if (auto held = WriteScalar(obj, prop, where)) {
            CheckOwnGetter(obj, prop, *held, where);
            CheckWidget(obj, prop, *held, where);
          }
        });
}

TEST_F(PublishedSweep, ClassTypedPropertiesTakeACopyThroughAssign) {
  Sweep([](PPropInfo p) { return IsValueClass(p); },
        [this](TObject* obj, PPropInfo prop, const String& where) {
          TObject* own = GetObjectProp(obj, prop);
          ASSERT_NE(own, nullptr) << where << " has no object of its own";
          // The source is the same property of another object of the class, changed.
          TObject* other = Fresh(obj->ClassType());
          TObject* source = GetObjectProp(other, prop);
          Change(source, Form, where);
          const String wanted = Contents(source);
          ASSERT_NE(Contents(own), wanted) << where << ": the change did not take";
          SetObjectProp(obj, prop, source);
          EXPECT_EQ(GetObjectProp(obj, prop), own) << where << " adopted the source";
          EXPECT_EQ(Contents(own), wanted) << where << " does not hold the source's contents";
          if (prop->Name == "Font") CheckFontShown(obj, static_cast<TFont*>(own), where);
          delete other;
        });
}

TEST_F(PublishedSweep, ReferencesHoldTheComponentUntilItGoes) {
  Sweep([](PPropInfo p) { return p->PropType->Kind == tkClass && !IsValueClass(p); },
        [this](TObject* obj, PPropInfo prop, const String& where) {
          auto* ref = MakeReferenced(obj, prop);
          ASSERT_NE(ref, nullptr) << where << ": no component of its class can be made";
          SetObjectProp(obj, prop, ref);
          EXPECT_EQ(GetObjectProp(obj, prop), ref) << where << " does not hold the component";
          if (auto* control = dynamic_cast<TControl*>(obj); control && prop->Name == "PopupMenu") {
            EXPECT_EQ(static_cast<TComponent*>(control->PopupMenu()), ref)
                << where << ": the class's own getter disagrees";
          }
          SetObjectProp(obj, prop, nullptr);
          EXPECT_EQ(GetObjectProp(obj, prop), nullptr) << where << " does not let go";
          // An object of another class is refused and changes nothing.
          SetObjectProp(obj, prop, ref);
          TStringList stranger;
          EXPECT_THROW(SetObjectProp(obj, prop, &stranger), EPropertyError) << where;
          EXPECT_EQ(GetObjectProp(obj, prop), ref) << where << " changed on a refused write";
          // Freed, the component leaves nothing dangling behind.
          delete ref;
          ProcessEvents();
          EXPECT_EQ(GetObjectProp(obj, prop), nullptr) << where << " still holds a freed component";
        });
}

}  // namespace
