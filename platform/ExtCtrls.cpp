// Panels and bevels painted with the classic 3-D edges, a QTimer behind each timer and a
// picture control. The splitter is in ExtCtrlsSplitter.cpp.
//
// Sections: type information | edges | TPanel | TBevel | TTimer | TImage | publishing.
#include "platform/ExtCtrls.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"

// ---- Type information -----------------------------------------------------------------

DEFINE_ENUM_TYPEINFO(TBevelCut, bvRaised, "bvNone", "bvLowered", "bvRaised")
DEFINE_ENUM_TYPEINFO(TBevelShape, bsRightLine, "bsBox", "bsFrame", "bsTopLine", "bsBottomLine",
                     "bsLeftLine", "bsRightLine")
DEFINE_ENUM_TYPEINFO(TBevelStyle, bsRaised, "bsLowered", "bsRaised")
DEFINE_ENUM_TYPEINFO(TResizeStyle, rsPattern, "rsNone", "rsLine", "rsUpdate", "rsPattern")
DEFINE_METHOD_TYPEINFO(TCanResizeEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"},
                       {FlagBit(pfVar), "NewSize", "Integer"},
                       {FlagBit(pfVar), "Accept", "Boolean"})

// ---- Edges ----------------------------------------------------------------------------

namespace {

// Draws width rings inside r: top and left in one colour, right and bottom in the other;
// r shrinks by the rings drawn.
void Frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight, int width) {
  // Stops early once nothing is left of r, so a wide bevel on a tiny control draws no inverted
  // rings. A 10 by 10 rectangle with width 2 comes back as 6 by 6.
  for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
    p.setPen(topLeft);
    p.drawLine(r.left(), r.bottom(), r.left(), r.top());
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    // Drawn second, so this colour takes the top-right and bottom-left corners that both pairs of
    // lines share.
    p.setPen(bottomRight);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
    r.adjust(1, 1, -1, -1);
  }
}

QColor Light() { return ToQColor(clBtnHighlight); }
QColor Dark() { return ToQColor(clBtnShadow); }

// With bvNone nothing is drawn and r keeps its size, which matches AdjustClientRect adding no
// inset for such a bevel.
void Bevel(QPainter& p, QRect& r, TBevelCut cut, int width) {
  if (cut == bvRaised)
    Frame3D(p, r, Light(), Dark(), width);
  else if (cut == bvLowered)
    Frame3D(p, r, Dark(), Light(), width);
}

}  // namespace

// ---- TPanel ---------------------------------------------------------------------------

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

TPanel::~TPanel() = default;

// For the settings that enter the inset in AdjustClientRect: besides a repaint, aligned children
// have to be laid out again in the new area.
void TPanel::Changed() {
  Invalidate();
  AlignControls();
}

// Moves only the caption, so a repaint is enough and the children stay where they are.
void TPanel::SetAlignment(TAlignment value) {
  Alignment_ = value;
  Invalidate();
}

void TPanel::SetBevelInner(TBevelCut value) {
  BevelInner_ = value;
  Changed();
}

void TPanel::SetBevelOuter(TBevelCut value) {
  BevelOuter_ = value;
  Changed();
}

void TPanel::SetBevelWidth(int32_t value) {
  BevelWidth_ = std::max(value, 1);
  Changed();
}

void TPanel::SetBorderStyle(TFormBorderStyle value) {
  // Tested before the field is written, so a refused value leaves the panel unchanged.
  if (value > bsSingle) throw EInvalidOperation("Invalid border style for a panel");
  BorderStyle_ = value;
  Changed();
}

void TPanel::SetBorderWidth(int32_t value) {
  BorderWidth_ = std::max(value, 0);
  Changed();
}

void TPanel::TextChanged() { Invalidate(); }

