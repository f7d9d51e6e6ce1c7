// Common controls, part one: the type information of the unit, the header control and
// the status bar. Both paint themselves; neither fires an event for what code writes.
// Pages, trees and the animation follow in ComCtrlsPages.cpp, ComCtrlsTree.cpp and
// ComCtrlsAnimate.cpp.
//
// Sections: type information | THeaderSection | THeaderControl | TStatusPanel |
// TStatusBar | publishing.
#include "platform/ComCtrls.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

#include "platform/AccessibleNotifyQt.h"
#include "platform/ComCtrlsQt.h"
#include "platform/ControlsQt.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"

// ---- Type information -----------------------------------------------------------------

DEFINE_ENUM_TYPEINFO(TSectionTrackState, tsTrackEnd, "tsTrackBegin", "tsTrackMove", "tsTrackEnd")
DEFINE_ENUM_TYPEINFO(TStatusPanelBevel, pbRaised, "pbNone", "pbLowered", "pbRaised")
DEFINE_ENUM_TYPEINFO(TCommonAVI, aviDeleteFile, "aviNone", "aviFindFolder", "aviFindFile",
                     "aviFindComputer", "aviCopyFiles", "aviCopyFile", "aviRecycleFile",
                     "aviEmptyRecycle", "aviDeleteFile")
DEFINE_METHOD_TYPEINFO(TSectionNotifyEvent, mkProcedure,
                       {FlagBit(pfAddress), "HeaderControl", "THeaderControl"},
                       {FlagBit(pfAddress), "Section", "THeaderSection"})
DEFINE_METHOD_TYPEINFO(TSectionTrackEvent, mkProcedure,
                       {FlagBit(pfAddress), "HeaderControl", "THeaderControl"},
                       {FlagBit(pfAddress), "Section", "THeaderSection"},
                       {FlagBit(pfVar), "Width", "Integer"}, {0, "State", "TSectionTrackState"})
DEFINE_METHOD_TYPEINFO(TTabChangingEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"},
                       {FlagBit(pfVar), "AllowChange", "Boolean"})
DEFINE_METHOD_TYPEINFO(TTVChangedEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"},
                       {FlagBit(pfAddress), "Node", "TTreeNode"})
DEFINE_METHOD_TYPEINFO(TTVExpandedEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"},
                       {FlagBit(pfAddress), "Node", "TTreeNode"})

// ---- THeaderSection -------------------------------------------------------------------

THeaderSection::THeaderSection(TCollection* collection) : TCollectionItem(collection) {}

// The accessibility notice names the section by its index and needs the owning header, so a
// section outside a THeaderSections collection sends none.
void THeaderSection::SetText(const String& value) {
  if (value == Text_) return;
  Text_ = value;
  Changed();
  if (auto* sections = dynamic_cast<THeaderSections*>(Collection()))
    Accessible::Notify(sections->Header(), QAccessible::NameChanged, Index());
}

// Clamps to the limits before comparing, so a request that ends at the current width changes
// nothing. With limits 10 and 100, 250 becomes 100 and 3 becomes 10.
void THeaderSection::SetWidth(int32_t value) {
  value = std::max(MinWidth_, std::min(value, MaxWidth_));
  if (value == Width_) return;
  Width_ = value;
  Changed();
}

// Keeps 0 <= MinWidth_ <= MaxWidth_ by pushing the maximum up when needed, then clamps the width
// again. With maximum 50 and width 30, a new minimum of 80 makes all three 80.
void THeaderSection::SetMinWidth(int32_t value) {
  MinWidth_ = std::max(0, value);
  if (MaxWidth_ < MinWidth_) MaxWidth_ = MinWidth_;
  SetWidth(Width_);
}

// Here the minimum wins: with a minimum of 20, asking for a maximum of 5 gives 20. The width is
// then clamped to the new range.
void THeaderSection::SetMaxWidth(int32_t value) {
  MaxWidth_ = std::max(MinWidth_, value);
  SetWidth(Width_);
}

