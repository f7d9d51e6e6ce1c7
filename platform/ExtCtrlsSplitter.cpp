// A splitter: a bar between aligned controls that resizes its neighbour by dragging, with
// a line that shows where it will go while the mouse is held.
//
// Sections: TSplitter | publishing.
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "platform/ControlsQt.h"
#include "platform/ExtCtrls.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"

// ---- TSplitter ------------------------------------------------------------------------

namespace {

QColor Light() { return ToQColor(clBtnHighlight); }
QColor Dark() { return ToQColor(clBtnShadow); }

// The bar that shows where a splitter will go while it is dragged.
class TSplitIndicator : public QWidget {
 public:
  TSplitIndicator(QWidget* parent, bool pattern) : QWidget(parent), Pattern_(pattern) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QBrush(Qt::black, Pattern_ ? Qt::Dense4Pattern : Qt::SolidPattern));
  }

 private:
  bool Pattern_;
};

}  // namespace

struct TSplitter::Impl {
  TControl* Neighbour = nullptr;
  bool Dragging = false;
  int Start = 0;      // pointer position along the drag, in the parent's client area
  int StartSize = 0;  // the neighbour's size when the drag began
  int MaxSize = 0;
  int Size = 0;  // the size that the drag asks for now
  QPointer<QWidget> Indicator;
};

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner), D_(std::make_unique<Impl>()) {
  TControl::SetAlign(alLeft);
  SetBounds(0, 0, 3, 100);
  SetCursor(crHSplit);
  SetParentColor(true);
}

TSplitter::~TSplitter() { delete D_->Indicator; }

bool TSplitter::Vertical() const { return Align() == alLeft || Align() == alRight; }

void TSplitter::SetAlign(TAlign value) {
  const bool wasVertical = Vertical();
  const int width = Width(), height = Height();
  TControl::SetAlign(value);
  if (value == alNone || value == alClient) return;
  SetCursor(Vertical() ? crHSplit : crVSplit);
  // A bar turned from upright to lying keeps its thickness.
  if (wasVertical != Vertical() && !ComponentState().Contains(csLoading)) {
    if (Vertical())
      SetWidth(height);
    else
      SetHeight(width);
  }
}

void TSplitter::SetBeveled(bool value) {
  Beveled_ = value;
  Invalidate();
}

void TSplitter::SetMinSize(int32_t value) { MinSize_ = std::max(value, 1); }

void TSplitter::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation == opRemove && component == D_->Neighbour) {
    D_->Neighbour = nullptr;
    EndDrag();
  }
}

TControl* TSplitter::FindNeighbour() const {
  TWinControl* parent = Parent();
  if (!parent) return nullptr;
  TPoint at;
  switch (Align()) {
    case alLeft:
      at = {Left() - 1, Top() + Height() / 2};
      break;
    case alRight:
      at = {Left() + Width(), Top() + Height() / 2};
      break;
    case alTop:
      at = {Left() + Width() / 2, Top() - 1};
      break;
    case alBottom:
      at = {Left() + Width() / 2, Top() + Height()};
      break;
    default:
      return nullptr;
  }
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (c == this || !c->Visible() || c->Align() != Align()) continue;
    TRect r = c->BoundsRect();
    // A control squeezed to nothing still borders the splitter.
    if (r.Width() == 0) (Align() == alLeft ? r.Left : r.Right) += Align() == alLeft ? -1 : 1;
    if (r.Height() == 0) (Align() == alTop ? r.Top : r.Bottom) += Align() == alTop ? -1 : 1;
    if (PtInRect(r, at)) return c;
  }
  return nullptr;
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != mbLeft || D_->Dragging) return;
  TControl* n = FindNeighbour();
  if (!n) return;
  TWinControl* parent = Parent();
  // The neighbour may grow until the free space left over is MinSize.
  int max = (Vertical() ? parent->ClientWidth() : parent->ClientHeight()) - MinSize_;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (!c->Visible()) continue;
    if (Vertical() && (c->Align() == alLeft || c->Align() == alRight)) max -= c->Width();
    if (!Vertical() && (c->Align() == alTop || c->Align() == alBottom)) max -= c->Height();
  }
  D_->Neighbour = n;
  FreeNotification(n);
  D_->StartSize = Vertical() ? n->Width() : n->Height();
  D_->MaxSize = max + D_->StartSize;
  D_->Start = Vertical() ? Left() + x : Top() + y;
  D_->Size = D_->StartSize;
  D_->Dragging = true;
  if ((ResizeStyle_ == rsLine || ResizeStyle_ == rsPattern) && ClientWidgetOf(parent)) {
    D_->Indicator = new TSplitIndicator(ClientWidgetOf(parent), ResizeStyle_ == rsPattern);
    MoveIndicator(D_->Size);
    D_->Indicator->show();
    D_->Indicator->raise();
  }
}

