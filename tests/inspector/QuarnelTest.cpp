// TQuarnel: its own window, opened on load unless AutoShow is off, Inspect and
// ShowInspector, the start component, the preview property and the window's lifetime.

#include "tests/inspector/InspectorFixture.h"

namespace {

// The form each test reads from text. Its three pointers start null and are set by name while the
// text is read, so Quarnel2 stays null in a test whose description leaves it out.
class TQuarnelHost : public TForm {
  DECLARE_CLASS(TQuarnelHost, TForm)
 public:
  explicit TQuarnelHost(TComponent* owner) : TForm(owner) {}
  TButton* Button1 = nullptr;
  TQuarnel* Quarnel1 = nullptr;
  TQuarnel* Quarnel2 = nullptr;
};

}  // namespace

#include "platform/ControlsQt.h"
#include "platform/Published.h"

// These names must equal the object names in the description text. An object read under a name not
// listed here would still be created, but its pointer in the host would stay null.
PUBLISH(TQuarnelHost) {
  c.Field("Button1", &TQuarnelHost::Button1);
  c.Field("Quarnel1", &TQuarnelHost::Quarnel1);
  c.Field("Quarnel2", &TQuarnelHost::Quarnel2);
}

namespace {

// The argument goes in after Button1 and before the form's closing end, so it must hold whole
// objects, each with its own end. Button1 comes first, which lets a later line such as
// StartComponent = Button1 name it.
String Description(const String& quarnels) {
  return "object QuarnelHost: TQuarnelHost\n"
         "  Caption = 'Quarnel host'\n"
         "  object Button1: TButton\n"
         "    Caption = 'Button1'\n"
         "  end\n" +
         quarnels + "end\n";
}

// An empty list has no selection and gives a negative index. That case returns an empty string
// instead of asking Items for an entry that does not exist.
String SelectedText(const TFrmProperties* w) {
  const int i = w->ListComp->ItemIndex();
  return i < 0 ? String() : w->ListComp->Items()->Get(i);
}

}  // namespace

class QuarnelTest : public ::testing::Test {
 protected:
  // Host is set before the text is read, so TearDown still frees the form if reading throws. Call
  // it once per test: a second call would lose the first form.
  void Read(const String& quarnels) {
    Host = new TQuarnelHost(nullptr);
    ReadComponentText(Host, Description(quarnels));
  }
  void TearDown() override { delete Host; }
  TQuarnelHost* Host = nullptr;
};

TEST_F(QuarnelTest, WithAutoShowItOpensOnItsFormAfterLoading) {
  Read("  object Quarnel1: TQuarnel\n    Width = 0\n    Height = 0\n  end\n");
  TFrmProperties* w = Host->Quarnel1->Inspector();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(SelectedText(w), "QuarnelHost: TQuarnelHost");
  // The form, Button1 and Quarnel1 itself make three.
  EXPECT_EQ(w->ListComp->Items()->Count(), 3);
  // The form is selected in the list, yet opening by AutoShow does not count as a call of Inspect,
  // so no inspected component is reported.
  EXPECT_EQ(Host->Quarnel1->InspectedComponent(), nullptr);
  // With no owner, the window is not freed through the form's component list. Its lifetime hangs
  // on the TQuarnel, as the test of destroying the form checks.
  EXPECT_EQ(w->Owner(), nullptr);
  EXPECT_NE(Application->MainForm(), w);
  // Both parts of the preview start hidden.
  EXPECT_FALSE(w->Splitter1->Visible());
  EXPECT_FALSE(w->GroupBox1->Visible());
}

TEST_F(QuarnelTest, TheStartComponentIsSelectedAtFirst) {
  Read("  object Quarnel1: TQuarnel\n    StartComponent = Button1\n  end\n");
  EXPECT_EQ(Host->Quarnel1->StartComponent(), Host->Button1);
  EXPECT_EQ(SelectedText(Host->Quarnel1->Inspector()), "Button1: TButton");
  // StartComponent is a reference to a component that can die first. It must turn null then, or it
  // would point at freed memory.
  delete Host->Button1;
  EXPECT_EQ(Host->Quarnel1->StartComponent(), nullptr);
}

TEST_F(QuarnelTest, WithoutAutoShowInspectFillsTheHiddenWindowUntilShown) {
  Read("  object Quarnel1: TQuarnel\n    AutoShow = False\n  end\n");
  TFrmProperties* w = Host->Quarnel1->Inspector();
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(w->ListComp->Items()->Count(), 0);
  Host->Quarnel1->Inspect(Host->Button1);
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(SelectedText(w), "Button1: TButton");
  EXPECT_EQ(Host->Quarnel1->InspectedComponent(), Host->Button1);
  Host->Quarnel1->ShowInspector();
  EXPECT_TRUE(w->Visible());
  w->Close();  // the user closes it: only hidden
  EXPECT_FALSE(w->Visible());
  Host->Quarnel1->Inspect(Host);
  EXPECT_EQ(SelectedText(w), "QuarnelHost: TQuarnelHost");
  // The list was filled while the button existed. Inspecting the form again must work once the
  // button is gone.
  delete Host->Button1;
  Host->Quarnel1->Inspect(Host);
  Host->Quarnel1->Inspect(nullptr);  // nothing: an empty window
  EXPECT_EQ(w->ListComp->Items()->Count(), 0);
  EXPECT_EQ(Host->Quarnel1->InspectedComponent(), nullptr);
}

