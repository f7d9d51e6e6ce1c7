// Common controls, part four: the animation control. The system's clips are not
// available here, so each common clip is a short loop that the platform draws itself,
// frame by frame, on a timer.
//
// Sections: the clips | TAnimate | publishing.
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ComCtrls.h"
#include "platform/ComCtrlsQt.h"
#include "platform/ControlsQt.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"

// ---- The clips ------------------------------------------------------------------------

namespace {

// An 8-frame clip therefore goes round in 0.8 seconds and a 12-frame one in 1.2.
constexpr int FrameInterval = 100;  // milliseconds: ten frames a second

// The handle goes first so that the lens covers its inner end, which starts about one radius from
// c. The lens is filled with a partly transparent colour, so the picture under it stays visible.
void DrawMagnifier(QPainter& p, QPointF c, double r) {
  p.setPen(QPen(QColor(96, 64, 32), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.6, r * 1.6));
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(200, 240, 255, 170));
  p.drawEllipse(c, r, r);
  p.setPen(QPen(Qt::white, 1));
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this
  // highlight runs from 100 to 160 degrees, at the upper left of the lens.
  p.drawArc(QRectF(c.x() - r * 0.6, c.y() - r * 0.6, r * 1.2, r * 1.2), 100 * 16, 60 * 16);
}

// Uses fixed coordinates that fit a 48 by 45 frame, unlike the helpers that take a rectangle.
void DrawComputer(QPainter& p) {
  p.setPen(Qt::black);
  p.setBrush(ToQColor(clSilver));
  p.drawRect(8, 4, 30, 23);
  p.setBrush(ToQColor(clNavy));
  p.drawRect(11, 7, 24, 17);
  p.setBrush(ToQColor(clSilver));
  p.drawRect(18, 27, 10, 4);
  p.drawRect(4, 32, 38, 7);
  p.setPen(ToQColor(clGray));
  for (int x = 7; x < 40; x += 4) p.drawPoint(x, 35);
}

// The tab takes the top 20% of the height and the body starts at 15%, so the body, drawn second,
// hides the tab's lower edge.
void DrawFolder(QPainter& p, QRectF r) {
  p.setPen(QColor(128, 96, 0));
  p.setBrush(QColor(240, 200, 60));
  QPainterPath tab;
  tab.addRect(r.x(), r.y(), r.width() * 0.4, r.height() * 0.2);
  p.drawPath(tab);
  p.drawRect(QRectF(r.x(), r.y() + r.height() * 0.15, r.width(), r.height() * 0.85));
}

void DrawPage(QPainter& p, QRectF r) {
  const double fold = r.width() * 0.3;
  QPainterPath page;
  page.moveTo(r.topLeft());
  page.lineTo(r.right() - fold, r.top());
  page.lineTo(r.right(), r.top() + fold);
  page.lineTo(r.bottomRight());
  page.lineTo(r.bottomLeft());
  page.closeSubpath();
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawPath(page);
  p.setPen(ToQColor(clGray));
  // The text lines start below the cut corner. A page 14 by 18 has a fold of 4.2 and gets four
  // lines, at 6.2, 9.2, 12.2 and 15.2 from its top; a very small page gets none.
  for (double y = r.top() + fold + 2; y < r.bottom() - 2; y += 3)
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 3, y));
}

void DrawBin(QPainter& p, QRectF r) {
  p.setPen(Qt::black);
  p.setBrush(ToQColor(clSilver));
  QPainterPath bin;
  bin.moveTo(r.left(), r.top());
  bin.lineTo(r.right(), r.top());
  bin.lineTo(r.right() - r.width() * 0.12, r.bottom());
  bin.lineTo(r.left() + r.width() * 0.12, r.bottom());
  bin.closeSubpath();
  p.drawPath(bin);
  p.setPen(ToQColor(clGray));
  for (int k = 1; k < 4; ++k) {
    const double x = r.left() + r.width() * k / 4;
    p.drawLine(QPointF(x, r.top() + 3), QPointF(x, r.bottom() - 3));
  }
}

// A point along a throw from a to b that rises by lift in the middle.
QPointF Arc(QPointF a, QPointF b, double lift, double t) {
  // The sine is 0 at both ends and 1 halfway, and lift is subtracted because y grows downwards.
  // From (40, 20) to (228, 20) with lift 16, t = 0.5 gives (134, 4).
  return a + (b - a) * t - QPointF(0, lift * std::sin(std::numbers::pi * t));
}

