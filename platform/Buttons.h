// Buttons with a picture: TBitBtn, a push button that draws a glyph beside its caption and
// offers stock kinds (OK, Cancel, Yes, ...) with their captions and modal results.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Graphics.h"
#include "platform/StdCtrls.h"

// The stock kinds. bkOK and bkYes answer Enter, bkCancel and bkNo answer Esc; bkClose
// closes its form; bkHelp does nothing more than OnClick.
enum TBitBtnKind : uint8_t {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll
};
DECLARE_TYPEINFO(TBitBtnKind)
// Where the glyph sits relative to the caption.
enum TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
DECLARE_TYPEINFO(TButtonLayout)
// How many images the glyph bitmap holds side by side: up, disabled, clicked, down.
DECLARE_TAG_TYPEINFO(TNumGlyphs, int8_t)

class TBitBtn : public TButton {
  DECLARE_CLASS(TBitBtn, TButton)
 public:
  explicit TBitBtn(TComponent* owner);
  ~TBitBtn() override;

  // The button's own picture; its bottom-left pixel's colour is see-through. Assigning
  // copies. While it is empty, a stock kind shows the platform's picture for that kind.
  TBitmap* Glyph() const { return Glyph_.get(); }
  void SetGlyph(TBitmap* value);
  // Reads bkCustom once Default, Cancel, ModalResult or Glyph no longer match the kind.
  TBitBtnKind Kind() const;
  // A stock kind sets Caption (while reading a description, only an empty one),
  // ModalResult, Default and Cancel.
  void SetKind(TBitBtnKind value);
  TButtonLayout Layout() const { return Layout_; }
  void SetLayout(TButtonLayout value);
  // Pixels between the edge and the glyph; -1 centres glyph and caption together.
  int32_t Margin() const { return Margin_; }
  void SetMargin(int32_t value);
  int8_t NumGlyphs() const { return NumGlyphs_; }
  void SetNumGlyphs(int8_t value);  // kept within 1..4
  // Pixels between the glyph and the caption; -1 spreads them evenly.
  int32_t Spacing() const { return Spacing_; }
  void SetSpacing(int32_t value);

  void Click() override;

 private:
  void GlyphChanged();
  std::unique_ptr<TBitmap> Glyph_;
  TBitBtnKind Kind_ = bkCustom;
  TButtonLayout Layout_ = blGlyphLeft;
  int32_t Margin_ = -1;
  int32_t Spacing_ = 4;
  int8_t NumGlyphs_ = 1;
  bool ModifiedGlyph_ = false;
};

// The caption of a stock kind: "OK", "Cancel", "&Help", "&Yes", "&No", "&Close", "Abort",
// "&Retry", "&Ignore", "&All"; empty for bkCustom.
String BitBtnCaption(TBitBtnKind kind);
// The modal result of a stock kind (mrNone for bkCustom, bkHelp and bkClose).
TModalResult BitBtnModalResult(TBitBtnKind kind);
