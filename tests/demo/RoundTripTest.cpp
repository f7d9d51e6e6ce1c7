// The copied changes by round trip: the demo form edited through its inspector window,
// then a second demo form read from the same description with the copied changes read
// over it, holds the same published values, property by property. A table of edits of
// every kind, and random edits with undos and redos between them.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <cfloat>
#include <functional>
#include <memory>
#include <random>

#include "demo/Unit1.h"
#include "inspector/PEdit.h"
#include "model/PropUni.h"
#include "model/PropUniRegistry.h"
#include "platform/ComCtrls.h"
#include "platform/ControlsQt.h"
#include "platform/FormWriter.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"
#include "tests/support/TestSupport.h"

// Float and character properties, which the demo's own controls do not publish: one is
// added to each form in code.
class TRtMeter : public TComponent {
  DECLARE_CLASS(TRtMeter, TComponent)
 public:
  explicit TRtMeter(TComponent* owner) : TComponent(owner) {}
  float Low = 0;
  double Mid = 0;
  long double High = 0;
  char Letter = 'a';
};
PUBLISH(TRtMeter) {
  c.Property("Low", &TRtMeter::Low);
  c.Property("Mid", &TRtMeter::Mid);
  c.Property("High", &TRtMeter::High);
  c.Property("Letter", &TRtMeter::Letter);
}

namespace {

// What the test's class editors do to the property's object, in place of a dialog.
std::function<void(TObject*)> NextObjectEdit;
void CodeEditor(TObject* instance, PPropInfo prop) {
  if (NextObjectEdit) NextObjectEdit(GetObjectProp(instance, prop));
}

std::vector<uint8_t> IconBytes(QColor colour) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "ICO");
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Every published property of c as a description writes it, references named from root.
std::vector<TWrittenProp> AllWritten(TComponent* c, TComponent* root) {
  std::vector<TWrittenProp> all;
  for (PPropInfo p : GetPropList(c->ClassInfo(), tkProperties))
    for (TWrittenProp& w : WriteProperty(c, p, root)) {
      // The form's own name differs between the two forms; references to it say "root".
      if (root && w.Value == root->Name()) w.Value = "(root)";
      all.push_back(std::move(w));
    }
  return all;
}

}  // namespace

class RoundTripTest : public testing::Test {
 public:
  void SetUp() override {
    for (const char* type : {"TStrings", "TFont", "TIcon"}) RegisterClassEditor(type, CodeEditor);
    Live.reset(NewForm());
    Window = Live->PC1->Inspector();
    ShowAndActivate(Window);
    Application->OnException =
        TExceptionEvent([this](TObject*, const Exception& e) { Errors.push_back(e.Message); });
  }
  void TearDown() override {
    Application->OnException.Clear();
    NextObjectEdit = nullptr;
    Live.reset();
    ProcessEvents();
  }

  static TForm1* NewForm() {
    TForm1* form = TCustomForm::Create<TForm1>(nullptr);
    (new TRtMeter(form))->SetName("Meter1");
    ShowAndActivate(form);
    return form;
  }

  TComponent* Named(const char* name) const {
    return SameText(name, Live->Name()) ? Live.get() : Live->FindComponent(name);
  }

