// The application: the forms it made, the main form, the message loop, error reporting
// with the standard error box (where the exception boundary reports), and the entry.
//
// Sections: exception boundary | TApplication | the error box | the focus tracker |
// unit "Forms" and the program's entry.
#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"
#include "platform/WidgetHostQt.h"

TApplication* Application = nullptr;

// ---- Exception boundary ---------------------------------------------------------------

namespace {

// What the boundary catches goes to the application while there is one.
bool ReportToApplication(TObject* sender, const Exception& e) {
  if (!Application) return false;
  Application->HandleException(sender, e);
  return true;
}
[[maybe_unused]] const bool kReporterSet = (SetExceptionReporter(&ReportToApplication), true);

}  // namespace

// ---- TApplication ---------------------------------------------------------------------

PUBLISH(TApplication) {}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  if (QCoreApplication::instance()) Title_ = FromQString(QCoreApplication::applicationName());
}

namespace {
QEventLoop* MainLoop = nullptr;  // Run's loop, while it runs (there is one application)
}  // namespace

TApplication::~TApplication() {
  if (MainLoop) MainLoop->quit();
}

void TApplication::AddForm(TCustomForm* form) { Forms_.push_back(form); }

void TApplication::RemoveForm(TCustomForm* form) {
  Forms_.erase(std::remove(Forms_.begin(), Forms_.end(), form), Forms_.end());
  ModalForms_.erase(std::remove(ModalForms_.begin(), ModalForms_.end(), form), ModalForms_.end());
  if (MainForm_ == form) MainForm_ = nullptr;
}

void TApplication::Run() {
  if (Terminated_) return;
  Running_ = true;
  if (MainForm_) {
    TCustomForm* main = MainForm_;
    Guard(main, [&] { main->Show(); });
  }
  QEventLoop loop;
  MainLoop = &loop;
  if (!Terminated_) loop.exec();
  MainLoop = nullptr;
  Running_ = false;
  Terminated_ = false;  // the loop is over; a later Run (in tests) starts afresh
}

