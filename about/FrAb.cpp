// Unit FrAb: the about box and its scrolling credits.
#include "about/FrAb.h"

#include "platform/ExtCtrls.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"
#include "platform/UnitDialog.h"

// Runs the credits as a small state machine on two timers that take turns: Timer1 moves the lines
// up, and Timer2 holds them still for one interval before handing back. Button2 starts a run, and
// the end of the run puts everything back for the next. The tops of the labels are the only record
// of how far a run has got.
TFrmAbout* FrmAbout = nullptr;

namespace {

// Where the credit lines start a run; below the panel, which is 120 pixels high.
constexpr int kHomeL1 = 119, kHomeL2 = 151, kHomeL3 = 182, kHomeL4 = 243;
// A line that reaches its mark pauses the run; L4 above kEndL4 ends it.
constexpr int kPauseL1 = 22, kPauseL4 = 35, kEndL4 = -32;

}  // namespace

void TFrmAbout::HomeTops() {
  L1->SetTop(kHomeL1);
  L2->SetTop(kHomeL2);
  L3->SetTop(kHomeL3);
  L4->SetTop(kHomeL4);
}

bool TFrmAbout::Live() const { return !ComponentState().Contains(csDestroying) && Visible(); }

void TFrmAbout::FormCreate(TObject*) { HomeTops(); }

void TFrmAbout::Button1Click(TObject*) {
  Timer1->SetEnabled(false);
  Timer2->SetEnabled(false);
}

// Button2 stays disabled until the run ends, so a click during a pause cannot restart Timer1
// early.
void TFrmAbout::Button2Click(TObject*) {
  Panel1->SetVisible(true);
  Button2->SetEnabled(false);
  Timer1->SetEnabled(true);
}

void TFrmAbout::Timer1Timer(TObject*) {
  if (!Live()) return;
  for (TLabel* line : {L1, L2, L3, L4}) line->SetTop(line->Top() - 1);
  // Equality is enough because each tick moves exactly one pixel: L1 goes from 119 to 22 in 97
  // ticks, L4 from 243 to 35 in 208. The first tick after a pause leaves the mark, so it does not
  // pause again.
  if (L1->Top() == kPauseL1 || L4->Top() == kPauseL4) {
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(true);
  }
  // First true at -33, on tick 276 of the run.
  if (L4->Top() < kEndL4) {
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    Panel1->SetVisible(false);
    Button2->SetEnabled(true);
    HomeTops();
  }
}

void TFrmAbout::Timer2Timer(TObject*) {
  if (!Live()) return;
  Timer1->SetEnabled(true);
  Timer2->SetEnabled(false);
}

PUBLISH(TFrmAbout) {
  c.Field("Image1", &TFrmAbout::Image1);
  c.Field("Bevel1", &TFrmAbout::Bevel1);
  c.Field("Label2", &TFrmAbout::Label2);
  c.Field("Label3", &TFrmAbout::Label3);
  c.Field("Label4", &TFrmAbout::Label4);
  c.Field("Label5", &TFrmAbout::Label5);
  c.Field("Memo1", &TFrmAbout::Memo1);
  c.Field("Panel2", &TFrmAbout::Panel2);
  c.Field("Button1", &TFrmAbout::Button1);
  c.Field("Button2", &TFrmAbout::Button2);
  c.Field("Panel1", &TFrmAbout::Panel1);
  c.Field("L2", &TFrmAbout::L2);
  c.Field("L3", &TFrmAbout::L3);
  c.Field("L1", &TFrmAbout::L1);
  c.Field("L4", &TFrmAbout::L4);
  c.Field("Label6", &TFrmAbout::Label6);
  c.Field("Timer1", &TFrmAbout::Timer1);
  c.Field("Timer2", &TFrmAbout::Timer2);
  c.Method("FormCreate", &TFrmAbout::FormCreate);
  c.Method("Button1Click", &TFrmAbout::Button1Click);
  c.Method("Button2Click", &TFrmAbout::Button2Click);
  c.Method("Timer1Timer", &TFrmAbout::Timer1Timer);
  c.Method("Timer2Timer", &TFrmAbout::Timer2Timer);
}

void ShowAboutBox() {
  const TUnitDialog<TFrmAbout> box(FrmAbout);
  box->ShowModal();
}