// Must add up to what Paint draws around the edge, or aligned children would cover the bevels or
// leave a gap. With a 3-D single border (2), an outer bevel of width 1, BorderWidth 3 and an inner
// bevel of width 1, each side loses 2 + 1 + 3 + 1 = 7 pixels.
void TPanel::AdjustClientRect(TRect& rect) const {
  TCustomControl::AdjustClientRect(rect);
  int inset = BorderWidth_;
  if (BorderStyle_ == bsSingle) inset += Ctl3D() ? 2 : 1;
  if (BevelOuter_ != bvNone) inset += BevelWidth_;
  if (BevelInner_ != bvNone) inset += BevelWidth_;
  rect.Left += inset;
  rect.Top += inset;
  rect.Right -= inset;
  rect.Bottom -= inset;
}

// Works from the outside in: frame, outer bevel, border gap, inner bevel. Each step shrinks r for
// the next, so the order decides the look, and the caption gets what remains.
void TPanel::Paint() {
  QPainter* p = PainterOf(Canvas());
  if (!p) return;
  QRect r(0, 0, Width(), Height());
  p->fillRect(r, ToQColor(Color()));
  if (BorderStyle_ == bsSingle) {
    if (Ctl3D()) {
      // Two rings of one pixel each, the 2 that AdjustClientRect counts for a 3-D border; the flat
      // frame below is the 1.
      Frame3D(*p, r, Dark(), Light(), 1);
      Frame3D(*p, r, ToQColor(cl3DDkShadow), ToQColor(cl3DLight), 1);
    } else {
      Frame3D(*p, r, ToQColor(clWindowFrame), ToQColor(clWindowFrame), 1);
    }
  }
  Bevel(*p, r, BevelOuter_, BevelWidth_);
  r.adjust(BorderWidth_, BorderWidth_, -BorderWidth_, -BorderWidth_);
  Bevel(*p, r, BevelInner_, BevelWidth_);
  const QString caption = ToQString(Caption());
  // A large BorderWidth can shrink r to nothing or below, and then there is no room for a caption.
  if (caption.isEmpty() || r.width() <= 0 || r.height() <= 0) return;
  p->setFont(ToQFont(*Font()));
  p->setPen(ToQColor(Font()->Color()));
  Qt::Alignment align = Qt::AlignVCenter;
  align |= Alignment_ == taLeftJustify    ? Qt::AlignLeft
           : Alignment_ == taRightJustify ? Qt::AlignRight
                                          : Qt::AlignHCenter;
  p->drawText(r, static_cast<int>(align) | Qt::TextSingleLine | Qt::TextShowMnemonic, caption);
}

// ---- TBevel ---------------------------------------------------------------------------

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 50); }

TBevel::~TBevel() = default;

void TBevel::SetShape(TBevelShape value) {
  Shape_ = value;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
  Style_ = value;
  Invalidate();
}

void TBevel::Paint() {
  QPainter* p = PainterOf(Canvas());
  if (!p) return;
  // Lowered and raised differ only in which colour comes first, so the shapes below are written
  // once for both.
  const QColor first = Style_ == bsLowered ? Dark() : Light();
  const QColor second = Style_ == bsLowered ? Light() : Dark();
  const int w = Width(), h = Height();
  QRect r(0, 0, w, h);
  switch (Shape_) {
    case bsBox:
      Frame3D(*p, r, first, second, 1);
      break;
    case bsFrame: {
      // An etched frame: a ring of the second colour one pixel in from the first.
      QRect outer(1, 1, w - 1, h - 1);
      // On a 50 by 50 bevel this ring spans pixels 1 to 49 and the next one 0 to 48. The first
      // colour is drawn last and so wins where the two cross.
      Frame3D(*p, outer, second, second, 1);
      QRect inner(0, 0, w - 1, h - 1);
      Frame3D(*p, inner, first, first, 1);
      break;
    }
    case bsTopLine:
      p->setPen(first), p->drawLine(0, 0, w - 1, 0);
      p->setPen(second), p->drawLine(0, 1, w - 1, 1);
      break;
    // The pair of lines ends on the last row: at height 50 they lie on rows 48 and 49.
    case bsBottomLine:
      p->setPen(first), p->drawLine(0, h - 2, w - 1, h - 2);
      p->setPen(second), p->drawLine(0, h - 1, w - 1, h - 1);
      break;
    case bsLeftLine:
      p->setPen(first), p->drawLine(0, 0, 0, h - 1);
      p->setPen(second), p->drawLine(1, 0, 1, h - 1);
      break;
    case bsRightLine:
      p->setPen(first), p->drawLine(w - 2, 0, w - 2, h - 1);
      p->setPen(second), p->drawLine(w - 1, 0, w - 1, h - 1);
      break;
  }
}