void THeaderSection::SetAlignment(TAlignment value) {
  if (value == Alignment_) return;
  Alignment_ = value;
  Changed();
}

// Adds up the widths of the sections before this one; 0 for the first section or one without a
// collection.
int32_t THeaderSection::Left() const {
  int32_t left = 0;
  if (TCollection* c = Collection())
    for (int i = 0; i < c->Count() && c->Items(i) != this; ++i)
      left += static_cast<THeaderSection*>(c->Items(i))->Width();
  return left;
}

// Copies the fields directly, so the width is not clamped against half-copied limits and a single
// Changed covers them all.
void THeaderSection::Assign(TPersistent* source) {
  if (auto* s = dynamic_cast<THeaderSection*>(source)) {
    Text_ = s->Text_;
    MinWidth_ = s->MinWidth_;
    MaxWidth_ = s->MaxWidth_;
    Width_ = s->Width_;
    Alignment_ = s->Alignment_;
    AllowClick_ = s->AllowClick_;
    Changed();
    return;
  }
  TCollectionItem::Assign(source);
}

THeaderSections::THeaderSections(THeaderControl* header)
    : TCollection(THeaderSection::StaticClass()), Header_(header) {}

// ---- THeaderControl -------------------------------------------------------------------

namespace {
constexpr int EdgeReach = 3;  // pixels on either side of a section's right edge
}

// The collection reports changes through OnUpdate, which captures this; SectionsChanged then
// tidies up the mouse state and repaints.
THeaderControl::THeaderControl(TComponent* owner)
    : TCustomControl(owner), Sections_(std::make_unique<THeaderSections>(this)) {
  Sections_->OnUpdate = [this](TCollectionItem*) { SectionsChanged(); };
  SetColor(clBtnFace);
  SetAlign(alTop);
  SetBounds(Left(), Top(), 200, 17);
}

// Unhooks the callback before the members are destroyed, so that the collection's own teardown
// cannot call into a half-destroyed control.
THeaderControl::~THeaderControl() { Sections_->OnUpdate = nullptr; }

// Copies the contents into the control's own collection; the pointer passed in is not kept.
void THeaderControl::SetSections(THeaderSections* value) { Sections_->Assign(value); }

void THeaderControl::SetHotTrack(bool value) {
  if (value == HotTrack_) return;
  HotTrack_ = value;
  Invalidate();
}

void THeaderControl::SectionsChanged() {
  // A section that went away must not stay remembered by a drag or a press.
  auto present = [this](THeaderSection* s) {
    for (int i = 0; i < Sections_->Count(); ++i)
      if (Sections_->Items(i) == s) return true;
    return false;
  };
  if (Tracking_ && !present(Tracking_)) Tracking_ = nullptr;
  if (Pressed_ && !present(Pressed_)) Pressed_ = nullptr;
  if (Hot_ && !present(Hot_)) Hot_ = nullptr;
  Invalidate();
}

// Finds the section whose right edge is nearest to x, or null beyond EdgeReach. With the edge at
// 100, x from 97 to 102 counts: 97 and 102 are both at distance 3.
THeaderSection* THeaderControl::SectionEdgeAt(int x) const {
  THeaderSection* best = nullptr;
  // Starts one above the reach, so the first edge within it is accepted. The loop still needs its
  // own test against EdgeReach, because a distance of 4 would pass the first comparison.
  int bestDistance = EdgeReach + 1;
  int right = 0;
  for (int i = 0; i < Sections_->Count(); ++i) {
    THeaderSection* s = Sections_->Items(i);
    right += s->Width();
    const int d = x < right ? right - x : x - right + 1;  // x = right - 1 is the last own pixel
    // Ties go to the later section, so that a section dragged to nothing can be pulled open.
    if (d <= bestDistance && d <= EdgeReach) {
      best = s;
      bestDistance = d;
    }
  }
  return best;
}

