// Colours and fonts of controls whose looks are their parent's: such a widget sets no
// palette or font of its own (Qt shares the parent's), and still shows its own looks once
// the parent's change, when it moves to another parent or to none, and when it is read
// from a description.

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/ControlsQt.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "tests/support/FormFixture.h"
#include "tests/support/TestSupport.h"

namespace {

bool OwnPalette(TControl* c) { return WidgetOf(c)->testAttribute(Qt::WA_SetPalette); }
bool OwnFont(TControl* c) { return WidgetOf(c)->testAttribute(Qt::WA_SetFont); }
QColor TextColourOf(TControl* c) { return WidgetOf(c)->palette().color(QPalette::ButtonText); }
const TColor kFace = static_cast<TColor>(ColorToRGB(clBtnFace));  // as painted

class ControlLooks : public FormFixture {
 protected:
  // Reads the objects (a description's inner lines) into the form.
  void Read(const String& objects) {
    ReadComponentText(Form, "object LooksForm: TForm\n" + objects + "end\n");
  }
  TControl* Find(const char* name) { return static_cast<TControl*>(Form->FindComponent(name)); }
};

// A group box fills its background with its colour, through its palette.
TEST_F(ControlLooks, ControlsWithTheirParentsLooksSetNoneOfTheirOwn) {
  Read(
      "object Panel1: TPanel\n  object Button1: TButton\n  end\nend\n"
      "object Box1: TGroupBox\n  Left = 10\n  Top = 120\n  Width = 100\n  Height = 80\n"
      "  Color = clBtnFace\nend\n"
      "object Red1: TGroupBox\n  Left = 150\n  Top = 120\n  Width = 100\n  Height = 80\n"
      "  Color = clRed\nend\n");
  for (const char* name : {"Panel1", "Button1", "Box1"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(OwnPalette(Find(name)));
    EXPECT_FALSE(OwnFont(Find(name)));
    EXPECT_EQ(FontPixelSizeOf(Find(name)), FontPixelSizeOf(Form));
  }
  EXPECT_EQ(PixelOf(Find("Box1"), 50, 60), kFace);
  EXPECT_TRUE(OwnPalette(Find("Red1")));
  EXPECT_EQ(PixelOf(Find("Red1"), 50, 60), clRed);
}

// A control that showed its parent's looks without following them (ParentColor and
// ParentFont off) keeps its own when the parent's change, at any depth.
TEST_F(ControlLooks, ParentsChangeLeavesTheLooksOfThoseThatDoNotFollow) {
  Read(
      "object Outer: TGroupBox\n  Left = 10\n  Top = 10\n  Width = 300\n  Height = 200\n"
      "  Color = clBtnFace\n  ParentFont = False\n"
      "  object Inner: TGroupBox\n  Left = 150\n  Top = 100\n  Width = 120\n"
      "    Height = 80\n    Color = clBtnFace\n    ParentFont = False\n  end\n"
      "  object Button1: TButton\n    Left = 10\n    Top = 30\n    ParentFont = False\n"
      "  end\nend\n");
  TControl* outer = Find("Outer");
  TControl* inner = Find("Inner");
  TControl* button = Find("Button1");
  ASSERT_FALSE(OwnPalette(outer));
  ASSERT_FALSE(OwnFont(button));
  const int size = FontPixelSizeOf(Form);
  Form->SetColor(clRed);
  Form->Font()->SetHeight(-(size + 9));
  Form->Font()->SetColor(clBlue);
  EXPECT_EQ(PixelOf(Form, 2, 2), clRed);
  EXPECT_EQ(PixelOf(outer, 50, 150), kFace);
  EXPECT_EQ(PixelOf(inner, 60, 50), kFace);
  EXPECT_EQ(FontPixelSizeOf(button), size);
  EXPECT_EQ(FontPixelSizeOf(inner), size);
  EXPECT_EQ(TextColourOf(button), QColor(Qt::black));
  // Those that follow take the parent's new looks; their children keep their own.
  outer->SetParentColor(true);
  outer->SetParentFont(true);
  EXPECT_EQ(PixelOf(outer, 50, 150), clRed);
  EXPECT_EQ(FontPixelSizeOf(outer), size + 9);
  EXPECT_EQ(PixelOf(inner, 60, 50), kFace);
  EXPECT_EQ(FontPixelSizeOf(inner), size);
}

// Moved to a parent of other looks, or to none, a control keeps showing its own.
TEST_F(ControlLooks, ControlThatLeavesItsParentKeepsItsLooks) {
  const struct {
    const char* Where;
    bool ToOther;
  } cases[] = {{"to a parent of other looks", true}, {"to no parent", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Where);
    SetUp();
    Read(
        "object Other: TGroupBox\n  Color = clLime\n  Font.Height = -30\n"
        "  Font.Color = clRed\nend\n"
        "object Box1: TGroupBox\n  Width = 100\n  Height = 80\n  Color = clBtnFace\n"
        "  ParentFont = False\nend\n"
        "object Button1: TButton\n  ParentFont = False\nend\n");
    TControl* box = Find("Box1");
    TControl* button = Find("Button1");
    const int size = FontPixelSizeOf(Form);
    auto* other = static_cast<TWinControl*>(Find("Other"));
    for (TControl* moved : {box, button}) moved->SetParent(c.ToOther ? other : nullptr);
    EXPECT_EQ(PixelOf(box, 50, 60), kFace);
    EXPECT_EQ(FontPixelSizeOf(box), size);
    EXPECT_EQ(FontPixelSizeOf(button), size);
    EXPECT_EQ(TextColourOf(button), QColor(Qt::black));
    button->SetParent(Form);  // back where its looks are the parent's again
    EXPECT_EQ(FontPixelSizeOf(button), size);
  }
}

// Controls read from a description get their looks once they have their parent; one that
// gets no parent (its root is no control) gets them when it is loaded.
TEST_F(ControlLooks, ControlsReadFromADescriptionShowTheirLooks) {
  Read(
      "  Font.Height = -20\n"
      "  object Panel1: TPanel\n    Color = clRed\n"
      "    object Button1: TButton\n    end\n"
      "    object Button2: TButton\n      Font.Height = -9\n    end\n"
      "  end\n");
  TControl* panel = Find("Panel1");
  TControl* shared = Find("Button1");
  TControl* own = Find("Button2");
  EXPECT_EQ(FontPixelSizeOf(panel), 20);
  EXPECT_EQ(FontPixelSizeOf(shared), 20);
  EXPECT_FALSE(OwnFont(shared));
  EXPECT_EQ(FontPixelSizeOf(own), 9);
  EXPECT_TRUE(OwnPalette(panel));

  TComponent root(nullptr);
  ReadComponentText(&root, "object Root: TComponent\n  object Loose: TButton\n  end\nend\n");
  auto* loose = static_cast<TControl*>(root.FindComponent("Loose"));
  EXPECT_EQ(loose->Parent(), nullptr);
  EXPECT_EQ(FontPixelSizeOf(loose), 11);
  EXPECT_TRUE(OwnFont(loose));
}

}  // namespace