// ---- TTimer ---------------------------------------------------------------------------

struct TTimer::Impl {
  QTimer Timer;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), D_(std::make_unique<Impl>()) {
  // The QTimer is also the context object, so the connection ends with it. As it lives inside D_,
  // the captured this does not outlast the component by way of this connection.
  QObject::connect(&D_->Timer, &QTimer::timeout, &D_->Timer, [this] {
    const auto quiet = [](const TComponent* c) {
      const TComponentState s = c->ComponentState();
      return s.Contains(csLoading) || s.Contains(csReading) || s.Contains(csDestroying);
    };
    // The owner is asked too, because a timer may be complete while the form that holds it is
    // still being read or is already going away. A tick that arrives then is dropped, not
    // postponed.
    if (quiet(this) || (Owner() && quiet(Owner()))) return;
    // Calls the virtual Timer, so a derived class can replace what a tick does and still run
    // inside Guard.
    Guard(this, [this] { Timer(); });
  });
  // The defaults are enabled and 1000 ms, so a new timer is running from here on, even before
  // OnTimer is assigned.
  Update();
}

TTimer::~TTimer() { D_->Timer.stop(); }

void TTimer::SetEnabled(bool value) {
  // Starting a running QTimer begins its interval anew, so setting the same value again must not
  // reach Update or it would delay the next tick.
  if (value == Enabled_) return;
  Enabled_ = value;
  Update();
}

void TTimer::SetInterval(uint32_t value) {
  if (value == Interval_) return;
  Interval_ = value;
  Update();
}

// Brings the QTimer in line with both properties, so they can be set in either order. An interval
// of 0 stops it, since a QTimer with 0 would fire whenever the event loop is idle. Values beyond
// the int range are capped: 3000000000 runs as 2147483647 instead of turning negative in the cast.
void TTimer::Update() {
  if (Enabled_ && Interval_ > 0)
    D_->Timer.start(static_cast<int>(std::min<uint32_t>(Interval_, INT32_MAX)));
  else
    D_->Timer.stop();
}

void TTimer::Timer() {
  if (OnTimer) OnTimer(this);
}

// ---- TImage ---------------------------------------------------------------------------

TImage::TImage(TComponent* owner) : TGraphicControl(owner), Picture_(std::make_unique<TPicture>()) {
  // Changes made directly to the picture, past SetPicture, also arrive here, so code that loads
  // into Picture() needs no repaint of its own.
  Picture_->OnChange = TNotifyEvent([this](TObject*) { PictureChanged(); });
  SetBounds(0, 0, 105, 105);
}

// The handler captures this, so it is removed while the image is still whole; the picture itself
// is destroyed only after this body.
TImage::~TImage() { Picture_->OnChange.Clear(); }

// Copies into the owned picture, so the pointer from Picture() stays the same and the caller keeps
// its own object.
void TImage::SetPicture(TPicture* value) { Picture_->Assign(value); }

void TImage::SetAutoSize(bool value) {
  AutoSize_ = value;
  // Switching it on fits the control at once; switching it off leaves the bounds as they are.
  PictureChanged();
}

void TImage::SetCenter(bool value) {
  Center_ = value;
  Invalidate();
}

