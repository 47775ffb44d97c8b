#include "trap.h"

#include <exception>
#include <string>

Q_LOGGING_CATEGORY(lcPlatform, "tabulix.platform")
Q_LOGGING_CATEGORY(lcCanvas, "tabulix.canvas")
Q_LOGGING_CATEGORY(lcBuilders, "tabulix.builders")
Q_LOGGING_CATEGORY(lcGraph, "tabulix.graph")
Q_LOGGING_CATEGORY(lcShell, "tabulix.shell")

namespace tabulix {

namespace {

// The failure being handled, in words: what() of a standard exception, else a fixed text.
std::string CurrentFailure() {
  const std::exception_ptr current = std::current_exception();
  if (!current) return "no failure in flight";
  try {
    std::rethrow_exception(current);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

void LogTrapped(const QLoggingCategory& category, const char* handler) {
  if (category.isWarningEnabled()) QMessageLogger().warning(category, "%s: %s", handler, CurrentFailure().c_str());
}

}  // namespace tabulix
