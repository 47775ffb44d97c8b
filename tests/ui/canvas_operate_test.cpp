// The Operate menu on the canvas: opened by a band, its entries, the commands reaching the
// model, the side panel and the messages, and grouping boxes with Undo Box.
#include <QLineEdit>
#include <QSignalSpy>
#include <array>
#include <QTemporaryDir>

#include "canvas_fixture.h"
#include "persistence/scheme_io.h"

namespace tabulix::canvas_test {
namespace {

// A grouping box's place, size and shown flag, to compare in one go.
std::array<double, 5> Place(const GroupBox& g) { return {g.left, g.top, g.width, g.height, g.shown ? 1.0 : 0.0}; }

// Fixture helpers that place boxes directly in the model and drive a band through to an Operate
// entry.
class CanvasOperate : public CanvasTest {
 protected:
  // Marks input n as in use and places it, then sets its text through Editor().
  void PutInput(int n, const char* text, double left, double top) {
    Model().EditInput(n, [&](InputBox& b) {
      b.inUse = true;
      b.left = left;
      b.top = top;
    });
    Editor().SetInputText(n, text);
  }
  // Marks answer n as in use and places it, without giving it any text.
  void PutAnswer(int n, double left, double top) {
    Model().EditAnswer(n, [&](AnswerBox& b) {
      b.inUse = true;
      b.left = left;
      b.top = top;
    });
  }
  // Drags a band with the left button from (x1, y1) to (x2, y2), in twips.
  void Band(double x1, double y1, double x2, double y2) {
    // Press, a held move and a release together make the drag that draws a band.
    BackgroundPress(x1, y1);
    MoveHeld(&Canvas(), Px(x2, y2));
    Release(&Canvas(), Px(x2, y2));
  }
  // Draws the band and chooses an entry of the Operate menu, then lets the menu close.
  void Operate(double x1, double y1, double x2, double y2, const char* entry) {
    // If the menu does not open, the ASSERT ends only this helper and the test carries on.
    // processEvents lets the menu's closing be handled before the caller checks anything.
    Band(x1, y1, x2, y2);
    ASSERT_TRUE(Menu("mnuOperate")->isVisible());
    Action("mnuOperate", entry)->trigger();
    Menu("mnuOperate")->close();
    QApplication::processEvents();
  }
  // Grabs the single canvas pixel at a point given in twips.
  QColor PixelAt(double x, double y) { return Canvas().grab(QRect(Px(x, y), QSize(1, 1))).toImage().pixelColor(0, 0); }
};

// The menu's entries top to bottom, "-" for a separator, submenus as "caption>entry,entry".
QStringList Entries(QMenu* menu) {
  // Flattens the menu into strings so the whole layout compares in one EXPECT.
  QStringList out;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      out << QStringLiteral("-");
    } else if (QMenu* sub = a->menu()) {
      QStringList inner;
      for (QAction* s : sub->actions()) inner << s->objectName();
      out << a->text() + QLatin1Char('>') + inner.join(QLatin1Char(','));
    } else {
      out << a->objectName() + QLatin1Char('=') + a->text();
    }
  }
  return out;
}

// While the menu is open, the band's left edge at x = 3000 is drawn black. Once the menu closes
// and events are processed, that pixel is white again.
TEST_F(CanvasOperate, ABandOpensTheMenuWhichKeepsTheBandUntilItCloses) {
  Band(3000, 3000, 6000, 6000);
  QMenu* menu = Menu("mnuOperate");
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(Entries(menu), (QStringList{
                               "mnuAdd=Sum of Selection", "mnuMultiply=Multiply Selection",
                               "mnuAverage=Average of Selection", "-", "mnuSquare=Square Root of Selection",
                               "mnuSquared=Square of Selection", "Cosine Operations>mnuCos,mnuICos",
                               "Sine Operations>mnuSin,mnuISin", "Tangent Operations>mnuTan,mnuITan", "-",
                               "mnuAddPrev=Add to Previous", "mnuSubPrev=Subtract from Previous",
                               "mnuMultPrev=Multiply to Previous", "mnuDivPrev=Divide from Previous", "-",
                               "mnuGroup=Grouping Box"}));
  EXPECT_EQ(Action("mnuOperate", "mnuICos")->text(), QStringLiteral("Inverse Cosine"));
  EXPECT_EQ(PixelAt(3000, 4500), QColor(Qt::black));
  menu->close();
  QApplication::processEvents();
  EXPECT_EQ(PixelAt(3000, 4500), QColor(Qt::white));  // the click after the menu erased it
  EXPECT_EQ(Model().Input(1).back, tabulix::colours::kWhite);
}