// Where the magnifier of the search clips is: once round an ellipse over the picture.
QPointF Orbit(double t, QPointF centre, double rx, double ry) {
  // Starts at the right of the ellipse and moves clockwise on screen. As t stays below 1, the last
  // frame does not repeat the first and the loop closes evenly.
  const double a = 2 * std::numbers::pi * t;
  return centre + QPointF(rx * std::cos(a), ry * std::sin(a));
}

// Draw works in the clip's own coordinates, with the origin at its top left corner; Paint moves
// the painter there first.
struct Clip {
  int Width;
  int Height;
  int16_t Frames;
  void (*Draw)(QPainter& p, double t);  // t: the frame's place in the loop, 0 <= t < 1
};

// The clips' frames, one function a clip.
void DrawNothing(QPainter&, double) {}

void DrawFindFolder(QPainter& p, double t) {
  DrawFolder(p, QRectF(8, 10, 32, 24));
  DrawMagnifier(p, Orbit(t, {22, 20}, 9, 6), 7);
}

void DrawFindFile(QPainter& p, double t) {
  DrawPage(p, QRectF(12, 4, 24, 32));
  DrawMagnifier(p, Orbit(t, {22, 20}, 8, 7), 7);
}

void DrawFindComputer(QPainter& p, double t) {
  DrawComputer(p);
  DrawMagnifier(p, Orbit(t, {22, 15}, 9, 5), 7);
}

void DrawCopyFiles(QPainter& p, double t) {
  DrawFolder(p, QRectF(12, 18, 40, 30));
  DrawFolder(p, QRectF(220, 18, 40, 30));
  for (int k = 0; k < 2; ++k) {
    // The two pages fly half a loop apart. At t = 0.75 the second would be at 1.25, which wraps to
    // 0.25.
    const double s = std::fmod(t + k * 0.5, 1.0);
    const QPointF at = Arc({40, 20}, {228, 20}, 16, s);
    DrawPage(p, QRectF(at.x(), at.y(), 14, 18));
  }
}

void DrawCopyFile(QPainter& p, double t) {
  DrawFolder(p, QRectF(12, 18, 40, 30));
  DrawFolder(p, QRectF(220, 18, 40, 30));
  const QPointF at = Arc({40, 20}, {228, 20}, 16, t);
  DrawPage(p, QRectF(at.x(), at.y(), 14, 18));
}

void DrawRecycleFile(QPainter& p, double t) {
  DrawFolder(p, QRectF(12, 18, 40, 30));
  DrawBin(p, QRectF(222, 20, 34, 34));
  const QPointF at = Arc({40, 20}, {232, 16}, 14, t);
  DrawPage(p, QRectF(at.x(), at.y(), 14, 18));
}

void DrawEmptyRecycle(QPainter& p, double t) {
  DrawBin(p, QRectF(24, 20, 34, 34));
  for (int k = 0; k < 3; ++k) {
    // Three pages follow each other a third of a loop apart, each fading out as it moves away. The
    // bin is already drawn, so it stays solid.
    const double s = std::fmod(t + k / 3.0, 1.0);
    const QPointF at = Arc({34, 16}, {250, 40}, 10, s);
    p.setOpacity(1.0 - s);
    DrawPage(p, QRectF(at.x(), at.y(), 12, 15));
  }
  p.setOpacity(1.0);
}

void DrawDeleteFile(QPainter& p, double t) {
  DrawFolder(p, QRectF(12, 18, 40, 30));
  const QPointF at = Arc({40, 20}, {240, 24}, 12, t);
  // The page shrinks towards a fifth of its size; in the last of 12 frames t is 11/12 and the
  // factor about 0.27.
  const double size = 1.0 - 0.8 * t;
  DrawPage(p, QRectF(at.x(), at.y(), 14 * size, 18 * size));
}

