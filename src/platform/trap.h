// Trapped failures leave a trace. Every user action is one handler that catches its own
// failures and does what the window promises (nothing, a fixed message, a restored state); it
// also writes one line to the log (standard error through Qt's logging) naming the handler and
// the failure, so a trapped bug is never silent:
//
//   try { ... } catch (...) { LogTrapped(lcCanvas(), "SchemeCanvas::PlaceComponent"); }
//   Trap(lcShell(), "MainWindow::ShowStartPage", [&] { ... });
//
// One logging category per window layer; enable or silence them with QT_LOGGING_RULES.
#pragma once

#include <QLoggingCategory>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcCanvas)
Q_DECLARE_LOGGING_CATEGORY(lcBuilders)
Q_DECLARE_LOGGING_CATEGORY(lcGraph)
Q_DECLARE_LOGGING_CATEGORY(lcShell)

namespace tabulix {

// Call inside a catch block: logs "<handler>: <what() of the current exception>" as a warning
// of `category` (or "unknown failure" for a non-standard exception).
void LogTrapped(const QLoggingCategory& category, const char* handler);

// Runs `action`; a failure is logged as above and reported by returning false.
template <class Action>
bool Trap(const QLoggingCategory& category, const char* handler, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    LogTrapped(category, handler);
    return false;
  }
}

}  // namespace tabulix
