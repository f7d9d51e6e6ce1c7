// Test entry: a Qt application object under the offscreen platform, the units started
// as a program would start them, then every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/Classes.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  StartUnits();
  const int result = RUN_ALL_TESTS();
  FinishUnits();
  return result;
}
