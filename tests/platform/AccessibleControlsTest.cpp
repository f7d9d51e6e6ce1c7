// What a screen reader reads of the controls that the platform draws itself, in process:
// header sections as column headers, page tabs and the one selected, status panels as
// text, labels by their captions and as labels of their FocusControl, an animation by its
// hint; names follow captions as they change.

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/Accessible.h"
#include "platform/ComCtrls.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/StdCtrls.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/FormFixture.h"

namespace {

using AccessibleControlsTest = FormFixture;

QString NameOf(QAccessibleInterface* iface) {
  return iface ? iface->text(QAccessible::Name) : "(none)";
}

// Who labels an interface, as Qt's relations tell it.
QAccessibleInterface* LabelOf(QAccessibleInterface* iface) {
  const auto found = iface->relations(QAccessible::Label);
  return found.isEmpty() ? nullptr : found.front().first;
}

// Counts how often the factories are asked for one widget's interface; makes none itself.
class TAskedCounter {
 public:
  TAskedCounter() { QAccessible::installFactory(Count); }
  ~TAskedCounter() { QAccessible::removeFactory(Count); }
  TAskedCounter(const TAskedCounter&) = delete;
  TAskedCounter& operator=(const TAskedCounter&) = delete;

  // Whether asking for control's interface makes one anew (none was kept).
  static bool MadeAnew(const TControl* control) {
    Watched = WidgetOf(control);
    Asked = 0;
    QAccessible::queryAccessibleInterface(Watched);
    Watched = nullptr;
    return Asked > 0;
  }

 private:
  static QAccessibleInterface* Count(const QString&, QObject* object) {
    if (object && object == Watched) ++Asked;
    return nullptr;
  }
  static inline QObject* Watched = nullptr;
  static inline int Asked = 0;
};

}  // namespace