// Each section covers its left pixel up to, but not including, its right edge, so a section of
// width 0 is never hit. To the right of the last section the result is null.
THeaderSection* THeaderControl::SectionAt(int x) const {
  int left = 0;
  for (int i = 0; i < Sections_->Count(); ++i) {
    THeaderSection* s = Sections_->Items(i);
    if (x >= left && x < left + s->Width()) return s;
    left += s->Width();
  }
  return nullptr;
}

// A running drag keeps the split cursor wherever the mouse goes; otherwise it shows only near an
// edge. SplitCursor_ remembers what was set last, so the widget is touched only when the answer
// changes.
void THeaderControl::UpdateCursor(int x) {
  const bool split = Tracking_ || (x >= 0 && SectionEdgeAt(x));
  if (split == SplitCursor_) return;
  SplitCursor_ = split;
  if (split)
    WidgetOf(this)->setCursor(Qt::SplitHCursor);
  else if (Cursor() == crDefault)
    WidgetOf(this)->unsetCursor();
  else
    WidgetOf(this)->setCursor(ToQCursor(Cursor()));
}

void THeaderControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    // Edges are tested before sections, so a press close to a border starts a drag and not a
    // click. The reach extends into the neighbouring section as well.
    if (THeaderSection* edge = SectionEdgeAt(x)) {
      Tracking_ = edge;
      TrackStartX_ = x;
      TrackStartWidth_ = edge->Width();
      int32_t width = edge->Width();
      // The handler may change width through its var parameter. It may also remove the section, in
      // which case SectionsChanged clears Tracking_; hence the test before SetWidth. Quiet() holds
      // back the event but not the drag.
      if (OnSectionTrack && !Quiet()) OnSectionTrack(this, edge, width, tsTrackBegin);
      if (Tracking_) Tracking_->SetWidth(width);
    } else if (THeaderSection* s = SectionAt(x); s && s->AllowClick()) {
      Pressed_ = s;
      Invalidate();
    }
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

void THeaderControl::MouseMove(TShiftState shift, int x, int y) {
  if (Tracking_) {
    // Measured from the press and not from the previous move, so clamping does not add up. Pressed
    // at x 200 with width 80 and minimum 40, x 150 wants 30 and gets 40; back at 190 it gets 70.
    // The 64-bit sum cannot overflow.
    const int64_t wanted = int64_t{TrackStartWidth_} + x - TrackStartX_;
    int32_t width = static_cast<int32_t>(
        std::clamp<int64_t>(wanted, Tracking_->MinWidth(), Tracking_->MaxWidth()));
    // The handler sees a width already within the limits; whatever it puts there instead is
    // clamped again by SetWidth.
    if (OnSectionTrack && !Quiet()) OnSectionTrack(this, Tracking_, width, tsTrackMove);
    if (Tracking_) Tracking_->SetWidth(width);
  } else {
    UpdateCursor(x);
    if (HotTrack_) {
      // A position above or below the control counts as no section, which clears the highlight.
      THeaderSection* hot = y >= 0 && y < Height() ? SectionAt(x) : nullptr;
      if (hot != Hot_) {
        Hot_ = hot;
        Invalidate();
      }
    }
  }
  TCustomControl::MouseMove(shift, x, y);
}

void THeaderControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && Tracking_) {
    // Kept in a local so that, after the event, Tracking_ can be compared with it: a difference
    // means the drag was dropped meanwhile and the section must not be touched.
    THeaderSection* section = Tracking_;
    int32_t width = section->Width();
    if (OnSectionTrack && !Quiet()) OnSectionTrack(this, section, width, tsTrackEnd);
    if (Tracking_ == section) {
      section->SetWidth(width);
      // The drag ends before OnSectionResize runs, so the handler finds the control idle. The
      // event needs a width that differs from the one at the press: dragging from 80 to 120 and
      // back to 80 raises none.
      Tracking_ = nullptr;
      if (section->Width() != TrackStartWidth_ && OnSectionResize && !Quiet())
        OnSectionResize(this, section);
    }
    // Must follow the clearing of Tracking_, or the split cursor would stay on away from an edge.
    UpdateCursor(x);
  } else if (button == mbLeft && Pressed_) {
    THeaderSection* pressed = Pressed_;
    // Released and repainted before the click handler runs. The click counts only if the button
    // comes up over the section where it went down.
    Pressed_ = nullptr;
    Invalidate();
    if (SectionAt(x) == pressed && y >= 0 && y < Height() && OnSectionClick && !Quiet())
      OnSectionClick(this, pressed);
  }
  TCustomControl::MouseUp(button, shift, x, y);
}

