// Private to the common controls' sources: the classic edges they draw with.
#pragma once

#include <QPainter>
#include <QRect>

#include "platform/Controls.h"
#include "platform/GraphicsQt.h"

// One-pixel lines along the inside of r: top and left in one colour, bottom and right in
// the other. Returns r less that frame.
inline QRect FrameEdge(QPainter& p, const QRect& r, const QColor& topLeft,
                       const QColor& bottomRight) {
  if (r.width() <= 0 || r.height() <= 0) return r;
  p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
  p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
  p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
  p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
  return r.adjusted(1, 1, -1, -1);
}

// A raised two-pixel edge, as a button or a header item has.
inline QRect RaisedEdge(QPainter& p, const QRect& r) {
  const QRect inner = FrameEdge(p, r, ToQColor(clBtnHighlight), ToQColor(cl3DDkShadow));
  return FrameEdge(p, inner, ToQColor(cl3DLight), ToQColor(clBtnShadow));
}

// A sunken two-pixel edge, as an edit box or a page frame has.
inline QRect SunkenEdge(QPainter& p, const QRect& r) {
  const QRect inner = FrameEdge(p, r, ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
  return FrameEdge(p, inner, ToQColor(cl3DDkShadow), ToQColor(cl3DLight));
}

inline Qt::Alignment ToQtAlignment(TAlignment a) {
  switch (a) {
    case taRightJustify:
      return Qt::AlignRight;
    case taCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}
