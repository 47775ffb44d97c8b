// Pointer and keys of the canvas: recolouring, the band, dragging and snapping, carrying and
// discarding labels, and the keys of input and label boxes.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>

#include "canvas/scheme_canvas.h"
#include "canvas_fixture.h"

namespace tabulix::canvas_test {
namespace {

using CanvasPointer = CanvasTest;

const QColor kInputPointerOver(192, 255, 255);

TEST_F(CanvasPointer, MovesOverTheBackgroundTintAndAClickClears) {
  AddInput();
  AddAnswer();
  AddAnswer();
  EXPECT_EQ(Base(Box("A", 2)), Q(tabulix::colours::kActiveAnswer));
  BackgroundHover(9000, 9000);
  // All inputs, shown or not, and all answers, the active one too.
  EXPECT_EQ(Base(Box("T", 1)), kInputPointerOver);
  EXPECT_EQ(Model().Input(60).back, (Rgb{192, 255, 255}));
  EXPECT_EQ(Base(Box("A", 2)), Q(tabulix::colours::kOtherAnswer));
  BackgroundHover(9100, 9000);
  EXPECT_EQ(Base(Box("T", 1)), kInputPointerOver);  // stays until the background is clicked
  BackgroundClick(9100, 9000);
  EXPECT_EQ(Base(Box("T", 1)), Q(tabulix::colours::kWhite));
  EXPECT_EQ(Model().Input(60).back, tabulix::colours::kWhite);
  EXPECT_EQ(Base(Box("A", 1)), Q(tabulix::colours::kOtherAnswer));
}

TEST_F(CanvasPointer, BandIsDrawnWhileTrackingAndErasedByTheClick) {
  QSignalSpy operate(&Canvas(), &SchemeCanvas::operateMenuRequested);
  auto bandPixel = [&] {  // a pixel on the band's left edge
    return Canvas().grab(QRect(Px(1000, 2600), QSize(1, 1))).toImage().pixelColor(0, 0);
  };
  BackgroundPress(1000, 2000);
  MoveHeld(&Canvas(), Px(3000, 4000));
  EXPECT_EQ(bandPixel(), QColor(Qt::black));
  Release(&Canvas(), Px(3000, 4000));
  EXPECT_EQ(operate.count(), 1);
  EXPECT_EQ(bandPixel(), QColor(Qt::black));  // kept while the Operate menu is open
  Menu("mnuOperate")->close();
  QApplication::processEvents();
  EXPECT_EQ(bandPixel(), QColor(Qt::white));  // the click that follows the menu erases it

  // Too narrow, or drawn up and left, or with the right button: no Operate menu.
  BackgroundPress(1000, 2000);
  MoveHeld(&Canvas(), Px(1200, 3000));
  Release(&Canvas(), Px(1200, 3000));
  BackgroundPress(3000, 4000);
  MoveHeld(&Canvas(), Px(1000, 2000));
  Release(&Canvas(), Px(1000, 2000));
  EXPECT_EQ(operate.count(), 1);
}

TEST_F(CanvasPointer, ARightPressOnTheBackgroundOpensTheCanvasMenuAndMovesNoCrosshair) {
  const QRect before = Find(QStringLiteral("cross"))->geometry();
  BackgroundPress(6000, 6000, Qt::RightButton);
  EXPECT_TRUE(Menu("mnuPopup")->isVisible());
  Menu("mnuPopup")->close();
  EXPECT_EQ(Find(QStringLiteral("cross"))->geometry(), before);
  // The release went to the menu: later moves without a button draw no band.
  BackgroundHover(8000, 8000);
  EXPECT_EQ(Canvas().grab(QRect(Px(6000, 7000), QSize(1, 1))).toImage().pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(CanvasPointer, DraggedBoxesSnapOnTheBackgroundAndStayElsewhere) {
  AddInput();
  AddAnswer();
  QWidget* t1 = Box("T", 1);
  // Grab the input in its middle and drop it so that its centred corner is at (2000, 2000).
  const QPoint grab(10, 10);
  Press(t1, grab);
  QWidget* outline = Find(QStringLiteral("dragOutline"));
  EXPECT_TRUE(outline->isVisible());
  const QPoint drop = Px(2000 + 1215 / 2.0, 2000 + 375 / 2.0);
  MoveHeld(t1, drop - t1->pos());
  EXPECT_EQ(outline->pos(), drop - t1->pos() - grab + t1->pos());
  EXPECT_EQ(Model().Input(1).left, 1640);  // the box stays put during the drag
  Release(t1, drop - t1->pos());
  EXPECT_FALSE(outline->isVisible());
  EXPECT_EQ(Model().Input(1).left, 1800);
  EXPECT_EQ(Model().Input(1).top, 1920);
  EXPECT_EQ(t1->pos(), Px(1800, 1920));
  EXPECT_TRUE(t1->hasFocus());

  // The grid need not be shown; an answer snaps the same way, far right and low.
  QWidget* a1 = Box("A", 1);
  const QPoint far = Px(18000 + 1215 / 2.0, 9500 + 375 / 2.0);
  Press(a1, {5, 5});
  Release(a1, far - a1->pos());
  EXPECT_EQ(Model().Answer(1).left, 17640);
  EXPECT_EQ(Model().Answer(1).top, 9120);

  // Released over a tile or over another box: nothing moves.
  QWidget* tile = Find(QStringLiteral("Picture4"));
  Press(t1, {5, 5});
  Release(t1, tile->geometry().center() - t1->pos());
  Press(t1, {5, 5});
  Release(t1, a1->geometry().center() - t1->pos());
  EXPECT_EQ(Model().Input(1).left, 1800);
  EXPECT_EQ(Model().Input(1).top, 1920);
}

TEST_F(CanvasPointer, APlainLeftClickOnABoxGivesItTheFocusWithoutMovingIt) {
  AddInput();
  BackgroundClick(6000, 6000);
  AddInput();
  QWidget* t1 = Box("T", 1);
  EXPECT_FALSE(t1->hasFocus());
  Click(t1);
  EXPECT_TRUE(t1->hasFocus());
  EXPECT_EQ(Model().Input(1).left, 1640);
  // A right press focuses too.
  Click(Box("T", 2), {5, 5}, Qt::RightButton);
  EXPECT_TRUE(Box("T", 2)->hasFocus());
}

TEST_F(CanvasPointer, LabelsFollowThePointerAndTheDiscardZoneThrowsThemAway) {
  AddLabel();
  AddLabel();
  auto* label = static_cast<QTextEdit*>(Box("L", 1));
  QWidget* port = label->viewport();
  Type(label, QStringLiteral("Net"));
  // Carried 200 px right and 100 px down, keeping the grab point.
  Press(port, {4, 4});
  EXPECT_TRUE(label->hasFocus());
  MoveHeld(port, {204, 104});
  EXPECT_EQ(Model().Label(1).left, 1640 + 200 * 15);
  EXPECT_EQ(Model().Label(1).top, 1810 + 100 * 15);
  EXPECT_EQ(label->pos(), Px(1640 + 3000, 1810 + 1500));
  Release(port, {4, 4});
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(Model().Label(1).text, "Net");

  // Just right of (Discard Left - 600) and just below the Discard tile's Top.
  const double zoneLeft = kWidth - 1065 - 600, zoneTop = 5520;
  Model().EditLabel(1, [&](LabelBox& l) {
    l.left = zoneLeft + 15;
    l.top = zoneTop + 15;
  });
  Press(port, {4, 4});
  Release(port, {4, 4});
  EXPECT_FALSE(label->isVisible());
  EXPECT_EQ(Model().Label(1).text, "");
  EXPECT_FALSE(Model().Label(1).inUse);
  AddLabel();  // the number is not given back
  EXPECT_TRUE(Box("L", 3)->isVisible());
  EXPECT_FALSE(label->isVisible());
}

TEST_F(CanvasPointer, ALabelLosesItsTintWithTheFocus) {
  AddLabel();
  EXPECT_EQ(Base(Box("L", 1)), Q(tabulix::colours::kLabelBack));
  BackgroundClick(9000, 9000);
  EXPECT_FALSE(Box("L", 1)->hasFocus());
  EXPECT_EQ(Model().Label(1).back, tabulix::colours::kWhite);
  EXPECT_EQ(Base(Box("L", 1)), Q(tabulix::colours::kWhite));
}

TEST_F(CanvasPointer, EnterMakesALabelTaller) {
  AddLabel();
  Key(Box("L", 1), Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(Model().Label(1).height, 345 + 200);
  EXPECT_EQ(Box("L", 1)->height(), Twips::ToPixels(545));
}

TEST_F(CanvasPointer, FirstKeystrokeReplacesTheValueAndEveryKeyRecalculates) {
  AddInput();
  BackgroundClick(6000, 6000);
  AddInput();
  BackgroundClick(9000, 3000);
  AddAnswer();
  Model().SetFormula(1, "I1 * I2");
  Editor().SetInputText(2, "3");
  Editor().SetInputText(1, "12");
  EXPECT_EQ(Model().AnswerText(1), "36");
  QWidget* t1 = Box("T", 1);
  Click(t1);
  Type(t1, QStringLiteral("5"));
  EXPECT_EQ(Model().InputText(1), "5");
  EXPECT_EQ(Model().AnswerText(1), "15");
  Type(t1, QStringLiteral("0"));
  EXPECT_EQ(Model().InputText(1), "50");
  EXPECT_EQ(Box("A", 1)->property("text").toString(), QStringLiteral("150"));

  // Leaving the input starts the count again.
  Click(Box("T", 2));
  Click(t1);
  Type(t1, QStringLiteral("2"));
  EXPECT_EQ(Model().InputText(1), "2");
}

TEST_F(CanvasPointer, ACommaIsRefused) {
  AddInput();
  QWidget* t1 = Box("T", 1);
  Type(t1, QStringLiteral("1,5"));
  EXPECT_EQ(Model().InputText(1), "15");
  EXPECT_EQ(messages_.Texts(), QStringList{QStringLiteral("Do not use a comma")});
  EXPECT_EQ(messages_.messages[0].title, QStringLiteral("Tabulix"));
  EXPECT_TRUE(t1->hasFocus());
}

}  // namespace
}  // namespace tabulix::canvas_test
