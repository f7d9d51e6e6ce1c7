// The common dialogs: choosing a font and choosing a file to open. Each Execute runs the
// toolkit's own dialog inside a platform form through ShowModal, so tests script it as
// any modal form (Application->ScriptModal gets the hosting form).
//
// Sections: TCommonDialog | TFontDialog | TOpenDialog.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Classes.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Graphics.h"

// ---- TCommonDialog --------------------------------------------------------------------

class TCommonDialog : public TComponent {
  DECLARE_CLASS(TCommonDialog, TComponent)
 public:
  explicit TCommonDialog(TComponent* owner) : TComponent(owner) {}

  // Shows the dialog modally; true when the user confirmed it.
  virtual bool Execute() = 0;

  bool Ctl3D() const { return Ctl3D_; }
  void SetCtl3D(bool value) { Ctl3D_ = value; }
  int32_t HelpContext() const { return HelpContext_; }
  void SetHelpContext(int32_t value) { HelpContext_ = value; }

  TNotifyEvent OnShow;   // the dialog is about to show
  TNotifyEvent OnClose;  // the dialog has closed, confirmed or not

 private:
  int32_t HelpContext_ = 0;
  bool Ctl3D_ = true;
};

// ---- TFontDialog ----------------------------------------------------------------------

// The ordinals are fixed: fdEffects is bit 2, fdForceFontExist bit 4.
enum TFontDialogOption : uint8_t {
  fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly, fdForceFontExist, fdNoFaceSel,
  fdNoOEMFonts, fdNoSimulations, fdNoSizeSel, fdNoStyleSel, fdNoVectorFonts, fdShowHelp,
  fdWysiwyg, fdLimitSize, fdScalableOnly, fdApplyButton
};
using TFontDialogOptions = TSet<TFontDialogOption>;
DECLARE_TYPEINFO(TFontDialogOption)
DECLARE_TYPEINFO(TFontDialogOptions)

// Opens on Font (face, size, style and, with fdEffects, underline, strike-out and colour)
// and, when confirmed, leaves the choice in Font. The face list offers installed families
// only; with fdForceFontExist a face that is not installed never comes back (the one the
// dialog showed for it does). fdFixedPitchOnly lists fixed-pitch faces, fdScalableOnly and
// fdTrueTypeOnly scalable ones; the other options are kept.
class TFontDialog : public TCommonDialog {
  DECLARE_CLASS(TFontDialog, TCommonDialog)
 public:
  explicit TFontDialog(TComponent* owner);
  ~TFontDialog() override;

  TFont* Font() const { return Font_.get(); }
  void SetFont(TFont* value);  // copies
  TFontDialogOptions Options() const { return Options_; }
  void SetOptions(TFontDialogOptions value) { Options_ = value; }
  // Point sizes offered with fdLimitSize; 0 for no limit.
  int32_t MinFontSize() const { return MinFontSize_; }
  void SetMinFontSize(int32_t value) { MinFontSize_ = value; }
  int32_t MaxFontSize() const { return MaxFontSize_; }
  void SetMaxFontSize(int32_t value) { MaxFontSize_ = value; }

  bool Execute() override;

 private:
  std::unique_ptr<TFont> Font_;
  TFontDialogOptions Options_{fdEffects};
  int32_t MinFontSize_ = 0;
  int32_t MaxFontSize_ = 0;
};

// ---- TOpenDialog ----------------------------------------------------------------------

// The ordinals are fixed: ofHideReadOnly is bit 2, ofFileMustExist bit 9.
enum TOpenOption : uint8_t {
  ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
  ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt,
  ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames,
  ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify, ofEnableSizing
};
using TOpenOptions = TSet<TOpenOption>;
DECLARE_TYPEINFO(TOpenOption)
DECLARE_TYPEINFO(TOpenOptions)

// Chooses a file to open. Filter holds pairs "Description|mask;mask|..."; masks match
// without regard to letter case ("*.ICO" lists a.ico). With ofFileMustExist only an
// existing file can be confirmed; with ofAllowMultiSelect several can, listed in Files.
// The process's current directory never changes.
class TOpenDialog : public TCommonDialog {
  DECLARE_CLASS(TOpenDialog, TCommonDialog)
 public:
  explicit TOpenDialog(TComponent* owner);
  ~TOpenDialog() override;

  const String& FileName() const { return FileName_; }
  void SetFileName(const String& value) { FileName_ = value; }
  // Every chosen file (one unless ofAllowMultiSelect).
  TStrings* Files() const;
  const String& Filter() const { return Filter_; }
  void SetFilter(const String& value) { Filter_ = value; }
  // The filter pair in use, from 1.
  int32_t FilterIndex() const { return FilterIndex_; }
  void SetFilterIndex(int32_t value) { FilterIndex_ = value; }
  const String& InitialDir() const { return InitialDir_; }
  void SetInitialDir(const String& value) { InitialDir_ = value; }
  const String& DefaultExt() const { return DefaultExt_; }
  void SetDefaultExt(const String& value) { DefaultExt_ = value; }
  TOpenOptions Options() const { return Options_; }
  void SetOptions(TOpenOptions value) { Options_ = value; }
  // The window's caption; "Open" when empty.
  const String& Title() const { return Title_; }
  void SetTitle(const String& value) { Title_ = value; }

  bool Execute() override;

 protected:
  // A pane beside the files shows the selected file as a picture (TOpenPictureDialog).
  bool PicturePreview_ = false;

 private:
  std::unique_ptr<TStrings> Files_;
  String FileName_, Filter_, InitialDir_, DefaultExt_, Title_;
  TOpenOptions Options_{ofHideReadOnly};
  int32_t FilterIndex_ = 1;
};
