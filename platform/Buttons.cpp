// TBitBtn: a push button whose widget paints the button face through the style, then the
// glyph and the caption where Layout, Margin and Spacing put them.
#include "platform/Buttons.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <array>

#include "platform/ControlsQt.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"
#include "platform/StdCtrlsQt.h"

// Pairs a button control with a widget that paints it: the control keeps the glyph bitmap, the
// kind and the layout numbers, and the widget reads them back through a plain pointer at each
// paint. Setters store a value and ask the widget to repaint; a change of the bitmap comes in
// through its OnChange hook and may also change the number of images. A kind is a preset for
// caption, modal result, Default, Cancel and picture, and Kind reports it just as long as the
// button still matches that preset. The pointer is set in the constructor and cleared in the
// destructor, so painting must cope with its being null.
DEFINE_ENUM_TYPEINFO(TBitBtnKind, bkAll, "bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo",
                     "bkClose", "bkAbort", "bkRetry", "bkIgnore", "bkAll")
DEFINE_ENUM_TYPEINFO(TButtonLayout, blGlyphBottom, "blGlyphLeft", "blGlyphRight", "blGlyphTop",
                     "blGlyphBottom")
PTypeInfo TypeOf<TNumGlyphs>::Info() {
  // The range 1 to 4 is the same one that SetNumGlyphs clamps to; change both together.
  static const PTypeInfo info = MakeOrdinalInfo(tkInteger, "TNumGlyphs", otSByte, 1, 4);
  return info;
}

namespace {

struct TKindInfo {
  const char* Caption;
  TModalResult Result;
  QStyle::StandardPixmap Picture;
};
// Indexed directly by TBitBtnKind, so the rows must stay in the order of the enum. Neither
// BitBtnCaption nor BitBtnModalResult checks its argument, which must not exceed bkAll.
constexpr std::array<TKindInfo, bkAll + 1> Kinds{{
    {"", mrNone, QStyle::SP_CustomBase},
    {"OK", mrOk, QStyle::SP_DialogOkButton},
    {"Cancel", mrCancel, QStyle::SP_DialogCancelButton},
    {"&Help", mrNone, QStyle::SP_DialogHelpButton},
    {"&Yes", mrYes, QStyle::SP_DialogYesButton},
    {"&No", mrNo, QStyle::SP_DialogNoButton},
    {"&Close", mrNone, QStyle::SP_DialogCloseButton},
    {"Abort", mrAbort, QStyle::SP_DialogAbortButton},
    {"&Retry", mrRetry, QStyle::SP_DialogRetryButton},
    {"&Ignore", mrIgnore, QStyle::SP_DialogIgnoreButton},
    {"&All", mrAll, QStyle::SP_DialogYesToAllButton},
}};

constexpr int StockGlyphSize = 16;

// The glyph bitmap's colour of its bottom-left pixel becomes see-through.
QImage WithTransparentColour(const QImage& source) {
  if (source.isNull()) return source;
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  // Forcing the alpha bits to full here and in the comparison makes pixels match by colour alone.
  // The key is saved before the loop because its own pixel is cleared too. Glyph() passes the
  // whole strip, so the corner of the first image sets the see-through colour for all of them.
  const QRgb key = image.pixel(0, image.height() - 1) | 0xFF000000u;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] | 0xFF000000u) == key) line[x] = 0;
  }
  return image;
}

// Where the glyph and the caption go inside the button's content rectangle.
struct TGlyphLayout {
  QPoint Glyph;
  QRect Text;
};

