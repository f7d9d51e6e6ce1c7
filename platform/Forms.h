// Forms and the application: top-level windows with their border, menu bar and client
// area, modal loops, the main form, the message loop, the standard error box and the
// program's entry.
//
// Sections: form enumerations | TControlScrollBar | TCustomForm, TForm | TApplication |
// the program's entry.
//
// A form is constructed first and read from its description afterwards, through one of
// the factories, never from inside its constructor:
//   Application->CreateForm(Form1);               // owned by Application; may become MainForm
//   auto* w = TCustomForm::Create<TFrmProperties>(nullptr);  // any owner; never MainForm
// Both construct the form, read the compiled-in description of its class (if it has one),
// align its controls and run OnCreate. `new TForm(owner)` alone gives an empty form without
// description and OnCreate (call LoadAndCreate() to finish it).
#pragma once

#include <functional>
#include <vector>

#include "platform/Controls.h"

class TMainMenu;
class TIcon;
class TApplication;

// ---- Form enumerations ----------------------------------------------------------------

enum TFormStyle : uint8_t { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
DECLARE_TYPEINFO(TFormStyle)
enum TPosition : uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter
};
DECLARE_TYPEINFO(TPosition)
enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };
DECLARE_TYPEINFO(TWindowState)
enum TBorderIcon : uint8_t { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
DECLARE_TYPEINFO(TBorderIcon)
DECLARE_TYPEINFO(TBorderIcons)
enum TScrollBarKind : uint8_t { sbHorizontal, sbVertical };
DECLARE_TYPEINFO(TScrollBarKind)
// The scroll-bar step, 1..32767.
DECLARE_TAG_TYPEINFO(TScrollBarInc, int16_t)

// Fixed window metrics, never read back from the window system.
struct TFrameMetrics {
  int Frame;    // each side
  int Caption;  // title bar height
};
TFrameMetrics FrameMetrics(TFormBorderStyle style);
constexpr int MenuBarHeight = 19;
// The part of the primary screen that windows may take (without panels), in screen pixels.
TRect WorkAreaRect();

// ---- TControlScrollBar ----------------------------------------------------------------

// A form's scroll-bar settings; kept for the inspector (forms do not scroll).
class TControlScrollBar : public TPersistent {
  DECLARE_CLASS(TControlScrollBar, TPersistent)
 public:
  explicit TControlScrollBar(TScrollBarKind kind = sbHorizontal) : Kind_(kind) {}
  TScrollBarKind Kind() const { return Kind_; }
  int16_t Increment() const { return Increment_; }
  void SetIncrement(int16_t value);  // raises for values below 1
  uint16_t Margin() const { return Margin_; }
  void SetMargin(uint16_t value) { Margin_ = value; }
  int32_t Position() const { return Position_; }
  void SetPosition(int32_t value);  // kept within 0..Range
  int32_t Range() const { return Range_; }
  void SetRange(int32_t value);  // raises for negative values
  bool Tracking() const { return Tracking_; }
  void SetTracking(bool value) { Tracking_ = value; }
  bool Visible() const { return Visible_; }
  void SetVisible(bool value) { Visible_ = value; }
  void Assign(TPersistent* source) override;

 private:
  TScrollBarKind Kind_;
  int16_t Increment_ = 8;
  uint16_t Margin_ = 0;
  int32_t Position_ = 0;
  int32_t Range_ = 0;
  bool Tracking_ = false;
  bool Visible_ = true;
};

// ---- TCustomForm, TForm ---------------------------------------------------------------

class TCustomForm : public TWinControl, public TFormSite {
  DECLARE_CLASS(TCustomForm, TWinControl)
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  // Constructs a T with the owner, reads its description, aligns it and runs OnCreate.
  // On a failure the half-built form is destroyed and the error passes on.
  template <class T>
  static T* Create(TComponent* owner);
  // Reads the description of this form's class (when there is one), aligns, runs
  // OnCreate and shows the form if the description made it visible. Once only.
  void LoadAndCreate();

