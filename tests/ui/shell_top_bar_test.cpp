// The top bar as title bar: dragging, window buttons, hover frames; the layout on resize.
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/window_opacity.h"
#include "shell/chrome.h"
#include "shell/side_panel.h"
#include "shell/task_bar.h"
#include "shell/texts.h"
#include "shell/top_bar.h"
#include "shell_fixture.h"

namespace tabulix::test {
namespace {

// Drives the top bar with synthetic mouse events aimed at the fixture's started main window,
// window_.
class TopBarTest : public ShellTest {
 protected:
  // Sends a mouse event to the bar at `local` (bar coordinates).
  void Mouse(QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
    TopBar* bar = window_->topBar();
    // Both positions are derived from `local` through the bar's current screen place, so they stay
    // consistent with each other.
    QMouseEvent event(type, QPointF(local), QPointF(bar->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
  }
  // A drag from `from` by `by`, reporting the alpha while the button is held.
  int Drag(Qt::MouseButton button, QPoint from, QPoint by) {
    Mouse(QEvent::MouseButtonPress, from, button, button);
    // The window moves under the pointer: the pointer's screen point moves by `by`.
    const QPoint screenFrom = window_->topBar()->mapToGlobal(from);
    const QPoint local = window_->topBar()->mapFromGlobal(screenFrom + by);
    Mouse(QEvent::MouseMove, local, Qt::NoButton, button);
    // Alpha is read between move and release, while the button is still held.
    const int alphaDuring = WindowAlpha(window_.get());
    Mouse(QEvent::MouseButtonRelease, local, button, Qt::NoButton);
    return alphaDuring;
  }
};

TEST_F(TopBarTest, LeftDragMovesTheWindowByThePointersDisplacementAt90Percent) {
  MainWindow& w = Started();
  w.move(100, 80);
  const QPoint start = w.pos();
  // From (400, 20) by (37, −15), alpha during the drag must be 230, the 90-percent value. The
  // window must end exactly 37 right and 15 up.
  EXPECT_EQ(Drag(Qt::LeftButton, QPoint(400, 20), QPoint(37, -15)), 230);
  EXPECT_EQ(w.pos(), start + QPoint(37, -15));
  // Releasing the button restores full alpha 255.
  EXPECT_EQ(WindowAlpha(&w), 255);
}

TEST_F(TopBarTest, RightDragDoesNothing) {
  MainWindow& w = Started();
  w.move(100, 80);
  const QPoint start = w.pos();
  // A right-button drag keeps alpha at 255, leaves the window where it was and sets no dragging
  // state.
  EXPECT_EQ(Drag(Qt::RightButton, QPoint(400, 20), QPoint(50, 40)), 255);
  EXPECT_EQ(w.pos(), start);
  EXPECT_FALSE(w.topBar()->Dragging());
}

TEST_F(TopBarTest, WindowButtonsMinimiseMaximiseAndRestore) {
  MainWindow& w = Started();
  QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("minimise")), Qt::LeftButton);
  EXPECT_TRUE(w.isMinimized());
  // Restores the window first, so maximise is pressed from the normal state.
  w.showNormal();
  QTest::mouseClick(w.topBar()->MaximisePicture(), Qt::LeftButton);
  EXPECT_TRUE(w.isMaximized());
  // Maximise and restore pictures swap, so exactly one is visible in each state.
  EXPECT_FALSE(w.topBar()->MaximisePicture()->isVisible());
  EXPECT_TRUE(w.topBar()->RestorePicture()->isVisible());
  QTest::mouseClick(w.topBar()->RestorePicture(), Qt::LeftButton);
  EXPECT_FALSE(w.isMaximized());
  EXPECT_TRUE(w.topBar()->MaximisePicture()->isVisible());
  EXPECT_FALSE(w.topBar()->RestorePicture()->isVisible());
}

TEST_F(TopBarTest, XClosesTheMainWindow) {
  MainWindow& w = Started();
  QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("exit")), Qt::LeftButton);
  // "exit" hides the window, and the start page is gone with it.
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.startPage(), nullptr);
}

TEST_F(TopBarTest, HoveredCaptionIsFramedUntilThePointerReachesTheBar) {
  MainWindow& w = Started();
  ChromeButton* graph = w.topBar()->Caption(QTr(shell_texts::kGraph));
  // A synthetic enter event on the caption gives the hover state without moving the real pointer.
  QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(graph->mapToGlobal(QPoint(3, 3))));
  QApplication::sendEvent(graph, &enter);
  EXPECT_TRUE(graph->Highlighted());
  EXPECT_EQ(graph->cursor().shape(), Qt::PointingHandCursor);
  // A move on the bar itself, outside the caption, must clear the frame.
  Mouse(QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
  EXPECT_FALSE(graph->Highlighted());
}

TEST_F(TopBarTest, LayoutFollowsTheWindowWidth) {
  MainWindow& w = Started();
  // Two widths check that the layout is recomputed on each resize.
  for (int widthPx : {973, 1200}) {
    w.resize(widthPx, 600);
    // Converts the window width to twips at 15 per pixel. Each control's left edge is that width
    // minus a fixed offset. For example, at 973 px "exit" sits at 14595 − 900 = 13695 twips.
    const double wt = widthPx * 15.0;
    auto left = [&](const char* name) { return w.findChild<QWidget*>(QLatin1String(name))->x(); };
    const struct {
      const char* name;
      double offset;
    } places[] = {{"exit", 900}, {"maximise", 1400}, {"restore", 1400}, {"minimise", 1700},
                  {"Text1", 3500}, {"lblCalculate", 4300}};
    for (const auto& p : places) EXPECT_EQ(left(p.name), Twips::ToPixels(wt - p.offset)) << p.name << " " << widthPx;
    // Bar heights are fixed in twips at every width, and the task bar must sit flush with the
    // window's bottom edge.
    EXPECT_EQ(w.topBar()->height(), Twips::ToPixels(735));
    EXPECT_EQ(w.taskBar()->height(), Twips::ToPixels(375));
    EXPECT_EQ(w.taskBar()->y() + w.taskBar()->height(), w.height());
    EXPECT_EQ(w.sidePanel()->width(), Twips::ToPixels(2200));
    // The side panel's background must match the panel's height at each width.
    QWidget* background = w.findChild<QWidget*>(QStringLiteral("sidePanelBackground"));
    EXPECT_EQ(background->height(), w.sidePanel()->height()) << widthPx;
  }
}

}  // namespace
}  // namespace tabulix::test
