// The host program: the platform's entry starts the units (the inspector's and the
// host's own registrations among them), then runs the main block.
#include "MainForm.h"
#include "platform/Forms.h"

namespace {

void MainBlock() {
  Application->Initialize();
  Application->CreateForm(frmMain);
  Application->Run();
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, MainBlock); }
