// Standard controls: labels, edit boxes, memos, push buttons and group boxes.
//
// Sections: enumerations | TLabel | TCustomEdit, TEdit, TMemo | TButton | TGroupBox.
//
// Every control wraps a real Qt widget (kept out of this header). Published properties
// change the widget at once; OnChange of an edit box fires for every change of its text,
// typed or set by code, but never while the form is being read.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Controls.h"
#include "platform/Events.h"

class TPushButton;  // the widget of buttons, private to the platform

// ---- Enumerations ---------------------------------------------------------------------

// Where a label's text sits vertically.
enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };
DECLARE_TYPEINFO(TTextLayout)
// Letter case forced on what an edit box holds.
enum TEditCharCase : uint8_t { ecNormal, ecUpperCase, ecLowerCase };
DECLARE_TYPEINFO(TEditCharCase)
// ---- TLabel ---------------------------------------------------------------------------

// A caption painted on its parent; takes no focus. With AutoSize the label fits its text
// (a word-wrapping label keeps its width and fits its height; a right-justified one keeps
// its right edge). With ShowAccelChar an "&" underlines the next letter, and Alt with
// that letter focuses FocusControl.
class TLabel : public TGraphicControl {
  DECLARE_CLASS(TLabel, TGraphicControl)
 public:
  explicit TLabel(TComponent* owner);
  ~TLabel() override;

  using TControl::Caption;
  using TControl::SetCaption;
  TAlignment Alignment() const { return Alignment_; }
  void SetAlignment(TAlignment value);
  bool AutoSize() const { return AutoSize_; }
  void SetAutoSize(bool value);
  TTextLayout Layout() const { return Layout_; }
  void SetLayout(TTextLayout value);
  bool WordWrap() const { return WordWrap_; }
  void SetWordWrap(bool value);
  // Off: the label fills its area with Color first; on: what lies beneath shows through.
  bool Transparent() const { return Transparent_; }
  void SetTransparent(bool value);
  bool ShowAccelChar() const { return ShowAccelChar_; }
  void SetShowAccelChar(bool value);
  TWinControl* FocusControl() const { return FocusControl_; }
  void SetFocusControl(TWinControl* value);

 protected:
  void Paint() override;
  void TextChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  void EnabledChanged() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  bool HearsOfSiblings() const override;

 private:
  void AdjustBounds();
  void UpdateAccelerator();
  struct Impl;
  std::unique_ptr<Impl> D_;
  TWinControl* FocusControl_ = nullptr;
  TAlignment Alignment_ = taLeftJustify;
  TTextLayout Layout_ = tlTop;
  bool AutoSize_ = true;
  bool WordWrap_ = false;
  bool Transparent_ = false;
  bool ShowAccelChar_ = true;
};

// ---- TCustomEdit, TEdit, TMemo --------------------------------------------------------

// What edit boxes and memos share: the text, its limit, read-only, border, selection.
class TCustomEdit : public TWinControl {
  DECLARE_CLASS(TCustomEdit, TWinControl)
 public:
  ~TCustomEdit() override;

  String Text() const override;
  void SetText(const String& value) override;
  // The most characters the user can type or paste; 0 is no limit. Text set by code is
  // cut to the limit as well.
  int32_t MaxLength() const { return MaxLength_; }
  virtual void SetMaxLength(int32_t value);
  bool ReadOnly() const { return ReadOnly_; }
  void SetReadOnly(bool value);
  // bsNone or bsSingle; higher values are refused.
  TFormBorderStyle BorderStyle() const { return BorderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  // On: the selection shows only while the control has the focus.
  bool HideSelection() const { return HideSelection_; }
  void SetHideSelection(bool value);
  // Set when the user changes the text; code may clear it.
  bool Modified() const { return Modified_; }
  void SetModified(bool value) { Modified_ = value; }

  // The selection, in characters from the start of the text.
  int SelStart() const;
  void SetSelStart(int value);
  int SelLength() const;
  void SetSelLength(int value);
  String SelText() const;
  void SetSelText(const String& value);  // replaces the selection
  void SelectAll();
  void Clear() { SetText(""); }

  TNotifyEvent OnChange;

 protected:
  explicit TCustomEdit(TComponent* owner);
  // The text changed; fires OnChange (not while loading or being destroyed).
  virtual void Change();
  // Hooks up the change signals of the widget that SetWidget gave (a line edit or a
  // plain-text edit).
  void HookEditWidget();
  // After BorderStyle changed (an auto-sized edit box fits its height again).
  virtual void BorderStyleChanged() {}
  void ColorChanged() override;
  void FontChanged() override;
  void ApplySelectionColours();

  int32_t MaxLength_ = 0;
  TFormBorderStyle BorderStyle_ = bsSingle;
  bool ReadOnly_ = false;
  bool HideSelection_ = true;
  bool Modified_ = false;
};

// A one-line edit box.
class TEdit : public TCustomEdit {
  DECLARE_CLASS(TEdit, TCustomEdit)
 public:
  explicit TEdit(TComponent* owner);
  ~TEdit() override;