// The enumeration value is the index, so the rows must keep the order of TCommonAVI; the assertion
// checks only their number. SetCommonAVI refuses values past the end before they get here.
const Clip& ClipOf(TCommonAVI avi) {
  static const Clip clips[] = {
      {0, 0, 0, DrawNothing},           // aviNone
      {48, 45, 8, DrawFindFolder},      // aviFindFolder
      {48, 45, 8, DrawFindFile},        // aviFindFile
      {48, 45, 8, DrawFindComputer},    // aviFindComputer
      {272, 60, 12, DrawCopyFiles},     // aviCopyFiles
      {272, 60, 12, DrawCopyFile},      // aviCopyFile
      {272, 60, 12, DrawRecycleFile},   // aviRecycleFile
      {272, 60, 12, DrawEmptyRecycle},  // aviEmptyRecycle
      {272, 60, 12, DrawDeleteFile},    // aviDeleteFile
  };
  static_assert(std::size(clips) == aviDeleteFile + 1, "one clip per TCommonAVI value");
  return clips[avi];
}

}  // namespace

// ---- TAnimate -------------------------------------------------------------------------

struct TAnimate::Impl {
  QTimer Timer;
};

TAnimate::TAnimate(TComponent* owner) : TCustomControl(owner), D_(std::make_unique<Impl>()) {
  D_->Timer.setInterval(FrameInterval);
  // The timer is also the context object, so the connection ends with it and cannot outlive the
  // control that owns it.
  QObject::connect(&D_->Timer, &QTimer::timeout, &D_->Timer,
                   [this] { Guard(this, [&] { Step(); }); });
  ControlStyle_.Exclude(csOpaque);  // transparent until told otherwise
  SetColor(clBtnFace);
  SetParentColor(true);
  SetBounds(Left(), Top(), 100, 80);
}

// Stops the timer directly instead of through Stop, so destruction does not fire OnStop.
TAnimate::~TAnimate() { D_->Timer.stop(); }

int16_t TAnimate::FrameCount() const { return Open_ ? ClipOf(CommonAVI_).Frames : 0; }
int TAnimate::FrameWidth() const { return Open_ ? ClipOf(CommonAVI_).Width : 0; }
int TAnimate::FrameHeight() const { return Open_ ? ClipOf(CommonAVI_).Height : 0; }

void TAnimate::Fire(const TNotifyEvent& event) {
  if (event && !Quiet()) event(this);
}

// With no clip open the length is unknown, so any frame from 1 up passes. With an 8-frame clip
// open, 9 raises.
void TAnimate::CheckFrame(int16_t frame) const {
  const int16_t last = Open_ ? FrameCount() : INT16_MAX;
  if (frame < 1 || frame > last)
    throw EInvalidOperation(
        Format("Frame %d is out of range (1..%d)", {IntToStr(frame), IntToStr(last)}));
}

// Does nothing when a clip is already open. Only a built-in clip can open, so aviNone raises even
// when a file name is set.
void TAnimate::DoOpen() {
  if (Open_) return;
  if (CommonAVI_ == aviNone) throw EInvalidOperation("Cannot open AVI");
  // Must come before the lines below: FrameCount, FrameWidth and FrameHeight return 0 while Open_
  // is false. Opening also resets StartFrame_ and StopFrame_ to the whole clip.
  Open_ = true;
  StartFrame_ = 1;
  StopFrame_ = FrameCount();
  Frame_ = StartFrame_;
  if (AutoSize_) SetBounds(Left(), Top(), FrameWidth(), FrameHeight());
  Invalidate();
  Fire(OnOpen);
}

void TAnimate::DoClose() {
  if (!Open_) return;
  // Runs while the clip still counts as open, so a playing clip fires OnStop before OnClose.
  Stop();
  Open_ = false;
  Frame_ = 0;
  Invalidate();
  Fire(OnClose);
}

void TAnimate::SetActive(bool value) {
  if (ComponentState().Contains(csLoading)) {
    ActivateOnLoad_ = value;  // plays once the clip and its frames are read
    return;
  }
  if (value == Active_) return;
  if (value)
    Play(StartFrame_, StopFrame_, Repetitions_);
  else
    Stop();
}

void TAnimate::SetCommonAVI(TCommonAVI value) {
  if (value > aviDeleteFile) throw EInvalidOperation("Invalid clip");
  if (value == CommonAVI_) return;
  // The old clip closes before CommonAVI_ changes, because its length and size are looked up
  // through that field.
  DoClose();
  CommonAVI_ = value;
  if (value != aviNone) {
    FileName_.clear();
    DoOpen();
  }
}

