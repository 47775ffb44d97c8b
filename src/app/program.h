// The program's wiring, shared by `tabulix` and the start-up benchmark's copy of it.
#pragma once

#include <functional>

class QWidget;

namespace tabulix {

// Builds the application object, the evaluator, the settings store and the message sink, hands
// them to the main window, runs its start-up, shows it and runs the event loop. `shown` (when
// set) is called once with the main window right after it is shown. Returns the event loop's
// exit status.
int RunProgram(int& argc, char** argv, const std::function<void(QWidget&)>& shown = {});

}  // namespace tabulix