void THeaderControl::FontChanged() {
  TCustomControl::FontChanged();
  Invalidate();
}

// Draws the sections from left to right, then fills the remaining width as one blank raised
// section. Nothing is drawn without a painter.
void THeaderControl::Paint() {
  QPainter* p = PainterOf(Canvas());
  if (!p) return;
  const int w = Width(), h = Height();
  const QColor face = ToQColor(Color());
  p->setFont(ToQFont(*Font()));
  const QFontMetrics metrics(p->font());
  int x = 0;
  for (int i = 0; i < Sections_->Count() && x < w; ++i) {
    THeaderSection* s = Sections_->Items(i);
    const QRect r(x, 0, s->Width(), h);
    // Moves on before the skips below, so x is the left edge of the next section in either case.
    x += s->Width();
    if (r.width() <= 0) continue;
    p->fillRect(r, face);
    const bool down = s == Pressed_;
    // A pressed section gets a frame in a single colour in place of the raised edge, and its text
    // moves one pixel right and down.
    QRect inner =
        down ? FrameEdge(*p, r, ToQColor(clBtnShadow), ToQColor(clBtnShadow)) : RaisedEdge(*p, r);
    inner.adjust(4, 0, -4, 0);
    if (down) inner.translate(1, 1);
    if (inner.width() <= 0 || s->Text().empty()) continue;
    p->setPen(ToQColor(HotTrack_ && s == Hot_ ? clBlue : Font()->Color()));
    // Text too wide for the section, less four pixels on each side, is cut and ends in an
    // ellipsis.
    const QString text = metrics.elidedText(ToQString(s->Text()), Qt::ElideRight, inner.width());
    p->drawText(inner, ToQtAlignment(s->Alignment()) | Qt::AlignVCenter | Qt::TextSingleLine, text);
  }
  if (x < w) {
    const QRect rest(x, 0, w - x, h);
    p->fillRect(rest, face);
    RaisedEdge(*p, rest);
  }
}

// ---- TStatusPanel ---------------------------------------------------------------------

TStatusPanel::TStatusPanel(TCollection* collection) : TCollectionItem(collection) {}

// Sends no accessibility notice of its own: the bar does that from the collection's OnUpdate.
void TStatusPanel::SetText(const String& value) {
  if (value == Text_) return;
  Text_ = value;
  Changed();
}

void TStatusPanel::SetWidth(int32_t value) {
  // Negative widths become 0, which keeps the sums in PanelRect from running backwards.
  value = std::max(0, value);
  if (value == Width_) return;
  Width_ = value;
  Changed();
}

void TStatusPanel::SetAlignment(TAlignment value) {
  if (value == Alignment_) return;
  Alignment_ = value;
  Changed();
}

void TStatusPanel::SetBevel(TStatusPanelBevel value) {
  if (value == Bevel_) return;
  Bevel_ = value;
  Changed();
}

// Writes the fields directly, so the four values cause one Changed and not one each.
void TStatusPanel::Assign(TPersistent* source) {
  if (auto* s = dynamic_cast<TStatusPanel*>(source)) {
    Text_ = s->Text_;
    Width_ = s->Width_;
    Alignment_ = s->Alignment_;
    Bevel_ = s->Bevel_;
    Changed();
    return;
  }
  TCollectionItem::Assign(source);
}

TStatusPanels::TStatusPanels() : TCollection(TStatusPanel::StaticClass()) {}

