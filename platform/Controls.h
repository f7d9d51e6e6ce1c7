// Controls: the control classes, with what they share (keys, alignment, event types);
// cursors and modal results are in platform/Cursors.h, the exception boundary in
// platform/Guard.h.
//
// Sections: keys and shift state | shared enumerations | event types | the form's side |
// TControl | TWinControl | TGraphicControl, TCustomControl.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Classes.h"
#include "platform/Cursors.h"
#include "platform/Events.h"
#include "platform/Graphics.h"
#include "platform/Guard.h"
#include "platform/SysUtils.h"
#include "platform/TypInfo.h"
#include "platform/Types.h"

// Writing a new control (the recipe):
//   class TMyEdit : public TWinControl {
//     DECLARE_CLASS(TMyEdit, TWinControl)
//    public:
//     explicit TMyEdit(TComponent* owner);  // in the .cpp: Qt stays out of headers
//   };
// In the control's source, which includes platform/ControlsQt.h:
//   TMyEdit::TMyEdit(TComponent* owner) : TWinControl(owner, TOwnWidget{}) {
//     auto* edit = new QLineEdit;
//     TControlPrivate::SetWidget(this, edit);  // the control's widget from now on
//     QObject::connect(edit, &QLineEdit::textEdited, [this] {
//       Guard(this, [&] { Change(); });       // every signal crosses the boundary
//     });
//   }
// SetWidget takes ownership, applies bounds, visibility, colour, font, cursor and hint,
// and routes mouse, key, focus and context-menu events to MouseDown/MouseMove/MouseUp/
// Click/DblClick/KeyDown/KeyPress/KeyUp and OnEnter/OnExit. Inner widgets that receive
// input themselves (a scroll area's viewport, a combo box's line edit) are routed too with
// TControlPrivate::HookWidget. WidgetOf(control) is the widget from then on. Qt objects
// that the control keeps go in its own `struct Impl`, declared in the header (held as
// std::unique_ptr<Impl> D_) and defined in the source. A control that paints itself
// derives from TCustomControl (windowed) or TGraphicControl (no focus) and overrides
// Paint(); it needs no Qt at all. Override ColorChanged/FontChanged/TextChanged where the
// widget shows these differently (a line edit's colour is its base colour). Signals that
// code can cause (setText, addItem, setCurrentIndex) must not fire events: check
// Updating()/a guard flag.
// Publishing, in the control's source (platform/Published.h):
//   PUBLISH(TMyEdit) {
//     c.Publish({"Align", "Color", "Ctl3D", "Enabled", "Font", "TabOrder", "Visible"});
//     c.Property("ReadOnly", &TMyEdit::ReadOnly, &TMyEdit::SetReadOnly);  // its own
//     c.Publish({"OnClick", "OnEnter", "OnExit", "OnKeyDown"});
//   }
// TControl and TWinControl declare what controls share (their PUBLISH blocks in
// Control.cpp list it); a descendant publishes those by name, and a name that no base
// declares stops the program at start-up. A member of a base can also be published by
// its pointer; the type is deduced, named only where the name matters (TCaption).

class TFont;
class TControlPrivate;  // platform/ControlsQt.h, as TWinControlPrivate and TCustomFormPrivate
class TWinControlPrivate;
class TCanvas;
class TPopupMenu;
class TControl;
class TWinControl;
class TCustomForm;

// ---- Keys and shift state -------------------------------------------------------------

enum TShiftStateFlag : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;
DECLARE_TYPEINFO(TShiftStateFlag)
DECLARE_TYPEINFO(TShiftState)

// Key codes of OnKeyDown/OnKeyUp: letters and digits are their upper-case ASCII codes.
constexpr uint16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
                   VK_MENU = 18, VK_PAUSE = 19, VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32,
                   VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38,
                   VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46, VK_F1 = 112,
                   VK_F2 = 113, VK_F3 = 114, VK_F4 = 115, VK_F5 = 116, VK_F6 = 117, VK_F7 = 118,
                   VK_F8 = 119, VK_F9 = 120, VK_F10 = 121, VK_F11 = 122, VK_F12 = 123;

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
DECLARE_TYPEINFO(TMouseButton)

// ---- Shared enumerations --------------------------------------------------------------

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
DECLARE_TYPEINFO(TAlign)

// Which scroll bars a control may show (each only while its content does not fit): memos
// and grids.
enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
DECLARE_TYPEINFO(TScrollStyle)

enum TAnchorKind : uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
DECLARE_TYPEINFO(TAnchorKind)
DECLARE_TYPEINFO(TAnchors)

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
DECLARE_TYPEINFO(TAlignment)