// Works along one axis, across for left and right, down for top and bottom, and centres both items
// on the other. A margin or spacing of -1 means "work it out". For a content width of 75, a glyph
// of 16 and a text of 30 on blGlyphLeft: margin -1 with spacing 4 gives (75 - 50) / 2 = 12, so the
// glyph is at 12 and the text at 32; both -1 gives 29 / 3 = 9, so they are at 9 and 34; margin 5
// with spacing -1 gives a gap of 12, so they are at 5 and 33.
TGlyphLayout CalcLayout(const QRect& client, QSize glyph, QSize text, TButtonLayout layout,
                        int margin, int spacing) {
  const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
  const int total = horizontal ? client.width() : client.height();
  const int g = horizontal ? glyph.width() : glyph.height();
  const int t = horizontal ? text.width() : text.height();
  // A null image measures 0 by 0, so without a glyph no gap is reserved and the caption is centred
  // by itself: with a width of 75 and a text of 30 it starts at 22.
  if (g == 0 || t == 0) spacing = 0;
  if (margin == -1) {
    if (spacing == -1) {
      margin = (total - g - t) / 3;
      spacing = margin;
    } else {
      margin = (total - (g + spacing + t)) / 2;
    }
  } else if (spacing == -1) {
    spacing = (total - (margin + g) - t) / 2;
  }
  TGlyphLayout out;
  const int gx = client.left() + (client.width() - glyph.width()) / 2;
  const int gy = client.top() + (client.height() - glyph.height()) / 2;
  const int tx = client.left() + (client.width() - text.width()) / 2;
  const int ty = client.top() + (client.height() - text.height()) / 2;
  switch (layout) {
    case blGlyphLeft:
      out.Glyph = {client.left() + margin, gy};
      out.Text = QRect(client.left() + margin + g + spacing, ty, text.width(), text.height());
      break;
    case blGlyphRight:
      // QRect::right() is the last column inside the rectangle, hence the + 1 here and for
      // bottom() below. With width 75, margin 12 and spacing 4, a glyph of 16 goes to 47 and a
      // text of 30 to 13, which leaves the gap of 4 between them.
      out.Glyph = {client.right() + 1 - margin - g, gy};
      out.Text =
          QRect(client.right() + 1 - margin - g - spacing - t, ty, text.width(), text.height());
      break;
    case blGlyphTop:
      out.Glyph = {gx, client.top() + margin};
      out.Text = QRect(tx, client.top() + margin + g + spacing, text.width(), text.height());
      break;
    case blGlyphBottom:
      out.Glyph = {gx, client.bottom() + 1 - margin - g};
      out.Text =
          QRect(tx, client.bottom() + 1 - margin - g - spacing - t, text.width(), text.height());
      break;
  }
  return out;
}

}  // namespace

// The push button that paints a bit button: the style's face, then glyph and caption.
class TBitBtnWidget : public TPushButton {
 public:
  // Not owned. It is null while the base constructor runs and again once the control is being
  // destroyed; painting then uses the defaults given below and no glyph.
  TBitBtn* Button = nullptr;
  // The kind last set, whose stock picture shows while the glyph is empty (it stays when
  // Kind reads bkCustom because Default or Cancel changed).
  TBitBtnKind Stock = bkCustom;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Caption and icon are left out of the style option because this method places both itself.
    opt.text.clear();
    opt.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
    QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    if (isDown())
      content.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                        style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    const QImage glyph = Glyph();
    const QString caption = text();
    // Measured with the same mnemonic flag as it is drawn with, so that "&" takes no room in the
    // layout.
    const QSize textSize =
        caption.isEmpty() ? QSize() : fontMetrics().size(Qt::TextShowMnemonic, caption);
    const TGlyphLayout at =
        CalcLayout(content, glyph.size(), textSize, Button ? Button->Layout() : blGlyphLeft,
                   Button ? Button->Margin() : -1, Button ? Button->Spacing() : 4);
    if (!glyph.isNull()) p.drawImage(at.Glyph, glyph);
    if (!caption.isEmpty())
      style()->drawItemText(&p, at.Text, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                            isEnabled(), caption, QPalette::ButtonText);
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
  }

 private:
  // The image for the button's state: the bitmap's own image of that state when it has
  // one, else the first image (greyed when disabled); the stock picture of the kind
  // while the bitmap is empty.
  QImage Glyph() const {
    if (!Button) return {};
    const TBitmap* bitmap = Button->Glyph();
    QImage image;
    bool hasDisabled = false;
    if (!bitmap->Empty()) {
      const QImage all = WithTransparentColour(GraphicImage(bitmap));
      const int count = Button->NumGlyphs();
      // NumGlyphs is at least 1, so the division holds. A 64 by 16 strip of 4 has images 16 wide:
      // disabled takes columns 16 to 31, pressed takes 32 to 47. With 2 images a pressed button
      // keeps the first.
      const int width = all.width() / count;
      int index = 0;
      if (!isEnabled() && count > 1)
        index = 1, hasDisabled = true;
      else if (isDown() && count > 2)
        index = 2;
      image = all.copy(index * width, 0, width, all.height());
    } else if (Stock != bkCustom) {
      const QIcon icon = style()->standardIcon(Kinds[Stock].Picture, nullptr, this);
      image = icon.pixmap(StockGlyphSize, StockGlyphSize).toImage();
    }
    // An image drawn for the disabled state is not greyed a second time.
    if (image.isNull() || isEnabled() || hasDisabled) return image;
    QStyleOption opt;
    opt.initFrom(this);
    return style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(image), &opt).toImage();
  }
};

String BitBtnCaption(TBitBtnKind kind) { return Kinds[kind].Caption; }
TModalResult BitBtnModalResult(TBitBtnKind kind) { return Kinds[kind].Result; }

TBitBtn::TBitBtn(TComponent* owner)
    : TButton(owner, new TBitBtnWidget), Glyph_(std::make_unique<TBitmap>()) {
  // Any change of the bitmap, also one made directly through Glyph(), is to reach GlyphChanged
  // this way.
  Glyph_->OnChange = TNotifyEvent([this](TObject*) { GlyphChanged(); });
  static_cast<TBitBtnWidget*>(WidgetOf(this))->Button = this;
}

