// More controls: panels, bevels, timers, images and splitters.
//
// Sections: enumerations and event types | TPanel | TBevel | TTimer | TImage | TSplitter.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Graphics.h"

// ---- Enumerations and event types -----------------------------------------------------

// A raised or lowered edge; a panel draws an outer and an inner one.
enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised };
DECLARE_TYPEINFO(TBevelCut)
using TPanelBevel = TBevelCut;
enum TBevelShape : uint8_t { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
DECLARE_TYPEINFO(TBevelShape)
enum TBevelStyle : uint8_t { bsLowered, bsRaised };
DECLARE_TYPEINFO(TBevelStyle)
// What a splitter shows while it is dragged: nothing, a line, the controls resizing, or a
// hatched bar.
enum TResizeStyle : uint8_t { rsNone, rsLine, rsUpdate, rsPattern };
DECLARE_TYPEINFO(TResizeStyle)

// procedure(Sender: TObject; var NewSize: Integer; var Accept: Boolean)
struct TCanResizeEvent : TEvent<void(TObject* Sender, int32_t& NewSize, bool& Accept)> {
  using TEvent::TEvent;
};
DECLARE_TYPEINFO(TCanResizeEvent)

// ---- TPanel ---------------------------------------------------------------------------

// A surface for other controls with bevelled edges and a caption. Aligned children share
// the area inside BorderWidth and the bevels.
class TPanel : public TCustomControl {
  DECLARE_CLASS(TPanel, TCustomControl)
 public:
  explicit TPanel(TComponent* owner);
  ~TPanel() override;

  using TControl::Caption;
  using TControl::SetCaption;
  // Where the caption sits across the panel; it is always centred vertically.
  TAlignment Alignment() const { return Alignment_; }
  void SetAlignment(TAlignment value);
  TBevelCut BevelInner() const { return BevelInner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return BevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  int32_t BevelWidth() const { return BevelWidth_; }
  void SetBevelWidth(int32_t value);  // at least 1
  // bsNone or bsSingle (a sunken frame around everything); higher values are refused.
  TFormBorderStyle BorderStyle() const { return BorderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  // The gap between the outer and the inner bevel, 0 or more.
  int32_t BorderWidth() const { return BorderWidth_; }
  void SetBorderWidth(int32_t value);

 protected:
  void Paint() override;
  void TextChanged() override;
  void AdjustClientRect(TRect& rect) const override;
  void Ctl3DChanged() override { Changed(); }

 private:
  void Changed();
  TAlignment Alignment_ = taCenter;
  TBevelCut BevelInner_ = bvNone;
  TBevelCut BevelOuter_ = bvRaised;
  int32_t BevelWidth_ = 1;
  int32_t BorderWidth_ = 0;
  TFormBorderStyle BorderStyle_ = bsNone;
};

// ---- TBevel ---------------------------------------------------------------------------

// Lines or a box with a raised or lowered look.
class TBevel : public TGraphicControl {
  DECLARE_CLASS(TBevel, TGraphicControl)
 public:
  explicit TBevel(TComponent* owner);
  ~TBevel() override;

  TBevelShape Shape() const { return Shape_; }
  void SetShape(TBevelShape value);
  TBevelStyle Style() const { return Style_; }
  void SetStyle(TBevelStyle value);

 protected:
  void Paint() override;

 private:
  TBevelShape Shape_ = bsBox;
  TBevelStyle Style_ = bsLowered;
};

// ---- TTimer ---------------------------------------------------------------------------

// Fires OnTimer every Interval milliseconds while Enabled and Interval is above 0. Events
// run inside the exception boundary; none fire while the timer or its owner is being read
// or destroyed.
class TTimer : public TComponent {
  DECLARE_CLASS(TTimer, TComponent)
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return Enabled_; }
  void SetEnabled(bool value);
  uint32_t Interval() const { return Interval_; }
  void SetInterval(uint32_t value);
  TNotifyEvent OnTimer;

 protected:
  virtual void Timer();  // fires OnTimer

 private:
  void Update();
  struct Impl;
  std::unique_ptr<Impl> D_;
  uint32_t Interval_ = 1000;
  bool Enabled_ = true;
};

// ---- TImage ---------------------------------------------------------------------------

// Shows a picture: at its own size from the top-left corner, centred (Center), or
// scaled to the whole control (Stretch). AutoSize fits the control to the picture.
class TImage : public TGraphicControl {
  DECLARE_CLASS(TImage, TGraphicControl)
 public:
  explicit TImage(TComponent* owner);
  ~TImage() override;

  // Owned; assigning copies. Changing it repaints the control.
  TPicture* Picture() const { return Picture_.get(); }
  void SetPicture(TPicture* value);
  bool AutoSize() const { return AutoSize_; }
  void SetAutoSize(bool value);
  bool Center() const { return Center_; }
  void SetCenter(bool value);
  bool Stretch() const { return Stretch_; }
  void SetStretch(bool value);
  // A bitmap's pixels of its bottom-left colour show what lies beneath.
  bool Transparent() const { return Transparent_; }
  void SetTransparent(bool value);
  // Where the picture is drawn, in the control's client area.
  TRect DestRect() const;

 protected:
  void Paint() override;

 private:
  void PictureChanged();
  std::unique_ptr<TPicture> Picture_;
  bool AutoSize_ = false;
  bool Center_ = false;
  bool Stretch_ = false;
  bool Transparent_ = false;
};

// ---- TSplitter ------------------------------------------------------------------------

// A bar at an edge of its parent's remaining space: dragging it resizes the control
// aligned to the same edge just beyond it, within MinSize for that control and MinSize
// for the space that is left. Top and bottom splitters show crVSplit, left and right
// ones crHSplit.
class TSplitter : public TGraphicControl {
  DECLARE_CLASS(TSplitter, TGraphicControl)
 public:
  explicit TSplitter(TComponent* owner);
  ~TSplitter() override;

  // alTop, alBottom, alLeft or alRight set the cursor; a splitter aligned otherwise
  // finds no neighbour and does nothing when dragged.
  void SetAlign(TAlign value);
  bool Beveled() const { return Beveled_; }
  void SetBeveled(bool value);
  int32_t MinSize() const { return MinSize_; }
  void SetMinSize(int32_t value);  // at least 1
  TResizeStyle ResizeStyle() const { return ResizeStyle_; }
  void SetResizeStyle(TResizeStyle value) { ResizeStyle_ = value; }

  // Asked with the neighbour's new size at each movement of a drag, before the bar shows
  // there; may change it or refuse it (the bar stays where it was last accepted).
  TCanResizeEvent OnCanResize;
  // After a drag has resized the neighbour.
  TNotifyEvent OnMoved;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  bool Vertical() const;  // a bar of a left or right splitter
  TControl* FindNeighbour() const;
  int NewSize(int pointerPos) const;
  void MoveIndicator(int size);
  void Apply(int size);
  void EndDrag();
  struct Impl;
  std::unique_ptr<Impl> D_;
  int32_t MinSize_ = 30;
  TResizeStyle ResizeStyle_ = rsPattern;
  bool Beveled_ = false;
};