// ---- TStatusBar -----------------------------------------------------------------------

namespace {
constexpr int GripSize = 12;
constexpr int PanelGap = 2;
}  // namespace

TStatusBar::TStatusBar(TComponent* owner)
    : TCustomControl(owner), Panels_(std::make_unique<TStatusPanels>()) {
  // A null panel means that no single panel can be named, so the bar only repaints. In simple mode
  // the panels are not on show, so a change to one is not announced.
  Panels_->OnUpdate = [this](TCollectionItem* panel) {
    Invalidate();
    if (panel && !SimplePanel_) Accessible::Notify(this, QAccessible::NameChanged, panel->Index());
  };
  SetColor(clBtnFace);
  SetAlign(alBottom);
  SetBounds(Left(), Top(), 200, 19);
}

// Same order as in the header control: the callback goes first, because it captures this.
TStatusBar::~TStatusBar() { Panels_->OnUpdate = nullptr; }

void TStatusBar::SetPanels(TStatusPanels* value) { Panels_->Assign(value); }

void TStatusBar::SetSimplePanel(bool value) {
  if (value == SimplePanel_) return;
  SimplePanel_ = value;
  Invalidate();
  // Switching modes swaps the set of accessible children, so the whole structure is announced and
  // not just one name.
  Accessible::Notify(this, QAccessible::ObjectReorder);
}

void TStatusBar::SetSimpleText(const String& value) {
  if (value == SimpleText_) return;
  SimpleText_ = value;
  Invalidate();
  // In simple mode the text stands as child 0. With panels showing, the change is stored but not
  // announced.
  if (SimplePanel_) Accessible::Notify(this, QAccessible::NameChanged, 0);
}

void TStatusBar::SetSizeGrip(bool value) {
  if (value == SizeGrip_) return;
  SizeGrip_ = value;
  Invalidate();
}

void TStatusBar::FontChanged() {
  TCustomControl::FontChanged();
  Invalidate();
}

// A bad index gives an empty rectangle. In a bar 200 wide with a size grip and panels of 50, 60
// and 40, the left edges are 0, 52 and 114; the last panel would end at 154 but is stretched to
// 188. One that already reaches further keeps its own width.
TRect TStatusBar::PanelRect(int index) const {
  if (index < 0 || index >= Panels_->Count()) return {};
  int left = 0;
  for (int i = 0; i < index; ++i) left += Panels_->Items(i)->Width() + PanelGap;
  int right = left + Panels_->Items(index)->Width();
  // The last panel takes what is left of the bar.
  if (index == Panels_->Count() - 1) right = std::max(right, Width() - (SizeGrip_ ? GripSize : 0));
  return Rect(left, PanelGap, right, Height());
}