void TApplication::Terminate() {
  Terminated_ = true;
  for (TCustomForm* f : ModalForms_)
    if (QEventLoop* loop = TCustomFormPrivate::Of(f).ModalLoop) loop->quit();
  if (MainLoop) MainLoop->quit();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TApplication::HandleException(TObject* sender, const Exception& e) {
  if (OnException) {
    OnException(sender, e);
    return;
  }
  ShowException(e);
}

void TApplication::ShowException(const Exception& e) {
  TErrorBox* box = TCustomForm::Create<TErrorBox>(nullptr);
  try {
    box->SetMessage(e.Message);
    box->ShowModal();
  } catch (...) {
    delete box;
    throw;
  }
  delete box;
}

void TApplication::ScriptModal(std::function<void(TCustomForm*)> script) {
  ModalScripts_.push_back(std::move(script));
}

void TApplication::ModalStarted(TCustomForm* form) {
  std::function<void(TCustomForm*)> script;
  if (!ModalScripts_.empty()) {
    script = std::move(ModalScripts_.front());
    ModalScripts_.erase(ModalScripts_.begin());
  } else {
    script = OnModalStart;
  }
  if (!script) return;
  QTimer::singleShot(0, QCoreApplication::instance(), [script, alive = TComponentRef(form)] {
    TCustomForm* form = alive.Get();
    if (!form) return;
    Guard(form, [&] { script(form); });
  });
}

// ---- The error box --------------------------------------------------------------------

PUBLISH(TErrorBox) {}

TErrorBox::TErrorBox(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsDialog);
  SetBorderIcons({biSystemMenu});
  SetPosition(poScreenCenter);
  SetCaption(Application && !Application->Title().empty() ? Application->Title() : "Error");
  SetKeyPreview(true);
  TCustomFormPrivate::Of(this).Alert = true;
  QWidget* client = ClientWidgetOf(this);
  auto* icon = new QLabel(client);
  icon->setPixmap(client->style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
  icon->setGeometry(12, 12, 32, 32);
  auto* text = new QLabel(client);
  text->setObjectName("errorText");
  text->setWordWrap(true);
  text->setTextFormat(Qt::PlainText);
  text->setFont(ToQFont(*Font()));
  auto* button = new QPushButton("OK", client);
  button->setObjectName("errorOk");
  button->setFont(ToQFont(*Font()));
  button->setDefault(true);
  QObject::connect(button, &QPushButton::clicked, client,
                   [this] { Guard(this, [&] { SetModalResult(mrOk); }); });
  SetMessage("");
}

String TErrorBox::Message() const {
  return FromQString(ClientWidgetOf(this)->findChild<QLabel*>("errorText")->text());
}

void TErrorBox::SetMessage(const String& message) {
  auto* text = ClientWidgetOf(this)->findChild<QLabel*>("errorText");
  auto* button = ClientWidgetOf(this)->findChild<QPushButton*>("errorOk");
  text->setText(ToQString(message));
  WidgetOf(this)->setAccessibleDescription(ToQString(message));
  // As wide as the text needs, within reason; as high as its lines.
  const QFontMetrics fm(text->font());
  const int textWidth = std::clamp(fm.horizontalAdvance(text->text()) + 8, 150, 420);
  const int textHeight = std::max(32, text->heightForWidth(textWidth));
  text->setGeometry(56, 12, textWidth, textHeight);
  const int clientWidth = 56 + textWidth + 12;
  const int buttonTop = 12 + textHeight + 14;
  button->setGeometry((clientWidth - 75) / 2, buttonTop, 75, 23);
  SetClientSize(clientWidth, buttonTop + 23 + 12);
  button->setFocus();
}

void TErrorBox::KeyDown(uint16_t& key, TShiftState shift) {
  TForm::KeyDown(key, shift);
  if (key == VK_RETURN || key == VK_ESCAPE || key == VK_SPACE) {
    key = 0;
    SetModalResult(mrOk);
  }
}

// ---- The focus tracker ----------------------------------------------------------------

// The active control follows Qt's focus within a form. A focus that goes nowhere (the
// window was deactivated or disabled for a modal loop) or to a widget of no control (a
// combo box's open list) changes nothing.
class TWinControlPrivate::FocusTracker {
 public:
  static void Moved(QWidget*, QWidget* now) {
    if (!now) return;
    auto* control = dynamic_cast<TWinControl*>(ControlAt(now));
    if (!control || control->Is<TCustomForm>() || control->Quiet()) return;
    TCustomForm* form = GetParentForm(control);
    if (!form || form->Quiet()) return;
    static_cast<TFormSite*>(form)->FocusChanged(control);
  }
};

// ---- Unit "Forms" and the program's entry ---------------------------------------------

namespace {

void DestroyForms() {
  // The application's forms go with it; forms that nobody owns are ended here.
  if (!Application) return;
  while (Application->ComponentCount() > 0)
    delete Application->Components(Application->ComponentCount() - 1);
  for (int i = Application->FormCount() - 1; i >= 0;
       i = std::min(i - 1, Application->FormCount() - 1)) {
    TCustomForm* f = Application->Forms(i);
    if (!f->Owner()) delete f;
  }
}

void StartForms() {
  Application = new TApplication(nullptr);
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    app->setQuitOnLastWindowClosed(false);
    QObject::connect(app, &QApplication::focusChanged, app, &TWinControlPrivate::FocusTracker::Moved);
  }
}

void FinishForms() {
  DestroyForms();
  delete Application;
  Application = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

[[maybe_unused]] const bool FormsRegistered = RegisterUnit("Forms", {}, StartForms, FinishForms);
[[maybe_unused]] const bool ControlsRegistered = RegisterUnit("Controls", {}, nullptr, nullptr);

}  // namespace

int RunProgram(int argc, char** argv, void (*mainBlock)()) {
  QApplication app(argc, argv);
  int code = 0;
  try {
    StartUnits();
    mainBlock();
  } catch (...) {
    code = 1;
    HandleCurrentException(nullptr);  // to the error box, or stderr when there is none
  }
  try {
    DestroyForms();
    FinishUnits();
  } catch (...) {
    HandleCurrentException(nullptr);
    code = 1;
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return code;
}