enum TDragMode : uint8_t { dmManual, dmAutomatic };
DECLARE_TYPEINFO(TDragMode)
enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
DECLARE_TYPEINFO(TDragState)

// Window borders. TBorderStyle (edit boxes, panels, grids) is the subrange bsNone..bsSingle
// of the form's TFormBorderStyle: publish it as c.Property<TBorderStyle>(...) with
// accessors of type TFormBorderStyle; its setters should refuse values above bsSingle.
enum TFormBorderStyle : uint8_t {
  bsNone,
  bsSingle,
  bsSizeable,
  bsDialog,
  bsToolWindow,
  bsSizeToolWin
};
DECLARE_TYPEINFO(TFormBorderStyle)
DECLARE_TAG_TYPEINFO(TBorderStyle, TFormBorderStyle)

enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };
DECLARE_TYPEINFO(TCloseAction)

// Named integer types: publish as c.Property<TTabOrder>(...) with int16_t accessors, and so on.
DECLARE_TAG_TYPEINFO(TTabOrder, int16_t)
DECLARE_TAG_TYPEINFO(THelpContext, int32_t)

// What a control is and does; descendants adjust it in their constructors.
enum TControlStyleFlag : uint8_t {
  csAcceptsControls,  // a designer may drop controls into it
  csCaptureMouse,
  csClickEvents,  // a left press and release inside fires Click (else the widget decides)
  csSetCaption,
  csOpaque,        // paints its whole area
  csDoubleClicks,  // a double click fires DblClick
  csNoStdEvents,   // mouse events are not reported to MouseDown/Move/Up
};
using TControlStyle = TSet<TControlStyleFlag>;

// ---- Event types ----------------------------------------------------------------------

class TDragObject : public TObject {
  DECLARE_CLASS(TDragObject, TObject)
};

struct TMouseEvent
    : TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)> {
  using TEvent::TEvent;
};
struct TMouseMoveEvent : TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)> {
  using TEvent::TEvent;
};
struct TKeyEvent : TEvent<void(TObject* Sender, uint16_t& Key, TShiftState Shift)> {
  using TEvent::TEvent;
};
// Setting Key to 0 discards the character before the control sees it.
struct TKeyPressEvent : TEvent<void(TObject* Sender, char& Key)> {
  using TEvent::TEvent;
};
// A turn of the mouse wheel: WheelDelta is 120 a notch, positive away from the user;
// MousePos is in the control's client area. Handled keeps the control from acting on it.
struct TMouseWheelEvent : TEvent<void(TObject* Sender, TShiftState Shift, int32_t WheelDelta,
                                      TPoint MousePos, bool& Handled)> {
  using TEvent::TEvent;
};
struct TCloseEvent : TEvent<void(TObject* Sender, TCloseAction& Action)> {
  using TEvent::TEvent;
};
struct TCloseQueryEvent : TEvent<void(TObject* Sender, bool& CanClose)> {
  using TEvent::TEvent;
};
struct THelpEvent : TEvent<bool(uint16_t Command, int32_t Data, bool& CallHelp)> {
  using TEvent::TEvent;
};
struct TDragDropEvent : TEvent<void(TObject* Sender, TObject* Source, int X, int Y)> {
  using TEvent::TEvent;
};
struct TDragOverEvent
    : TEvent<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)> {
  using TEvent::TEvent;
};
struct TEndDragEvent : TEvent<void(TObject* Sender, TObject* Target, int X, int Y)> {
  using TEvent::TEvent;
};
struct TStartDragEvent : TEvent<void(TObject* Sender, TDragObject*& DragObject)> {
  using TEvent::TEvent;
};
DECLARE_TYPEINFO(TMouseEvent)
DECLARE_TYPEINFO(TMouseMoveEvent)
DECLARE_TYPEINFO(TKeyEvent)
DECLARE_TYPEINFO(TKeyPressEvent)
DECLARE_TYPEINFO(TCloseEvent)
DECLARE_TYPEINFO(TCloseQueryEvent)
DECLARE_TYPEINFO(THelpEvent)
DECLARE_TYPEINFO(TDragDropEvent)
DECLARE_TYPEINFO(TDragOverEvent)
DECLARE_TYPEINFO(TEndDragEvent)
DECLARE_TYPEINFO(TStartDragEvent)

// ---- The form's side --------------------------------------------------------------------

