// The demo program: its main form carries the inspector component.
#include "demo/Unit1.h"
#include "platform/Forms.h"

namespace {

void MainBlock() {
  Application->Initialize();
  Application->CreateForm(Form1);
  Application->Run();
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, MainBlock); }
