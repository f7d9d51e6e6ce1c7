// An ordinary Qt Widgets program; the one Quarnel line arms Ctrl+Shift+C, which picks a
// widget and shows it in the Object Inspector. With --inspect the inspector opens at once.
#include <QApplication>

#include "MainWindow.h"
#include "inspector/QtInspect.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  MainWindow window;
  window.show();
  Quarnel::InstallInspector(app);
  if (app.arguments().contains("--inspect")) Quarnel::InspectQtObject(window.Volume);
  return app.exec();
}