  using TControl::Caption;
  using TControl::SetCaption;

  // Outer size and position; the client area is the outer size less the frame, the
  // caption and the menu bar.
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientSize(int width, int height) override;
  TPoint ClientOrigin() const override;

  TFormBorderStyle BorderStyle() const { return BorderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return BorderIcons_; }
  void SetBorderIcons(TBorderIcons value);
  TPosition Position() const { return Position_; }
  void SetPosition(TPosition value) { Position_ = value; }
  // The least outer size to which the user can drag the frame of a sizeable window (0:
  // none). Code may still set a smaller size; the frame then keeps at least that one.
  void SetMinTrackSize(int width, int height);
  TFormStyle FormStyle() const { return FormStyle_; }
  // fsStayOnTop keeps the window above the others; a shown window stays shown in place.
  void SetFormStyle(TFormStyle value);
  TWindowState WindowState() const { return WindowState_; }
  void SetWindowState(TWindowState value);
  // The focused control within the form; setting it focuses it (OnExit/OnEnter fire).
  TWinControl* ActiveControl() const override { return ActiveControl_; }
  void SetActiveControl(TWinControl* control);
  bool KeyPreview() const override { return KeyPreview_; }
  void SetKeyPreview(bool value) { KeyPreview_ = value; }
  // Keys pressed in the form's controls reach handler before the controls and OnKeyDown,
  // whatever KeyPreview says; it returns true when it used the key. The form keeps it and
  // frees it with itself; an empty handler removes it (FormKeys.cpp).
  void SetKeyPreviewHandler(std::function<bool(uint16_t, TShiftState)> handler);
  // Hands a key to that handler; true when it used the key.
  bool PreviewKey(uint16_t key, TShiftState shift);
  // The menu bar, above the client area; follows the menu's items as they change.
  TMainMenu* Menu() const { return Menu_; }
  void SetMenu(TMainMenu* value);
  TIcon* Icon() const { return Icon_; }
  void SetIcon(TIcon* value);
  TControlScrollBar* HorzScrollBar() const { return HorzScrollBar_; }
  void SetHorzScrollBar(TControlScrollBar* value) { HorzScrollBar_->Assign(value); }
  TControlScrollBar* VertScrollBar() const { return VertScrollBar_; }
  void SetVertScrollBar(TControlScrollBar* value) { VertScrollBar_->Assign(value); }
  bool Scaled() const { return Scaled_; }
  void SetScaled(bool value) { Scaled_ = value; }
  int32_t PixelsPerInch() const { return PixelsPerInch_; }
  void SetPixelsPerInch(int32_t value) { PixelsPerInch_ = value; }

