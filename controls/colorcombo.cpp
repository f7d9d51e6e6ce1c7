// The colour combo box: swatch painting and the designer's colour list.
#include "controls/colorcombo.h"

#include "platform/Menus.h"
#include "platform/Published.h"

TColorCombo::TColorCombo(TComponent* owner) : TCustomComboBox(owner) {
  // Through the virtual setter, as any later request goes.
  SetStyle(csOwnerDrawFixed);
}

// The qualified call goes straight to the base setter; an unqualified one would come back here
// without end.
void TColorCombo::SetStyle(TComboBoxStyle) { TCustomComboBox::SetStyle(csOwnerDrawFixed); }

void TColorCombo::CreateWnd() {
  TCustomComboBox::CreateWnd();
  FillColorList();
}

void TColorCombo::FillColorList() {
  if (!ComponentState().Contains(csDesigning)) return;
  TStrings* items = Items();
  // Emptied first because CreateWnd runs again for a re-made window: without this the names would
  // be added a second time.
  items->Clear();
  for (TColor color : ComboColors) {
    String name;
    if (ColorToIdent(color, name)) items->Add(name);
  }
}

void TColorCombo::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* canvas = Canvas();
  TBrush* brush = canvas->Brush();
  canvas->FillRect(Rect);
  // Read before the swatch changes the brush, and put back at the end, so that the base class
  // draws the text with the row's own colour.
  const TColor rowColor = brush->Color();

  int32_t named = 0;
  const bool isColor = IdentToColor(Items()->Get(Index), named);
  if (isColor) brush->SetColor(static_cast<TColor>(named));
  const TRect swatch = ::Rect(Rect.Left + 3, Rect.Top + 3, Rect.Left + 17, Rect.Bottom - 3);
  canvas->FillRect(swatch);
  if (isColor && named == clNone) {
    // clNone paints white, like clWhite; a red slash tells "no colour" apart.
    TPen* pen = canvas->Pen();
    const TColor penColor = pen->Color();
    const int penWidth = pen->Width();
    pen->SetColor(clRed);
    pen->SetWidth(1);
    // For an item 16 pixels high at the origin the swatch spans (3, 3) to (17, 13), and the slash
    // runs from (4, 11) to (16, 3).
    canvas->MoveTo(swatch.Left + 1, swatch.Bottom - 2);
    canvas->LineTo(swatch.Right - 1, swatch.Top);
    pen->SetColor(penColor);
    pen->SetWidth(penWidth);
  }
  // The frame comes after the slash, so its black edge covers the slash's upper end.
  brush->SetColor(clBlack);
  canvas->FrameRect(swatch);
  brush->SetColor(rowColor);

  TCustomComboBox::DrawItem(Index, ::Rect(Rect.Left + 20, Rect.Top, Rect.Right, Rect.Bottom),
                            State);
}

PUBLISH(TColorCombo) {
  c.Publish({"Color",       "Ctl3D",       "DragMode",   "DragCursor",     "DropDownCount",
             "Enabled",     "Font",        "ItemHeight", "Items",          "MaxLength",
             "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
             "ShowHint",    "Sorted",      "TabOrder",   "TabStop",        "Text",
             "Visible"});
  c.Publish({"OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem",
             "OnDropDown", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
             "OnMeasureItem", "OnStartDrag"});
}
