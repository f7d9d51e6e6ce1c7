// Controls: the alignment layout, which places aligned controls along the edges of their
// parent's client area and keeps anchored controls at their distances to its edges.
#include <algorithm>
#include <vector>

#include "platform/ControlsQt.h"
#include "platform/ScopeExit.h"

// ---- Alignment ------------------------------------------------------------------------

namespace {

// The aligned controls of one kind in the order they stack from their edge: by the edge
// that orders that kind; the control that changed wins ties.
std::vector<TControl*> AlignedInOrder(const std::vector<TControl*>& controls, TAlign align,
                                      const TControl* changed) {
  std::vector<TControl*> list;
  for (TControl* c : controls)
    if (c->Align() == align && c->Visible()) list.push_back(c);
  const auto key = [align](const TControl* c) {
    switch (align) {
      case alTop:
        return c->Top();
      case alBottom:
        return -(c->Top() + c->Height());
      case alLeft:
        return c->Left();
      case alRight:
        return -(c->Left() + c->Width());
      default:
        return 0;
    }
  };
  std::stable_sort(list.begin(), list.end(), [&](const TControl* a, const TControl* b) {
    const int ka = key(a), kb = key(b);
    if (ka != kb) return ka < kb;
    return a == changed && b != changed;
  });
  return list;
}

// Places c at its edge of the free area r, and takes the room it uses from r.
void PlaceAligned(TControl* c, TAlign align, TRect& r) {
  const int w = c->Width(), h = c->Height();
  switch (align) {
    case alTop:
      c->SetBounds(r.Left, r.Top, r.Width(), h);
      r.Top = std::min(r.Top + c->Height(), r.Bottom);
      break;
    case alBottom:
      c->SetBounds(r.Left, r.Bottom - h, r.Width(), h);
      r.Bottom = std::max(r.Bottom - c->Height(), r.Top);
      break;
    case alLeft:
      c->SetBounds(r.Left, r.Top, w, r.Height());
      r.Left = std::min(r.Left + c->Width(), r.Right);
      break;
    case alRight:
      c->SetBounds(r.Right - w, r.Top, w, r.Height());
      r.Right = std::max(r.Right - c->Width(), r.Left);
      break;
    default:
      c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
      break;
  }
}

}  // namespace

void TWinControl::AlignControls(TControl* changed) {
  bool& busy = TWinControlPrivate::Of(this).Aligning;
  if (busy || Quiet()) return;
  const TFlagScope aligning(busy);
  TRect r = ClientRect();
  AdjustClientRect(r);
  r.Right = std::max(r.Right, r.Left);
  r.Bottom = std::max(r.Bottom, r.Top);
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
    for (TControl* c : AlignedInOrder(Controls_, align, changed)) PlaceAligned(c, align, r);
  AnchorControls(changed);
}

void TWinControl::AnchorControls(const TControl* changed) {
  // Anchored controls keep their distances to the edges they are anchored to.
  const TSize now{ClientWidth(), ClientHeight()};
  for (TControl* c : Controls_) {
    if (c->Align() != alNone || c == changed) continue;
    const TAnchors a = c->Anchors();
    if (!a.Contains(akRight) && !a.Contains(akBottom)) continue;
    const TSize was = TControlPrivate::AnchorParent(c);
    if (was == now) continue;
    const TRect o = TControlPrivate::AnchorBounds(c);
    const int dx = now.cx - was.cx, dy = now.cy - was.cy;
    TRect n = o;
    if (a.Contains(akRight)) {
      n.Right += dx;
      if (!a.Contains(akLeft)) n.Left += dx;
    }
    if (a.Contains(akBottom)) {
      n.Bottom += dy;
      if (!a.Contains(akTop)) n.Top += dy;
    }
    c->SetBounds(n.Left, n.Top, n.Width(), n.Height());
  }
}

void TWinControl::RealignAll() {
  AlignControls();
  for (TControl* c : std::vector<TControl*>(Controls_)) {
    TControlPrivate::SizeApplied(c);
    c->RealignAll();
  }
}
