// Panels, bevels, timers, images and splitters: insets of aligned children, painted edges,
// timer events and their end, pictures drawn at their size or stretched, and splitters
// dragged with the mouse.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/ControlsQt.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/GraphicsQt.h"
#include "platform/StdCtrls.h"
#include "platform/TypInfo.h"
#include "tests/support/FormFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class ExtCtrlsTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    Form->SetBounds(40, 40, 420, 320);
    Form->SetColor(clWhite);
  }
};

// The control as it shows on its parent.
QImage Snapshot(TControl* c) {
  ProcessEvents();
  return WidgetOf(c)
      ->parentWidget()
      ->grab(WidgetOf(c)->geometry())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

QRgb Rgb(TColor c) {
  const auto v = static_cast<uint32_t>(ColorToRGB(c));
  return qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// ---- TPanel ---------------------------------------------------------------------------

TEST_F(ExtCtrlsTest, BordersAndBevelsInsetAClientAlignedChild) {
  struct Case {
    int BorderWidth;
    TBevelCut Outer;
    TBevelCut Inner;
    int BevelWidth;
    TFormBorderStyle Border;
    int Inset;
  };
  const Case cases[] = {
      {5, bvRaised, bvNone, 1, bsNone, 6},  // the String Editor's panel: memo at 6,6
      {0, bvNone, bvNone, 1, bsNone, 0},
      {0, bvRaised, bvLowered, 2, bsNone, 4},
      {3, bvLowered, bvRaised, 1, bsSingle, 7},
  };
  auto* panel = Make<TPanel>(0, 0, 494, 248);
  auto* child = Make<TPanel>(0, 0, 10, 10, panel);
  child->SetAlign(alClient);
  for (const Case& c : cases) {
    panel->SetBorderWidth(c.BorderWidth);
    panel->SetBevelOuter(c.Outer);
    panel->SetBevelInner(c.Inner);
    panel->SetBevelWidth(c.BevelWidth);
    panel->SetBorderStyle(c.Border);
    EXPECT_EQ(child->BoundsRect(), Bounds(c.Inset, c.Inset, 494 - 2 * c.Inset, 248 - 2 * c.Inset))
        << c.BorderWidth << " " << c.Inset;
  }
}

// The flat look draws a one-pixel frame in place of the two-pixel sunken one, and writing
// the look stops a control from following its parent's.
TEST_F(ExtCtrlsTest, TheFlatLookNarrowsThePanelsFrameBothWays) {
  auto* panel = Make<TPanel>(0, 0, 200, 100);
  panel->SetBevelOuter(bvNone);
  panel->SetBorderStyle(bsSingle);
  auto* child = Make<TPanel>(0, 0, 10, 10, panel);
  child->SetAlign(alClient);
  PPropInfo look = GetPropInfo(panel, "Ctl3D");
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(panel->ParentCtl3D());
  for (const bool on : {false, true, false}) {
    SetOrdProp(panel, look, on ? 1 : 0);
    const int inset = on ? 2 : 1;
    EXPECT_EQ(child->BoundsRect(), Bounds(inset, inset, 200 - 2 * inset, 100 - 2 * inset)) << on;
    EXPECT_EQ(GetOrdProp(panel, GetPropInfo(panel, "ParentCtl3D")), 0) << on;
  }
  EXPECT_EQ(child->Ctl3D(), true) << "a child keeps its own look";
}

TEST_F(ExtCtrlsTest, BevelsPaintLightAndShadowEdges) {
  auto* panel = Make<TPanel>(10, 10, 60, 40);
  panel->SetColor(clWhite);
  panel->SetCaption("");
  panel->SetBevelOuter(bvRaised);
  QImage image = Snapshot(panel);
  EXPECT_EQ(image.pixel(0, 10), Rgb(clBtnHighlight));
  EXPECT_EQ(image.pixel(59, 10), Rgb(clBtnShadow));
  EXPECT_EQ(image.pixel(30, 39), Rgb(clBtnShadow));
  EXPECT_EQ(image.pixel(30, 20), Rgb(clWhite));
  panel->SetBevelOuter(bvLowered);
  image = Snapshot(panel);
  EXPECT_EQ(image.pixel(0, 10), Rgb(clBtnShadow));
  EXPECT_EQ(image.pixel(59, 10), Rgb(clBtnHighlight));
  panel->SetBevelOuter(bvNone);
  EXPECT_EQ(Snapshot(panel).pixel(0, 10), Rgb(clWhite));
}

TEST_F(ExtCtrlsTest, PanelCaptionFollowsAlignment) {
  auto* panel = Make<TPanel>(10, 10, 200, 30);
  panel->SetColor(clWhite);
  panel->SetCaption("Mid");
  const auto inkCentre = [&] {
    const QImage image = Snapshot(panel);
    int sum = 0, n = 0;
    for (int y = 3; y < 27; ++y)
      for (int x = 3; x < 197; ++x)
        if (qGray(image.pixel(x, y)) < 100) sum += x, ++n;
    return n ? sum / n : -1;
  };
  EXPECT_NEAR(inkCentre(), 100, 8);
  panel->SetAlignment(taLeftJustify);
  EXPECT_LT(inkCentre(), 40);
  panel->SetAlignment(taRightJustify);
  EXPECT_GT(inkCentre(), 160);
}

TEST_F(ExtCtrlsTest, BevelShapesDrawTheirLines) {
  auto* bevel = Make<TBevel>(10, 10, 40, 20);
  bevel->SetShape(bsTopLine);
  QImage image = Snapshot(bevel);
  EXPECT_EQ(image.pixel(20, 0), Rgb(clBtnShadow));
  EXPECT_EQ(image.pixel(20, 1), Rgb(clBtnHighlight));
  EXPECT_EQ(image.pixel(20, 10), Rgb(clWhite));  // the form shows through
  bevel->SetStyle(bsRaised);
  bevel->SetShape(bsRightLine);
  image = Snapshot(bevel);
  EXPECT_EQ(image.pixel(38, 10), Rgb(clBtnHighlight));
  EXPECT_EQ(image.pixel(39, 10), Rgb(clBtnShadow));
  bevel->SetShape(bsBox);
  image = Snapshot(bevel);
  EXPECT_EQ(image.pixel(0, 10), Rgb(clBtnHighlight));
  EXPECT_EQ(image.pixel(39, 10), Rgb(clBtnShadow));
}

// ---- TTimer ---------------------------------------------------------------------------

TEST_F(ExtCtrlsTest, TimerFiresWhileEnabled) {
  auto* timer = new TTimer(Form);
  int ticks = 0;
  timer->OnTimer = TNotifyEvent([&](TObject* sender) {
    EXPECT_EQ(sender, timer);
    ++ticks;
  });
  timer->SetInterval(20);
  EXPECT_TRUE(WaitFor([&] { return ticks >= 2; }));
  timer->SetEnabled(false);
  const int stopped = ticks;
  WaitMs(100);
  EXPECT_EQ(ticks, stopped);
  timer->SetEnabled(true);
  timer->SetInterval(0);  // no interval: no events either
  WaitMs(60);
  EXPECT_EQ(ticks, stopped);
}

TEST_F(ExtCtrlsTest, TimerStopsWithItsOwner) {
  int ticks = 0;
  auto* timer = new TTimer(Form);
  timer->SetInterval(10);
  timer->OnTimer = TNotifyEvent([&](TObject*) { ++ticks; });
  // The owner's own destruction handler waits: the timer must stay quiet meanwhile.
  Form->OnDestroy = TNotifyEvent([&](TObject*) {
    const int before = ticks;
    WaitMs(60);
    EXPECT_EQ(ticks, before);
  });
  EXPECT_TRUE(WaitFor([&] { return ticks > 0; }));
  delete Form;
  Form = nullptr;
  const int after = ticks;
  WaitMs(60);
  EXPECT_EQ(ticks, after);
}

TEST_F(ExtCtrlsTest, TimerErrorsAreReportedAndTheTimerGoesOn) {
  auto* timer = new TTimer(Form);
  int ticks = 0;
  timer->OnTimer = TNotifyEvent([&](TObject*) {
    ++ticks;
    throw Exception("tick failed");
  });
  timer->SetInterval(15);
  CaptureErrors errors;
  ASSERT_TRUE(WaitFor([&] { return ticks >= 2; }));
  timer->SetEnabled(false);
  // Each error is reported once its tick has finished.
  EXPECT_TRUE(WaitFor([&] { return errors.Messages.size() == static_cast<size_t>(ticks); }))
      << errors.Messages.size() << " reports of " << ticks << " ticks";
  EXPECT_EQ(errors.Messages.front(), "tick failed");
}

TEST_F(ExtCtrlsTest, TimerPublishesItsSettings) {
  auto* timer = new TTimer(Form);
  SetOrdProp(timer, GetPropInfo(timer, "Interval"), 50);
  SetOrdProp(timer, GetPropInfo(timer, "Enabled"), 0);
  EXPECT_EQ(timer->Interval(), 50u);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(GetPropInfo(timer, "OnTimer")->PropType->Name, "TNotifyEvent");
}

// ---- TImage ---------------------------------------------------------------------------

class ImageTest : public ExtCtrlsTest {
 protected:
  TImage* RedSquare() {
    auto* image = Make<TImage>(10, 10, 40, 40);
    TBitmap* bitmap = image->Picture()->Bitmap();
    bitmap->SetSize(10, 10);
    bitmap->Canvas()->Brush()->SetColor(clRed);
    bitmap->Canvas()->FillRect(Rect(0, 0, 10, 10));
    return image;
  }
};

TEST_F(ImageTest, DrawsAtItsSizeCentredOrStretched) {
  TImage* image = RedSquare();
  const QRgb red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
  QImage shot = Snapshot(image);
  EXPECT_EQ(shot.pixel(2, 2), red);
  EXPECT_EQ(shot.pixel(9, 9), red);
  EXPECT_EQ(shot.pixel(12, 12), white);
  EXPECT_EQ(shot.pixel(35, 35), white);

  image->SetCenter(true);
  shot = Snapshot(image);
  EXPECT_EQ(shot.pixel(2, 2), white);
  EXPECT_EQ(shot.pixel(20, 20), red);
  EXPECT_EQ(image->DestRect(), Bounds(15, 15, 10, 10));

  image->SetStretch(true);
  shot = Snapshot(image);
  EXPECT_EQ(shot.pixel(2, 2), red);
  EXPECT_EQ(shot.pixel(37, 37), red);
}

TEST_F(ImageTest, AutoSizeFitsThePicture) {
  TImage* image = RedSquare();
  image->SetAutoSize(true);
  EXPECT_EQ(image->BoundsRect(), Bounds(10, 10, 10, 10));
  image->Picture()->Bitmap()->SetSize(24, 16);
  EXPECT_EQ(image->BoundsRect(), Bounds(10, 10, 24, 16));
}

TEST_F(ImageTest, AutoSizedIconKeepsItsSeeThroughParts) {
  auto* image = Make<TImage>(10, 10, 105, 105);
  image->SetAutoSize(true);
  QImage icon(32, 32, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  for (int y = 8; y < 24; ++y)
    for (int x = 8; x < 24; ++x) icon.setPixel(x, y, qRgb(0, 0, 255));
  SetGraphicImage(*image->Picture()->Icon(), icon);
  EXPECT_EQ(image->BoundsRect(), Bounds(10, 10, 32, 32));
  const QImage shot = Snapshot(image);
  EXPECT_EQ(shot.pixel(16, 16), qRgb(0, 0, 255));
  EXPECT_EQ(shot.pixel(2, 2), qRgb(255, 255, 255));
}

TEST_F(ImageTest, TransparentBitmapShowsWhatLiesBeneath) {
  TImage* image = RedSquare();
  image->Picture()->Bitmap()->Canvas()->SetPixels(0, 9, clBlue);  // the see-through colour
  image->Picture()->Bitmap()->Canvas()->Brush()->SetColor(clBlue);
  image->Picture()->Bitmap()->Canvas()->FillRect(Rect(0, 5, 10, 10));
  EXPECT_EQ(Snapshot(image).pixel(5, 7), qRgb(0, 0, 255));
  image->SetTransparent(true);
  EXPECT_EQ(Snapshot(image).pixel(5, 7), qRgb(255, 255, 255));
  EXPECT_EQ(Snapshot(image).pixel(5, 2), qRgb(255, 0, 0));
}

TEST_F(ImageTest, PictureThroughTheTypeInformationIsCopied) {
  TImage* image = RedSquare();
  auto* other = Make<TImage>(60, 10, 40, 40);
  SetObjectProp(other, GetPropInfo(other, "Picture"), image->Picture());
  EXPECT_NE(other->Picture(), image->Picture());
  EXPECT_EQ(other->Picture()->Width(), 10);
  EXPECT_EQ(Snapshot(other).pixel(5, 5), qRgb(255, 0, 0));
}

// ---- TSplitter ------------------------------------------------------------------------

class SplitterTest : public ExtCtrlsTest {
 protected:
  // A left pane, the splitter beside it, and a client pane filling the rest.
  void Build(TAlign edge) {
    Side = Make<TPanel>(0, 0, 100, 100);
    Side->SetAlign(edge);
    Split = Make<TSplitter>(0, 0, 3, 3);
    Split->SetAlign(edge);
    // The splitter goes beyond the side pane, away from the edge.
    if (edge == alLeft) Split->SetLeft(200);
    if (edge == alRight) Split->SetLeft(0);
    if (edge == alTop) Split->SetTop(200);
    if (edge == alBottom) Split->SetTop(0);
    Rest = Make<TPanel>(0, 0, 10, 10);
    Rest->SetAlign(alClient);
    ShowAndActivate(Form);
  }
  // Presses on the bar and drags it by dx, dy (the pointer may leave the thin bar, as a
  // real drag does).
  void Drag(int dx, int dy) {
    QWidget* w = WidgetOf(Split);
    const QPoint start(1, 1);
    QTest::mousePress(w, Qt::LeftButton, {}, start);
    QTest::mouseMove(w, start + QPoint(dx / 2, dy / 2));
    QTest::mouseMove(w, start + QPoint(dx, dy));
    QTest::mouseRelease(w, Qt::LeftButton, {}, start + QPoint(dx, dy));
  }
  TPanel* Side = nullptr;
  TSplitter* Split = nullptr;
  TPanel* Rest = nullptr;
};

TEST_F(SplitterTest, DraggingResizesTheNeighbourOnEachEdge) {
  struct Case {
    TAlign Edge;
    int Dx, Dy;
    int Size;  // the side pane's width or height afterwards
  };
  for (const Case c : {Case{alLeft, 50, 0, 150}, Case{alRight, -40, 0, 140},
                       Case{alTop, 0, 30, 130}, Case{alBottom, 0, -20, 120}}) {
    SetUp();
    Build(c.Edge);
    int moved = 0;
    Split->OnMoved = TNotifyEvent([&](TObject*) { ++moved; });
    Drag(c.Dx, c.Dy);
    const bool vertical = c.Edge == alLeft || c.Edge == alRight;
    EXPECT_EQ(vertical ? Side->Width() : Side->Height(), c.Size) << int(c.Edge);
    EXPECT_EQ(moved, 1);
    // The splitter stays against the pane, and the rest fills what is left.
    if (c.Edge == alLeft) {
      EXPECT_EQ(Split->Left(), Side->Width());
    }
    if (c.Edge == alBottom) {
      EXPECT_EQ(Split->Top() + Split->Height(), Side->Top());
    }
    EXPECT_EQ(Split->Cursor(), vertical ? crHSplit : crVSplit);
  }
}

TEST_F(SplitterTest, SizeStaysWithinMinSizeAndTheRoomLeft) {
  Build(alLeft);
  Split->SetMinSize(40);
  Drag(-90, 0);
  EXPECT_EQ(Side->Width(), 40);
  // The client pane keeps MinSize too: the form's client is the width to share.
  Drag(1000, 0);
  EXPECT_EQ(Side->Width(), Form->ClientWidth() - Split->Width() - 40);
}

TEST_F(SplitterTest, LiveResizeAndCanResizeHook) {
  Build(alLeft);
  Split->SetResizeStyle(rsUpdate);
  std::vector<int> asked;
  Split->OnCanResize = TCanResizeEvent([&](TObject*, int32_t& size, bool& accept) {
    asked.push_back(size);
    if (size > 130) accept = false;
    size -= size % 10;  // snap to tens
  });
  PressAt(Split, 1, 1);
  MoveTo(Split, 16, 1);
  EXPECT_EQ(Side->Width(), 110);  // resized while the button is still down
  ReleaseAt(Split, 16, 1);
  EXPECT_EQ(Side->Width(), 110);
  Drag(50, 0);
  EXPECT_EQ(Side->Width(), 110);  // refused
  EXPECT_FALSE(asked.empty());
}

TEST_F(SplitterTest, TheBarShowsOnlyWhereTheHookLetsItBeDropped) {
  Build(alLeft);
  ASSERT_EQ(Split->ResizeStyle(), rsPattern);
  int asked = 0;
  Split->OnCanResize = TCanResizeEvent([&](TObject*, int32_t& size, bool&) {
    ++asked;
    size = std::min(size, 130);
  });
  PressAt(Split, 1, 1);
  MoveTo(Split, 80, 1);
  EXPECT_GT(asked, 0);  // asked while the button is still down
  EXPECT_EQ(Side->Width(), 100);
  ReleaseAt(Split, 80, 1);
  EXPECT_EQ(Side->Width(), 130);
  // The other way, past the edge: only MinSize holds it.
  Drag(-400, 0);
  EXPECT_EQ(Side->Width(), Split->MinSize());
}

// A strip at the edge (a status bar), a pane beside it and the splitter beside the pane,
// all aligned to the same edge, as a window with a preview pane has them.
TEST_F(SplitterTest, WithSeveralControlsAtItsEdgeOnlyThePaneBesideItChangesSize) {
  struct Drag {
    int By;    // pointer movement along the drag, away from the edge when negative
    int Pane;  // the pane's size afterwards (-1: its MinSize)
  };
  for (const TAlign edge : {alBottom, alRight}) {
    SetUp();
    const bool vertical = edge == alRight;
    // Each placed inside the one before: the aligned edges keep that order.
    TPanel* strip = Make<TPanel>(vertical ? 400 : 0, vertical ? 0 : 300, 21, 21);
    strip->SetAlign(edge);
    Side = Make<TPanel>(vertical ? 250 : 0, vertical ? 0 : 200, 60, 60);
    Side->SetAlign(edge);
    Split = Make<TSplitter>(vertical ? 100 : 0, vertical ? 0 : 100, 3, 3);
    Split->SetAlign(edge);
    Rest = Make<TPanel>(0, 0, 10, 10);
    Rest->SetAlign(alClient);
    ShowAndActivate(Form);
    const int far = vertical ? Form->ClientWidth() : Form->ClientHeight();
    // Grow, shrink, grow again, then past the window's edge (down to MinSize).
    for (const Drag d : {Drag{-40, 100}, Drag{30, 70}, Drag{-25, 95}, Drag{1000, -1}}) {
      SplitterTest::Drag(vertical ? d.By : 0, vertical ? 0 : d.By);
      const int pane = d.Pane < 0 ? Split->MinSize() : d.Pane;
      const auto start = [&](TControl* c) { return vertical ? c->Left() : c->Top(); };
      const auto size = [&](TControl* c) { return vertical ? c->Width() : c->Height(); };
      EXPECT_EQ(size(Side), pane) << int(edge) << " " << d.By;
      EXPECT_EQ(size(strip), 21);
      EXPECT_EQ(start(strip) + size(strip), far);
      EXPECT_EQ(start(Side) + size(Side), start(strip));
      EXPECT_EQ(start(Split) + size(Split), start(Side));
      EXPECT_EQ(start(Rest) + size(Rest), start(Split));
    }
  }
}

TEST_F(SplitterTest, TurningTheBarKeepsItsThickness) {
  auto* split = Make<TSplitter>(0, 0, 3, 100);
  EXPECT_EQ(split->Cursor(), crHSplit);
  split->SetAlign(alTop);
  EXPECT_EQ(split->Cursor(), crVSplit);
  EXPECT_EQ(split->Height(), 3);
  EXPECT_EQ(GetPropInfo(split, "Align")->Name, "Align");
  SetOrdProp(split, GetPropInfo(split, "Align"), alRight);
  EXPECT_EQ(split->Cursor(), crHSplit);
  EXPECT_EQ(split->Width(), 3);
}

}  // namespace
