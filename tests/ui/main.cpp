// The ui_tests entry point: widget tests need one QApplication for the whole run.
// CTest sets QT_QPA_PLATFORM=offscreen; running the binary by hand without a display
// falls back to the same platform so the tests never need a screen.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tabulix"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
