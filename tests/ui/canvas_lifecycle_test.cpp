// Opening, placing components, widening, the switches, layout on resize and closing.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

#include "canvas/scheme_canvas.h"
#include "canvas/svg_image.h"
#include "canvas_fixture.h"
#include "core/texts.h"
#include "platform/context_menu_guard.h"

namespace tabulix::canvas_test {
namespace {

QRect Twp(double l, double t, double w, double h) { return Twips::ToPixels(l, t, w, h); }

using CanvasLifecycle = CanvasTest;

// Checks the freshly opened canvas before any box is added. Expectations built from kWidth keep
// parts anchored to the right edge: for example, Image5 starts 1000 twips in from the right, and
// Picture4 and Picture7 start 1065 twips in.
TEST_F(CanvasLifecycle, OpensWithItsPartsInTheirPlaces) {
  EXPECT_EQ(Find(QStringLiteral("tools"))->geometry(), Twp(0, 0, kWidth, 880));
  EXPECT_EQ(Find(QStringLiteral("Image1"))->geometry(), Twp(240, 90, 645, 645));
  EXPECT_EQ(Find(QStringLiteral("Image6"))->geometry(), Twp(3000, 90, 645, 645));
  EXPECT_EQ(Find(QStringLiteral("Image5"))->geometry(), Twp(kWidth - 1000, 180, 645, 645));
  EXPECT_EQ(Find(QStringLiteral("Image3"))->toolTip(), QStringLiteral("Add Answer Box"));
  EXPECT_EQ(Find(QStringLiteral("Image4"))->toolTip(), QStringLiteral("Save Scheme"));
  EXPECT_EQ(Find(QStringLiteral("cross"))->geometry(), Twp(1560, 1680, 255, 255));

  auto* check1 = Find<QCheckBox>(QStringLiteral("Check1"));
  EXPECT_EQ(check1->text(), QStringLiteral("Grid Lines"));
  EXPECT_EQ(check1->toolTip(), QStringLiteral("Add/Remove Grid Lines"));
  EXPECT_EQ(check1->geometry(), Twp(4200, 130, 1095, 210));
  EXPECT_FALSE(check1->isChecked());
  EXPECT_EQ(Find<QCheckBox>(QStringLiteral("Check3"))->geometry(), Twp(4200, 560, 1815, 255));

  auto* option5 = Find<QRadioButton>(QStringLiteral("Option5"));
  EXPECT_EQ(option5->text(), QStringLiteral("Answer 5"));
  EXPECT_EQ(option5->geometry(), Twp(7600, 310, 1095, 255));
  EXPECT_FALSE(option5->isVisible());

  auto* heading = Find<QLineEdit>(QStringLiteral("Heading"));
  EXPECT_FALSE(heading->isVisible());
  EXPECT_EQ(heading->text(), QStringLiteral("Heading"));
  EXPECT_EQ(heading->geometry(), Twp(240, 900, kWidth - 2700, 450));

  EXPECT_EQ(Find(QStringLiteral("Picture4"))->geometry(), Twp(kWidth - 1065, 1200, 705, 570));
  EXPECT_EQ(Find(QStringLiteral("Picture7"))->geometry(), Twp(kWidth - 1065, 5520, 705, 570));
  EXPECT_FALSE(Find(QStringLiteral("Picture8"))->isVisible());
  EXPECT_EQ(Find(QStringLiteral("Label2"))->geometry(), Twp(kWidth - 1220, 0, 975, 15000));

  for (int n = 1; n <= 60; ++n) ASSERT_FALSE(Box("T", n)->isVisible());
  EXPECT_EQ(Box("T", 7)->toolTip(), QStringLiteral("Input 7"));
  EXPECT_EQ(Box("A", 9)->toolTip(), QStringLiteral("Answer 9"));
  // Answer and label tooltips are compared as exact strings for both one-digit and two-digit
  // numbers, because the spacing before the number differs between the two.
  EXPECT_EQ(Box("A", 10)->toolTip(), QStringLiteral("Answer10"));
  EXPECT_EQ(Box("L", 4)->toolTip(), QStringLiteral("Label 4"));
  EXPECT_EQ(Box("L", 10)->toolTip(), QStringLiteral("Label10"));
  EXPECT_EQ(Box("L", 16)->toolTip(), QStringLiteral("LabeL 16"));
  // Numbering starts at 1, so the first AddInput fills T1.
  EXPECT_EQ(Model().nextInput, 1);
  EXPECT_FALSE(Model().GridShown());
}

TEST_F(CanvasLifecycle, BoxesAndPartsUseTheirFontsAndColours) {
  // One row per widget: the expected family, point size and boldness. The widget name is streamed
  // with each failure to identify the row.
  struct FontCase {
    const char* widget;
    const char* family;
    double points;
    bool bold;
  };
  const FontCase fonts[] = {
      {"T1", "Arial Narrow", 9.75, false}, {"A1", "Times New Roman", 9.75, false}, {"L1", "Arial", 8.25, false},
      {"Heading", "Arial", 14.25, true},   {"cross", "Verdana", 12, true},         {"Option1", "Arial", 8.25, false},
  };
  for (const FontCase& c : fonts) {
    const QFont font = Find(QLatin1String(c.widget))->font();
    EXPECT_EQ(font.family(), QLatin1String(c.family)) << c.widget;
    // All the sizes are whole or quarter points, which doubles hold exactly, so plain equality is
    // used.
    EXPECT_EQ(font.pointSizeF(), c.points) << c.widget;
    EXPECT_EQ(font.bold(), c.bold) << c.widget;
  }
  EXPECT_EQ(Find(QStringLiteral("tools"))->palette().color(QPalette::Window), QColor(64, 64, 64));
  EXPECT_EQ(Find(QStringLiteral("Option1"))->palette().color(QPalette::WindowText), QColor(224, 224, 224));
  EXPECT_EQ(Find(QStringLiteral("Label2"))->palette().color(QPalette::Window), QColor(128, 128, 128));
  EXPECT_EQ(Box("A", 1)->palette().color(QPalette::Text), QColor(0, 0, 64));
  EXPECT_EQ(Base(Box("A", 1)), Q(tabulix::colours::kActiveAnswer));
  EXPECT_EQ(Base(Box("L", 1)), Q(tabulix::colours::kLabelBack));
  EXPECT_EQ(Box("T", 1)->cursor().shape(), Qt::CrossCursor);
}

TEST_F(CanvasLifecycle, ToolImagesTakeTheHoverFrameUntilThePointerReachesABackground) {
  QSignalSpy stripHovered(&Canvas(), &SchemeCanvas::toolStripBackgroundHovered);
  auto framed = [&](const char* name) { return Find<canvas::SvgImage>(QLatin1String(name))->Framed(); };
  Hover(Find(QStringLiteral("Image3")));
  EXPECT_TRUE(framed("Image3"));
  EXPECT_EQ(Find(QStringLiteral("Image3"))->cursor().shape(), Qt::PointingHandCursor);
  Hover(Find(QStringLiteral("Image1")));
  EXPECT_TRUE(framed("Image1"));
  EXPECT_FALSE(framed("Image3"));
  // The hover is sent to the strip widget itself, at a point inside its 880-twip height.
  Hover(Find(QStringLiteral("tools")), Px(5000, 800));
  EXPECT_FALSE(framed("Image1"));
  EXPECT_EQ(stripHovered.count(), 1);
  Hover(Find(QStringLiteral("Image5")));
  BackgroundHover(9000, 9000);
  EXPECT_FALSE(framed("Image5"));
  EXPECT_EQ(stripHovered.count(), 1);
}

// A new box takes the point of the last left press on the background, receives focus and has the
// default input size of 1215 by 375 twips. Clicking at (3000, 4005) moves the crosshair to (2920,
// 3875), and the label added next lands exactly on (3000, 4005).
TEST_F(CanvasLifecycle, NewBoxLandsAtTheLastLeftPressOnTheBackground) {
  AddInput();
  EXPECT_EQ(Model().Input(1).left, 1640);
  EXPECT_EQ(Model().Input(1).top, 1810);
  EXPECT_TRUE(Box("T", 1)->isVisible());
  EXPECT_TRUE(Box("T", 1)->hasFocus());
  EXPECT_EQ(Box("T", 1)->geometry(), Twp(1640, 1810, 1215, 375));

  BackgroundClick(3000, 4005);
  EXPECT_EQ(Find(QStringLiteral("cross"))->geometry().topLeft(), Px(3000 - 80, 4005 - 130));
  AddLabel();
  EXPECT_EQ(Model().Label(1).left, 3000);
  EXPECT_EQ(Model().Label(1).top, 4005);
  EXPECT_TRUE(Box("L", 1)->hasFocus());
}

TEST_F(CanvasLifecycle, FullPoolsWarnAndOnlyTheCounterMoves) {
  for (int i = 0; i < 60; ++i) AddInput();
  EXPECT_TRUE(messages_.messages.empty());
  AddInput();
  AddInput();
  ASSERT_EQ(messages_.messages.size(), 2u);
  EXPECT_EQ(messages_.messages[0].text, QStringLiteral("There are no more input boxes."));
  EXPECT_EQ(messages_.messages[0].title, QStringLiteral("Kestrelworks"));
  EXPECT_EQ(messages_.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(Model().nextInput, 63);

  for (int i = 0; i < 13; ++i) AddAnswer();
  for (int i = 0; i < 21; ++i) AddLabel();
  EXPECT_EQ(messages_.Texts().mid(2),
            (QStringList{QStringLiteral("There are no more answer boxes."), QStringLiteral("There are no more labels.")}));
}

// Adding A2 checks its option, unchecks Option1, reports 2 through activeAnswerChanged and
// repaints A1 in the non-active colour.
TEST_F(CanvasLifecycle, NewAnswerShowsItsOptionAndBecomesActive) {
  QSignalSpy active(&Canvas(), &SchemeCanvas::activeAnswerChanged);
  AddAnswer();
  AddAnswer();
  auto* option1 = Find<QRadioButton>(QStringLiteral("Option1"));
  auto* option2 = Find<QRadioButton>(QStringLiteral("Option2"));
  EXPECT_TRUE(option2->isVisible());
  EXPECT_TRUE(option2->isChecked());
  EXPECT_FALSE(option1->isChecked());
  EXPECT_EQ(Model().ActiveAnswer(), 2);
  ASSERT_FALSE(active.isEmpty());
  EXPECT_EQ(active.last().at(0).toInt(), 2);
  EXPECT_EQ(Base(Box("A", 2)), Q(tabulix::colours::kActiveAnswer));
  EXPECT_EQ(Base(Box("A", 1)), Q(tabulix::colours::kOtherAnswer));

  // The user switches an option on: SelectAnswer.
  Click(option1);
  EXPECT_EQ(Model().ActiveAnswer(), 1);
  EXPECT_TRUE(option1->isChecked());
  EXPECT_FALSE(option2->isChecked());
  // A1 was never given text and shows "0" once it becomes active again.
  EXPECT_EQ(Box("A", 1)->property("text").toString(), QStringLiteral("0"));
}

// Switching Check3 on empties the active answer ("42" becomes ""), widens Label2 and moves
// Picture7 down from 5520 to 6960 twips. It also shows the extra pictures and disables Image1
// while leaving Image5, the close tool, usable.
TEST_F(CanvasLifecycle, BuildEquationMakesRoomAndEmptiesTheActiveAnswer) {
  AddAnswer();
  Model().SetAnswerText(1, "42");
  Click(Find(QStringLiteral("Check3")));
  EXPECT_TRUE(Model().BuildMode());
  EXPECT_EQ(Model().AnswerText(1), "");
  EXPECT_EQ(Find(QStringLiteral("Label2"))->geometry(), Twp(kWidth - 2195, 0, 1950, 15000));
  EXPECT_EQ(Find(QStringLiteral("Picture7"))->geometry().top(), Px(0, 6960).y());
  EXPECT_TRUE(Find(QStringLiteral("Picture8"))->isVisible());
  EXPECT_TRUE(Find(QStringLiteral("Picture12_8"))->isVisible());
  EXPECT_FALSE(Find(QStringLiteral("Image1"))->isEnabled());
  EXPECT_TRUE(Find(QStringLiteral("Image5"))->isEnabled());

  // A new answer with Build Equation on is active and empty.
  Model().SetBuildMode(false);
  AddAnswer();
  Model().SetBuildMode(true);
  Model().SelectAnswer(2);
  EXPECT_EQ(Model().AnswerText(2), "");

  // Layout on resize keeps the wide strip while building.
  Canvas().resize(1200, 800);
  EXPECT_EQ(Find(QStringLiteral("Label2"))->geometry(), Twp(18000 - 2195, 0, 1950, 12000));
  EXPECT_EQ(Find(QStringLiteral("Picture10"))->geometry().left(), Px(18000 - 750, 0).x());
  EXPECT_EQ(Find(QStringLiteral("Picture12_0"))->geometry().left(), Px(18000 - 2000, 0).x());
  EXPECT_EQ(Find(QStringLiteral("Image5"))->geometry().left(), Px(18000 - 1000, 0).x());
  EXPECT_EQ(Find(QStringLiteral("tools"))->width(), 1200);
  EXPECT_EQ(Find(QStringLiteral("Heading"))->width(), Px(18000 - 2700, 0).x());

  // Switching build mode off narrows the strip back to 975 twips at the new width and enables
  // Image1 again.
  Click(Find(QStringLiteral("Check3")));
  EXPECT_FALSE(Model().BuildMode());
  EXPECT_EQ(Find(QStringLiteral("Label2"))->geometry(), Twp(18000 - 1220, 0, 975, 12000));
  EXPECT_TRUE(Find(QStringLiteral("Image1"))->isEnabled());
}

TEST_F(CanvasLifecycle, HeadingAndGridSwitches) {
  Click(Find(QStringLiteral("Check2")));
  EXPECT_TRUE(Model().Heading().shown);
  EXPECT_TRUE(Find(QStringLiteral("Heading"))->isVisible());
  // The typed character is appended to the default text "Heading", so the model holds "Heading!".
  Type(Find(QStringLiteral("Heading")), QStringLiteral("!"));
  EXPECT_EQ(Model().Heading().text, "Heading!");

  // The grid shows as grey dots on the background and hides again.
  const QPoint onLine = Px(1680 + 1440 * 3, 4500);  // a vertical line, away from any box
  auto pixelOnLine = [&] {
    // A 1-by-7 column centred on the point is grabbed, so a grid dot a few pixels above or below
    // still counts.
    const QImage image = Canvas().grab(QRect(onLine.x(), onLine.y() - 3, 1, 7)).toImage();
    bool grey = false;
    for (int y = 0; y < image.height(); ++y) grey = grey || image.pixelColor(0, y) == Q(tabulix::colours::kGrid);
    return grey;
  };
  EXPECT_FALSE(pixelOnLine());
  Click(Find(QStringLiteral("Check1")));
  EXPECT_TRUE(Model().GridShown());
  EXPECT_TRUE(pixelOnLine());
  Click(Find(QStringLiteral("Check1")));
  EXPECT_FALSE(Model().GridShown());
  EXPECT_FALSE(pixelOnLine());
}

// A label's default 1200 twips hold 15 characters, and the 16th widens it. The widget follows the
// model's width, and deleting characters never narrows it again. An input's default 1215 twips
// hold 12 characters, and the 13th widens it.
TEST_F(CanvasLifecycle, LongTextsWidenTheBoxAndItNeverNarrows) {
  AddLabel();
  auto* label = Box("L", 1);
  Type(label, QStringLiteral("123456789012345"));
  EXPECT_EQ(Model().Label(1).width, 1200);  // 15 characters: not yet
  Type(label, QStringLiteral("6"));
  const double wide = Model().Label(1).width;
  EXPECT_GT(wide, 1200);
  EXPECT_EQ(label->width(), Twips::ToPixels(wide));
  Key(label, Qt::Key_Backspace, QStringLiteral("\b"));
  Key(label, Qt::Key_Backspace, QStringLiteral("\b"));
  EXPECT_EQ(Model().Label(1).text, "12345678901234");
  EXPECT_EQ(Model().Label(1).width, wide);

  AddInput();
  Editor().SetInputText(1, "123456789012");
  EXPECT_EQ(Model().Input(1).width, 1215);
  Editor().SetInputText(1, "1234567890123");
  EXPECT_GT(Model().Input(1).width, 1215);
}

// A label of several lines must come out as wide as a one-line label holding its widest line,
// whether the lines end in "\n" or "\r\n".
TEST_F(CanvasLifecycle, ALabelOfSeveralLinesIsAsWideAsItsWidestLine) {
  AddLabel();
  AddLabel();
  const std::string widest = "the much longer second line";
  Editor().SetLabelText(2, widest);
  for (const std::string& text : {"Field\n" + widest + "\nend", "Field\r\n" + widest + "\r\nend"}) {
    // The width is reset to 1200 before each case. Widths never shrink, so without the reset the
    // second case could pass on the width left by the first.
    Model().EditLabel(1, [](LabelBox& l) { l.width = 1200; });
    Editor().SetLabelText(1, text);
    EXPECT_EQ(Model().Label(1).width, Model().Label(2).width) << text;
  }
}

TEST_F(CanvasLifecycle, LabelsTakeAtMost195Characters) {
  AddLabel();
  // Typing 200 characters keeps only the first 195.
  Type(Box("L", 1), QString(200, QLatin1Char('x')));
  EXPECT_EQ(Model().Label(1).text, std::string(195, 'x'));
}

// Image6 recalculates: I1 = 4 gives 4 × 3 = 12. The second formula is "1" followed by 120 repeats
// of "+1". With it, the only check is that clicking Image6 posts no message.
TEST_F(CanvasLifecycle, RecalculateToolSolvesAndDropsAnAbortedRun) {
  AddInput();
  AddAnswer();
  Model().SetFormula(1, "I1 * 3");
  Model().EditInput(1, [](InputBox& b) { b.text = "4"; });
  Click(Find(QStringLiteral("Image6")));
  EXPECT_EQ(Model().AnswerText(1), "12");

  std::string huge = "1";
  for (int i = 0; i < 120; ++i) huge += "+1";
  Model().SetFormula(1, huge);
  Click(Find(QStringLiteral("Image6")));
  EXPECT_TRUE(messages_.messages.empty());
}

// Every box, down to the last of each pool (T60, A12, L20), carries the context-menu guard while
// the canvas is open. Closing with T1 unused emits closed once, autosaves nothing and removes the
// guards.
TEST_F(CanvasLifecycle, ClosingAutosavesOnlyWhenT1IsInUse) {
  QSignalSpy closed(&Canvas(), &SchemeCanvas::closed);
  for (const char* box : {"T1", "T60", "A12", "L20"}) EXPECT_TRUE(ContextMenuGuard::Installed(Find(QLatin1String(box))));
  Click(Find(QStringLiteral("Image5")));
  EXPECT_EQ(closed.count(), 1);
  EXPECT_TRUE(autosaved_.empty());
  EXPECT_FALSE(ContextMenuGuard::Installed(Find(QStringLiteral("T1"))));

  Open();
  QSignalSpy closedAgain(&Canvas(), &SchemeCanvas::closed);
  AddInput();
  Editor().SetInputText(1, "7");
  // An autosave that cannot keep the scheme calls the closing off: the scheme stays open.
  autosaveRefuses_ = true;
  EXPECT_FALSE(Canvas().CloseScheme());
  Click(Find(QStringLiteral("Image5")));
  EXPECT_EQ(closedAgain.count(), 0);
  EXPECT_TRUE(ContextMenuGuard::Installed(Find(QStringLiteral("T1"))));
  autosaveRefuses_ = false;
  autosaved_.clear();
  EXPECT_TRUE(Canvas().CloseScheme());
  // The second call still returns true but emits no second closed signal and saves nothing more.
  EXPECT_TRUE(Canvas().CloseScheme());  // once only
  EXPECT_EQ(closedAgain.count(), 1);
  EXPECT_EQ(autosaved_, (std::vector<std::string>{"7"}));
}

// Assigning a whole Scheme to the model and calling ShowScheme must rebuild the widgets from it:
// the box's place and text, the checked option of the selected answer, and the grid and heading
// switches.
TEST_F(CanvasLifecycle, ShowSchemeRereadsALoadedModel) {
  Scheme loaded;
  loaded.EditInput(3, [](InputBox& b) {
    b.inUse = true;
    b.text = "12";
    b.left = 3000;
    b.top = 2000;
  });
  loaded.EditAnswer(2, [](AnswerBox& b) { b.inUse = true; });
  loaded.SelectAnswer(2);
  loaded.EditHeading([](HeadingBox& h) { h.shown = true; });
  loaded.SetGridShown(true);
  Model() = loaded;
  Canvas().ShowScheme();
  EXPECT_TRUE(Box("T", 3)->isVisible());
  EXPECT_EQ(Box("T", 3)->property("text").toString(), QStringLiteral("12"));
  EXPECT_EQ(Box("T", 3)->geometry(), Twp(3000, 2000, 1215, 375));
  EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("Option2"))->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(QStringLiteral("Check1"))->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(QStringLiteral("Check2"))->isChecked());
  EXPECT_TRUE(Find(QStringLiteral("Heading"))->isVisible());
}

}  // namespace
}  // namespace tabulix::canvas_test
