// Small classes that publish every kind the property model deals with.
#pragma once

#include <cstdint>

#include "platform/Classes.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"

enum TFxShade : uint8_t { shRed, shGreen, shBlue };
DECLARE_TYPEINFO(TFxShade)

enum TFxIcon : uint8_t { fxSystemMenu, fxMinimize, fxMaximize, fxHelp };
DECLARE_TYPEINFO(TFxIcon)
using TFxIcons = TSet<TFxIcon>;
DECLARE_TYPEINFO(TFxIcons)

enum TFxLetter : uint8_t { fxAlpha, fxBeta, fxGamma };
DECLARE_TYPEINFO(TFxLetter)
using TFxLetters = TSet<TFxLetter>;
DECLARE_TYPEINFO(TFxLetters)

// 34 values: the last two have ordinals that no set can hold.
enum TFxWide : uint8_t { fxW0, fxW1, fxW31 = 31, fxW32, fxW33 };
DECLARE_TYPEINFO(TFxWide)
using TFxWides = TSet<TFxWide>;
DECLARE_TYPEINFO(TFxWides)

struct TFxNotifyEvent : TEvent<void(TObject*)> {
  using TEvent::TEvent;
};
struct TFxKeyPressEvent : TEvent<void(TObject*, char&)> {
  using TEvent::TEvent;
};
struct TFxHelpEvent : TEvent<bool(uint16_t, int32_t, bool&)> {
  using TEvent::TEvent;
};
struct TFxConstRefEvent : TEvent<void(TObject*, const String&)> {
  using TEvent::TEvent;
};
struct TFxBareEvent : TEvent<void()> {
  using TEvent::TEvent;
};
struct TFxSafeEvent : TEvent<void(int32_t)> {
  using TEvent::TEvent;
};
struct TFxSafeFuncEvent : TEvent<int32_t(int32_t)> {
  using TEvent::TEvent;
};
struct TFxCtorEvent : TEvent<void(int32_t, int32_t)> {
  using TEvent::TEvent;
};
struct TFxEveryFlagEvent : TEvent<void(int32_t&)> {
  using TEvent::TEvent;
};
DECLARE_TYPEINFO(TFxNotifyEvent)
DECLARE_TYPEINFO(TFxKeyPressEvent)
DECLARE_TYPEINFO(TFxHelpEvent)
DECLARE_TYPEINFO(TFxConstRefEvent)
DECLARE_TYPEINFO(TFxBareEvent)
DECLARE_TYPEINFO(TFxSafeEvent)
DECLARE_TYPEINFO(TFxSafeFuncEvent)
DECLARE_TYPEINFO(TFxCtorEvent)
DECLARE_TYPEINFO(TFxEveryFlagEvent)

class TFxFont : public TPersistent {
  DECLARE_CLASS(TFxFont, TPersistent)
 public:
  int32_t Size = 8;
};

class TFxPopup : public TComponent {
  DECLARE_CLASS(TFxPopup, TComponent)
 public:
  using TComponent::TComponent;
};

class TFxPopupChild : public TFxPopup {
  DECLARE_CLASS(TFxPopupChild, TFxPopup)
 public:
  using TFxPopup::TFxPopup;
};

class EFxRefused : public Exception {
 public:
  using Exception::Exception;
};

// Every kind, with write methods that change or refuse a value.
class TFxAll : public TComponent {
  DECLARE_CLASS(TFxAll, TComponent)
 public:
  explicit TFxAll(TComponent* owner = nullptr);
  ~TFxAll() override;

  int8_t S8 = 0;
  uint8_t U8 = 0;
  int16_t S16 = 0;
  uint16_t U16 = 0;
  int32_t S32 = 0;
  uint32_t U32 = 0;
  TColor Color = clBlack;
  TColor Paint = clBlack;   // colour type, but the name says nothing
  int32_t ColorCursor = 0;  // both words: a colour
  TCursor Cursor = crDefault;
  TCursor DragCursor = crDefault;
  int32_t WideCursor = 0;  // 32-bit, shown as a 16-bit cursor
  TModalResult ModalResult = mrNone;
  char Letter = 'A';
  char16_t Wide = u'A';
  TFxShade Shade = shRed;
  bool Flag = false;
  TFxIcons Icons;
  TFxLetters Letters;
  TFxWides Wides;
  float Single = 0;
  double Dbl = 0;
  long double Ext = 0;
  Comp CompValue;
  Currency Money;
  String Short;
  String Caption;
  std::u16string WideText;
  TFxFont* Font = nullptr;  // owned
  TFxPopup* Popup = nullptr;
  TFxNotifyEvent OnNotify;
  TFxKeyPressEvent OnKeyPress;
  TFxHelpEvent OnHelp;
  TFxConstRefEvent OnConstRef;
  TFxBareEvent OnBare;
  TFxSafeEvent OnSafe;
  TFxSafeFuncEvent OnSafeFunc;
  TFxCtorEvent OnCtor;
  TFxEveryFlagEvent OnEveryFlag;

  int32_t Clamped() const { return Clamped_; }
  void SetClamped(int32_t v) { Clamped_ = v < 0 ? 0 : v > 100 ? 100 : v; }
  int32_t Positive() const { return Positive_; }
  void SetPositive(int32_t v);
  TFxFont* GetFont() const { return Font; }
  void SetFont(TFxFont* f);

  void Handler(TObject*) {}

 private:
  int32_t Clamped_ = 0;
  int32_t Positive_ = 1;
};

// Publishes nothing.
class TFxEmpty : public TObject {
  DECLARE_CLASS(TFxEmpty, TObject)
};

// Events only.
class TFxEventsOnly : public TObject {
  DECLARE_CLASS(TFxEventsOnly, TObject)
 public:
  TFxNotifyEvent OnNotify;
};

// A short string that is the "Name", and one that only looks like it.
class TFxShortName : public TObject {
  DECLARE_CLASS(TFxShortName, TObject)
 public:
  String Name;
  String LowerName;
};

// Kinds that have no text: variant, array, record, interface. Their access refuses every
// call, so a test sees at once if the model reads or writes them.
class TFxOddKinds : public TObject {
 public:
  static TClass StaticClass();
  TClass ClassType() const override { return StaticClass(); }
};

// A property whose read fails after another row was already built.
class TFxBrokenRead : public TObject {
  DECLARE_CLASS(TFxBrokenRead, TObject)
 public:
  int32_t Fine = 1;
  String Broken() const;
};
