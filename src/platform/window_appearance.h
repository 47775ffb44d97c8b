// Showing a window after another one has appeared. A Wayland compositor stacks windows in the
// order they appear (a window shown before its parent ends up below it), and nothing a client
// asks for raises one later; so a window that must be in front of the main window at start-up is
// shown only once the main window is on the screen. X11 stacks a window mapped later above one
// mapped earlier as well.
#pragma once

#include <functional>

class QWidget;

namespace tabulix {

// Runs `action` once the top-level `window` is on the screen with its first frame painted: at
// once when it is already exposed, else from the event loop once that first frame is done (a
// window shown from `action` then appears after `window`, whose frame is committed first, and
// whatever `action` builds costs the first frame nothing). Nothing runs when `window` goes
// first; a failure of `action` is logged (category "tabulix.platform").
void AfterFirstFrame(QWidget* window, std::function<void()> action);

}  // namespace tabulix
