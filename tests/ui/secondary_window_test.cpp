// The shared look of secondary windows: strip drag, close picture, Escape, hover frames.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/secondary_window.h"
#include "platform/twips.h"

namespace tabulix {
namespace {

// Every test here runs at 15 twips a pixel, so the twip sizes below come out as whole pixels.
// TearDown hands back 0 so the 15 does not outlive the test.
class SecondaryWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Twips::SetPerPixelForTesting(15); }
  void TearDown() override { Twips::SetPerPixelForTesting(0); }
};

// With the default options the window is frameless, stays on top and shows without activating. The
// second window turns both options off, showing that those two options are what set the hint and
// the attribute.
TEST_F(SecondaryWindowTest, IsABorderlessToolWindowAboveOthersThatShowsWithoutActivation) {
  SecondaryWindow window({.title = QStringLiteral("Save Scheme")}, nullptr);
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(window.TitleStrip()->text(), QStringLiteral("Save Scheme"));
  EXPECT_EQ(window.ClosePicture()->toolTip(), QStringLiteral("Close dialog"));
  EXPECT_EQ(window.ClosePicture()->cursor().shape(), Qt::PointingHandCursor);

  // Designated initialisers name only the fields that change; every other field keeps its default.
  SecondaryWindow plain({.title = QStringLiteral("x"), .stayOnTop = false, .showWithoutActivating = false}, nullptr);
  EXPECT_FALSE(plain.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(plain.testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(SecondaryWindowTest, StripAndBodyFillTheSizeInTwips) {
  SecondaryWindow window({.title = QStringLiteral("t")}, nullptr);
  // At 15 twips a pixel, 4500 x 3000 twips is 4500/15 = 300 by 3000/15 = 200 pixels.
  window.SetSizeTwips(4500, 3000);
  EXPECT_EQ(window.size(), QSize(300, 200));
  EXPECT_EQ(window.TitleStrip()->geometry(), QRect(0, 0, 300, 25));
  // The body starts under the 25-pixel strip and takes the rest of the height: 200 - 25 = 175.
  EXPECT_EQ(window.Body()->geometry(), QRect(0, 25, 300, 175));
  // The close picture ends at or before the last pixel column, x = 299 of the 300-pixel width.
  EXPECT_LE(window.ClosePicture()->geometry().right(), 299);
}

TEST_F(SecondaryWindowTest, LeftDragOnTheStripMovesTheWindowByThePointerDisplacement) {
  SecondaryWindow window({.title = QStringLiteral("t")}, nullptr);
  window.SetSizeTwips(4500, 3000);
  window.move(100, 100);
  window.show();
  QWidget* strip = window.TitleStrip();
  const QPoint start = window.pos();
  // The drag is pressed at (20, 10) and moved to (50, 30), so the window should move by (30, 20).
  QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(20, 10));
  // The move is built by hand so that it carries the left button as held, which is the state the
  // strip's drag reads.
  QMouseEvent move(QEvent::MouseMove, QPointF(50, 30), strip->mapToGlobal(QPointF(50, 30)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(strip, &move);
  EXPECT_EQ(window.pos(), start + QPoint(30, 20));
  QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(50, 30));

  // The right button does not drag.
  const QPoint after = window.pos();
  // The same kind of press and move with the right button held must leave the position where the
  // left drag put it.
  QTest::mousePress(strip, Qt::RightButton, {}, QPoint(20, 10));
  QMouseEvent rightMove(QEvent::MouseMove, QPointF(80, 60), strip->mapToGlobal(QPointF(80, 60)), Qt::NoButton,
                        Qt::RightButton, {});
  QApplication::sendEvent(strip, &rightMove);
  EXPECT_EQ(window.pos(), after);
  QTest::mouseRelease(strip, Qt::RightButton, {}, QPoint(80, 60));  // no button left held for later tests
}

// The close picture hides the window with the result Rejected and emits closedByPicture once.
// Escape also hides the window but leaves the count at 1, so the signal tells the two closes
// apart.
TEST_F(SecondaryWindowTest, ClosePictureAndEscapeCloseWithoutAccepting) {
  SecondaryWindow window({.title = QStringLiteral("t")}, nullptr);
  window.SetSizeTwips(4500, 3000);
  window.show();
  QSignalSpy closedByPicture(&window, &SecondaryWindow::closedByPicture);
  QTest::mouseClick(window.ClosePicture(), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Rejected);
  EXPECT_EQ(closedByPicture.count(), 1);

  window.show();
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(closedByPicture.count(), 1);
}

TEST_F(SecondaryWindowTest, HoverFramesGoWhenThePointerMovesOverTheBackground) {
  SecondaryWindow window({.title = QStringLiteral("t")}, nullptr);
  window.SetSizeTwips(4500, 3000);
  window.show();
  // The button's geometry is in twips relative to the body: 120, 120, 1500, 300 becomes the pixels
  // 8, 8, 100 x 20. That makes the point (250, 150) plain background.
  ChromeButton* button = window.AddButton(QStringLiteral("Save Template"), QStringLiteral("Save"), 120, 120, 1500, 300);
  EXPECT_EQ(button->parentWidget(), window.Body());
  EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
  // The frame is set by hand, so only the later move over the background can clear it.
  button->SetHighlighted(true);
  QTest::mouseMove(window.Body(), QPoint(250, 150));
  // The explicit event makes sure the body itself receives a move at (250, 150) with no button
  // held.
  QMouseEvent move(QEvent::MouseMove, QPointF(250, 150), window.Body()->mapToGlobal(QPointF(250, 150)),
                   Qt::NoButton, Qt::NoButton, {});
  QApplication::sendEvent(window.Body(), &move);
  EXPECT_FALSE(button->Highlighted());
}

}  // namespace
}  // namespace tabulix