// The band spans x 1800 to 5000, so I2 (at 2000) and I1 (at 3500) are in it and I3 (at 1500) is
// not. The sum 3 + 2 = 5 goes into the active A1. The offered formula lists the inputs by number,
// not by position, and keeps the surrounding spaces.
TEST_F(CanvasOperate, SumGoesIntoTheActiveAnswerAndOffersItsFormula) {
  QSignalSpy offered(&Canvas(), &SchemeCanvas::formulaOffered);
  PutInput(2, "3", 2000, 2000);
  PutInput(1, "2", 3500, 2000);
  PutInput(3, "100", 1500, 2000);  // left of the band
  PutAnswer(1, 9000, 9000);
  Model().SelectAnswer(1);
  Operate(1800, 1800, 5000, 3000, "mnuAdd");
  EXPECT_EQ(static_cast<QLineEdit*>(Box("A", 1))->text(), QStringLiteral("5"));
  ASSERT_EQ(offered.count(), 1);
  EXPECT_EQ(offered.front().front().toString(), QStringLiteral(" I1 + I2 "));
  EXPECT_TRUE(messages_.messages.empty());
}

// With no active answer, Average reports its result, (2 + 3) / 2 = 2.5, as a message and still
// offers its formula. Add to Previous needs an active answer. An empty band, or a square root of
// −4, posts a help message instead. Only the first run offers a formula.
TEST_F(CanvasOperate, ResultsWithoutAnActiveAnswerAndFailuresAreMessages) {
  QSignalSpy offered(&Canvas(), &SchemeCanvas::formulaOffered);
  PutInput(1, "2", 2000, 2000);
  PutInput(2, "3", 2500, 2000);
  Operate(1800, 1800, 5000, 3000, "mnuAverage");
  Operate(1800, 1800, 5000, 3000, "mnuAddPrev");
  Operate(6000, 6000, 8000, 8000, "mnuAverage");  // nothing in the band
  PutInput(1, "-4", 2000, 2000);
  Operate(1800, 1800, 5000, 3000, "mnuSquare");
  ASSERT_EQ(messages_.messages.size(), 4u);
  const std::pair<const char*, const char*> expected[] = {
      {"Tabulix", "Average of Selection = 2.5"},
      {"Tabulix", "Select an Answer Box to Add to."},
      {"Tabulix Help", "Select Input boxes to average"},
      {"Tabulix Help", "Select Input boxes for square root"},
  };
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(messages_.messages[i].title, QLatin1String(expected[i].first));
    EXPECT_EQ(messages_.messages[i].text, QLatin1String(expected[i].second));
    EXPECT_EQ(messages_.messages[i].icon, MessageIcon::None);
  }
  ASSERT_EQ(offered.count(), 1);
  EXPECT_EQ(offered.front().front().toString(), QStringLiteral("( I1 + I2 ) / 2"));
}

// Squaring replaces I1's text with 9, and A1's formula then yields 9 × 2 = 18.
TEST_F(CanvasOperate, SquaringInputsRecalculatesTheAnswers) {
  PutInput(1, "3", 2000, 2000);
  PutAnswer(1, 9000, 9000);
  Model().SetFormula(1, "(I1 * 2)");
  Operate(1800, 1800, 5000, 3000, "mnuSquared");
  EXPECT_EQ(static_cast<QLineEdit*>(Box("T", 1))->text(), QStringLiteral("9"));
  EXPECT_EQ(Model().AnswerText(1), "18");
}