namespace {

// A clip file that cannot be opened is refused before anything changes, so that the clip
// that was showing stays.
void CheckClipFile(const String& fileName) {
  QFile file(QString::fromStdString(fileName));
  if (!QFileInfo(file).isFile())
    throw EInvalidOperation(
        Format("Cannot open AVI file \"%s\": there is no such file", {fileName}));
  if (!file.open(QIODevice::ReadOnly))
    throw EInvalidOperation(
        Format("Cannot open AVI file \"%s\": %s", {fileName, file.errorString().toStdString()}));
  // A RIFF file of form type "AVI ".
  const QByteArray head = file.read(12);
  // Bytes 0 to 3 hold "RIFF" and bytes 8 to 11 the form type; the four size bytes between them are
  // not checked. A file shorter than 12 bytes is refused too.
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "AVI ")
    throw EInvalidOperation(
        Format("Cannot open AVI file \"%s\": it is not an AVI clip", {fileName}));
}

}  // namespace

void TAnimate::SetFileName(const String& value) {
  // The check can raise, so it precedes every change. An empty name or the current one is not
  // checked, and an empty name leaves a built-in clip as it is.
  if (!value.empty() && value != FileName_) CheckClipFile(value);
  FileName_ = value;
  if (!value.empty() && CommonAVI_ != aviNone) {
    DoClose();
    CommonAVI_ = aviNone;
  }
}

void TAnimate::SetOpen(bool value) {
  if (value)
    DoOpen();
  else
    DoClose();
}

void TAnimate::SetStartFrame(int16_t value) {
  if (!Quiet()) CheckFrame(value);
  StartFrame_ = value;
  // An idle control shows its new start frame at once. The limit matters when the check above was
  // skipped: 12 on an 8-frame clip shows frame 8. A running play keeps the range that Play copied.
  if (Open_ && !Active_) Seek(std::min(value, FrameCount()));
}

void TAnimate::SetStopFrame(int16_t value) {
  if (!Quiet()) CheckFrame(value);
  StopFrame_ = value;
}

// Negative counts become 0, which repeats until stopped.
void TAnimate::SetRepetitions(int32_t value) { Repetitions_ = std::max(0, value); }

void TAnimate::SetAutoSize(bool value) {
  AutoSize_ = value;
  if (value && Open_) SetBounds(Left(), Top(), FrameWidth(), FrameHeight());
}

void TAnimate::SetCenter(bool value) {
  Center_ = value;
  Invalidate();
}

// The control style, the widget's background filling and the fill in Paint all depend on this
// setting and have to agree.
void TAnimate::SetTransparent(bool value) {
  Transparent_ = value;
  if (value)
    ControlStyle_.Exclude(csOpaque);
  else
    ControlStyle_.Include(csOpaque);
  ColorChanged();
  if (QWidget* w = WidgetOf(this)) w->setAutoFillBackground(!value);
  Invalidate();
}

void TAnimate::Play(int16_t fromFrame, int16_t toFrame, int32_t count) {
  // Opening comes first so that the checks below use the clip's real length. They all run before
  // the play state changes, so a refused range leaves a running play undisturbed.
  DoOpen();
  CheckFrame(fromFrame);
  CheckFrame(toFrame);
  if (fromFrame > toFrame)
    throw EInvalidOperation(
        Format("Frame %d is out of range (1..%d)", {IntToStr(fromFrame), IntToStr(toFrame)}));
  PlayFrom_ = fromFrame;
  PlayTo_ = toFrame;
  PlaysLeft_ = std::max(0, count);
  Frame_ = fromFrame;
  // Calling Play during a play restarts it with the new range but does not fire OnStart again.
  const bool was = Active_;
  Active_ = true;
  D_->Timer.start();
  Invalidate();
  if (!was) Fire(OnStart);
}

void TAnimate::Stop() {
  if (!Active_) return;
  D_->Timer.stop();
  // Cleared before the event, so an OnStop handler sees the control inactive and may start it
  // again. Frame_ keeps its place.
  Active_ = false;
  Fire(OnStop);
}

void TAnimate::Seek(int16_t frame) {
  // Checked before stopping, so a bad frame number does not interrupt a running play.
  CheckFrame(frame);
  Stop();
  Frame_ = frame;
  Invalidate();
}