TEST_F(QuarnelTest, TwoComponentsHaveTwoWindows) {
  Read(
      "  object Quarnel1: TQuarnel\n    AutoShow = False\n  end\n"
      "  object Quarnel2: TQuarnel\n    AutoShow = False\n  end\n");
  TFrmProperties* first = Host->Quarnel1->Inspector();
  TFrmProperties* second = Host->Quarnel2->Inspector();
  ASSERT_NE(first, second);
  Host->Quarnel1->Inspect(Host->Button1);
  // The form, the button and both TQuarnel components make four. The second window stays empty
  // because Inspect fills only the window of the component it is called on.
  EXPECT_EQ(first->ListComp->Items()->Count(), 4);
  EXPECT_EQ(second->ListComp->Items()->Count(), 0);
}

TEST_F(QuarnelTest, ShowImagePreviewShowsAndHidesThePane) {
  Read("  object Quarnel1: TQuarnel\n    AutoShow = False\n  end\n");
  TQuarnel* q = Host->Quarnel1;
  TFrmProperties* w = q->Inspector();
  q->SetShowImagePreview(false);
  EXPECT_FALSE(w->Splitter1->Visible());
  q->SetShowImagePreview(true);
  EXPECT_TRUE(w->Test1->Checked());
  EXPECT_TRUE(w->Splitter1->Visible());
  EXPECT_TRUE(w->GroupBox1->Visible());
  // The window's own toggle does not change the property.
  w->Test1Click(w->Test1);
  EXPECT_FALSE(w->GroupBox1->Visible());
  EXPECT_TRUE(q->ShowImagePreview());
  q->SetShowImagePreview(true);  // the same value: nothing happens
  EXPECT_FALSE(w->GroupBox1->Visible());
  // The property still holds true after the window's own toggle, so this is a real change. It must
  // leave the already hidden pane hidden, not flip it back.
  q->SetShowImagePreview(false);
  EXPECT_FALSE(w->Test1->Checked());
  EXPECT_FALSE(w->Splitter1->Visible());
}

TEST_F(QuarnelTest, ShowImagePreviewInAWindowMadeShortLeavesTheGridItsRows) {
  Read("  object Quarnel1: TQuarnel\n    StartComponent = Button1\n  end\n");
  TQuarnel* q = Host->Quarnel1;
  TFrmProperties* w = q->Inspector();
  ShowAndActivate(w);
  // The user drags the frame as short and narrow as it goes, then asks for the preview.
  WidgetOf(w)->resize(10, 10);
  // The resize has to be laid out before the preview is asked for, and the second round of events
  // settles the new layout before the edges are measured.
  ProcessEvents();
  q->SetShowImagePreview(true);
  ProcessEvents();
  EXPECT_TRUE(w->Test1->Checked());
  // From the bottom up, the lower edge of each part must equal the top of the part below it. A
  // status bar with Top 180 and Height 20 needs a ClientHeight of 200, for example. A gap or an
  // overlap breaks one of these four sums.
  EXPECT_EQ(w->StatusBar1->Top() + w->StatusBar1->Height(), w->ClientHeight());
  EXPECT_EQ(w->GroupBox1->Top() + w->GroupBox1->Height(), w->StatusBar1->Top());
  EXPECT_EQ(w->Splitter1->Top() + w->Splitter1->Height(), w->GroupBox1->Top());
  EXPECT_EQ(w->Panel2->Top() + w->Panel2->Height(), w->Splitter1->Top());
  EXPECT_GE(w->PropGrid->VisibleRowCount(), 3);
}

TEST_F(QuarnelTest, ShowImagePreviewFromTheDescription) {
  Read("  object Quarnel1: TQuarnel\n    AutoShow = False\n    ShowImagePreview = True\n  end\n");
  // AutoShow is off, so the window itself is hidden. Visible here tells the pane's own state, not
  // whether it can be seen on the screen.
  EXPECT_TRUE(Host->Quarnel1->Inspector()->GroupBox1->Visible());
  EXPECT_TRUE(Host->Quarnel1->Inspector()->Test1->Checked());
}

TEST_F(QuarnelTest, AnInspectedQuarnelShowsItsElevenRows) {
  Read("  object Quarnel1: TQuarnel\n    AutoShow = False\n  end\n");
  // The component is its own subject here, so the grid lists what TQuarnel publishes, in
  // alphabetical order.
  Host->Quarnel1->Inspect(Host->Quarnel1);
  EXPECT_EQ(GridNames(Host->Quarnel1->Inspector()->PropGrid),
            (std::vector<String>{"AutoShow", "Cursor", "Height", "Hint", "Left", "Name",
                                 "ShowImagePreview", "StartComponent", "Tag", "Top", "Width"}));
}

TEST_F(QuarnelTest, DestroyingTheFormDestroysItsWindows) {
  const int before = Application->FormCount();
  Read(
      "  object Quarnel1: TQuarnel\n  end\n"
      "  object Quarnel2: TQuarnel\n    AutoShow = False\n  end\n");
  // One for the form and one for each window. The window of Quarnel2 counts although it was never
  // shown.
  EXPECT_EQ(Application->FormCount(), before + 3);
  delete Host;
  // TearDown deletes Host again, which is harmless only for a null pointer.
  Host = nullptr;
  EXPECT_EQ(Application->FormCount(), before);
}

// AutoShow is left as constructed here, but no description is read, so the opening that follows
// loading never comes. The host owns q and frees it in TearDown.
TEST_F(QuarnelTest, AComponentMadeByCodeOpensNothingByItself) {
  Host = new TQuarnelHost(nullptr);
  auto* q = new TQuarnel(Host);
  EXPECT_FALSE(q->Inspector()->Visible());
  EXPECT_EQ(q->Inspector()->ListComp->Items()->Count(), 0);
  q->Inspect(q);
  // A component made by code has no Name, so nothing stands before the colon.
  EXPECT_EQ(SelectedText(q->Inspector()), ": TQuarnel");
}
