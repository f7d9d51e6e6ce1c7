// "Copy changes": the properties that the window changed, as description text that the
// form reader reads; renamed, undone and destroyed components; the clipboard.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/Clipbrd.h"
#include "platform/MenusQt.h"
#include "tests/inspector/InspectorFixture.h"

class ChangesTextTest : public InspectorTest {
 protected:
  void Edit(TComponent* c, const String& prop, const char* text) {
    Show(c);
    OpenEditor(prop);
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    Type(text);
    Leave();
  }
  void Undo() {
    PressKey(Window->PropGrid, 'Z', {ssCtrl});
    Settle();
  }
};

TEST_F(ChangesTextTest, OnlyTheChangedPropertiesAreWrittenUnderTheirForm) {
  EXPECT_EQ(Window->ChangesText(), "");
  Edit(Host->Sample1, "Count", "7");
  Edit(Host->Button1, "Caption", "It's");
  Edit(Host->Sample1, "Title", "second");
  Edit(Host->Sample1, "Count", "8");
  Show(Host->Sample1);
  OpenEditor("Icons");
  ClickListEntry(1, true);
  Leave();
  Show(Host);
  OpenEditor("Caption");
  Type("!");
  Leave();
  // Components in their form's order; properties in the order they were last changed.
  EXPECT_EQ(Window->ChangesText(),
            "object HostForm: THostForm\n"
            "  Caption = '!'\n"
            "  object Button1: TButton\n"
            "    Caption = 'It''s'\n"
            "  end\n"
            "  object Sample1: TSample\n"
            "    Title = 'second'\n"
            "    Count = 8\n"
            "    Icons = [biSystemMenu, biMinimize]\n"
            "  end\n"
            "end\n");
}

TEST_F(ChangesTextTest, ARenamedComponentHasOneBlockUnderItsNewName) {
  Edit(Host->Button1, "Caption", "Go!");
  Edit(Host->Button1, "Name", "GoButton");
  Edit(Host->Button1, "Tag", "3");
  EXPECT_EQ(Window->ChangesText(),
            "object HostForm: THostForm\n"
            "  object GoButton: TButton\n"
            "    Caption = 'Go!'\n"
            "    Tag = 3\n"
            "  end\n"
            "end\n");
}

TEST_F(ChangesTextTest, UndoneAndDestroyedChangesAreNotListed) {
  Edit(Host->Button1, "Caption", "One");
  Edit(Host->Button2, "Caption", "Two");
  Edit(Host->Sample1, "Count", "9");
  Undo();
  delete Host->Button2;
  Host->Button2 = nullptr;
  EXPECT_EQ(Window->ChangesText(),
            "object HostForm: THostForm\n"
            "  object Button1: TButton\n"
            "    Caption = 'One'\n"
            "  end\n"
            "end\n");
  // Changed back by hand: the property holds what it held, and is not listed.
  Edit(Host->Button1, "Caption", "Button1");
  EXPECT_EQ(Window->ChangesText(), "");
}

TEST_F(ChangesTextTest, CopyChangesPutsTheTextOnTheClipboard) {
  Clipboard()->SetAsText("before");
  Edit(Host->Label1, "Caption", "Copied");
  ActionOf(Window->Copychanges1)->trigger();
  Settle();
  EXPECT_EQ(Clipboard()->AsText(), Window->ChangesText());
  EXPECT_NE(Clipboard()->AsText().find("    Caption = 'Copied'\n"), String::npos);
}

// The text reads back: a copy of the host form, with the changes read over it, holds what
// the edited form holds.
TEST_F(ChangesTextTest, TheTextReadsOverACopyOfTheForm) {
  Edit(Host->Button1, "Caption", "Read 'me'");
  Show(Host->Sample1);
  OpenEditor("PopupMenu");
  Pick(Window->EditCombo, Window->EditCombo->Items()->IndexOf("PopupMenu2"));
  Leave();
  Edit(Host->Sample1, "Ratio", "-0.25");
  std::unique_ptr<THostForm> copy(TCustomForm::Create<THostForm>(nullptr));
  ReadComponentTextOver(copy.get(), Window->ChangesText());
  EXPECT_EQ(copy->Button1->Caption(), "Read 'me'");
  EXPECT_EQ(copy->Sample1->PopupMenu(), copy->PopupMenu2);
  EXPECT_EQ(copy->Sample1->Ratio, -0.25);
}
