// Pictures and captions that act as buttons (the chrome's captions and window buttons, the
// canvas's tools and tiles) are plain widgets to the toolkit. Deriving from AccessibleButton
// makes assistive technology see them as what they are: role Button, the accessible name (or
// the tool tip, or the caption's text) as name, and a "Press" action that clicks them, so a
// screen reader can name and press them.
#pragma once

class QWidget;

namespace tabulix {

class AccessibleButton {
 public:
  // Installs the accessibility factory for every AccessibleButton widget (once per program);
  // each such widget calls it from its constructor.
  static void Register();

  virtual ~AccessibleButton() = default;
  // The "Press" action: what a left click on the widget does.
  virtual void AccessibleClick() = 0;
};

}  // namespace tabulix