// Qt keeps an interface for every button whose text it was told, listened to or not.
TEST_F(AccessibleControlsTest, ControlsReadWhileNobodyListensKeepNoInterfaceUntilOneIsAskedFor) {
  const TAskedCounter counter;
  const auto read = [this] {
    SetUp();
    ReadComponentText(Form, R"(object Dialog: TForm
  object Ok: TButton
    Caption = 'OK'
  end
  object Options: TGroupBox
    Caption = 'Options'
  end
end
)");
  };
  const auto control = [this](const char* name) {
    return static_cast<TControl*>(Form->FindComponent(name));
  };
  read();
  for (const char* name : {"Ok", "Options"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(TAskedCounter::MadeAnew(control(name)));
    EXPECT_FALSE(TAskedCounter::MadeAnew(control(name)));
  }
  EXPECT_EQ(NameOf(InterfaceOf(control("Ok"))), "OK");
  EXPECT_EQ(NameOf(InterfaceOf(control("Options"))), "Options");

  // A caption changed later leaves the interface that a reader may hold.
  QAccessibleInterface* held = InterfaceOf(control("Ok"));
  static_cast<TButton*>(control("Ok"))->SetCaption("Apply");
  EXPECT_EQ(InterfaceOf(control("Ok")), held);
  EXPECT_EQ(NameOf(held), "Apply");

  // While someone listens, what Qt made during the read stays.
  const AccessibleEvents heard;
  read();
  EXPECT_FALSE(TAskedCounter::MadeAnew(control("Ok")));
  EXPECT_FALSE(TAskedCounter::MadeAnew(control("Options")));
}

TEST_F(AccessibleControlsTest, HeaderSectionsAreColumnHeadersThatNameAGridsColumns) {
  auto* header = Make<THeaderControl>(0, 0, 300, 19);
  for (const char* text : {"Name", "Value"}) {
    THeaderSection* s = header->Sections()->Add();
    s->SetText(text);
    s->SetWidth(120);
  }
  auto* grid = Make<TStringGrid>(0, 19, 300, 100);
  grid->SetColCount(2);
  grid->SetFixedCols(0);
  grid->SetFixedRows(0);
  Show();
  QAccessibleInterface* bar = InterfaceOf(header);
  ASSERT_EQ(bar->childCount(), 2);
  QAccessibleInterface* value = bar->child(1);
  EXPECT_EQ(value->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(NameOf(value), "Value");
  EXPECT_EQ(value->parent(), bar);
  EXPECT_EQ(bar->indexOfChild(value), 1);
  EXPECT_EQ(value->rect().topLeft(), WidgetOf(header)->mapToGlobal(QPoint(120, 0)));

  SetAccessibleColumnHeaders(grid, header);
  QAccessibleTableInterface* table = InterfaceOf(grid)->tableInterface();
  const auto headers = table->cellAt(2, 1)->tableCellInterface()->columnHeaderCells();
  ASSERT_EQ(headers.size(), 1);
  EXPECT_EQ(headers.front(), value);
  EXPECT_EQ(table->columnDescription(0), "Name");

  AccessibleEvents heard;
  header->Sections()->Items(1)->SetText("Setting");
  EXPECT_EQ(NameOf(value), "Setting");
  EXPECT_TRUE(heard.Told(header, QAccessible::NameChanged, 1));
  // Dragging a width says nothing of names.
  heard.Events.clear();
  header->Sections()->Items(0)->SetWidth(90);
  EXPECT_TRUE(heard.Of(header, QAccessible::NameChanged).empty());
}

TEST_F(AccessibleControlsTest, PagesAreTabsOfATabListWithTheShownOneSelected) {
  auto* pages = Make<TPageControl>(0, 0, 300, 200);
  std::vector<TTabSheet*> sheets;
  for (const char* caption : {"Properties", "Hidden", "Events"}) {
    auto* sheet = new TTabSheet(Form);
    sheet->SetPageControl(pages);
    sheet->SetCaption(caption);
    sheets.push_back(sheet);
  }
  sheets[1]->SetTabVisible(false);
  pages->SetActivePage(sheets[0]);
  auto* edit = Make<TEdit>(0, 210, 100, 21);
  Show();
  edit->SetFocus();
  {
    // Taking the focus lands the reader on the tab of the page shown.
    AccessibleEvents heard;
    pages->SetFocus();
    EXPECT_TRUE(WaitFor([&] { return heard.Told(pages, QAccessible::Focus, 0); }));
  }
  QAccessibleInterface* list = InterfaceOf(pages);
  EXPECT_EQ(list->role(), QAccessible::PageTabList);
  // The tabs that show, then the pages themselves.
  EXPECT_EQ(list->childCount(), 2 + 3);
  QAccessibleInterface* first = list->child(0);
  QAccessibleInterface* second = list->child(1);
  EXPECT_EQ(first->role(), QAccessible::PageTab);
  EXPECT_EQ(NameOf(first), "Properties");
  EXPECT_EQ(NameOf(second), "Events");
  EXPECT_TRUE(first->state().selected);
  EXPECT_TRUE(first->state().focused);
  EXPECT_FALSE(second->state().selected);
  EXPECT_EQ(list->focusChild(), first);
  EXPECT_EQ(NameOf(InterfaceOf(sheets[2])), "Events");

  // The keyboard both ways, past the hidden tab: each switch tells the tab shown.
  AccessibleEvents heard;
  for (const auto& [key, tab, sheet] :
       {std::tuple{VK_RIGHT, 1, 2}, {VK_LEFT, 0, 0}, {VK_LEFT, 1, 2}}) {
    heard.Events.clear();
    PressKey(pages, key);
    ASSERT_EQ(pages->ActivePage(), sheets[static_cast<size_t>(sheet)]);
    EXPECT_TRUE(heard.Told(pages, QAccessible::Focus, tab)) << tab;
    EXPECT_TRUE(heard.Told(pages, QAccessible::Selection, tab)) << tab;
    EXPECT_TRUE(list->child(tab)->state().selected);
    EXPECT_FALSE(list->child(1 - tab)->state().selected);
  }

  heard.Events.clear();
  sheets[2]->SetCaption("Handlers");
  EXPECT_EQ(NameOf(second), "Handlers");
  EXPECT_EQ(NameOf(InterfaceOf(sheets[2])), "Handlers");
  EXPECT_TRUE(heard.Told(pages, QAccessible::NameChanged, 1));
}

TEST_F(AccessibleControlsTest, StatusPanelsAreTextInAStatusBar) {
  auto* bar = Make<TStatusBar>(0, 180, 300, 19);
  bar->Panels()->Add()->SetWidth(50);
  bar->Panels()->Add();
  bar->Panels()->Items(0)->SetText("Property: Caption, Value:Button1");
  Show();
  QAccessibleInterface* status = InterfaceOf(bar);
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  ASSERT_EQ(status->childCount(), 2);
  QAccessibleInterface* panel = status->child(0);
  EXPECT_EQ(panel->role(), QAccessible::StaticText);
  EXPECT_EQ(NameOf(panel), "Property: Caption, Value:Button1");
  EXPECT_EQ(panel->textInterface()->text(0, 8), "Property");

  AccessibleEvents heard;
  bar->Panels()->Items(0)->SetText("Property: Name, Value:Button1");
  EXPECT_EQ(NameOf(panel), "Property: Name, Value:Button1");
  EXPECT_TRUE(heard.Told(bar, QAccessible::NameChanged, 0));

  bar->SetSimplePanel(true);
  bar->SetSimpleText("Simple");
  EXPECT_EQ(status->childCount(), 1);
  EXPECT_EQ(NameOf(status->child(0)), "Simple");
}

TEST_F(AccessibleControlsTest, ALabelIsNamedByItsCaptionAndLabelsItsFocusControl) {
  auto* label = Make<TLabel>(8, 8, 60, 17);
  label->SetCaption("&Name && title");
  auto* edit = Make<TEdit>(80, 8, 120, 21);
  auto* combo = Make<TComboBox>(80, 40, 120, 21);
  Show();
  QAccessibleInterface* text = InterfaceOf(label);
  EXPECT_EQ(text->role(), QAccessible::StaticText);
  EXPECT_EQ(NameOf(text), "Name & title");
  EXPECT_EQ(LabelOf(InterfaceOf(edit)), nullptr);

  label->SetFocusControl(edit);
  // Qt's own edit box now says who labels it, and takes its name from it.
  QAccessibleInterface* labelOfEdit = LabelOf(InterfaceOf(edit));
  ASSERT_NE(labelOfEdit, nullptr);
  EXPECT_EQ(labelOfEdit->role(), QAccessible::StaticText);
  EXPECT_EQ(NameOf(labelOfEdit), "Name & title");
  EXPECT_EQ(NameOf(InterfaceOf(edit)), "Name & title");
  const auto labelled = text->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.front().first, InterfaceOf(edit));
  // The form's client area holds the three controls, once each: no second label.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ClientWidgetOf(Form))->childCount(), 3);

  AccessibleEvents heard;
  label->SetCaption("&Title");
  EXPECT_EQ(NameOf(text), "Title");
  EXPECT_EQ(NameOf(InterfaceOf(edit)), "Title");
  EXPECT_TRUE(heard.Told(label, QAccessible::NameChanged, -1));
  label->SetShowAccelChar(false);
  EXPECT_EQ(NameOf(text), "&Title");

  // Another FocusControl: the edit is no longer labelled, the combo box is.
  label->SetFocusControl(combo);
  EXPECT_EQ(LabelOf(InterfaceOf(edit)), nullptr);
  EXPECT_EQ(NameOf(LabelOf(InterfaceOf(combo))), "&Title");
  delete label;
  ProcessEvents();
  EXPECT_EQ(LabelOf(InterfaceOf(combo)), nullptr);
}

TEST_F(AccessibleControlsTest, AnAnimationIsNamedByItsHint) {
  auto* animate = Make<TAnimate>(0, 0, 80, 60);
  animate->SetCommonAVI(aviCopyFile);
  animate->SetHint("Copying files");
  Show();
  QAccessibleInterface* iface = InterfaceOf(animate);
  EXPECT_EQ(iface->role(), QAccessible::Animation);
  EXPECT_EQ(NameOf(iface), "Copying files");
  EXPECT_FALSE(iface->state().animated);
  animate->SetActive(true);
  EXPECT_TRUE(iface->state().animated);
  AccessibleEvents heard;
  animate->SetHint("Copying");
  EXPECT_EQ(NameOf(iface), "Copying");
  EXPECT_TRUE(heard.Told(animate, QAccessible::NameChanged, -1));
}
