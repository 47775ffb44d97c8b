// The canvas by keys alone: Alt+arrows move boxes where a pointer drag puts them, Shift+arrows
// draw the selection band from a box's own grid cell, the Menu key and Shift+F10 open the menu the
// right button opens, Escape drops a band or hands the focus to the background.
#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>

#include "canvas/background_pointer.h"
#include "canvas/placement.h"
#include "canvas_fixture.h"
#include "editing/canvas_geometry.h"
#include "editing/colour_table.h"
#include "../support/document_access.h"

namespace tabulix::editing {
inline void PrintTo(const TwipPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace tabulix::editing

namespace tabulix::canvas_test {
namespace {

using editing::BandSelection;
using editing::TwipPoint;

class CanvasKeysTest : public CanvasTest {
 protected:
  // Box `kind` n in use with its corner at `at` (a label with the text "note").
  void Put(BoxKind kind, int n, TwipPoint at) {
    switch (kind) {
      case BoxKind::Input:
        Model().EditInput(n, [at](InputBox& b) {
          b.inUse = true;
          b.left = at.x;
          b.top = at.y;
        });
        break;
      case BoxKind::Answer:
        Model().EditAnswer(n, [at](AnswerBox& b) {
          b.inUse = true;
          b.left = at.x;
          b.top = at.y;
        });
        break;
      case BoxKind::Label:
        Model().EditLabel(n, [at](LabelBox& b) {
          b.inUse = true;
          b.text = "note";
          b.left = at.x;
          b.top = at.y;
        });
        break;
    }
  }
  TwipPoint Corner(BoxKind kind, int n) {
    switch (kind) {
      case BoxKind::Input: return {Model().Input(n).left, Model().Input(n).top};
      case BoxKind::Answer: return {Model().Answer(n).left, Model().Answer(n).top};
      case BoxKind::Label: return {Model().Label(n).left, Model().Label(n).top};
    }
    return {};
  }
  QWidget* Widget(BoxKind kind, int n) {
    return Box(kind == BoxKind::Input ? "T" : kind == BoxKind::Answer ? "A" : "L", n);
  }
  // A key as the focused widget gets it.
  void Keys(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w, key, mods);
    QApplication::processEvents();
  }
  // The pointer's way to the same target: an input or answer carried and released at `target`
  // (canvas pixels); a label grabbed near its corner and carried by `shift` pixels.
  void Drag(BoxKind kind, int n, QPoint target, QPoint shift) {
    QWidget* w = Widget(kind, n);
    if (kind == BoxKind::Label) {
      QWidget* viewport = static_cast<QAbstractScrollArea*>(w)->viewport();
      const QPoint grab{3, 3};
      Press(viewport, grab);
      MoveHeld(viewport, grab + shift);
      Release(viewport, grab + shift);
      return;
    }
    const QPoint grab{5, 5};
    Press(w, grab);
    MoveHeld(w, target - w->pos());
    Release(w, target - w->pos());
  }
  const BandSelection& Band() { return Canvas().Parts().background->Band(); }
};

TEST_F(CanvasKeysTest, AltArrowsPutBoxesWhereThePointerDropsThem) {
  const struct {
    const char* what;
    BoxKind kind;
    TwipPoint from;
    Qt::Key key;
    TwipPoint to;
    bool blocked = false;  // input 2 stands in the next cell
  } cases[] = {
      {"input one cell right", BoxKind::Input, {1800, 1920}, Qt::Key_Right, {3240, 1920}},
      {"over another box it stays", BoxKind::Answer, {1800, 1920}, Qt::Key_Right, {1800, 1920}, true},
      {"input one row down", BoxKind::Input, {1800, 1920}, Qt::Key_Down, {1800, 2520}},
      {"answer one cell left", BoxKind::Answer, {3240, 2520}, Qt::Key_Left, {1800, 2520}},
      {"answer one row up", BoxKind::Answer, {3240, 2520}, Qt::Key_Up, {3240, 1920}},
      {"an unsnapped input snaps into the next cell", BoxKind::Input, {2000, 2100}, Qt::Key_Right, {3240, 1920}},
      {"left of the first column is off the canvas", BoxKind::Input, {360, 1320}, Qt::Key_Left, {360, 1320}},
      {"above the first row it snaps back", BoxKind::Input, {360, 1320}, Qt::Key_Up, {360, 1320}},
      {"below the last row it snaps back", BoxKind::Answer, {1800, 9120}, Qt::Key_Down, {1800, 9120}},
      {"label one cell right", BoxKind::Label, {3000, 4000}, Qt::Key_Right, {4440, 4000}},
      {"label one row down", BoxKind::Label, {3000, 4000}, Qt::Key_Down, {3000, 4600}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the box of the case (and its obstacle) stands on the canvas.
    Model().EditInput(1, [](InputBox& b) { b.inUse = false; });
    Model().EditAnswer(1, [](AnswerBox& b) { b.inUse = false; });
    Model().EditLabel(1, [](LabelBox& b) { b.inUse = false; });
    Model().EditInput(2, [&c](InputBox& b) {
      b.inUse = c.blocked;
      b.left = 3240;
      b.top = 1920;
    });
    Put(c.kind, 1, c.from);
    Keys(Widget(c.kind, 1), c.key, Qt::AltModifier);
    const TwipPoint byKeys = Corner(c.kind, 1);
    EXPECT_EQ(byKeys, c.to);
    EXPECT_EQ(QApplication::focusWidget(), Widget(c.kind, 1));

    // The pointer, released at the point the key aimed at: the box's middle one cell on.
    Put(c.kind, 1, c.from);
    const int columns = c.key == Qt::Key_Right ? 1 : c.key == Qt::Key_Left ? -1 : 0;
    const int rows = c.key == Qt::Key_Down ? 1 : c.key == Qt::Key_Up ? -1 : 0;
    const double w = c.kind == BoxKind::Answer ? Model().Answer(1).width : Model().Input(1).width;
    const double h = c.kind == BoxKind::Answer ? Model().Answer(1).height : Model().Input(1).height;
    const QPoint target = Px(c.from.x + w / 2 + 1440.0 * columns, c.from.y + h / 2 + 600.0 * rows);
    Drag(c.kind, 1, target, Px(1440.0 * columns, 600.0 * rows));
    EXPECT_EQ(Corner(c.kind, 1), byKeys);
  }
}

TEST_F(CanvasKeysTest, AKeyNeverCarriesALabelOffTheCanvasOrIntoTheDiscardZone) {
  const double zoneLeft = editing::PlaceOf(Tile::Discard, kWidth, false).rect.left - 600;
  const struct {
    const char* what;
    TwipPoint from;
    Qt::Key key;
  } cases[] = {
      {"into the tool strip", {3000, 1000}, Qt::Key_Up},
      {"off the left edge", {1000, 4000}, Qt::Key_Left},
      {"into the discard zone", {zoneLeft - 1000, 9000}, Qt::Key_Right},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(BoxKind::Label, 2, c.from);
    Keys(Widget(BoxKind::Label, 2), c.key, Qt::AltModifier);
    EXPECT_EQ(Corner(BoxKind::Label, 2), c.from);
    EXPECT_TRUE(Model().Label(2).inUse);
    EXPECT_EQ(Model().Label(2).text, "note");
  }
}

TEST_F(CanvasKeysTest, ARunOfAltArrowMovesIsOneUndoStepAndKeepsTheValue) {
  HistoryOf(Canvas()).Record("set up", [&] {
    Put(BoxKind::Input, 1, {1800, 1920});
    Editor().SetInputText(1, "12");
  });
  QWidget* input = Widget(BoxKind::Input, 1);
  input->setFocus(Qt::TabFocusReason);
  const size_t before = HistoryOf(Canvas()).Done();
  for (int i = 0; i < 3; ++i) {
    QTest::keyPress(input, Qt::Key_Alt, Qt::AltModifier);  // the modifier alone is no keystroke
    QTest::keyClick(input, Qt::Key_Right, Qt::AltModifier);
    QTest::keyRelease(input, Qt::Key_Alt);
  }
  EXPECT_EQ(Corner(BoxKind::Input, 1), (TwipPoint{6120, 1920}));
  EXPECT_EQ(Model().InputText(1), "12");
  EXPECT_EQ(HistoryOf(Canvas()).Done(), before + 1);

  // Another key ends the run: the next move is a step of its own.
  QTest::keyClick(input, Qt::Key_Menu);  // an input has no menu
  QTest::keyClick(input, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(HistoryOf(Canvas()).Done(), before + 2);
  Canvas().Parts().Undo();
  EXPECT_EQ(Corner(BoxKind::Input, 1), (TwipPoint{6120, 1920}));
  Canvas().Parts().Undo();
  EXPECT_EQ(Corner(BoxKind::Input, 1), (TwipPoint{1800, 1920}));
  EXPECT_EQ(Model().InputText(1), "12");
}

TEST_F(CanvasKeysTest, ShiftArrowsDrawTheBandFromTheBoxCellAndTheMenuKeyOperatesOnIt) {
  Put(BoxKind::Input, 1, {1800, 1920});
  Put(BoxKind::Input, 2, {3240, 1920});
  Put(BoxKind::Answer, 1, {1800, 4320});
  Editor().SetInputText(1, "12");
  Editor().SetInputText(2, "30");
  Model().SelectAnswer(1);
  auto* input = static_cast<QLineEdit*>(Widget(BoxKind::Input, 1));
  input->setFocus(Qt::TabFocusReason);
  input->end(false);

  QTest::keyClick(input, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(input, Qt::Key_Down, Qt::ShiftModifier);
  // The band, not the text, follows Shift+arrows; the box keeps the focus.
  EXPECT_TRUE(input->selectedText().isEmpty());
  EXPECT_EQ(input->text(), QStringLiteral("12"));
  EXPECT_EQ(QApplication::focusWidget(), input);
  ASSERT_TRUE(Band().Drawn());
  // From the grid cell of input 1 (1680,1800) one cell right and one down.
  EXPECT_EQ(Band().PressPoint(), (TwipPoint{1680, 1800}));
  EXPECT_EQ(Band().PointerPoint(), (TwipPoint{4560, 3000}));
  // Drawn as the pointer's band: its outline, in the band colour, on the canvas.
  const QImage shot = Canvas().grab().toImage();
  const QColor band = Q(editing::colours::kBand);
  EXPECT_EQ(shot.pixelColor(Px(3000, 3000)), band);  // the lower edge
  EXPECT_EQ(shot.pixelColor(Px(4560, 2800)), band);  // the right edge
  EXPECT_NE(shot.pixelColor(Px(3000, 2700)), band);  // nothing inside

  QTest::keyClick(input, Qt::Key_Menu);
  QMenu* operate = Menu("mnuOperate");
  ASSERT_TRUE(operate->isVisible());
  Action("mnuOperate", "mnuAdd")->trigger();
  operate->close();
  QApplication::processEvents();
  EXPECT_EQ(Model().AnswerText(1), "42");
  EXPECT_FALSE(Band().Drawn());  // the click follows the menu, as after a pointer band

  // Shift+F10 ends it as the Menu key does; a menu closed unused leaves the answer and erases the band.
  QTest::keyClick(input, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(input, Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(operate->isVisible());
  operate->close();
  QApplication::processEvents();
  EXPECT_FALSE(Band().Drawn());
  EXPECT_EQ(Model().AnswerText(1), "42");
}

// A column and a row of inputs summed by a band drawn with Shift and arrows in one direction
// from a box of it, as a spreadsheet's selection grows from the current cell.
TEST_F(CanvasKeysTest, ShiftArrowsInOneDirectionSelectAColumnOrARowOfBoxes) {
  // Inputs 1-3 a column from 1800,1920; inputs 4-5 the row right of input 1; input 6 off both.
  Put(BoxKind::Input, 1, {1800, 1920});
  Put(BoxKind::Input, 2, {1800, 2520});
  Put(BoxKind::Input, 3, {1800, 3120});
  Put(BoxKind::Input, 4, {3240, 1920});
  Put(BoxKind::Input, 5, {4680, 1920});
  Put(BoxKind::Input, 6, {3240, 2520});
  Put(BoxKind::Answer, 1, {9000, 6120});
  for (int n = 1; n <= 6; ++n) Editor().SetInputText(n, std::to_string(n * 10 + n));  // 11 22 33 44 55 66
  const struct {
    const char* what;
    int from;
    Qt::Key key;
    int presses;
    const char* sum;
  } cases[] = {
      {"Shift+Down twice from the top: the column", 1, Qt::Key_Down, 2, "66"},
      {"Shift+Up twice from the bottom: the column", 3, Qt::Key_Up, 2, "66"},
      {"Shift+Right twice from the left: the row", 1, Qt::Key_Right, 2, "110"},
      {"Shift+Left once from the right: the box and the one left", 5, Qt::Key_Left, 1, "99"},
      {"Shift+Down once: the box and the one below", 4, Qt::Key_Down, 1, "110"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Model().SelectAnswer(1);
    QWidget* box = Widget(BoxKind::Input, c.from);
    box->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < c.presses; ++i) QTest::keyClick(box, c.key, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Menu);
    QMenu* operate = Menu("mnuOperate");
    ASSERT_TRUE(operate->isVisible());
    Action("mnuOperate", "mnuAdd")->trigger();
    operate->close();
    QApplication::processEvents();
    EXPECT_EQ(Model().AnswerText(1), c.sum);
  }
}

TEST_F(CanvasKeysTest, EscapeDropsTheBandThenHandsTheFocusToTheBackground) {
  Put(BoxKind::Label, 1, {3000, 4000});
  QWidget* label = Widget(BoxKind::Label, 1);
  label->setFocus(Qt::TabFocusReason);
  QTest::keyClick(label, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(label, Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_TRUE(Band().Drawn());
  QTest::keyClick(label, Qt::Key_Escape);
  EXPECT_FALSE(Band().Drawn());
  EXPECT_EQ(QApplication::focusWidget(), label);
  EXPECT_EQ(Model().Label(1).text, "note");

  QTest::keyClick(label, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), &Canvas());
  // The pointer passing over the background leaves a band by keys alone; another key drops it.
  label->setFocus(Qt::TabFocusReason);
  QTest::keyClick(label, Qt::Key_Down, Qt::ShiftModifier);
  BackgroundHover(9000, 9000);
  EXPECT_EQ(Band().PointerPoint(), (TwipPoint{3120, 4800}));  // the label's cell and the one below
  QTest::keyClick(label, Qt::Key_Right, Qt::AltModifier);
  EXPECT_FALSE(Band().Drawn());
  EXPECT_EQ(QApplication::focusWidget(), label);
}

TEST_F(CanvasKeysTest, ArrowKeysOnTheBackgroundPutTheCrosshairWhereAPressAGridCellAwayPutsIt) {
  const TwipPoint start = Canvas().Parts().placement->Crosshair();
  const TwipPoint press{start.x + editing::kPlaceOffset.x, start.y + editing::kPlaceOffset.y};
  struct Case {
    const char* what;
    Qt::Key key;
    TwipPoint pressedAt;  // the background press that gives the same crosshair
  };
  const Case cases[] = {
      {"right", Qt::Key_Right, {press.x + 1440, press.y}},
      {"down", Qt::Key_Down, {press.x + 1440, press.y + 600}},
      {"left", Qt::Key_Left, {press.x, press.y + 600}},
      {"up", Qt::Key_Up, {press.x, press.y}},
      {"up again", Qt::Key_Up, {press.x, press.y - 600}},
      {"up into the tool strip stays", Qt::Key_Up, {press.x, press.y - 600}},
      {"left to the edge", Qt::Key_Left, {press.x - 1440, press.y - 600}},
      {"left off the canvas stays", Qt::Key_Left, {press.x - 1440, press.y - 600}},
  };
  for (const Case& c : cases) {
    Keys(&Canvas(), c.key);
    const TwipPoint byKeys = Canvas().Parts().placement->Crosshair();
    Canvas().Parts().placement->MoveCrosshairFor(c.pressedAt);
    EXPECT_EQ(byKeys, Canvas().Parts().placement->Crosshair()) << c.what;
  }
  // The next box goes where that press would have put it: its corner on the pressed point.
  Keys(&Canvas(), Qt::Key_Right);
  AddInput();
  EXPECT_EQ(Corner(BoxKind::Input, 1), (TwipPoint{press.x, press.y - 600}));
}

TEST_F(CanvasKeysTest, MenuKeyAndShiftF10OpenTheMenuTheRightButtonOpens) {
  Put(BoxKind::Answer, 1, {1800, 4320});
  Put(BoxKind::Label, 1, {3000, 4000});
  Put(BoxKind::Input, 1, {1800, 1920});
  const struct {
    const char* what;
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* menu;
    const char* action;
  } cases[] = {
      {"answer, Menu key", Widget(BoxKind::Answer, 1), Qt::Key_Menu, Qt::NoModifier, "mnuAnswer", "mnuCopyAnswer"},
      {"answer, Shift+F10", Widget(BoxKind::Answer, 1), Qt::Key_F10, Qt::ShiftModifier, "mnuAnswer", "mnuCopyAnswer"},
      {"label", Widget(BoxKind::Label, 1), Qt::Key_Menu, Qt::NoModifier, "mnuLabels", "mnuBorder"},
      {"background", &Canvas(), Qt::Key_Menu, Qt::NoModifier, "mnuPopup", "mnuClearInputs"},
      {"background, Shift+F10", &Canvas(), Qt::Key_F10, Qt::ShiftModifier, "mnuPopup", "mnuClearInputs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Keys(c.focus, c.key, c.mods);
    QMenu* menu = Menu(c.menu);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(Action(c.menu, c.action)->parent(), menu);
    menu->close();
  }
  EXPECT_EQ(Action("mnuAnswer", "mnuCopyAnswer")->text(), QStringLiteral("Copy Answer"));
  // An input has no menu of its own.
  Keys(Widget(BoxKind::Input, 1), Qt::Key_Menu);
  for (const char* name : {"mnuAnswer", "mnuLabels", "mnuPopup", "mnuOperate"}) EXPECT_FALSE(Menu(name)->isVisible());
}

TEST_F(CanvasKeysTest, WithBuildEquationOnTheMenuKeyAddsTheReferenceAsTheRightButtonDoes) {
  Put(BoxKind::Input, 2, {1800, 1920});
  Put(BoxKind::Answer, 1, {1800, 4320});
  Model().SelectAnswer(1);
  auto* build = Find<QAbstractButton>(QStringLiteral("Check3"));
  build->click();  // a new formula starts in the active answer
  Keys(Widget(BoxKind::Input, 2), Qt::Key_Menu);
  EXPECT_EQ(Model().AnswerText(1), "I2");
  build->click();
  build->click();
  Click(Widget(BoxKind::Input, 2), {5, 5}, Qt::RightButton);
  EXPECT_EQ(Model().AnswerText(1), "I2");
  Keys(Widget(BoxKind::Answer, 1), Qt::Key_Menu);
  EXPECT_FALSE(Menu("mnuAnswer")->isVisible());
}

}  // namespace
}  // namespace tabulix::canvas_test
