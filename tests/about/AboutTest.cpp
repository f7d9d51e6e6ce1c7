// The about box: what its description builds, the credits run with its pauses, the
// ways out of the box, and its one showing when the inspector's unit starts.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "about/FrAb.h"
#include "platform/ControlsQt.h"
#include "platform/ExtCtrls.h"
#include "platform/StdCtrls.h"
#include "tests/support/TestSupport.h"

namespace {

// ---- What happened at start-up ----------------------------------------------------------

// The first modal form of the program, as it opened.
struct FirstModal {
  // Set together with the first record and not cleared afterwards, so the boxes that the tests
  // open later cannot overwrite what happened at start-up.
  bool Seen = false;
  std::string ClassName;
  // Both flags are compared while the form opens, because the box and its pointers are gone by the
  // time a test can ask.
  bool WasMainForm = false;
  bool WasFrmAbout = false;
};
// Written by the hook below and read by the first AboutStartTest. It holds copies and no pointer
// to the form, which does not live that long.
FirstModal gFirstModal;

// Starts after "Autotest" (which closes unscripted dialogs) and before the inspector's unit.
[[maybe_unused]] const bool kWatchRegistered = RegisterUnit(
    "AboutWatch", {"Autotest"},
    [] {
      // The init-capture copies the handler already in place before the assignment replaces it, so
      // that the new handler can pass the form on.
      Application->OnModalStart = [previous = Application->OnModalStart](TCustomForm* form) {
        if (!gFirstModal.Seen)
          gFirstModal = {true, form->ClassName(), Application->MainForm() == form,
                         FrmAbout == form};
        // The record is made first, since the earlier handler may close the form.
        if (previous) previous(form);
      };
    },
    nullptr);

// ---- Helpers ----------------------------------------------------------------------------

bool WaitUntil(const std::function<bool()>& condition) {
  // Gives up after 1000 waits of 10 ms, about ten seconds. The condition is tested before each
  // wait, so one that already holds costs no time.
  for (int i = 0; i < 1000 && !condition(); ++i) WaitMs(10);
  // Tested once more, so that a change during the last wait still counts. The condition can
  // therefore run again after it was true and must bear being repeated.
  return condition();
}

// The tops of the four credit lines, taken together so that one comparison shows whether the lines
// kept their distances.
struct Tops {
  int L1, L2, L3, L4;
  bool operator==(const Tops&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Tops.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Tops& t, std::ostream* os) {
  *os << "{" << t.L1 << ", " << t.L2 << ", " << t.L3 << ", " << t.L4 << "}";
}

// The tops are relative to Panel1, the parent of the lines: a negative top lies above the panel's
// upper edge, and one of 120 or more lies below its lower edge.
Tops TopsOf(const TFrmAbout* box) {
  return {box->L1->Top(), box->L2->Top(), box->L3->Top(), box->L4->Top()};
}

// Where a run starts and where it ends. The distances 32, 31 and 61 between the lines return in
// both pauses, because all four lines rise together.
constexpr Tops kHome{119, 151, 182, 243};

// One stop of the credits. Step is the number of Timer1 calls made before it; calls of Timer2 are
// not counted.
struct Pause {
  int Step;
  Tops At;
  bool operator==(const Pause&) const = default;
};

void PrintTo(const Pause& p, std::ostream* os) {
  *os << "step " << p.Step << " at ";
  PrintTo(p.At, os);
}

// What RunCredits saw: the Timer1 calls in total, and the pauses in the order they came.
struct CreditsRun {
  int Steps = 0;
  std::vector<Pause> Pauses;
};

// Fires whichever timer is on, through its OnTimer, until both are off.
CreditsRun RunCredits(TFrmAbout* box, const std::function<void(int)>& afterStep = {}) {
  CreditsRun run;
  // The limit keeps a run that does not end from hanging the test. A whole run needs 278 passes,
  // 276 for Timer1 and 2 for Timer2.
  for (int guard = 0; guard < 5000; ++guard) {
    if (box->Timer1->Enabled()) {
      // The handler is called directly, so a run does not have to wait for the timer's interval.
      box->Timer1->OnTimer(box->Timer1);
      ++run.Steps;
      // Called after the handler, so it sees the lines already moved; the first call gets 1.
      if (afterStep) afterStep(run.Steps);
    } else if (box->Timer2->Enabled()) {
      // Recorded before Timer2's handler runs, since that handler ends the pause.
      run.Pauses.push_back({run.Steps, TopsOf(box)});
      box->Timer2->OnTimer(box->Timer2);
    } else {
      break;
    }
  }
  return run;
}

// Fires Timer1 until a pause begins; false when the run ended instead.
bool StepToPause(TFrmAbout* box) {
  // Makes no step when Timer1 is off, so a call during a pause returns true at once. Timer2 tells
  // the two ends apart: on means a pause, off means that the run is over.
  for (int guard = 0; guard < 5000 && box->Timer1->Enabled(); ++guard)
    box->Timer1->OnTimer(box->Timer1);
  return box->Timer2->Enabled();
}

// The state before and after a run. The tops of the lines are not part of it, so tests compare
// them with kHome separately.
bool Idle(const TFrmAbout* box) {
  return !box->Panel1->Visible() && box->Button2->Enabled() && !box->Timer1->Enabled() &&
         !box->Timer2->Enabled();
}

// QWidget::grab renders the widget with its children, whether or not it is visible on the screen.
QImage Grab(TControl* control) { return WidgetOf(control)->grab().toImage(); }

class AboutTest : public testing::Test {
 protected:
  // The box has no owner, so the unique_ptr alone deletes it. A second call replaces the box with
  // a fresh one, which the focus test uses for each of its cases.
  void SetUp() override { Box.reset(TCustomForm::Create<TFrmAbout>(nullptr)); }
  std::unique_ptr<TFrmAbout> Box;
};

// ---- The box as its description builds it -----------------------------------------------

TEST_F(AboutTest, TheWindowIsAFixedDialogCentredOnTheScreenWithItsOwnIcon) {
  EXPECT_EQ(Box->Caption(), "About properties editor");
  EXPECT_EQ(Box->BorderStyle(), bsDialog);
  EXPECT_EQ(Box->BorderIcons(), TBorderIcons{biSystemMenu});
  EXPECT_EQ(Box->ClientWidth(), 320);
  EXPECT_EQ(Box->ClientHeight(), 256);
  EXPECT_EQ(Box->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(Box->Font()->Height(), -11);
  ASSERT_FALSE(Box->Icon()->Empty());
  EXPECT_EQ(Box->Icon()->Width(), 32);
  EXPECT_EQ(Box->Icon()->Height(), 32);

  ShowAndActivate(Box.get());
  EXPECT_FALSE(WidgetOf(Box.get())->windowIcon().isNull());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // One pixel is allowed for rounding. On a screen 1024 wide, center().x() is 1023 / 2 = 511,
  // while a form 320 wide at left 352 has its middle at 352 + 160 = 512.
  EXPECT_LE(std::abs(Box->Left() + Box->Width() / 2 - screen.center().x()), 1);
  EXPECT_LE(std::abs(Box->Top() + Box->Height() / 2 - screen.center().y()), 1);
  EXPECT_EQ(WidgetBounds(Box.get()).Width(), 320);
  EXPECT_EQ(WidgetBounds(Box.get()).Height(), 256);
}

TEST_F(AboutTest, ComponentsSitWhereTheyBelongInCreationOrder) {
  struct Expected {
    TControl* Control;
    TWinControl* Parent;
    int Left, Top, Width, Height;
  };
  TFrmAbout* b = Box.get();
  // The rows follow the order of creation and not the names: L2 and L3 come before L1. Bounds are
  // relative to the parent in the second column.
  const Expected table[] = {
      {b->Image1, b, 11, 15, 32, 32},       {b->Bevel1, b, 63, 90, 245, 122},
      {b->Label2, b, 206, 192, 97, 13},     {b->Label3, b, 63, 42, 244, 20},
      {b->Label4, b, 65, 42, 244, 20},      {b->Label5, b, 63, 15, 85, 19},
      {b->Memo1, b, 70, 122, 233, 68},      {b->Panel2, b, 63, 75, 245, 3},
      {b->Button1, b, 235, 225, 74, 23},    {b->Button2, b, 63, 225, 153, 23},
      {b->Panel1, b, 64, 91, 243, 120},     {b->L2, b->Panel1, 27, 151, 207, 26},
      {b->L3, b->Panel1, 27, 182, 207, 26}, {b->L1, b->Panel1, 27, 119, 207, 26},
      {b->L4, b->Panel1, 27, 243, 207, 31}, {b->Label6, b->Panel1, 9, 1, 231, 17},
  };
  // Below any valid index, so that the first control may have index 0.
  int previous = -1;
  for (const Expected& e : table) {
    ASSERT_NE(e.Control, nullptr);
    SCOPED_TRACE(e.Control->Name());
    EXPECT_EQ(e.Control->Parent(), e.Parent);
    EXPECT_EQ(e.Control->BoundsRect(), Bounds(e.Left, e.Top, e.Width, e.Height));
    // Created in the order of the table: later ones lie over earlier ones.
    EXPECT_GT(e.Control->ComponentIndex(), previous);
    previous = e.Control->ComponentIndex();
  }
  // Timers are no controls and have no bounds to compare, so only their place after the last
  // control, and their own order, is checked.
  EXPECT_GT(b->Timer1->ComponentIndex(), previous);
  EXPECT_GT(b->Timer2->ComponentIndex(), b->Timer1->ComponentIndex());
  // Within the panel, the heading comes last, so it is on top of the credit lines.
  EXPECT_EQ(b->Panel1->Controls(b->Panel1->ControlCount() - 1), b->Label6);
}

TEST_F(AboutTest, LabelsCarryTheirFontsColoursAndAlignment) {
  TFrmAbout* b = Box.get();
  // The two labels carry the same text in the same font, 2 pixels apart, which gives the caption
  // its white edge. Both must be transparent, or the background of the upper one would cover the
  // lower one.
  for (TLabel* version : {b->Label3, b->Label4}) {
    EXPECT_EQ(version->Caption(), "TQuarnel ver 1.0");
    EXPECT_EQ(version->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(version->Font()->Height(), -16);
    EXPECT_TRUE(version->Font()->Style().Contains(fsBold));
    EXPECT_TRUE(version->Transparent());
  }
  EXPECT_EQ(b->Label3->Font()->Color(), clWhite);
  EXPECT_EQ(b->Label4->Font()->Color(), clBlue);
  EXPECT_EQ(b->Label5->Font()->Name(), "Arial");
  EXPECT_EQ(b->Label5->Font()->Height(), -16);
  EXPECT_TRUE(b->Label5->Font()->Style().Contains(fsBold));
  EXPECT_TRUE(b->Label5->Transparent());
  EXPECT_NE(b->Label5->Caption().find("Quarnel"), String::npos);
  EXPECT_EQ(b->Label2->Font()->Color(), clRed);
  EXPECT_EQ(b->Label2->Alignment(), taRightJustify);
  EXPECT_EQ(b->Memo1->Alignment(), taCenter);
  EXPECT_EQ(b->Memo1->BorderStyle(), bsNone);
  EXPECT_TRUE(b->Memo1->ReadOnly());
  EXPECT_EQ(b->Memo1->Font()->Height(), -9);
  EXPECT_EQ(b->Memo1->Lines()->Count(), 5);
  EXPECT_EQ(b->Panel2->BevelOuter(), bvLowered);
  EXPECT_EQ(b->Panel2->BorderStyle(), bsSingle);
  EXPECT_EQ(b->Panel2->Caption(), "");
  EXPECT_EQ(b->Panel1->Caption(), "");
  EXPECT_FALSE(b->Panel1->Visible());
  // With AutoSize off the lines keep the bounds from the table whatever their text, and the
  // positions in a run depend on those tops.
  for (TLabel* line : {b->L1, b->L2, b->L3, b->L4}) {
    SCOPED_TRACE(line->Name());
    EXPECT_EQ(line->Alignment(), taCenter);
    EXPECT_TRUE(line->WordWrap());
    EXPECT_FALSE(line->AutoSize());
    EXPECT_FALSE(line->Caption().empty());
  }
  EXPECT_EQ(b->Label6->Caption(), "Thanks to:");
  EXPECT_EQ(b->Label6->Layout(), tlBottom);
  EXPECT_FALSE(b->Label6->AutoSize());
  EXPECT_EQ(b->Button1->Caption(), "&Ok");
  EXPECT_EQ(b->Button1->ModalResult(), mrOk);
  EXPECT_EQ(b->Button2->Caption(), "Special thanks...");
  // At these intervals a whole run takes 276 * 50 ms and two pauses of 3500 ms, about 21 seconds.
  // That is why most run tests fire the handlers themselves.
  EXPECT_EQ(b->Timer1->Interval(), 50u);
  EXPECT_EQ(b->Timer2->Interval(), 3500u);
  EXPECT_FALSE(b->Timer1->Enabled());
  EXPECT_FALSE(b->Timer2->Enabled());
}

TEST_F(AboutTest, TheImageShowsTheWindowsIcon) {
  TGraphic* picture = Box->Image1->Picture()->Graphic();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->Is<TIcon>());
  EXPECT_TRUE(Box->Image1->AutoSize());
  // Compared by Equals and not by address, so the image may hold an icon object of its own.
  EXPECT_TRUE(picture->Equals(*Box->Icon()));
  // Drawn: the image's corner pixels differ from its middle (not a blank square).
  ShowAndActivate(Box.get());
  EXPECT_NE(PixelOf(Box->Image1, 4, 4), PixelOf(Box->Image1, 16, 16));
}

TEST_F(AboutTest, CreationPutsTheCreditLinesAtTheirHomeTopsBelowThePanel) {
  // The description stores another top for L4; creation moves it.
  EXPECT_EQ(TopsOf(Box.get()), kHome);
  // The panel is 120 high, so the bound is 119, just where L1 starts: its first row shares the
  // panel's last row, hence the minus one.
  for (TLabel* line : {Box->L1, Box->L2, Box->L3, Box->L4})
    EXPECT_GE(line->Top(), Box->Panel1->Height() - 1) << line->Name();
}

// ---- Looks --------------------------------------------------------------------------------

TEST_F(AboutTest, TheBlueCaptionShowsItsWhiteCopyAtItsLeftEdge) {
  ShowAndActivate(Box.get());
  const QImage image = ClientWidgetOf(Box.get())->grab().toImage();
  // Text is smoothed, so both tests accept near colours instead of exact ones.
  const auto whiteish = [](QRgb c) { return qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230; };
  const auto blueish = [](QRgb c) { return qBlue(c) > 180 && qRed(c) < 90 && qGreen(c) < 90; };
  // 1000 lies right of every column scanned. If no white is found, whiteLeft stays there and the
  // comparison with blueLeft fails, as it should.
  int whiteLeft = 1000, blueLeft = 1000, blue = 0;
  // Rows 42 to 61 and columns 63 to 308 cover both labels, which are 244 wide and start at 63 and
  // 65.
  for (int y = 42; y < 62; ++y)
    for (int x = 63; x < 309; ++x) {
      const QRgb c = image.pixel(x, y);
      if (whiteish(c)) whiteLeft = std::min(whiteLeft, x);
      if (blueish(c)) {
        blueLeft = std::min(blueLeft, x);
        ++blue;
      }
    }
  ASSERT_GT(blue, 0);
  EXPECT_LT(whiteLeft, blueLeft);
  // The labels are 2 pixels apart; the third pixel allows for smoothed edges that miss one of the
  // colour tests.
  EXPECT_LE(blueLeft - whiteLeft, 3);
}

TEST_F(AboutTest, TheSignatureFitsItsBox) {
  ShowAndActivate(Box.get());
  // Right-justified text that is too long is cut at the left edge.
  const QImage image = Grab(Box->Label2);
  int red = 0, leftmost = image.width();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (qRed(c) > 160 && qGreen(c) < 110 && qBlue(c) < 110) {
        ++red;
        leftmost = std::min(leftmost, x);
      }
    }
  ASSERT_GT(red, 0);
  // Text cut at the left edge would leave red in column 0 or 1.
  EXPECT_GE(leftmost, 2);
}

TEST_F(AboutTest, TheHeadingBandHidesTheLinesThatPassUnderIt) {
  ShowAndActivate(Box.get());
  ClickAt(Box->Button2);
  ASSERT_TRUE(Box->Panel1->Visible());
  // The panel at the start of a run, with the lines still at their home tops: the picture that
  // later steps are compared with.
  const QImage before = Grab(Box->Panel1);
  const int width = before.width();
  const auto band = [&](const QImage& image, int from, int to) {
    std::vector<QRgb> pixels;
    for (int y = from; y <= to; ++y)
      for (int x = 0; x < width; ++x) pixels.push_back(image.pixel(x, y));
    return pixels;
  };
  // Rows 1 to 17 are those of Label6, which has top 1 and height 17.
  const std::vector<QRgb> heading = band(before, 1, 17);
  // The heading's text is in the band.
  int dark = 0;
  // Each dark pixel adds 1. A band without text would make the comparisons below pass for a blank
  // heading.
  for (QRgb c : heading) dark += qGray(c) < 100;
  ASSERT_GT(dark, 0);

  int bandChanged = 0, linesSeenBelow = 0;
  // The second pause comes at step 208 of 276, so the run ends in a Timer1 step and the last call
  // finds the panel hidden. The grab still renders it, and the band must match there too.
  RunCredits(Box.get(), [&](int) {
    const QImage now = Grab(Box->Panel1);
    if (band(now, 1, 17) != heading) ++bandChanged;
    // Shows that lines really reached the rows right under the heading. Without this, an unchanged
    // band would prove nothing.
    if (band(now, 18, 40) != band(before, 18, 40)) ++linesSeenBelow;
  });
  EXPECT_EQ(bandChanged, 0);
  EXPECT_GT(linesSeenBelow, 0);
}

// ---- A run of the credits -----------------------------------------------------------------

TEST_F(AboutTest, ARunRisesThroughItsTwoPausesAndEndsAtHome) {
  ShowAndActivate(Box.get());
  // The second round shows that a run leaves nothing behind that would change the next one.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first run" : "second run");
    ASSERT_TRUE(Idle(Box.get()));
    ClickAt(Box->Button2);
    EXPECT_TRUE(Box->Panel1->Visible());
    EXPECT_TRUE(WidgetVisible(Box->Panel1));
    EXPECT_FALSE(Box->Button2->Enabled());
    EXPECT_TRUE(Box->Timer1->Enabled());
    EXPECT_EQ(TopsOf(Box.get()), kHome);

    const CreditsRun run = RunCredits(Box.get());
    EXPECT_EQ(run.Steps, 276);
    // Each step lifts the lines by one pixel: after 97 steps L1 is at 119 - 97 = 22 and L4 at 243
    // - 97 = 146; after 208 steps L1 is at -89 and L4 at 35. Changing a home top, the step or a
    // stopping place changes these numbers.
    const std::vector<Pause> pauses{{97, {22, 54, 85, 146}}, {208, {-89, -57, -26, 35}}};
    EXPECT_EQ(run.Pauses, pauses);
    EXPECT_TRUE(Idle(Box.get()));
    EXPECT_FALSE(WidgetVisible(Box->Panel1));
    EXPECT_EQ(TopsOf(Box.get()), kHome);
  }
}

TEST_F(AboutTest, SpecialThanksCannotBePressedWhileARunIsGoing) {
  ShowAndActivate(Box.get());
  ClickAt(Box->Button2);
  // Ten steps take the lines away from home, so a click that started the run over from there would
  // show in the comparison.
  for (int i = 0; i < 10; ++i) Box->Timer1->OnTimer(Box->Timer1);
  const Tops running = TopsOf(Box.get());
  // Neither while running nor while paused.
  ClickAt(Box->Button2);
  EXPECT_EQ(TopsOf(Box.get()), running);
  EXPECT_TRUE(Box->Timer1->Enabled());
  ASSERT_TRUE(StepToPause(Box.get()));
  ClickAt(Box->Button2);
  EXPECT_FALSE(Box->Timer1->Enabled());
  EXPECT_TRUE(Box->Timer2->Enabled());
  EXPECT_FALSE(Box->Button2->Enabled());
}

TEST_F(AboutTest, TheTimersOfTheDescriptionDriveTheRun) {
  // Real timer events: the lines start to rise without anyone firing them.
  ShowAndActivate(Box.get());
  ClickAt(Box->Button2);
  // Asks for a top below 117, a rise of at least three pixels, so a single timer event is not
  // enough.
  EXPECT_TRUE(WaitUntil([&] { return Box->L1->Top() < kHome.L1 - 2; }));
  Box->Timer1->SetEnabled(false);
}

// ---- Leaving the box ----------------------------------------------------------------------

TEST_F(AboutTest, OkWithoutSpecialThanksNeverShowsThePanel) {
  bool panelShown = false;
  // Scripts are set before ShowModal, because that call returns only after the box has been closed
  // from within its own loop.
  ScriptNextModal([&](TCustomForm*) {
    // Read while the box is open: once it is closed, the panel is off the screen in any case.
    panelShown = panelShown || WidgetVisible(Box->Panel1);
    ClickAt(Box->Button1);
  });
  EXPECT_EQ(Box->ShowModal(), mrOk);
  EXPECT_FALSE(panelShown);
  EXPECT_FALSE(Box->Panel1->Visible());
  EXPECT_FALSE(Box->Visible());
}

TEST_F(AboutTest, OkDuringAPauseStopsBothTimers) {
  ScriptNextModal([&](TCustomForm*) {
    ClickAt(Box->Button2);
    // Leaves Timer2 on and Timer1 off, so Ok is pressed in the state where the run would otherwise
    // go on by itself later.
    EXPECT_TRUE(StepToPause(Box.get()));
    ClickAt(Box->Button1);
  });
  EXPECT_EQ(Box->ShowModal(), mrOk);
  EXPECT_FALSE(Box->Timer1->Enabled());
  EXPECT_FALSE(Box->Timer2->Enabled());
}

TEST_F(AboutTest, TheKeyboardAloneCyclesTheAddressBlockAndTheButtons) {
  std::vector<TWinControl*> visited;
  ScriptNextModal([&](TCustomForm*) {
    // The keys go to the active control, so the box has to be active before the first one is sent.
    EXPECT_TRUE(WaitUntil([&] { return Box->Active(); }));
    visited.push_back(Box->ActiveControl());
    for (int i = 0; i < 3; ++i) {
      PressKey(Box.get(), VK_TAB);
      visited.push_back(Box->ActiveControl());
    }
    PressKey(Box.get(), VK_TAB);  // to Ok, then press it with the space bar
    PressKey(Box.get(), VK_SPACE);
  });
  EXPECT_EQ(Box->ShowModal(), mrOk);
  // Memo1 at both ends shows that three Tabs close the circle, with no other stop in between.
  const std::vector<TWinControl*> expected{Box->Memo1, Box->Button1, Box->Button2, Box->Memo1};
  EXPECT_EQ(visited, expected);
}

// "Special thanks..." disables itself while the credits run: the keyboard is not left
// with it, the focus goes to Ok, and the next key closes the box during the run.
TEST_F(AboutTest, TheFocusMovesToOkWhileTheCreditsRun) {
  struct Case {
    const char* What;
    bool Mouse;     // pressed with the mouse, else reached by Tab and pressed by Space
    uint16_t Then;  // the key that follows
    bool Pause;     // that key comes in the pause
  };
  for (const Case& c :
       {Case{"keys, Space", false, VK_SPACE, false}, Case{"keys, Enter", false, VK_RETURN, false},
        Case{"keys, Space in the pause", false, VK_SPACE, true},
        Case{"mouse, Space", true, VK_SPACE, false},
        Case{"mouse, Enter in the pause", true, VK_RETURN, true}}) {
    SCOPED_TRACE(c.What);
    // Each case needs a new box, since the one before it was closed with a focus and a modal
    // result of its own.
    SetUp();
    TWinControl* focusedInRun = nullptr;
    bool running = false;
    ScriptNextModal([&](TCustomForm*) {
      EXPECT_TRUE(WaitUntil([&] { return Box->Active(); }));
      if (c.Mouse) {
        ClickAt(Box->Button2);
      } else {
        // From Memo1, where the focus starts, one Tab leads to Ok and the second to "Special
        // thanks...".
        PressKey(Box.get(), VK_TAB);
        PressKey(Box.get(), VK_TAB);
        ASSERT_EQ(Box->ActiveControl(), Box->Button2);
        PressKey(Box.get(), VK_SPACE);
      }
      ProcessEvents();
      // Noted before the closing key, to prove that the run was going when the focus was looked
      // at.
      running = Box->Timer1->Enabled() && !Box->Button2->Enabled();
      if (c.Pause) {
        EXPECT_TRUE(StepToPause(Box.get()));
      }
      focusedInRun = Box->ActiveControl();
      EXPECT_TRUE(Box->Button1->Focused());
      PressKey(Box.get(), c.Then);
      // If the key did not close the box, the script does; otherwise ShowModal would not return
      // and the test would hang.
      if (Box->ModalResult() == mrNone) {
        ADD_FAILURE() << "the key pressed nothing";
        Box->SetModalResult(mrCancel);
      }
    });
    EXPECT_EQ(Box->ShowModal(), mrOk);
    EXPECT_TRUE(running);
    EXPECT_EQ(focusedInRun, Box->Button1);
    EXPECT_FALSE(Box->Timer1->Enabled());
    EXPECT_FALSE(Box->Timer2->Enabled());
  }
}

// After a whole run "Special thanks..." is enabled again; the focus stays on Ok.
TEST_F(AboutTest, AfterTheRunTheFocusStaysOnOk) {
  ShowAndActivate(Box.get());
  PressKey(Box.get(), VK_TAB);
  PressKey(Box.get(), VK_TAB);
  PressKey(Box.get(), VK_SPACE);
  ASSERT_EQ(Box->ActiveControl(), Box->Button1);
  RunCredits(Box.get());
  EXPECT_TRUE(Idle(Box.get()));
  EXPECT_EQ(Box->ActiveControl(), Box->Button1);
  PressKey(Box.get(), VK_TAB);
  EXPECT_EQ(Box->ActiveControl(), Box->Button2) << "and Tab reaches it again";
}

TEST_F(AboutTest, TheCloseBoxEndsTheLoopWithCancelAndLateTimerEventsDoNothing) {
  ScriptNextModal([&](TCustomForm*) {
    ClickAt(Box->Button2);
    // Moves the lines off their home tops, so the box is closed in the middle of a run.
    for (int i = 0; i < 5; ++i) Box->Timer1->OnTimer(Box->Timer1);
    CloseByUser(Box.get());
  });
  EXPECT_EQ(Box->ShowModal(), mrCancel);
  EXPECT_FALSE(Box->Visible());
  EXPECT_FALSE(Application->Terminated());
  // No handler stopped the run; a timer event after the close changes nothing.
  const Tops closed = TopsOf(Box.get());
  Box->Timer1->OnTimer(Box->Timer1);
  EXPECT_EQ(TopsOf(Box.get()), closed);
  Box->Timer1->SetEnabled(false);
  // In a run, Timer2's handler ends the pause and Timer1 goes on. After the close it must not do
  // so, and Timer1 was switched off just before so that a restart would show.
  Box->Timer2->SetEnabled(true);
  Box->Timer2->OnTimer(Box->Timer2);
  EXPECT_FALSE(Box->Timer1->Enabled());
}

// ---- Shown once when the inspector's unit starts ------------------------------------------

TEST(AboutStartTest, TheBoxWasTheProgramsFirstModalFormAndIsGone) {
  // Stops here when nothing was recorded, since the other fields would then hold only their
  // defaults.
  ASSERT_TRUE(gFirstModal.Seen);
  EXPECT_EQ(gFirstModal.ClassName, "TFrmAbout");
  EXPECT_TRUE(gFirstModal.WasMainForm);
  EXPECT_TRUE(gFirstModal.WasFrmAbout);
  EXPECT_EQ(FrmAbout, nullptr);
  for (int i = 0; i < Application->FormCount(); ++i)
    EXPECT_FALSE(Application->Forms(i)->Is<TFrmAbout>());
}

TEST(AboutStartTest, ShowAboutBoxLeavesNoMainFormBehind) {
  // The box becomes the main form only while there is none, so a form left over from another test
  // would spoil the checks below.
  ASSERT_EQ(Application->MainForm(), nullptr);
  // The box is destroyed before it can be checked, so the test keeps its handle and looks that up
  // instead of using a dead pointer. The handle staying 0 would mean that the script did not run.
  int32_t handle = 0;
  for (const bool byCloseBox : {false, true}) {
    SCOPED_TRACE(byCloseBox ? "close box" : "Ok");
    ScriptNextModal([&](TCustomForm* form) {
      EXPECT_EQ(form, FrmAbout);
      EXPECT_EQ(Application->MainForm(), form);
      EXPECT_EQ(form->Owner(), Application);
      handle = form->ComponentHandle();
      if (byCloseBox)
        CloseByUser(form);
      else
        ClickAt(FrmAbout->Button1);
    });
    ShowAboutBox();
    EXPECT_NE(handle, 0);
    EXPECT_EQ(TComponent::FindByHandle(handle), nullptr);
    EXPECT_EQ(FrmAbout, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_FALSE(Application->Terminated());
  }
  // The next form made through the application becomes the main form.
  TForm* next = nullptr;
  // Shows that the place of the main form is really free again, not just that the pointer reads
  // null.
  Application->CreateForm(next);
  EXPECT_EQ(Application->MainForm(), next);
  delete next;
  EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
