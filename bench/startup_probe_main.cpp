// The desktop program with the start-up probe: the same wiring as `tabulix` (RunProgram),
// leaving as soon as its main window is first painted.
#include <QWidget>

#include "app/program.h"
#include "startup_probe.h"

int main(int argc, char** argv) {
  return tabulix::RunProgram(argc, argv, [](QWidget& window) { tabulix::bench::ReportWhenShown(window); });
}
