// Trapped failures leave a trace. Every user action is one handler that catches its own
// failures and does what the window promises (nothing, a fixed message, a restored state); it
// also writes one line to the log (standard error through Qt's logging) naming the handler and
// the failure, so a trapped bug is never silent:
//
//   Trap(lcShell(), "MainWindow::ShowStartPage", [&] { ... });
//   if (!Trap(lcCanvas(), "AnswerKeys::ShowStored", [&] { ... })) parts_.Message(...);
//
// The handler named is the function the trap is written in ("Class::Method", or a free
// function's name). A handler that must return early, or answer a value, sets a variable the
// action captures; Trap's result says whether the action failed.
//
// One logging category per window layer; enable or silence them with QT_LOGGING_RULES.
#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <concepts>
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

// Connects `signal` of `sender` to `action` (which takes the signal's first arguments, or none),
// run inside Trap: for a connection whose whole work is one call to a named method, and then
// `handler` names that method:
//
//   ConnectTrapped(next_, &ChromeButton::clicked, this, lcShell(), "TipDialog::NextTip", [this] { NextTip(); });
template <class Sender, class Signal, class Action>
QMetaObject::Connection ConnectTrapped(const Sender* sender, Signal signal, const QObject* context,
                                       const QLoggingCategory& category, const char* handler, Action action) {
  return QObject::connect(sender, signal, context,
                          [&category, handler, action = std::move(action)](auto&&... args)
                            requires std::invocable<const Action&, decltype(args)...>
                          { Trap(category, handler, [&] { action(std::forward<decltype(args)>(args)...); }); });
}

}  // namespace tabulix