  void SetText(const String& value) override;
  void SetMaxLength(int32_t value) override;
  // Shown in place of every character; #0 shows the text itself.
  char PasswordChar() const { return PasswordChar_; }
  void SetPasswordChar(char value);
  // On: the whole text is selected when the focus arrives other than by a mouse click.
  bool AutoSelect() const { return AutoSelect_; }
  void SetAutoSelect(bool value) { AutoSelect_ = value; }
  // On: the height follows the font (when the font or the border changes).
  bool AutoSize() const { return AutoSize_; }
  void SetAutoSize(bool value);
  TEditCharCase CharCase() const { return CharCase_; }
  void SetCharCase(TEditCharCase value);

 protected:
  void BorderStyleChanged() override;
  void FontChanged() override;
  void Loaded() override;

 private:
  void AdjustHeight();
  struct Impl;
  std::unique_ptr<Impl> D_;
  char PasswordChar_ = 0;
  TEditCharCase CharCase_ = ecNormal;
  bool AutoSelect_ = true;
  bool AutoSize_ = true;
};

// A multi-line edit box. Lines are its text's hard lines (word wrap only changes how
// they are shown), read and written straight on the widget.
class TMemo : public TCustomEdit {
  DECLARE_CLASS(TMemo, TCustomEdit)
 public:
  explicit TMemo(TComponent* owner);
  ~TMemo() override;

  TStrings* Lines() const;
  void SetLines(TStrings* value);  // copies
  TAlignment Alignment() const { return Alignment_; }
  void SetAlignment(TAlignment value);
  bool WordWrap() const { return WordWrap_; }
  void SetWordWrap(bool value);
  // Off: Enter goes to the form (its default button); Ctrl+Enter still breaks the line.
  bool WantReturns() const { return WantReturns_; }
  void SetWantReturns(bool value) { WantReturns_ = value; }
  // Off: Tab moves the focus on.
  bool WantTabs() const { return WantTabs_; }
  void SetWantTabs(bool value);
  TScrollStyle ScrollBars() const { return ScrollBars_; }
  void SetScrollBars(TScrollStyle value);

 private:
  struct Impl;
  std::unique_ptr<Impl> D_;
  TAlignment Alignment_ = taLeftJustify;
  TScrollStyle ScrollBars_ = ssNone;
  bool WordWrap_ = true;
  bool WantReturns_ = true;
  bool WantTabs_ = false;
};

// ---- TButton --------------------------------------------------------------------------

// A push button. Clicking it (mouse, Space, Enter while it has the focus, its "&"
// letter with Alt) sets its form's ModalResult to its own, when that is not mrNone, and
// fires OnClick. A Default button answers Enter and a Cancel button answers Esc anywhere
// in its form, unless the focused control uses the key itself.
class TButton : public TWinControl {
  DECLARE_CLASS(TButton, TWinControl)
 public:
  explicit TButton(TComponent* owner);
  ~TButton() override;

  using TControl::Caption;
  using TControl::SetCaption;
  bool Cancel() const { return Cancel_; }
  void SetCancel(bool value) { Cancel_ = value; }
  bool Default() const { return Default_; }
  void SetDefault(bool value);
  TModalResult ModalResult() const { return ModalResult_; }
  void SetModalResult(TModalResult value) { ModalResult_ = value; }
  // What a click does, done by code.
  void Click() override;

 protected:
  // Starts with a push-button widget of a descendant's own (TBitBtn paints its glyph).
  TButton(TComponent* owner, TPushButton* widget);
  void SetButtonWidget(TPushButton* widget);
  void TextChanged() override;

 private:
  TModalResult ModalResult_ = mrNone;
  bool Cancel_ = false;
  bool Default_ = false;
};

// The enabled, showing button of form that answers Enter (Default) or Esc (Cancel),
// or none.
TButton* FindDialogButton(TWinControl* form, bool cancel);

// ---- TGroupBox ------------------------------------------------------------------------

// A frame with a caption around its child controls; aligned children stay inside it.
class TGroupBox : public TWinControl {
  DECLARE_CLASS(TGroupBox, TWinControl)
 public:
  explicit TGroupBox(TComponent* owner);
  ~TGroupBox() override;

  using TControl::Caption;
  using TControl::SetCaption;

 protected:
  void TextChanged() override;
  void AdjustClientRect(TRect& rect) const override;

 private:
};

// Combo boxes and list boxes live in their own unit.
#include "platform/ListControls.h"