// What a form does for the controls on it, and what they tell it. TCustomForm implements
// it; controls reach their form through it alone, never through the form's own class.
class TFormSite {
 public:
  // The focused control within the form; none.
  virtual TWinControl* ActiveControl() const = 0;
  // Keys pressed in its controls reach the form's own key dispatchers first.
  virtual bool KeyPreview() const = 0;
  // A non-zero value ends the form's modal loop (a button's ModalResult).
  virtual void SetModalResult(TModalResult value) = 0;
  // Closes the form as its Close does (a Close button).
  virtual void Close() = 0;
  // The focus moved to control within the form (none: it left every control).
  virtual void FocusChanged(TWinControl* control) = 0;
  // control leaves the form: forget it, fire nothing.
  virtual void ControlRemoved(TControl* control) = 0;
  // control was hidden: the focus leaves it (OnExit).
  virtual void ControlHidden(TControl* control) = 0;
  // control is about to be disabled: the focus moves on to a neighbour.
  virtual void ControlDisabling(TControl* control) = 0;
  // The items of the main menu that the form shows changed: its menu bar follows.
  virtual void MenuItemsChanged() = 0;

 protected:
  ~TFormSite() = default;
};

// The form that holds control (a form is its own), as its site; none.
TFormSite* FormSiteOf(const TControl* control);

// ---- TControl -------------------------------------------------------------------------