int TSplitter::NewSize(int pointerPos) const {
  const int delta = pointerPos - D_->Start;
  int size = Align() == alLeft || Align() == alTop ? D_->StartSize + delta : D_->StartSize - delta;
  if (size < MinSize_)
    size = MinSize_;
  else if (size > D_->MaxSize)
    size = D_->MaxSize;
  return std::max(size, 0);
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (!D_->Dragging || !D_->Neighbour) return;
  int size = NewSize(Vertical() ? Left() + x : Top() + y);
  if (size == D_->Size) return;
  // Asked while dragging, so that the bar shows only where it may be dropped.
  bool accept = true;
  if (OnCanResize) OnCanResize(this, size, accept);
  if (!accept || !D_->Neighbour || size == D_->Size) return;
  D_->Size = size;
  if (ResizeStyle_ == rsUpdate)
    Apply(size);
  else
    MoveIndicator(size);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  if (button != mbLeft || !D_->Dragging) return;
  const bool moved =
      D_->Neighbour && D_->Size != (Vertical() ? D_->Neighbour->Width() : D_->Neighbour->Height());
  if (moved && ResizeStyle_ != rsUpdate) Apply(D_->Size);
  EndDrag();
  if (OnMoved) OnMoved(this);
}

void TSplitter::MoveIndicator(int size) {
  TControl* n = D_->Neighbour;
  if (!D_->Indicator || !n) return;
  int x = Left(), y = Top();
  switch (Align()) {
    case alLeft:
      x = n->Left() + size;
      break;
    case alRight:
      x = n->Left() + n->Width() - size - Width();
      break;
    case alTop:
      y = n->Top() + size;
      break;
    case alBottom:
      y = n->Top() + n->Height() - size - Height();
      break;
    default:
      break;
  }
  D_->Indicator->setGeometry(x, y, Width(), Height());
}

void TSplitter::Apply(int size) {
  TControl* n = D_->Neighbour;
  if (!n) return;
  // The neighbour keeps the edge that it is aligned to: a bottom pane grows upward, so
  // that its bottom edge, which orders it among the bottom-aligned controls, stays put.
  const TRect r = n->BoundsRect();
  switch (Align()) {
    case alLeft:
      n->SetBounds(r.Left, r.Top, size, r.Height());
      break;
    case alRight:
      n->SetBounds(r.Right - size, r.Top, size, r.Height());
      break;
    case alTop:
      n->SetBounds(r.Left, r.Top, r.Width(), size);
      break;
    default:
      n->SetBounds(r.Left, r.Bottom - size, r.Width(), size);
      break;
  }
  if (Parent()) Parent()->AlignControls();
}

void TSplitter::EndDrag() {
  D_->Dragging = false;
  delete D_->Indicator;
  if (D_->Neighbour) RemoveFreeNotification(D_->Neighbour);
  D_->Neighbour = nullptr;
}

void TSplitter::Paint() {
  QPainter* p = Canvas() ? PainterOf(Canvas()) : nullptr;
  if (!p) return;
  QRect r(0, 0, Width(), Height());
  p->fillRect(r, ToQColor(Color()));
  if (!Beveled_) return;
  // Raised edges along the long sides of the bar.
  const int w = Width(), h = Height();
  if (Vertical()) {
    p->setPen(Light()), p->drawLine(0, 0, 0, h - 1);
    p->setPen(Dark()), p->drawLine(w - 1, 0, w - 1, h - 1);
  } else {
    p->setPen(Light()), p->drawLine(0, 0, w - 1, 0);
    p->setPen(Dark()), p->drawLine(0, h - 1, w - 1, h - 1);
  }
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TSplitter) {
  c.Property("Align", &TControl::Align, &TSplitter::SetAlign);
  c.Property("Beveled", &TSplitter::Beveled, &TSplitter::SetBeveled);
  c.Publish({"Color", "ParentColor", "Visible"});
  c.Property("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize);
  c.Property("ResizeStyle", &TSplitter::ResizeStyle, &TSplitter::SetResizeStyle);
  c.Event("OnCanResize", &TSplitter::OnCanResize);
  c.Event("OnMoved", &TSplitter::OnMoved);
}
