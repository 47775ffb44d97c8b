// Moving and resizing borderless windows: which platform moves a window, when a title drag
// hands the move to the compositor, which edge a point of the frame resizes with which cursor,
// the rectangle a resize gives, and the hand-over of a press on the frame to the window system.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <vector>

#include "platform/frame_resize.h"
#include "platform/window_motion.h"
#include "platform/window_opacity.h"

namespace tabulix {
namespace {

constexpr Qt::Edges kTopLeft = Qt::TopEdge | Qt::LeftEdge;
constexpr Qt::Edges kTopRight = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kBottomLeft = Qt::BottomEdge | Qt::LeftEdge;
constexpr Qt::Edges kBottomRight = Qt::BottomEdge | Qt::RightEdge;

TEST(WindowMotion, OnlyWaylandHandsTheMoveToTheCompositor) {
  const struct {
    const char* platform;
    MoveStyle style;
  } cases[] = {{"wayland", MoveStyle::Compositor},   {"wayland-egl", MoveStyle::Compositor},
               {"xcb", MoveStyle::FollowPointer},    {"offscreen", MoveStyle::FollowPointer},
               {"", MoveStyle::FollowPointer},       {"eglfs", MoveStyle::FollowPointer}};
  for (const auto& c : cases) EXPECT_EQ(MoveStyleFor(QString::fromLatin1(c.platform)), c.style) << c.platform;
}

TEST(WindowMotion, TheCompositorTakesOverOnceThePointerHasMovedTheDragDistance) {
  const QPoint press(100, 100);
  const struct {
    MoveStyle style;
    QPoint now;
    DragStep step;
  } cases[] = {
      // Following the pointer starts with the first move, however small.
      {MoveStyle::FollowPointer, QPoint(101, 100), DragStep::FollowPointer},
      {MoveStyle::FollowPointer, QPoint(100, 100), DragStep::FollowPointer},
      // The compositor: the Manhattan distance from the press against 10 pixels.
      {MoveStyle::Compositor, QPoint(100, 100), DragStep::Wait},
      {MoveStyle::Compositor, QPoint(109, 100), DragStep::Wait},
      {MoveStyle::Compositor, QPoint(96, 95), DragStep::Wait},
      {MoveStyle::Compositor, QPoint(110, 100), DragStep::HandToCompositor},
      {MoveStyle::Compositor, QPoint(100, 90), DragStep::HandToCompositor},
      {MoveStyle::Compositor, QPoint(95, 105), DragStep::HandToCompositor},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NextDragStep(c.style, press, c.now, 10), c.step) << c.now.x() << "," << c.now.y();
}

// A shown top-level window for the drags, at a known place.
class TitleDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.setWindowTitle(QStringLiteral("dragged"));
    window_.resize(300, 200);
    window_.move(200, 150);
    window_.show();
    QApplication::processEvents();
    start_ = window_.pos();
  }
  QWidget window_;
  QPoint start_;
};

TEST_F(TitleDragTest, FollowingThePointerMovesTheWindowAtTheGivenOpacityUntilTheRelease) {
  TitleDrag drag(90, MoveStyle::FollowPointer, [](QWindow*) -> bool { ADD_FAILURE() << "no compositor here"; return false; });
  drag.Press(&window_, QPoint(250, 160));
  EXPECT_EQ(WindowAlpha(&window_), 230);
  drag.Move(QPoint(253, 158));
  EXPECT_EQ(window_.pos(), start_ + QPoint(3, -2));
  drag.Move(QPoint(300, 200));
  EXPECT_EQ(window_.pos(), start_ + QPoint(50, 40));
  drag.Release();
  EXPECT_FALSE(drag.Active());
  EXPECT_EQ(WindowAlpha(&window_), 255);
}

TEST_F(TitleDragTest, TheCompositorGetsTheMoveOncePastTheDragDistanceAndTheWindowIsLeftToIt) {
  for (bool compositorTakesIt : {true, false}) {
    std::vector<QWindow*> handedOver;
    TitleDrag drag(90, MoveStyle::Compositor, [&](QWindow* w) {
      handedOver.push_back(w);
      return compositorTakesIt;
    });
    const int distance = QApplication::startDragDistance();
    drag.Press(&window_, QPoint(250, 160));
    drag.Move(QPoint(250 + distance - 1, 160));
    EXPECT_TRUE(handedOver.empty());
    EXPECT_TRUE(drag.Active());
    drag.Move(QPoint(250 + distance, 160));
    ASSERT_EQ(handedOver.size(), 1u) << compositorTakesIt;
    EXPECT_EQ(handedOver[0], window_.windowHandle());
    // The compositor has the pointer now (or refused it): the drag is over, and the program
    // never moves the window itself nor makes it translucent.
    EXPECT_FALSE(drag.Active());
    drag.Move(QPoint(400, 300));
    drag.Release();
    EXPECT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(window_.pos(), start_);
    EXPECT_EQ(WindowAlpha(&window_), 255);
  }
}