// The angle unit is taken at Open, so resetting angles_ afterwards has no effect here. The first
// band (1800 to 2400) holds only I1, and the second (2400 to 5000) holds only I2. asin(0.5) =
// 0.5236 is π/6, so the unit opened with works in radians, and sin(3.14159265) rounds to "0".
TEST_F(CanvasOperate, TrigonometryUsesTheAngleUnitReadWhenTheCanvasOpened) {
  angles_ = AngleUnits{false, false, true};
  Open();
  angles_ = AngleUnits{};  // a later change of the options reaches the next canvas only
  PutInput(1, "3.14159265", 2000, 2000);
  PutInput(2, "0.5", 2500, 2000);
  Operate(1800, 1800, 2400, 3000, "mnuSin");
  Operate(2400, 1800, 5000, 3000, "mnuISin");
  EXPECT_EQ(Model().InputText(1), "0");
  EXPECT_EQ(Model().InputText(2), "0.5236");
}

TEST_F(CanvasOperate, GroupingBoxesStackUpToSevenAndUndoBoxTakesThemBack) {
  QAction* group = Action("mnuOperate", "mnuGroup");
  QAction* undo = Action("mnuPopup", "mnuUndoBox");
  AddLabel();  // at the crosshair's first place
  const double labelLeft = Model().Label(1).left, labelTop = Model().Label(1).top;
  EXPECT_FALSE(undo->isEnabled());
  // Box g sits at 1000g + 2000, that is from 3000 to 9000 twips, and each one is 800 by 600. The
  // seventh use disables the Group entry.
  for (int g = 1; g <= 7; ++g) {
    EXPECT_TRUE(group->isEnabled()) << g;
    const double at = 1000.0 * g + 2000;
    Operate(at, at, at + 800, at + 600, "mnuGroup");
    EXPECT_TRUE(undo->isEnabled());
  }
  EXPECT_FALSE(group->isEnabled());
  // Drawn beneath the boxes in light yellow, the newest at (9000, 9000).
  EXPECT_EQ(PixelAt(9400, 9300), Q(tabulix::colours::kGroupFill));

  // The label gets a box of its own, which tints it.
  Model().nextGroupBox = 7;
  Model().EditGroup(7, [](GroupBox& g) { g.shown = false; });
  Operate(labelLeft - 100, labelTop - 100, labelLeft + 2000, labelTop + 1000, "mnuGroup");
  QWidget* label = Box("L", 1);
  EXPECT_EQ(Base(label), Q(tabulix::colours::kGroupFill));
  EXPECT_EQ(label->palette().color(QPalette::Text), Q(tabulix::colours::kGroupedLabelText));

  BackgroundPress(20000, 12000, Qt::RightButton);
  // Undo removes the label's box: the Group entry is enabled again, the counter returns to 7, the
  // label goes back to white and the area inside the former box is painted white.
  undo->trigger();
  Menu("mnuPopup")->close();
  EXPECT_TRUE(group->isEnabled());
  EXPECT_EQ(Model().nextGroupBox, 7);
  EXPECT_EQ(Base(label), Q(tabulix::colours::kWhite));
  EXPECT_EQ(PixelAt(labelLeft + 1000, labelTop + 900), QColor(Qt::white));
}

// The two groups go through WriteScheme and LoadScheme into a freshly opened canvas, so every
// check comes from the files. The second band, 6000 to 9000, gives a 3000 by 3000 box, and its
// centre at 7500 is filled.
TEST_F(CanvasOperate, GroupingBoxesAreSavedAndComeBackWithTheScheme) {
  PutInput(1, "1", 2000, 2000);
  Operate(1800, 1800, 5000, 3000, "mnuGroup");
  Operate(6000, 6000, 9000, 9000, "mnuGroup");
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  const persistence::SchemePaths paths{folder / "g.Tbx", folder / "g.tbx2", folder / "g.Tbx3", {}, false};
  ASSERT_TRUE(persistence::WriteScheme(Model(), paths).ok());

  Open();
  auto loaded = persistence::LoadScheme(paths, persistence::LoadForm::Full, eval_);
  ASSERT_TRUE(loaded.ok());
  Model() = *loaded;
  Canvas().ShowScheme();
  EXPECT_EQ(Place(Model().Group(2)), (std::array<double, 5>{6000, 6000, 3000, 3000, true}));
  EXPECT_EQ(Model().nextGroupBox, 3);
  EXPECT_TRUE(Action("mnuPopup", "mnuUndoBox")->isEnabled());
  EXPECT_EQ(PixelAt(7500, 7500), Q(tabulix::colours::kGroupFill));
}

}  // namespace
}  // namespace tabulix::canvas_test
