// Moving a borderless window by its own title area (the main window's top bar, a secondary
// window's title strip), on the two kinds of desktop the program runs on:
//
//   X11 (and the offscreen platform of the tests): the program places its windows itself. The
//     window follows the pointer: its position at the press plus the pointer's displacement
//     since the press, from the first move on.
//   Wayland: only the compositor places windows (QWidget::move of a top-level window is
//     ignored). Once the pointer has moved past the drag distance the drag is handed to the
//     compositor (QWindow::startSystemMove), which moves the window until the button is released.
//
// Window opacity is likewise a thing only some platforms have: Wayland's Qt plugin has none, and
// the program does not ask for it there.
#pragma once

#include <QLoggingCategory>
#include <QPoint>
#include <QPointer>
#include <QStringView>
#include <QWidget>
#include <functional>

class QWindow;

// "tabulix.window": moves and resizes handed to the compositor or window manager (debug, off
// unless QT_LOGGING_RULES="tabulix.window.debug=true"), and refusals (info).
Q_DECLARE_LOGGING_CATEGORY(lcWindowMotion)

namespace tabulix {

// True for Qt's Wayland platform plugins ("wayland", "wayland-egl", ...).
bool IsWaylandPlatform(QStringView platformName);

enum class MoveStyle {
  FollowPointer,  // the program moves the window
  Compositor,     // the compositor moves the window (QWindow::startSystemMove)
};
MoveStyle MoveStyleFor(QStringView platformName);
// The style of the running platform (QGuiApplication::platformName()).
MoveStyle PlatformMoveStyle();

// False where the platform cannot make a window translucent (Wayland).
bool PlatformHasWindowOpacity();

// What a pointer move with the left button held does during a title drag that started at
// `press` (screen points): nothing yet, follow the pointer, or hand the move to the compositor
// (once the Manhattan distance from the press reaches `dragDistance`).
enum class DragStep { Wait, FollowPointer, HandToCompositor };
DragStep NextDragStep(MoveStyle style, QPoint press, QPoint now, int dragDistance);

// One title area's drag. The owner forwards its left-button press, moves and release (screen
// positions); the drag moves the owner's top-level window as its style says. With
// `movingPercent` below 100 the window is that opaque while it follows the pointer and fully
// opaque again at the release (follow style only: a compositor move never changes opacity).
class TitleDrag {
 public:
  // Starts the compositor's move of a window; true when the compositor took it. By default
  // QWindow::startSystemMove; tests pass their own.
  using SystemMove = std::function<bool(QWindow*)>;

  explicit TitleDrag(int movingPercent = 100, MoveStyle style = PlatformMoveStyle(), SystemMove systemMove = {});

  void Press(QWidget* window, QPoint global);
  void Move(QPoint global);
  void Release();
  // Between the press and the release, or until the compositor took the move over.
  bool Active() const { return active_; }

 private:
  int movingPercent_;
  MoveStyle style_;
  SystemMove systemMove_;
  QPointer<QWidget> window_;
  bool active_ = false;
  bool translucent_ = false;
  QPoint press_;        // the pointer's screen position at the press
  QPoint windowStart_;  // the window's position at the press
};

}  // namespace tabulix
