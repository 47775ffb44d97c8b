// Pictures and captions that act as buttons (the chrome's captions and window buttons, the
// canvas's tools and tiles) are plain widgets to the toolkit. Deriving from AccessibleButton
// makes assistive technology see them as what they are: role Button, the accessible name (or
// the tool tip, or the caption's text) as name, and a "Press" action that clicks them, so a
// screen reader can name and press them.
#pragma once

class QFocusEvent;
class QKeyEvent;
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

  // Keyboard use: such widgets take the focus by Tab, show a dotted frame while they have it,
  // and Space, Enter or Return (no modifier) presses them like a click.
  static void TakeTabFocus(QWidget& widget);
  static bool IsPressKey(const QKeyEvent& event);
  static void DrawFocusFrame(QWidget& widget);

 protected:
  // Called from the widget's focus events. The toolkit hands the focus to the first widget that
  // takes it by Tab when a window or document window becomes active; a button never took it
  // that way, so it passes such focus on to the first other widget that takes it (a text box),
  // or drops it. Focus it got by Tab or by the user stays.
  void ButtonFocusIn(QWidget& self, const QFocusEvent& event);
  void ButtonFocusOut(const QFocusEvent& event);

 private:
  bool chosenFocus_ = false;
};

}  // namespace tabulix