  // Shows the window and brings it to the front.
  void Show();
  // Shows the window in front, leaving the keyboard with the window that has it.
  void ShowInactive();
  void SetVisible(bool value) override;
  // Asks OnCloseQuery, then OnClose decides: caHide (default) hides, caFree releases,
  // caMinimize minimizes, caNone keeps it. A modal form ends its loop with mrCancel.
  // Closing the main form ends the application.
  void Close() override;
  // Destroys the form once the current event is over.
  void Release();
  // Runs a loop until ModalResult is set or the form closes; the windows that were
  // visible and enabled are disabled meanwhile. Raises EInvalidOperation
  // "Cannot make a visible window modal" for a shown or disabled form.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return ModalResult_; }
  // A non-zero value ends the modal loop (once OnCloseQuery and OnClose agree).
  void SetModalResult(TModalResult value) override;
  bool Modal() const { return Modal_; }
  bool Active() const;  // the window is the active one
  void SetFocus() override;
  bool CanFocus() const override;  // shown, enabled, and not disabled by a modal loop
  // Asks OnCloseQuery; true when the form may close.
  virtual bool CloseQuery();
  // The client area's canvas, valid while OnPaint runs.
  TCanvas* Canvas() const { return Canvas_; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  THelpEvent OnHelp;

 protected:
  // Runs OnDestroy (if OnCreate ran) before the owned components go.
  void BeforeDestruction() override;
  virtual void DoCreate();
  virtual void DoShow();
  virtual void DoHide();
  virtual void Activate();
  virtual void Deactivate();
  void Paint() override;
  TCanvas* PaintCanvas() const override { return Canvas_; }
  void BoundsChanged() override;
  void TextChanged() override;
  void VisibleChanged() override;
  void ColorChanged() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;

 private:
  friend class TCustomFormPrivate;
  void ApplyWindowFlags();
  // Runs the modal loop until a result that the form accepts, or the application's end;
  // false when the form was destroyed meanwhile.
  bool RunModalLoop(bool& release);
  void PlaceWindow();
  void ApplyClientGeometry();
  void ApplyMinTrackSize(int width, int height);  // of the window widget
  void UserResized(int clientWidth, int clientHeight);
  void UserMoved(int left, int top);  // the window system moved the window there
  void CloseByUser();
  // What the controls on the form tell it (TFormSite).
  void FocusChanged(TWinControl* control) override;
  void ControlRemoved(TControl* control) override;
  void ControlHidden(TControl* control) override;
  void ControlDisabling(TControl* control) override;
  void MenuItemsChanged() override;
  void FocusFirst();
  void MenuChanged();
  void SetMenuLink(TMainMenu* value);
  void FireExitEnter(TWinControl* from, TWinControl* to);

  TCanvas* Canvas_ = nullptr;
  TMainMenu* Menu_ = nullptr;
  TIcon* Icon_ = nullptr;
  TWinControl* ActiveControl_ = nullptr;
  TControlScrollBar* HorzScrollBar_ = nullptr;
  TControlScrollBar* VertScrollBar_ = nullptr;
  TFormBorderStyle BorderStyle_ = bsSizeable;
  TBorderIcons BorderIcons_{biSystemMenu, biMinimize, biMaximize};
  TPosition Position_ = poDesigned;
  TFormStyle FormStyle_ = fsNormal;
  TWindowState WindowState_ = wsNormal;
  TModalResult ModalResult_ = mrNone;
  int32_t PixelsPerInch_ = 96;
  std::function<bool(uint16_t, TShiftState)> KeyPreviewHandler_;
  bool KeyPreview_ = false;
  bool Scaled_ = true;
  bool Modal_ = false;
  bool Created_ = false;     // LoadAndCreate ran
  bool ShownOnce_ = false;   // placed and resized for the first show
  bool DestroyRun_ = false;  // OnDestroy had its turn
  bool Released_ = false;
  bool ChangingFlags_ = false;
  bool ModalOnTop_ = false;  // a modal loop keeps it above windows that stay on top
  int PlacedLeft_ = -1000000, PlacedTop_ = -1000000;  // where the window was last moved to
  int MinTrackWidth_ = 0, MinTrackHeight_ = 0;
};

// The form class that descriptions name; publishes what a form offers the inspector.
class TForm : public TCustomForm {
  DECLARE_CLASS(TForm, TCustomForm)
 public:
  using TCustomForm::TCustomForm;
};

// The standard error box (Application->ShowException): the message beside an error icon,
// and an OK button (Enter and Escape press it too). Captioned with the application's title.
class TErrorBox : public TForm {
  DECLARE_CLASS(TErrorBox, TForm)
 public:
  explicit TErrorBox(TComponent* owner);
  String Message() const;
  void SetMessage(const String& message);

