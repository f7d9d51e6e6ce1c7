// TQuarnel: the component that a host drops on a form. It owns one inspector window,
// opens it when the form has loaded, and hands it the objects that the host inspects.

#include "inspector/PEdit.h"
#include "platform/ExtCtrls.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/QtObjectsQt.h"
#include "platform/StdCtrls.h"

PUBLISH(TQuarnel) {
  c.Property("AutoShow", &TQuarnel::AutoShow, &TQuarnel::SetAutoShow);
  c.Property("StartComponent", &TQuarnel::StartComponent, &TQuarnel::SetStartComponent);
  c.Property("ShowImagePreview", &TQuarnel::ShowImagePreview, &TQuarnel::SetShowImagePreview);
}

TQuarnel::TQuarnel(TComponent* owner) : TControl(owner) {
  // No owner: neither the host's form nor the application ever frees the window, and it
  // never becomes the main form.
  Inspector_ = TCustomForm::Create<TFrmProperties>(nullptr);
  // Should the program end the window before this component, it is not freed twice.
  Inspector_->FreeNotification(this);
  // The description hides the preview pane but not its splitter.
  Inspector_->Splitter1->Hide();
  SetAllowPicking(true);
}

TQuarnel::~TQuarnel() {
  if (Application) Application->RemovePickHandler(this);
  TFrmProperties* window = Inspector_;
  Inspector_ = nullptr;
  delete window;
}

void TQuarnel::Loaded() {
  TControl::Loaded();
  if (!AutoShow_ || !Inspector_) return;
  Inspector_->SetComponent(StartComponent_ ? StartComponent_ : Owner());
  Inspector_->Show();
}

void TQuarnel::Inspect(TComponent* component) {
  if (Inspector_) Inspector_->SetComponent(component);
  Watch(component);
  InspectedComponent_ = component;
}

void TQuarnel::ShowInspector() {
  if (Inspector_) Inspector_->Show();
}

void TQuarnel::SetStartComponent(TComponent* value) {
  Watch(value);
  StartComponent_ = value;
}

void TQuarnel::SetShowImagePreview(bool value) {
  if (value == ShowImagePreview_) return;
  ShowImagePreview_ = value;
  if (!Inspector_) return;
  Inspector_->ShowPreview(value);
}

void TQuarnel::SetAllowPicking(bool value) {
  AllowPicking_ = value;
  if (!Application) return;
  if (!value) {
    Application->RemovePickHandler(this);
    return;
  }
  // Our controls and plain Qt widgets alike.
  const auto inspect = [this](TComponent* picked) {
    Inspect(picked);
    if (!Inspector_) return;
    // The pick is shown: the window comes back from a minimised or hidden state, in front.
    if (Inspector_->WindowState() == wsMinimized) Inspector_->SetWindowState(wsNormal);
    ShowInspector();
    if (Inspector_->CanFocus()) Inspector_->SetFocus();
  };
  Application->AddPickHandler(this, inspect);
  AddQtPickHandler(this, inspect);
}

// Both references hear of their component's end, so that neither dangles. An earlier
// registration may stay: a notification about another component changes nothing.
void TQuarnel::Watch(TComponent* component) {
  if (component) component->FreeNotification(this);
}

void TQuarnel::Notification(TComponent* component, TOperation operation) {
  TControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == StartComponent_) StartComponent_ = nullptr;
  if (component == InspectedComponent_) InspectedComponent_ = nullptr;
  if (component == Inspector_) Inspector_ = nullptr;
}

String TQuarnel::ChangesText() const { return Inspector_ ? Inspector_->ChangesText() : String(); }