// A visual component with a parent, a position and a size. A plain TControl has no
// widget and paints nothing; TWinControl and TGraphicControl give it one.
class TControl : public TComponent {
  DECLARE_CLASS(TControl, TComponent)
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return Parent_; }
  // Moves the control into parent's list of controls (and its widget into parent's).
  virtual void SetParent(TWinControl* parent);
  // A control nested in another one in a form description takes it as its parent.
  void SetParentComponent(TComponent* parent) override;
  TComponent* GetParentComponent() const override;

  // Position in the parent's client area and outer size.
  int Left() const { return Left_; }
  int Top() const { return Top_; }
  int Width() const { return Width_; }
  int Height() const { return Height_; }
  void SetLeft(int value) { SetBounds(value, Top_, Width_, Height_); }
  void SetTop(int value) { SetBounds(Left_, value, Width_, Height_); }
  void SetWidth(int value) { SetBounds(Left_, Top_, value, Height_); }
  void SetHeight(int value) { SetBounds(Left_, Top_, Width_, value); }
  // Negative sizes become 0. An aligned control is placed again by its parent at once.
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(Left_, Top_, Width_, Height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  // The area inside the control's own border (forms: less frame, caption and menu bar).
  virtual int ClientWidth() const { return Width_; }
  virtual int ClientHeight() const { return Height_; }
  void SetClientWidth(int value) { SetClientSize(value, ClientHeight()); }
  void SetClientHeight(int value) { SetClientSize(ClientWidth(), value); }
  virtual void SetClientSize(int width, int height);
  TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  // Screen position of the client area's top-left corner.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(const TPoint& p) const;
  TPoint ScreenToClient(const TPoint& p) const;

  // The control's own flag: a visible control on a hidden form is Visible.
  bool Visible() const { return Visible_; }
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and so are all its parents up to a shown window.
  bool Showing() const;
  bool Enabled() const { return Enabled_; }
  virtual void SetEnabled(bool value);

  TAlign Align() const { return Align_; }
  void SetAlign(TAlign value);
  TAnchors Anchors() const { return Anchors_; }
  void SetAnchors(TAnchors value) { Anchors_ = value; }

  // Background colour; clDefault leaves the widget's own.
  TColor Color() const { return Color_; }
  void SetColor(TColor value);
  bool ParentColor() const { return ParentColor_; }
  void SetParentColor(bool value);
  // The control's own font, copied from the parent while ParentFont is on; changing it
  // switches ParentFont off. Never none.
  TFont* Font() const { return Font_; }
  void SetFont(TFont* value);
  bool ParentFont() const { return ParentFont_; }
  void SetParentFont(bool value);
  TCursor Cursor() const { return Cursor_; }
  void SetCursor(TCursor value);
  // The hint shows as a tool tip only while ShowHint is on (inherited with ParentShowHint).
  const String& Hint() const { return Hint_; }
  void SetHint(const String& value);
  bool ShowHint() const { return ShowHint_; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return ParentShowHint_; }
  void SetParentShowHint(bool value);
  // Shown at a right click; cleared when the menu is destroyed.
  TPopupMenu* PopupMenu() const { return PopupMenu_; }
  void SetPopupMenu(TPopupMenu* value);
  // Drag settings are kept for the inspector; the platform does no drag and drop.
  TDragMode DragMode() const { return DragMode_; }
  void SetDragMode(TDragMode value) { DragMode_ = value; }
  TCursor DragCursor() const { return DragCursor_; }
  void SetDragCursor(TCursor value) { DragCursor_ = value; }
  TControlStyle ControlStyle() const { return ControlStyle_; }
  void SetControlStyle(TControlStyle value) { ControlStyle_ = value; }

  // Z-order among the parent's controls.
  void BringToFront();
  void SendToBack();
  void Invalidate();  // repaint later
  void Repaint();     // repaint now
  void Update();      // paint what is pending now
  void Refresh() { Repaint(); }

  // Places the aligned controls inside, at any depth; a control that holds none has none.
  virtual void RealignAll() {}
  // True while the control or its owner is being read from a description or destroyed:
  // no events fire then.
  bool Quiet() const;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnResize;
  TDragDropEvent OnDragDrop;
  TDragOverEvent OnDragOver;
  TEndDragEvent OnEndDrag;
  TStartDragEvent OnStartDrag;

 protected:
  // Text and caption are one value; descendants that have one publish it (with a public
  // using-declaration). A control whose widget holds the text overrides Text/SetText.
  String Caption() const { return Text(); }
  void SetCaption(const String& value) { SetText(value); }
  virtual String Text() const { return Text_; }
  virtual void SetText(const String& value);

  // Dispatchers of what the user does; override to hook, call the inherited one to fire
  // the event. Coordinates are in the client area.
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // After the size changed (not while loading); fires OnResize.
  virtual void Resize();

  // Apply a changed property to the widget.
  virtual void TextChanged();
  virtual void ColorChanged();
  virtual void FontChanged();
  virtual void EnabledChanged();
  virtual void VisibleChanged();
  // The widget takes its new geometry (a form overrides this to size its window).
  virtual void BoundsChanged();
  // Tells the parent that a property of this child that its layout uses has changed.
  void RequestAlign();
  // The size took a new value (not while loading): a container places its aligned
  // controls again.
  virtual void ClientResized() {}
  // ShowHint changed: the tool tip shows or goes; a container tells the children that
  // follow it.
  virtual void ShowHintChanged();
  // The canvas that Paint draws on, for a control that paints itself; none by default.
  virtual TCanvas* PaintCanvas() const { return nullptr; }
  // Paints the control on PaintCanvas; the default paints nothing.
  virtual void Paint() {}

  // Deletes the widget now (a destructor that must be rid of it before its own members go).
  void DestroyWidget();
  // The parent whose ParentFont/ParentColor/ParentShowHint this control follows.
  void ParentFontChanged();
  void ParentColorChanged();
  void ParentShowHintChanged();
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  bool HearsOfSiblings() const override;

  // For a windowed control or a form, with its own private side.
  TControl(TComponent* owner, std::unique_ptr<TControlPrivate> d);

  TControlStyle ControlStyle_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  // The state that a form keeps in step with its window itself (the window system moves
  // and sizes it), bypassing the setters.
  int Left_ = 0, Top_ = 0, Width_ = 0, Height_ = 0;
  TColor Color_ = clDefault;
  bool Visible_ = true;
  bool Enabled_ = true;
  bool ParentColor_ = false;
  bool ParentFont_ = true;
  bool ParentShowHint_ = true;

 private:
  friend class TControlPrivate;
  void FontObjectChanged();
  // Lets go of the widget, which the parent's widget, going too, deletes with its own.
  void LeaveWidget();
  void ApplyGeometry();
  void RememberAnchors();
  void ApplyHint();
  void ApplyCursor();

  std::unique_ptr<TControlPrivate> Private_;
  TWinControl* Parent_ = nullptr;
  TFont* Font_ = nullptr;
  TPopupMenu* PopupMenu_ = nullptr;
  String Text_;
  String Hint_;
  TCursor Cursor_ = crDefault;
  TCursor DragCursor_ = crDrag;
  TAlign Align_ = alNone;
  TAnchors Anchors_{akLeft, akTop};
  TDragMode DragMode_ = dmManual;
  bool ShowHint_ = false;
  bool FontFromParent_ = false;                 // set while the parent's font is being copied in
  bool Pressed_ = false;                        // a left press began inside (for Click)
  int AppliedWidth_ = -1, AppliedHeight_ = -1;  // the size that Resize last saw
  TRect AnchorBounds_;  // bounds and parent client size that anchors keep to
  TSize AnchorParent_;
};

// ---- TWinControl ----------------------------------------------------------------------