TEST(FrameEdges, APointOfTheFrameResizesItsEdgeOrCornerWithTheMatchingCursor) {
  // A 400 x 300 window, a frame 5 pixels deep, corners reaching 16 pixels along each edge.
  const QSize size(400, 300);
  const struct {
    QPoint at;
    Qt::Edges edges;
    Qt::CursorShape cursor;
  } cases[] = {
      {{200, 150}, {}, Qt::ArrowCursor},          // inside
      {{5, 150}, {}, Qt::ArrowCursor},            // just inside the left frame
      {{200, 5}, {}, Qt::ArrowCursor},            // just below the top frame
      {{394, 294}, {}, Qt::ArrowCursor},          // just inside the bottom-right corner
      {{-1, 150}, {}, Qt::ArrowCursor},           // outside
      {{400, 150}, {}, Qt::ArrowCursor},
      {{200, 300}, {}, Qt::ArrowCursor},
      {{0, 150}, Qt::LeftEdge, Qt::SizeHorCursor},
      {{4, 150}, Qt::LeftEdge, Qt::SizeHorCursor},
      {{399, 150}, Qt::RightEdge, Qt::SizeHorCursor},
      {{395, 150}, Qt::RightEdge, Qt::SizeHorCursor},
      {{200, 0}, Qt::TopEdge, Qt::SizeVerCursor},
      {{200, 299}, Qt::BottomEdge, Qt::SizeVerCursor},
      {{0, 0}, kTopLeft, Qt::SizeFDiagCursor},
      {{15, 2}, kTopLeft, Qt::SizeFDiagCursor},   // along the top edge, within the corner's reach
      {{16, 2}, Qt::TopEdge, Qt::SizeVerCursor},  // past it
      {{2, 15}, kTopLeft, Qt::SizeFDiagCursor},   // along the left edge
      {{2, 16}, Qt::LeftEdge, Qt::SizeHorCursor},
      {{399, 0}, kTopRight, Qt::SizeBDiagCursor},
      {{384, 4}, kTopRight, Qt::SizeBDiagCursor},
      {{0, 299}, kBottomLeft, Qt::SizeBDiagCursor},
      {{3, 284}, kBottomLeft, Qt::SizeBDiagCursor},
      {{399, 299}, kBottomRight, Qt::SizeFDiagCursor},
      {{396, 290}, kBottomRight, Qt::SizeFDiagCursor},
  };
  for (const auto& c : cases) {
    const Qt::Edges edges = ResizeEdgesAt(size, c.at, 5, 16);
    EXPECT_EQ(edges, c.edges) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(ResizeCursor(edges), c.cursor) << c.at.x() << "," << c.at.y();
  }
}

TEST(FrameEdges, AResizeMovesTheDraggedSidesAndStopsAtTheMinimumWithTheOppositeSidesInPlace) {
  const QRect start(100, 100, 400, 300);  // right edge x = 499, bottom y = 399
  const QSize minimum(200, 150);
  const struct {
    Qt::Edges edges;
    QPoint delta;
    QRect result;
  } cases[] = {
      {Qt::RightEdge, {50, 30}, {100, 100, 450, 300}},
      {Qt::LeftEdge, {-30, 30}, {70, 100, 430, 300}},
      {Qt::TopEdge, {10, -40}, {100, 60, 400, 340}},
      {Qt::BottomEdge, {10, 25}, {100, 100, 400, 325}},
      {kBottomRight, {20, 10}, {100, 100, 420, 310}},
      {kTopLeft, {-20, -10}, {80, 90, 420, 310}},
      {kTopRight, {15, 15}, {100, 115, 415, 285}},
      {kBottomLeft, {15, 15}, {115, 100, 385, 315}},
      // Too small: the dragged sides stop where the minimum size is reached.
      {Qt::LeftEdge, {300, 0}, {300, 100, 200, 300}},
      {Qt::RightEdge, {-300, 0}, {100, 100, 200, 300}},
      {kTopLeft, {250, 200}, {300, 250, 200, 150}},
      {Qt::BottomEdge, {0, -400}, {100, 100, 400, 150}},
      {{}, {50, 50}, {100, 100, 400, 300}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ResizedGeometry(start, c.edges, c.delta, minimum), c.result)
        << int(c.edges) << " by " << c.delta.x() << "," << c.delta.y();
}

TEST(FrameResizerTest, APressOnTheFrameGoesToTheWindowSystemWhenItTakesIt) {
  QWidget window;
  std::vector<std::pair<QWindow*, Qt::Edges>> handedOver;
  new FrameResizer(&window, [&](QWindow* w, Qt::Edges edges) {
    handedOver.emplace_back(w, edges);
    return true;
  });
  window.setGeometry(200, 150, 400, 300);
  window.show();
  QApplication::processEvents();
  const QRect before = window.geometry();

  QWindow* handle = window.windowHandle();
  QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(398, 296));
  QTest::mouseMove(handle, QPoint(300, 200));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(300, 200));
  QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(2, 150));
  QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(200, 150));  // not on the frame
  ASSERT_EQ(handedOver.size(), 2u);
  EXPECT_EQ(handedOver[0], std::make_pair(handle, kBottomRight));
  EXPECT_EQ(handedOver[1], std::make_pair(handle, Qt::Edges(Qt::LeftEdge)));
  // The window system resizes; the program does not.
  EXPECT_EQ(window.geometry(), before);
}

}  // namespace
}  // namespace tabulix
