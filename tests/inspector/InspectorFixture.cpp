/*
 * Publishes the sample component and the host form by name, and turns the steps of the inspector
 * tests into Qt mouse and key events on the window's widgets. The click helpers aim at a cell's
 * centre, and OpenEditor builds on them: it finds the row, scrolls it into view if needed, clicks
 * its value and checks that an editor shows. Typed keys go to whichever widget has the focus, so
 * an editor has to be opened first. The event helpers settle the window before they return, so a
 * test can read the result at once.
 */
#include "tests/inspector/InspectorFixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "platform/ControlsQt.h"
#include "platform/Published.h"
#include "tests/support/TestSupport.h"

PUBLISH(TSample) {
  c.Property("Count", &TSample::Count);
  c.Property("Size", &TSample::Size);
  c.Property("Ratio", &TSample::Ratio);
  c.Property("Letter", &TSample::Letter);
  c.Property("Title", &TSample::Title);
  c.Property("Color", &TSample::Color);
  c.Property("Cursor", &TSample::Cursor);
  c.Property("Flag", &TSample::Flag);
  c.Property("Align", &TSample::Align);
  c.Property("Icons", &TSample::Icons);
  // PopupMenu and Picture go through accessors because a write does more than store a value: the
  // menu is asked for a notice, and the picture is assigned into the one the sample owns.
  c.Property("PopupMenu", &TSample::PopupMenu, &TSample::SetPopupMenu);
  c.Property("Picture", &TSample::Picture, &TSample::SetPicture);
  c.Event("OnChange", &TSample::OnChange);
}

TSample::TSample(TComponent* owner) : TComponent(owner), Picture_(new TPicture) {}

TSample::~TSample() { delete Picture_; }

void TSample::SetPopupMenu(TPopupMenu* value) {
  PopupMenu_ = value;
  // The sample does not own the menu; this request is what lets Notification clear the pointer
  // when the menu goes.
  if (value) value->FreeNotification(this);
}

void TSample::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Comparing with the current menu keeps a notice about any other component from clearing the
  // property.
  if (operation == opRemove && component == PopupMenu_) PopupMenu_ = nullptr;
}

PUBLISH(THostForm) {
  c.Field("Button1", &THostForm::Button1);
  c.Field("Button2", &THostForm::Button2);
  c.Field("Edit1", &THostForm::Edit1);
  c.Field("Label1", &THostForm::Label1);
  c.Field("MainMenu1", &THostForm::MainMenu1);
  c.Field("File1", &THostForm::File1);
  c.Field("PopupMenu1", &THostForm::PopupMenu1);
  c.Field("PopupMenu2", &THostForm::PopupMenu2);
  c.Field("Sample1", &THostForm::Sample1);
}

std::vector<String> ListTexts(const TComboBox* combo) { return ItemTexts(combo->Items()); }

std::vector<String> GridNames(const TStringGrid* grid) {
  std::vector<String> names;
  // A hidden grid counts as having no names, whatever its rows still hold.
  if (!grid->Visible()) return names;
  for (int32_t r = 0; r < grid->RowCount(); ++r) names.push_back(grid->Cells(0, r));
  return names;
}

std::vector<String> SortedNames(std::vector<String> names) {
  std::stable_sort(names.begin(), names.end(),
                   [](const String& a, const String& b) { return CompareListText(a, b) < 0; });
  return names;
}

QWidget* InspectorTest::GridWidget() const { return WidgetOf(Window->PropGrid); }

QPoint InspectorTest::CellPoint(int32_t col, int32_t row) const {
  const TRect r = Window->PropGrid->CellRect(col, row);
  return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

void InspectorTest::ClickValue(int32_t row) {
  QTest::mouseClick(GridWidget(), Qt::LeftButton, {}, CellPoint(1, row));
  Settle();
}

void InspectorTest::ClickName(int32_t row) {
  QTest::mouseClick(GridWidget(), Qt::LeftButton, {}, CellPoint(0, row));
  Settle();
}

void InspectorTest::OpenEditor(const String& name) {
  const int32_t row = RowOf(name);
  // A fatal assertion returns from this helper only; the calling test runs on.
  ASSERT_GE(row, 0) << name;
  // A row below the window's edge is scrolled into view first, as a user would.
  if (Window->PropGrid->CellRect(1, row).IsEmpty()) {
    Window->PropGrid->SetTopRow(row);
    Settle();
  }
  ClickValue(row);
  ASSERT_NE(Window->ActiveEditor(), nullptr) << name;
  ASSERT_TRUE(Window->ActiveEditor()->Visible()) << name;
}

void InspectorTest::Type(const char* text) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClicks(focus, text);
  Settle();
}

void InspectorTest::Backspace() {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, Qt::Key_Backspace);
  Settle();
}

void InspectorTest::Leave() {
  Window->PropGrid->SetFocus();
  Settle();
}

void InspectorTest::Pick(TCustomComboBox* combo, int index) {
  QWidget* w = WidgetOf(combo);
  w->setFocus();
  // Home selects entry 0, so index is also the number of Down presses: 3 means Home and three
  // times Down, 0 means Home alone.
  QTest::keyClick(w, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(w, Qt::Key_Down);
  Settle();
}

void InspectorTest::ClickListEntry(int index, bool ctrl) {
  auto* area = qobject_cast<QAbstractScrollArea*>(WidgetOf(Window->EditList));
  // A Qt scroll area takes mouse events for its contents on the viewport, so the click has to go
  // there.
  QWidget* target = area ? area->viewport() : WidgetOf(Window->EditList);
  const TRect r = Window->EditList->ItemRect(index);
  QTest::mouseClick(target, Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier,
                    QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  Settle();
}

void InspectorTest::ShowPage(TTabSheet* sheet) {
  const TRect tab = Window->PageControl1->TabRect(sheet->PageIndex());
  QTest::mouseClick(WidgetOf(Window->PageControl1), Qt::LeftButton, {},
                    QPoint((tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2));
  Settle();
  ASSERT_EQ(Window->PageControl1->ActivePage(), sheet);
}