void TImage::SetStretch(bool value) {
  Stretch_ = value;
  Invalidate();
}

void TImage::SetTransparent(bool value) {
  Transparent_ = value;
  // Goes through PictureChanged because the flag must also be passed on to the graphic, not just
  // repainted.
  PictureChanged();
}

// Runs after a change of the picture and of the settings that act on it. Because SetTransparent is
// called only on a difference, a change notice raised by that call would find the flags equal and
// go no deeper.
void TImage::PictureChanged() {
  if (ComponentState().Contains(csDestroying)) return;
  TGraphic* graphic = Picture_->Graphic();
  // The control's setting wins over the one that came with the graphic.
  if (graphic && graphic->Transparent() != Transparent_) graphic->SetTransparent(Transparent_);
  // An empty picture has no size to fit, so the control keeps its last bounds instead of
  // collapsing to nothing.
  if (AutoSize_ && Picture_->Width() > 0 && Picture_->Height() > 0)
    SetBounds(Left(), Top(), Picture_->Width(), Picture_->Height());
  Invalidate();
}

// Stretch wins over Center when both are set. Centring a 32-pixel picture in 105 pixels starts at
// (105 - 32) / 2 = 36; one of 205 pixels starts at -50, so it loses the same amount on both sides.
TRect TImage::DestRect() const {
  const int w = Picture_->Width(), h = Picture_->Height();
  if (Stretch_) return ClientRect();
  if (Center_) return Bounds((ClientWidth() - w) / 2, (ClientHeight() - h) / 2, w, h);
  return Bounds(0, 0, w, h);
}

void TImage::Paint() {
  TGraphic* graphic = Picture_->Graphic();
  if (!graphic || graphic->Empty() || !Canvas()) return;
  // Serves the unscaled cases too: there DestRect has the picture's own size.
  Canvas()->StretchDraw(DestRect(), graphic);
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TPanel) {
  // These names carry no accessors, unlike the properties below, which are bound to the panel's
  // own getters and setters. Values set by name therefore pass the same limits and checks as calls
  // from code.
  c.Publish({"Align", "Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor",
             "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
             "TabStop", "Visible"});
  c.Property("Alignment", &TPanel::Alignment, &TPanel::SetAlignment);
  c.Property("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner);
  c.Property("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter);
  c.Property("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth);
  // The published type is given explicitly because the accessors are declared with
  // TFormBorderStyle.
  c.Property<TBorderStyle>("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle);
  c.Property("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth);
  c.Property<TCaption>("Caption", &TPanel::Caption, &TPanel::SetCaption);
  c.Publish({"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove",
             "OnMouseUp", "OnResize"});
}

PUBLISH(TBevel) {
  c.Publish({"Align", "ParentShowHint", "ShowHint", "Visible"});
  c.Property("Shape", &TBevel::Shape, &TBevel::SetShape);
  c.Property("Style", &TBevel::Style, &TBevel::SetStyle);
}

PUBLISH(TTimer) {
  c.Property("Enabled", &TTimer::Enabled, &TTimer::SetEnabled);
  c.Property("Interval", &TTimer::Interval, &TTimer::SetInterval);
  // Bound straight to the public field, so assigning the event does not restart the timer.
  c.Event("OnTimer", &TTimer::OnTimer);
}

PUBLISH(TImage) {
  c.Publish({"Align", "DragCursor", "DragMode", "Enabled", "ParentShowHint", "PopupMenu",
             "ShowHint", "Visible"});
  c.Property("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize);
  c.Property("Center", &TImage::Center, &TImage::SetCenter);
  // Writing goes through SetPicture, so the image takes a copy and does not adopt the object it is
  // given.
  c.Property("Picture", &TImage::Picture, &TImage::SetPicture);
  c.Property("Stretch", &TImage::Stretch, &TImage::SetStretch);
  c.Property("Transparent", &TImage::Transparent, &TImage::SetTransparent);
  c.Publish({"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}