TBitBtn::~TBitBtn() {
  if (auto* w = dynamic_cast<TBitBtnWidget*>(WidgetOf(this))) w->Button = nullptr;
  // The bitmap is destroyed after this body, so its hook must not call back into a button that is
  // already going.
  Glyph_->OnChange.Clear();
}

// Fills the button's own bitmap and does not take over the pointer. The follow-up work is left to
// the OnChange hook.
void TBitBtn::SetGlyph(TBitmap* value) { Glyph_->Assign(value); }

void TBitBtn::GlyphChanged() {
  ModifiedGlyph_ = true;
  // A strip of square images tells how many it holds.
  const int w = Glyph_->Width(), h = Glyph_->Height();
  // A 32 by 16 bitmap sets 2 images, while 96 by 16 would be 6, over the limit, and counts as a
  // single one. At 40 by 16 the width is no multiple of the height, so the number stays as it was.
  // The cap comes before the narrowing to int8_t, so a very wide strip cannot wrap.
  if (h > 0 && w % h == 0) {
    const int count = w / h;
    SetNumGlyphs(static_cast<int8_t>(count > 4 ? 1 : count));
  }
  if (QWidget* w = WidgetOf(this)) w->update();
}

// The stored kind is checked against the button's present state rather than reset when a property
// changes. A bkOK button whose ModalResult is altered reads bkCustom, and reads bkOK again once
// mrOk is put back.
TBitBtnKind TBitBtn::Kind() const {
  if (Kind_ == bkCustom) return bkCustom;
  const bool def = Kind_ == bkOK || Kind_ == bkYes;
  const bool cancel = Kind_ == bkCancel || Kind_ == bkNo;
  if (def != Default() || cancel != Cancel() || ModalResult() != Kinds[Kind_].Result ||
      ModifiedGlyph_)
    return bkCustom;
  return Kind_;
}

void TBitBtn::SetKind(TBitBtnKind value) {
  // Checked before anything is changed, since the value indexes Kinds.
  if (value > bkAll) throw EInvalidOperation("Invalid button kind");
  if (value != bkCustom) {
    SetDefault(value == bkOK || value == bkYes);
    SetCancel(value == bkCancel || value == bkNo);
    // While the form is loading, a caption that is already there is kept and just an empty one
    // gets the preset.
    if (!ComponentState().Contains(csLoading) || Caption().empty())
      SetCaption(Kinds[value].Caption);
    SetModalResult(Kinds[value].Result);
    // Must come before the next two lines: a change of the bitmap runs GlyphChanged, which marks
    // the glyph as modified and may set the number of images. In the other order Kind would read
    // bkCustom straight away.
    Glyph_->Assign(nullptr);
    NumGlyphs_ = 2;
    ModifiedGlyph_ = false;
  }
  // For bkCustom this and the stock picture are all that change; caption, result, Default and
  // Cancel keep what the former kind gave them.
  Kind_ = value;
  if (auto* w = dynamic_cast<TBitBtnWidget*>(WidgetOf(this))) {
    w->Stock = value;
    w->update();
  }
}

void TBitBtn::SetLayout(TButtonLayout value) {
  Layout_ = value;
  if (QWidget* w = WidgetOf(this)) w->update();
}

void TBitBtn::SetMargin(int32_t value) {
  // Anything below -1 is taken as -1, the automatic value that CalcLayout looks for; SetSpacing
  // does the same.
  Margin_ = std::max(value, -1);
  if (QWidget* w = WidgetOf(this)) w->update();
}

void TBitBtn::SetNumGlyphs(int8_t value) {
  NumGlyphs_ = std::clamp<int8_t>(value, 1, 4);
  if (QWidget* w = WidgetOf(this)) w->update();
}

void TBitBtn::SetSpacing(int32_t value) {
  Spacing_ = std::max(value, -1);
  if (QWidget* w = WidgetOf(this)) w->update();
}

void TBitBtn::Click() {
  // Read before the inherited click, because code run by the click may change a property that Kind
  // compares, and it would then read bkCustom. The preset for bkClose has no modal result, so the
  // form is closed explicitly afterwards.
  const bool close = Kind() == bkClose;
  TButton::Click();
  if (close) {
    if (TFormSite* form = FormSiteOf(this)) form->Close();
  }
}

PUBLISH(TBitBtn) {
  c.Property("Glyph", &TBitBtn::Glyph, &TBitBtn::SetGlyph);
  c.Property("Kind", &TBitBtn::Kind, &TBitBtn::SetKind);
  c.Property("Layout", &TBitBtn::Layout, &TBitBtn::SetLayout);
  c.Property("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin);
  c.Property<TNumGlyphs>("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs);
  c.Property("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing);
}
