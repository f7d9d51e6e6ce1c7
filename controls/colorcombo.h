// The colour combo box: a pick-only list of colour names, each item painted with a
// black-framed swatch of its colour in front of the name. The inspector uses it as the
// in-place editor of colour properties.
#pragma once

#include <array>

#include "platform/Graphics.h"
#include "platform/ListControls.h"

// The colours that FillColorList offers, in order. clSilver and clGray come twice, and the
// last value has no name, so the list built from it holds 19 names.
inline constexpr std::array<TColor, 20> ComboColors{
    clBlack,  clMaroon, clGreen, clOlive,   clNavy,
    clPurple, clTeal,   clGray,  clSilver,  clRed,
    clLime,   clYellow, clBlue,  clFuchsia, clAqua,
    clSilver, clGray,   clWhite, clNone,    static_cast<TColor>(0x20000000)};

// Style is always csOwnerDrawFixed and is not published, so neither code nor a form
// description can turn the control into an editable field. At run time the items are
// whatever the owner put in; only a control being designed fills itself with ComboColors.
class TColorCombo : public TCustomComboBox {
  DECLARE_CLASS(TColorCombo, TCustomComboBox)
 public:
  explicit TColorCombo(TComponent* owner);

  // Ignores value: the style stays csOwnerDrawFixed.
  void SetStyle(TComboBoxStyle value) override;
  // In the designing state, replaces Items with the names of ComboColors (values without
  // a name are skipped); otherwise leaves Items alone.
  virtual void FillColorList();

 protected:
  // Runs each time the window is made or re-made: refills the list (designing state only).
  void CreateWnd() override;
  // The swatch of the item's colour (the row colour for a text that names no colour) at
  // 3 pixels from the item's left, top and bottom, then the text from 20 pixels in.
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
};
