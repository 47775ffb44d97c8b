#include "trap.h"

#include <exception>

Q_LOGGING_CATEGORY(lcPlatform, "tabulix.platform")
Q_LOGGING_CATEGORY(lcCanvas, "tabulix.canvas")
Q_LOGGING_CATEGORY(lcBuilders, "tabulix.builders")
Q_LOGGING_CATEGORY(lcGraph, "tabulix.graph")
Q_LOGGING_CATEGORY(lcShell, "tabulix.shell")

namespace tabulix {

void LogTrapped(const QLoggingCategory& category, const char* handler) {
  const char* what = "unknown failure";
  try {
    if (std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (category.isWarningEnabled()) QMessageLogger().warning(category, "%s: %s", handler, what);
}

}  // namespace tabulix