// A control with a real widget that can hold controls and take the focus.
class TWinControl : public TControl {
  DECLARE_CLASS(TWinControl, TControl)
 public:
  // Starts with a plain container widget; descendants may replace it with SetWidget.
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // The controls whose parent this is, in z-order (last is in front).
  int ControlCount() const { return static_cast<int>(Controls_.size()); }
  TControl* Controls(int index) const;                  // raises for a bad index
  bool ContainsControl(const TControl* control) const;  // this or a child at any depth

  // Visible and enabled up to the form, and the widget takes the focus.
  virtual bool CanFocus() const;
  bool Focused() const;
  // Makes this the active control of its form (OnExit/OnEnter fire) and gives it the
  // focus; raises EInvalidOperation "Cannot focus a disabled or invisible window".
  virtual void SetFocus();
  int16_t TabOrder() const;  // position among the parent's tab stops, -1 without parent
  void SetTabOrder(int16_t value);
  bool TabStop() const { return TabStop_; }
  void SetTabStop(bool value);
  int32_t HelpContext() const { return HelpContext_; }
  void SetHelpContext(int32_t value) { HelpContext_ = value; }
  // The 3-D look, for controls that draw a frame (Ctl3DChanged). Setting it stops the
  // control from following its parent's.
  bool Ctl3D() const { return Ctl3D_; }
  void SetCtl3D(bool value);
  bool ParentCtl3D() const { return ParentCtl3D_; }
  void SetParentCtl3D(bool value) { ParentCtl3D_ = value; }

  // Places the aligned controls: top ones in order of their tops, bottom ones with the
  // lowest bottom edge nearest the bottom, then left, right, and client over the rest.
  // changed, when given, wins ties with the controls it is compared to.
  void AlignControls(TControl* changed = nullptr);
  // Aligns this control and every windowed control inside it.
  void RealignAll() override;

  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

 protected:
  // For descendants that give the control a widget of their own (SetWidget) in their
  // constructor: no container widget is made first, only to be thrown away. Deleting a
  // fresh widget costs a search of every event posted since the event loop last ran.
  struct TOwnWidget {};
  TWinControl(TComponent* owner, TOwnWidget);
  // For a form, with its own private side (and its own widget).
  TWinControl(TComponent* owner, std::unique_ptr<TWinControlPrivate> d);

  // Key dispatchers; the key (or character) may be changed or set to 0 to discard it.
  virtual void KeyDown(uint16_t& key, TShiftState shift);
  virtual void KeyPress(char& key);
  virtual void KeyUp(uint16_t& key, TShiftState shift);
  // Focus moved into / out of this control within its form.
  virtual void DoEnter();
  virtual void DoExit();
  // The area that aligned controls share (a panel's border, a group box's caption).
  virtual void AdjustClientRect(TRect& rect) const;
  // A child joined or left.
  virtual void ControlsChanged() {}
  virtual void Ctl3DChanged() {}
  void ClientResized() override { AlignControls(); }
  void ShowHintChanged() override;
  void Loaded() override;
  void EnabledChanged() override;
  void FontChanged() override;
  void ColorChanged() override;

 private:
  friend class TWinControlPrivate;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void AnchorControls(const TControl* changed);
  void ApplyFocusPolicy();
  void ApplyTabOrder();
  void LinkLastTabStop();  // the last of TabList_ after the one before it
  void MoveInTabOrder(int value);
  // The children's tab orders read from a description, all in one pass.
  void TakeReadTabOrders();
  std::vector<TControl*> Controls_;
  std::vector<TWinControl*> TabList_;
  int32_t HelpContext_ = 0;
  int TabOrderWanted_ = -1;  // read from a description, applied when loading ends
  bool TabStop_ = false;
  bool Ctl3D_ = true;
  bool ParentCtl3D_ = true;
  int BaseFocusPolicy_ = 0;  // the widget's own focus policy, kept for TabStop
};

// ---- TGraphicControl and TCustomControl ------------------------------------------------

// A control that paints itself and never takes the focus (labels, images, bevels).
class TGraphicControl : public TControl {
  DECLARE_CLASS(TGraphicControl, TControl)
 public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;
  // Valid while Paint runs.
  TCanvas* Canvas() const { return Canvas_; }

 protected:
  TCanvas* PaintCanvas() const override { return Canvas_; }

 private:
  TCanvas* Canvas_ = nullptr;
};

// A windowed control that paints itself (the grid, the header).
class TCustomControl : public TWinControl {
  DECLARE_CLASS(TCustomControl, TWinControl)
 public:
  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;
  TCanvas* Canvas() const { return Canvas_; }

 protected:
  TCanvas* PaintCanvas() const override { return Canvas_; }

 private:
  TCanvas* Canvas_ = nullptr;
};