void TStatusBar::Paint() {
  QPainter* p = PainterOf(Canvas());
  if (!p) return;
  const int w = Width(), h = Height();
  p->fillRect(0, 0, w, h, ToQColor(Color()));
  p->setFont(ToQFont(*Font()));
  p->setPen(ToQColor(Font()->Color()));
  const QFontMetrics metrics(p->font());
  auto drawText = [&](const QRect& r, const String& s, TAlignment a) {
    if (r.width() <= 0 || s.empty()) return;
    const QString text = metrics.elidedText(ToQString(s), Qt::ElideRight, r.width());
    p->drawText(r, ToQtAlignment(a) | Qt::AlignVCenter | Qt::TextSingleLine, text);
  };
  if (SimplePanel_) {
    // Two pixels stay free on either side, and the grip's space is left out: a bar 200 wide with a
    // grip leaves 184 for the text.
    drawText(QRect(2, PanelGap, w - 4 - (SizeGrip_ ? GripSize : 0), h - PanelGap), SimpleText_,
             taLeftJustify);
  } else {
    for (int i = 0; i < Panels_->Count(); ++i) {
      const TRect tr = PanelRect(i);
      // Left edges never decrease from one panel to the next, so once one lies outside the bar,
      // the rest do too.
      if (tr.Left >= w) break;
      QRect r = ToQRect(tr);
      TStatusPanel* panel = Panels_->Items(i);
      if (panel->Bevel() == pbLowered)
        r = FrameEdge(*p, r, ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
      else if (panel->Bevel() == pbRaised)
        r = FrameEdge(*p, r, ToQColor(clBtnHighlight), ToQColor(clBtnShadow));
      else
        r.adjust(1, 1, -1, -1);
      // Set again for each panel, after the frame has been drawn with the same painter.
      p->setPen(ToQColor(Font()->Color()));
      drawText(r.adjusted(2, 0, -2, 0), panel->Text(), panel->Alignment());
    }
  }
  if (SizeGrip_) {
    // Three diagonal ridges in the corner.
    const QColor light = ToQColor(clBtnHighlight), shadow = ToQColor(clBtnShadow);
    for (int k = 0; k < 3; ++k) {
      // d is 2, 6 and 10. The longest light line starts at w - 12, so the ridges just fit the
      // GripSize columns that PanelRect keeps free.
      const int d = 4 * k + 2;
      p->setPen(shadow);
      p->drawLine(w - 1 - d, h - 1, w - 1, h - 1 - d);
      p->drawLine(w - d, h - 1, w - 1, h - d);
      p->setPen(light);
      p->drawLine(w - 2 - d, h - 1, w - 1, h - 2 - d);
    }
  }
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(THeaderSection) {
  // Properties are registered with their setters, so a write by name passes through the same
  // checks as one from code.
  c.Property("AllowClick", &THeaderSection::AllowClick, &THeaderSection::SetAllowClick);
  c.Property("Alignment", &THeaderSection::Alignment, &THeaderSection::SetAlignment);
  c.Property("MaxWidth", &THeaderSection::MaxWidth, &THeaderSection::SetMaxWidth);
  c.Property("MinWidth", &THeaderSection::MinWidth, &THeaderSection::SetMinWidth);
  c.Property("Text", &THeaderSection::Text, &THeaderSection::SetText);
  c.Property("Width", &THeaderSection::Width, &THeaderSection::SetWidth);
}

PUBLISH(THeaderSections) {}

PUBLISH(THeaderControl) {
  c.Publish({"Align", "DragCursor", "DragMode", "Enabled", "Font", "ParentFont", "ParentShowHint",
             "PopupMenu", "ShowHint", "Visible"});
  c.Property("HotTrack", &THeaderControl::HotTrack, &THeaderControl::SetHotTrack);
  // Writing this property copies the sections, as SetSections does, and leaves the control's
  // collection in place.
  c.Property("Sections", &THeaderControl::Sections, &THeaderControl::SetSections);
  // The event types used here are the ones described by the method type information at the top.
  c.Event<TSectionNotifyEvent>("OnSectionClick", &THeaderControl::OnSectionClick);
  c.Event<TSectionNotifyEvent>("OnSectionResize", &THeaderControl::OnSectionResize);
  c.Event<TSectionTrackEvent>("OnSectionTrack", &THeaderControl::OnSectionTrack);
  c.Publish({"OnResize"});
}

PUBLISH(TStatusPanel) {
  c.Property("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment);
  c.Property("Bevel", &TStatusPanel::Bevel, &TStatusPanel::SetBevel);
  c.Property("Text", &TStatusPanel::Text, &TStatusPanel::SetText);
  c.Property("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth);
}

PUBLISH(TStatusPanels) {}

PUBLISH(TStatusBar) {
  c.Publish({"Align", "Color", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor",
             "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Visible"});
  c.Property("Panels", &TStatusBar::Panels, &TStatusBar::SetPanels);
  // Panels and SimpleText are both kept whatever this is set to; it only selects which of them is
  // painted and announced.
  c.Property("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel);
  c.Property("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
  c.Property("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip);
  c.Publish({"OnClick", "OnDblClick", "OnResize"});
}
