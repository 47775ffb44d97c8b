// The main of the engine, file and command-line tests: like the program, they run in the
// locale the environment names (LC_ALL, LANG), so a run under a decimal-comma or Turkish
// locale checks that no number or letter case depends on it.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