 protected:
  void KeyDown(uint16_t& key, TShiftState shift) override;
};

// The form that holds the control (a form is its own), or none.
TCustomForm* GetParentForm(const TControl* control);

// ---- TApplication ---------------------------------------------------------------------

struct TExceptionEvent : TEvent<void(TObject* Sender, const Exception& E)> {
  using TEvent::TEvent;
};

class TApplication : public TComponent {
  DECLARE_CLASS(TApplication, TComponent)
 public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  void Initialize() {}
  // Constructs a T owned by the application, stores it in ref, reads its description
  // and runs OnCreate; the first form so created becomes MainForm.
  template <class T>
  void CreateForm(T*& ref);
  // Shows the main form and runs the message loop until the main form closes or
  // Terminate is called (Terminated is true until Run returns).
  void Run();
  void Terminate();
  bool Terminated() const { return Terminated_; }
  // Handles the events that are waiting, then returns.
  void ProcessMessages();
  const String& Title() const { return Title_; }
  void SetTitle(const String& value) { Title_ = value; }
  TCustomForm* MainForm() const { return MainForm_; }
  // Every form that exists, oldest first.
  int FormCount() const { return static_cast<int>(Forms_.size()); }
  TCustomForm* Forms(int index) const { return Forms_.at(static_cast<size_t>(index)); }
  // The modal form whose loop runs innermost, or none.
  TCustomForm* ModalForm() const { return ModalForms_.empty() ? nullptr : ModalForms_.back(); }

  // Reports an error: to OnException when assigned, else in the standard error box.
  void HandleException(TObject* sender, const Exception& e);
  // The standard error box: the message, an error icon and an OK button, modal.
  void ShowException(const Exception& e);
  TExceptionEvent OnException;

  // Test and automation support: every modal form, once shown and its loop running,
  // is handed to the first queued script (if any), else to OnModalStart (if set).
  void ScriptModal(std::function<void(TCustomForm*)> script);
  void ClearModalScripts() { ModalScripts_.clear(); }
  std::function<void(TCustomForm*)> OnModalStart;

  // Picking a control with the mouse (Picking.cpp). Ctrl+Shift+C in any window starts it
  // while a pick handler is registered: a frame labelled with the name and class of the
  // control under the mouse follows it; a left click hands that control to the newest
  // handler (the control itself gets no click), Escape ends picking unchanged. A handler
  // is keyed by its owner, which must remove it before it goes.
  void AddPickHandler(const TObject* owner, std::function<void(TControl*)> handler);
  void RemovePickHandler(const TObject* owner);
  void StartPicking();  // nothing while no handler is registered
  void EndPicking();
  bool Picking() const;
  TControl* PickTarget() const;  // the control framed now; none
  // Outlines the control on screen for ms milliseconds; nothing unless it is showing.
  void OutlineControl(TControl* control, int ms = 1500);

 private:
  friend class TCustomForm;
  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  void ModalStarted(TCustomForm* form);
  std::vector<TCustomForm*> Forms_;
  std::vector<TCustomForm*> ModalForms_;
  std::vector<std::function<void(TCustomForm*)>> ModalScripts_;
  TCustomForm* MainForm_ = nullptr;
  String Title_;
  bool Terminated_ = false;
  bool Running_ = false;
};

// The one application object; exists between the start and the end of unit "Forms".
extern TApplication* Application;

template <class T>
T* TCustomForm::Create(TComponent* owner) {
  T* form = new T(owner);
  try {
    form->LoadAndCreate();
  } catch (...) {
    delete form;
    throw;
  }
  return form;
}

template <class T>
void TApplication::CreateForm(T*& ref) {
  T* form = new T(this);
  ref = form;
  try {
    form->LoadAndCreate();
  } catch (...) {
    ref = nullptr;
    delete form;
    throw;
  }
  if (!MainForm_) MainForm_ = form;
}

// ---- The program's entry --------------------------------------------------------------

// Creates the Qt application object, starts the units (Application exists from the start
// of unit "Forms"), runs mainBlock, then destroys every form and ends the units before
// the Qt application object goes. Errors that leave mainBlock are reported. Returns the
// process exit code.
int RunProgram(int argc, char** argv, void (*mainBlock)());