  // Shows the component and opens the editor of its row prop, as a user does.
  void Open(TComponent* c, const String& prop) {
    // A form that changed its menu or icon may have taken the activation: the user comes
    // back to the window.
    ShowAndActivate(Window);
    if (Window->CurrentObject() != c) Window->SetComponent(c);
    ProcessEvents();
    TStringGrid* grid = Window->PropGrid;
    int32_t row = -1;
    for (int32_t r = 0; r < grid->RowCount(); ++r)
      if (grid->Cells(0, r) == prop) row = r;
    ASSERT_GE(row, 0) << prop;
    if (grid->CellRect(1, row).IsEmpty()) {
      grid->SetTopRow(row);
      ProcessEvents();
    }
    const TRect cell = grid->CellRect(1, row);
    QTest::mouseClick(WidgetOf(grid), Qt::LeftButton, {},
                      QPoint((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2));
    ProcessEvents();
    if (Window->EditorRow() != row) {
      // A row at the grid's lower edge: from the keyboard, F2 on the current row.
      Leave();
      grid->SetRow(row);
      PressKey(grid, VK_F2);
      ProcessEvents();
    }
    ASSERT_EQ(Window->EditorRow(), row) << prop;
    ASSERT_NE(Window->ActiveEditor(), nullptr) << prop;
    ASSERT_TRUE(Window->ActiveEditor()->Visible()) << prop;
  }
  void Leave() {
    Window->PropGrid->SetFocus();
    ProcessEvents();
  }
  // Types text over the text box's content.
  void TypeOver(const String& text) {
    // The user clicks into the text box if the focus is not there yet.
    if (!qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
      QTest::mouseClick(WidgetOf(Window->EditText), Qt::LeftButton);
      ProcessEvents();
    }
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    if (text.empty())
      QTest::keyClick(edit, Qt::Key_Backspace);
    else
      QTest::keyClicks(edit, QString::fromStdString(text));
    ProcessEvents();
    ASSERT_EQ(edit->text().toStdString(), text);
  }
  void PickEntry(int index) {
    auto* combo = dynamic_cast<TCustomComboBox*>(Window->ActiveEditor());
    ASSERT_NE(combo, nullptr);
    QWidget* w = WidgetOf(combo);
    QTest::keyClick(w, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(w, Qt::Key_Down);
    ProcessEvents();
  }
  void PickNamed(const String& name) {
    auto* combo = dynamic_cast<TCustomComboBox*>(Window->ActiveEditor());
    ASSERT_NE(combo, nullptr);
    const int index = combo->Items()->IndexOf(name);
    ASSERT_GE(index, 0) << name;
    PickEntry(index);
  }
  void ToggleSetEntry(int index) {
    TListBox* list = Window->EditList;
    ASSERT_TRUE(list->Visible());
    auto* area = qobject_cast<QAbstractScrollArea*>(WidgetOf(list));
    QWidget* target = area ? area->viewport() : WidgetOf(list);
    const TRect r = list->ItemRect(index);
    QTest::mouseClick(target, Qt::LeftButton, Qt::ControlModifier,
                      QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    ProcessEvents();
  }
  void PressDialogButton(std::function<void(TObject*)> edit) {
    ASSERT_EQ(Window->ActiveEditor(), Window->EditButton);
    NextObjectEdit = std::move(edit);
    QTest::mouseClick(WidgetOf(Window->EditButton), Qt::LeftButton);
    ProcessEvents();
  }
  void Key(uint16_t key, TShiftState shift) {
    Window->PropGrid->SetFocus();
    PressKey(Window->PropGrid, key, shift);
    ProcessEvents();
  }

  // A second demo form with the copied changes read over it holds what the live one holds.
  void ExpectRoundTrip() {
    const String changes = Window->ChangesText();
    std::unique_ptr<TForm1> copy(NewForm());
    ASSERT_NO_THROW(ReadComponentTextOver(copy.get(), changes)) << changes;
    auto compare = [&](TComponent* live, TComponent* read) {
      ASSERT_NE(read, nullptr) << live->Name();
      const std::vector<TWrittenProp> a = AllWritten(live, Live.get());
      const std::vector<TWrittenProp> b = AllWritten(read, copy.get());
      ASSERT_EQ(a.size(), b.size()) << live->Name();
      for (size_t i = 0; i < a.size(); ++i) {
        // The two forms have names of their own.
        if (live == Live.get() && a[i].Name == "Name") continue;
        EXPECT_EQ(a[i], b[i]) << live->Name() << "." << a[i].Name << "\n" << changes;
      }
    };
    compare(Live.get(), copy.get());
    for (int i = 0; i < Live->ComponentCount(); ++i)
      compare(Live->Components(i), copy->FindComponent(Live->Components(i)->Name()));
  }

  TRegistriesAside Aside;
  std::unique_ptr<TForm1> Live;
  TFrmProperties* Window = nullptr;
  std::vector<String> Errors;
};

// One edit of each kind, each through its own editor; then the round trip.
TEST_F(RoundTripTest, ATableOfEditsOfEveryKindReadsBack) {
  struct Edit {
    const char* component;
    const char* prop;
    std::function<void(RoundTripTest&)> how;
  };
  auto typed = [](const char* text) { return [text](RoundTripTest& t) { t.TypeOver(text); }; };
  auto named = [](const char* name) { return [name](RoundTripTest& t) { t.PickNamed(name); }; };
  const Edit edits[] = {
      {"Button1", "Caption", typed("It's \"quoted\" ''")},
      {"Form1", "Hint", typed("two words")},
      {"Meter1", "Low", typed("-0.1")},
      {"Meter1", "Mid", typed("1234567.8901234567")},
      {"Meter1", "High", typed("-0.000000000000000001")},
      {"Meter1", "Letter", typed("'")},
      {"Button1", "Tag", typed("-2147483648")},
      {"Label1", "Tag", typed("2147483647")},
      {"Animate1", "StopFrame", typed("5")},
      {"Form1", "BorderIcons", [](RoundTripTest& t) { t.ToggleSetEntry(2); }},
      {"Label1", "Alignment", named("taCenter")},
      {"Label1", "Color", named("clAqua")},
      {"Button1", "Cursor", named("crHandPoint")},
      {"Button1", "Default", named("True")},
      {"Animate1", "CommonAVI", named("aviCopyFiles")},
      {"Label1", "FocusControl", named("ComboBox1")},
      {"Form1", "Menu", named("")},
      {"Label1", "Caption", typed("&Spied")},
      {"ComboBox1", "Items",
       [](RoundTripTest& t) {
         t.PressDialogButton([](TObject* held) {
           auto* items = static_cast<TStrings*>(held);
           items->Clear();
           items->Add("it's");
           items->Add("two\r\nlines");
           items->Add("");
         });
       }},
      {"Button1", "Font",
       [](RoundTripTest& t) {
         t.PressDialogButton([](TObject* held) {
           auto* font = static_cast<TFont*>(held);
           font->SetHeight(-16);
           font->SetStyle(TFontStyles{fsBold, fsUnderline});
           font->SetColor(clMaroon);
         });
       }},
      {"Form1", "Icon",
       [](RoundTripTest& t) {
         t.PressDialogButton(
             [](TObject* held) { static_cast<TIcon*>(held)->LoadFromBytes(IconBytes(Qt::red)); });
       }},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(String(e.component) + "." + e.prop);
    TComponent* c = Named(e.component);
    ASSERT_NE(c, nullptr);
    Open(c, e.prop);
    e.how(*this);
    Leave();
    EXPECT_TRUE(Errors.empty()) << Errors.front();
  }
  EXPECT_EQ(static_cast<TRtMeter*>(Named("Meter1"))->Mid, 1234567.8901234567);
  EXPECT_EQ(Live->Menu(), nullptr);
  EXPECT_FALSE(Live->Icon()->Empty());
  ExpectRoundTrip();
}

// Random edits, seeded and bounded, with undos and redos among them: whatever is in force
// at the end reads back.
TEST_F(RoundTripTest, RandomEditsWithUndosAndRedosReadBack) {
  enum Kind { Text, Pick, Set };
  struct Target {
    const char* component;
    const char* prop;
    Kind kind;
    std::vector<const char*> texts;  // Text: what may be typed
  };
  const std::vector<Target> targets = {
      {"Button1", "Caption", Text, {"", "a'b", "''", "#1"}},
      {"Form1", "Caption", Text, {"x y", "'"}},
      {"Label1", "Tag", Text, {"-2147483648", "2147483647", "0", "-1"}},
      {"Label1", "Left", Text, {"0", "5", "-10", "300"}},
      {"Button1", "Width", Text, {"0", "1", "200"}},
      {"Meter1", "Low", Text, {"-0.5", "0.1", "16777217", "-0.00000001"}},
      {"Meter1", "Mid", Text, {"0.1", "3", "-9007199254740993"}},
      {"Meter1", "High", Text, {"-0.1", "0.333333333333333333"}},
      {"Meter1", "Letter", Text, {"'", "#0", "#255", "z"}},
      {"Label1", "Alignment", Pick, {}},
      {"Label1", "Color", Pick, {}},
      {"Button1", "Cursor", Pick, {}},
      {"Button1", "Enabled", Pick, {}},
      {"Label1", "ParentFont", Pick, {}},
      {"Label1", "FocusControl", Pick, {}},
      {"Form1", "Menu", Pick, {}},
      {"Animate1", "CommonAVI", Pick, {}},
      {"Form1", "BorderIcons", Set, {}},
  };
  for (const unsigned seed : {11u, 22u, 33u}) {
    SCOPED_TRACE("seed " + IntToStr(static_cast<int32_t>(seed)));
    Live.reset(NewForm());
    Window = Live->PC1->Inspector();
    ShowAndActivate(Window);
    std::mt19937 random(seed);
    auto below = [&](size_t n) { return static_cast<size_t>(random() % n); };
    for (int step = 0; step < 24; ++step) {
      const size_t roll = below(10);
      if (roll == 0) {
        Key('Z', {ssCtrl});
        continue;
      }
      if (roll == 1) {
        Key('Y', {ssCtrl});
        continue;
      }
      const Target& t = targets[below(targets.size())];
      Open(Named(t.component), t.prop);
      if (t.kind == Text) {
        TypeOver(t.texts[below(t.texts.size())]);
      } else if (t.kind == Pick) {
        auto* combo = dynamic_cast<TCustomComboBox*>(Window->ActiveEditor());
        ASSERT_NE(combo, nullptr) << t.prop;
        PickEntry(static_cast<int>(below(static_cast<size_t>(combo->Items()->Count()))));
      } else {
        ToggleSetEntry(
            static_cast<int>(below(static_cast<size_t>(Window->EditList->Items()->Count()))));
      }
      Leave();
    }
    EXPECT_TRUE(Errors.empty()) << Errors.front();
    ExpectRoundTrip();
    if (HasFailure()) return;
  }
}