void TAnimate::Reset() {
  Stop();
  if (Open_) Frame_ = StartFrame_;
  Invalidate();
}

void TAnimate::Step() {
  if (!Active_) return;
  // Play(2, 4, 2) shows 2, 3, 4; the next tick lowers PlaysLeft_ to 1 and goes back to 2; after
  // the second 4 it reaches 0 and the play stops there. A count of 0 is never lowered, so the clip
  // loops.
  if (Frame_ < PlayTo_) {
    ++Frame_;
  } else if (PlaysLeft_ > 0 && --PlaysLeft_ == 0) {
    Stop();  // the last repetition ends on its last frame
    // Leaves Frame_ alone, since an OnStop handler may have begun another play.
    return;
  } else {
    Frame_ = PlayFrom_;
  }
  Invalidate();
}

void TAnimate::Loaded() {
  TCustomControl::Loaded();
  if (Open_) {
    const int16_t last = FrameCount();
    // StartFrame_ is clamped first because it is the lower bound for StopFrame_. With 8 frames, a
    // start of 10 and a stop of 0 both become 8.
    StartFrame_ = std::clamp<int16_t>(StartFrame_, 1, last);
    StopFrame_ = std::clamp<int16_t>(StopFrame_, StartFrame_, last);
    Frame_ = StartFrame_;
  }
  if (ActivateOnLoad_) {
    // SetActive only sets this flag again while csLoading is present, so the inherited Loaded has
    // to run first.
    ActivateOnLoad_ = false;
    SetActive(true);
  }
}

void TAnimate::Paint() {
  QPainter* p = PainterOf(Canvas());
  if (!p) return;
  if (!Transparent_) p->fillRect(0, 0, Width(), Height(), ToQColor(Color()));
  if (!Open_ || Frame_ < 1) return;
  const Clip& clip = ClipOf(CommonAVI_);
  // The offset turns negative when the clip is larger than the control: 272 in a width of 100
  // gives -86, which shows the clip's middle part.
  const int x = Center_ ? (Width() - clip.Width) / 2 : 0;
  const int y = Center_ ? (Height() - clip.Height) / 2 : 0;
  p->save();
  p->setRenderHint(QPainter::Antialiasing);
  // Set before the translation, so the limits are the control's own edges; intersecting keeps any
  // clipping already in force.
  p->setClipRect(0, 0, Width(), Height(), Qt::IntersectClip);
  p->translate(x, y);
  // Frames count from 1 but t from 0: frame 1 of 8 gives 0 and frame 8 gives 0.875.
  clip.Draw(*p, static_cast<double>(Frame_ - 1) / clip.Frames);
  p->restore();
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TAnimate) {
  c.Property("Active", &TAnimate::Active, &TAnimate::SetActive);
  c.Publish({"Align", "Color", "ParentColor", "ParentShowHint", "ShowHint", "Visible"});
  c.Property("AutoSize", &TAnimate::AutoSize, &TAnimate::SetAutoSize);
  c.Property("Center", &TAnimate::Center, &TAnimate::SetCenter);
  // Setting this opens the clip and resets StartFrame and StopFrame, so a narrower range has to be
  // set after it.
  c.Property("CommonAVI", &TAnimate::CommonAVI, &TAnimate::SetCommonAVI);
  c.Property("FileName", &TAnimate::FileName, &TAnimate::SetFileName);
  c.Property("Open", &TAnimate::Open, &TAnimate::SetOpen);
  c.Property("Repetitions", &TAnimate::Repetitions, &TAnimate::SetRepetitions);
  c.Property("StartFrame", &TAnimate::StartFrame, &TAnimate::SetStartFrame);
  c.Property("StopFrame", &TAnimate::StopFrame, &TAnimate::SetStopFrame);
  c.Property("Timers", &TAnimate::Timers, &TAnimate::SetTimers);
  c.Property("Transparent", &TAnimate::Transparent, &TAnimate::SetTransparent);
  c.Event<TNotifyEvent>("OnClose", &TAnimate::OnClose);
  c.Event<TNotifyEvent>("OnOpen", &TAnimate::OnOpen);
  c.Event<TNotifyEvent>("OnStart", &TAnimate::OnStart);
  c.Event<TNotifyEvent>("OnStop", &TAnimate::OnStop);
}
