/*
 * Publishes the members of the host form and the odd holder by name, and drives a property row's
 * dialog from mouse click to close. RunEditor has PlaceButton bring up the row's button, queues
 * the wrapped script and only then clicks, because the dialog runs while that click is handled.
 * ScriptRan is cleared first, so it tells afterwards whether a dialog opened at all.
 */
#include "tests/editors/EditorsFixture.h"

#include <QTest>
#include <QWidget>

#include "platform/ControlsQt.h"
#include "platform/Published.h"
#include "tests/support/TestSupport.h"

PUBLISH(TOddHolder) {
  c.Property("Font", &TOddHolder::Font, &TOddHolder::SetFont);
  c.Property("Items", &TOddHolder::Items, &TOddHolder::SetItems);
}

PUBLISH(TEditorsHost) {
  c.Field("Label1", &TEditorsHost::Label1);
  c.Field("ComboBox1", &TEditorsHost::ComboBox1);
  c.Field("BitBtn1", &TEditorsHost::BitBtn1);
  c.Field("Image1", &TEditorsHost::Image1);
  c.Field("Panel1", &TEditorsHost::Panel1);
  c.Field("MainMenu1", &TEditorsHost::MainMenu1);
  c.Field("PopupMenu1", &TEditorsHost::PopupMenu1);
  c.Field("Edit1", &TEditorsHost::Edit1);
  c.Field("Cut1", &TEditorsHost::Cut1);
  c.Field("Paste1", &TEditorsHost::Paste1);
  c.Field("Special1", &TEditorsHost::Special1);
  c.Field("View1", &TEditorsHost::View1);
  c.Field("Odd1", &TEditorsHost::Odd1);
}

std::function<void(TCustomForm*)> Cancelling(std::function<void(TCustomForm*)> script) {
  return [script](TCustomForm* form) {
    // The handle is taken first because the script may destroy the form. The lookup then compares
    // pointers without touching a dead object, and a result the script already chose is kept.
    const int32_t handle = form->ComponentHandle();
    script(form);
    if (TComponent::FindByHandle(handle) == form && form->Modal() && form->ModalResult() == mrNone)
      form->SetModalResult(mrCancel);
  };
}

void ClassEditorTest::PlaceButton(TComponent* component, const String& prop) {
  Show(component);
  const int32_t row = RowOf(prop);
  ASSERT_GE(row, 0) << prop;
  const TRect cell = Window->PropGrid->CellRect(1, row);
  QTest::mouseClick(WidgetOf(Window->PropGrid), Qt::LeftButton, {},
                    QPoint((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2));
  Settle();
  ASSERT_EQ(Window->ActiveEditor(), Window->EditButton) << prop;
  ASSERT_TRUE(Window->EditButton->Visible()) << prop;
}

void ClassEditorTest::RunEditor(TComponent* component, const String& prop,
                                std::function<void(TCustomForm*)> script) {
  PlaceButton(component, prop);
  // An ASSERT inside PlaceButton returns only from PlaceButton. Without this check a script would
  // stay queued with no dialog to consume it.
  if (HasFatalFailure()) return;
  ScriptRan = false;
  Application->ScriptModal(Cancelling([this, script](TCustomForm* form) {
    ScriptRan = true;
    script(form);
  }));
  QTest::mouseClick(WidgetOf(Window->EditButton), Qt::LeftButton);
  Settle();
}

String ClassEditorTest::ValueOf(const String& name) const {
  const int32_t row = RowOf(name);
  // A missing row gives an empty string, the same as a row whose value is empty.
  return row < 0 ? String() : Window->PropGrid->Cells(1, row);
}
