// The quick-help window Quick: a few lines on how the canvas is used, with an example of the
// box names a formula takes. Dragged by its dark title strip, closed by its close picture or
// Escape.
#pragma once

#include "platform/secondary_window.h"

namespace tabulix {

class QuickHelpWindow : public tabulix::SecondaryWindow {
  Q_OBJECT
 public:
  explicit QuickHelpWindow(QWidget* parent);
};

}  // namespace tabulix
