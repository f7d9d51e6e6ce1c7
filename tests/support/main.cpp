// Test entry: a Qt application object under the offscreen platform, the units started
// as a program would start them, then every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/Classes.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt keeps settings (the file dialog's history) in the user's folders: the tests keep
  // theirs in a folder of their own, which goes when they end.
  QTemporaryDir home;
  for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
    setenv(var, (home.path() + "/" + var).toLocal8Bit().constData(), 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  StartUnits();
  const int result = RUN_ALL_TESTS();
  FinishUnits();
  return result;
}
