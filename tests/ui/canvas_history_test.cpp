// Undo and redo on the canvas: every kind of edit is one step that an undo takes back to the
// whole scheme as it was and a redo brings back whole, with the widgets following; typing merges
// per box; the keys, the canvas menu's entries, and a long random run of real edits.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <functional>
#include <random>

#include "canvas_fixture.h"
#include "core/edit_history.h"
#include "../support/document_access.h"

namespace tabulix::canvas_test {
namespace {

// The parts in which two schemes differ, to read in a failure.
std::string Difference(const Scheme& a, const Scheme& b) {
  // Collects the names of the parts in which the two schemes differ, each followed by a space, so
  // equal schemes give an empty string; answers and labels also carry both sides' values in
  // brackets, as "A1[5|7]".
  std::string out;
  auto note = [&out](bool same, const std::string& what) {
    if (!same) out += what + " ";
  };
  // Boxes are numbered from 1 up to and including the scheme's count, so the names read as the
  // canvas names its widgets, T1, A1, L1.
  for (int n = 1; n <= Scheme::kInputs; ++n) note(a.Input(n) == b.Input(n), "T" + std::to_string(n));
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    note(a.Answer(n) == b.Answer(n), "A" + std::to_string(n) + "[" + a.AnswerText(n) + "|" + b.AnswerText(n) + "]");
    note(a.Formula(n) == b.Formula(n), "V" + std::to_string(n));
  }
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    const LabelBox &x = a.Label(n), &y = b.Label(n);
    note(x == y, "L" + std::to_string(n) + "[" + x.text + "|" + y.text + " " + std::to_string(x.width) + "|" +
                     std::to_string(y.width) + " " + std::to_string(x.height) + "|" + std::to_string(y.height) + " " +
                     std::to_string(x.back.Value()) + "|" + std::to_string(y.back.Value()) + "]");
  }
  for (int g = 1; g <= Scheme::kGroupBoxes; ++g) note(a.Group(g) == b.Group(g), "G" + std::to_string(g));
  note(a.Heading() == b.Heading(), "heading");
  note(a.Pie() == b.Pie(), "pie");
  note(a.Formulas().workingText == b.Formulas().workingText, "workingText");
  note(a.Formulas().sections == b.Formulas().sections, "sections");
  note(a.GridShown() == b.GridShown(), "grid");
  note(a.ActiveAnswer() == b.ActiveAnswer(), "AB");
  // All five counters share one note: any of them differing gives only "counters", without saying
  // which.
  note(a.nextInput == b.nextInput && a.nextAnswer == b.nextAnswer && a.nextLabel == b.nextLabel &&
           a.nextGroupBox == b.nextGroupBox && a.trigPending == b.trigPending,
       "counters");
  note(a.resolvedText == b.resolvedText, "resolved");
  return out;
}

// Each argument is expanded twice, once for the comparison and once for the message, so both must
// be expressions without side effects beyond reading.
#define EXPECT_SAME(a, b) EXPECT_TRUE((a) == (b)) << Difference((a), (b))

class CanvasHistory : public CanvasTest {
 protected:
  EditHistory& History() { return HistoryOf(Canvas()); }

  // Unlike the fixture's Key, this carries modifiers and no text, and sends only the press, with
  // no release.
  void KeyWith(QWidget* w, int key, Qt::KeyboardModifiers mods) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &press);
  }
  // A press, one held move and a release on the background draw a selection band between the two
  // points in twips.
  void Band(double x1, double y1, double x2, double y2) {
    BackgroundPress(x1, y1);
    MoveHeld(&Canvas(), Px(x2, y2));
    Release(&Canvas(), Px(x2, y2));
  }
  void Operate(const char* entry) {
    // The band spans most of the 24000 x 15000 twip canvas, so it takes in every box Ground
    // places; the operate menu it opens is then expected to be found by name.
    Band(1000, 1000, 20000, 12000);
    Action("mnuOperate", entry)->trigger();
    Menu("mnuOperate")->close();
    // Lets pending events run before the next step reads the model or opens another menu.
    QApplication::processEvents();
  }
  void AnswerMenu(int n, const char* entry) {
    // A right click on the answer box opens its own menu, mnuAnswer.
    Click(Box("A", n), {5, 5}, Qt::RightButton);
    Action("mnuAnswer", entry)->trigger();
    Menu("mnuAnswer")->close();
  }
  void CanvasMenu(const char* entry) {
    // The right press lands well right of and below every box Ground places, so it reaches the
    // background and opens mnuPopup.
    BackgroundPress(20000, 12000, Qt::RightButton);
    Action("mnuPopup", entry)->trigger();
    Menu("mnuPopup")->close();
  }
  // Drags input or answer n so that its centre lands on (x, y) in twips.
  void DragBox(const char* prefix, int n, double x, double y) {
    QWidget* box = Box(prefix, n);
    Press(box, {5, 5});
    // Mouse events carry box-local places, so the canvas-pixel target is shifted by the box's own
    // position.
    MoveHeld(box, Px(x, y) - box->pos());
    Release(box, Px(x, y) - box->pos());
  }
  void CarryLabel(int n, QPoint by) {
    // A label is a QTextEdit, whose mouse events arrive on its viewport, not on the widget itself.
    QWidget* port = static_cast<QTextEdit*>(Box("L", n))->viewport();
    Press(port, {4, 4});
    // The carry moves in two steps, half the way and then the whole; with integer halving {150,
    // 60} passes through {75, 30}.
    MoveHeld(port, QPoint(4, 4) + by / 2);
    MoveHeld(port, QPoint(4, 4) + by);
    Release(port, QPoint(4, 4) + by);
  }

  // Two inputs with values, an answer with a formula over them: the ground most steps need.
  void Ground() {
    AddInput();
    BackgroundClick(4000, 3000);
    AddInput();
    BackgroundClick(8000, 3000);
    AddAnswer();
    BackgroundClick(4000, 6000);
    AddLabel();
    BackgroundClick(9000, 9000);
    // The formula is set on the model directly, while the values go through the editor so that the
    // answer is recalculated, here to 2 + 3 = 5.
    Model().SetFormula(1, "I1 + I2");
    Editor().SetInputText(1, "2");
    Editor().SetInputText(2, "3");
  }

  // The widgets show the model: every box's visibility and text, the heading, the switches, the
  // option buttons.
  void ExpectViewsFollow() {
    const Scheme& s = Model();
    for (int n = 1; n <= Scheme::kInputs; ++n) {
      // Visibility is asserted so that a box shown against the model stops the check before its
      // text and place are compared.
      ASSERT_EQ(Box("T", n)->isVisible(), s.Input(n).inUse) << "T" << n;
      if (s.Input(n).inUse) {
        EXPECT_EQ(Box("T", n)->property("text").toString().toStdString(), s.InputText(n)) << n;
        EXPECT_EQ(Box("T", n)->pos(), Px(s.Input(n).left, s.Input(n).top)) << n;
      }
    }
    for (int n = 1; n <= Scheme::kAnswers; ++n) {
      // Answers follow BoxShown rather than inUse alone.
      ASSERT_EQ(Box("A", n)->isVisible(), BoxShown(s.Answer(n))) << "A" << n;
      if (BoxShown(s.Answer(n))) {
        EXPECT_EQ(Box("A", n)->property("text").toString().toStdString(), s.AnswerText(n)) << n;
      }
      // Each answer's option button is checked, shown or not, against its selector flag.
      EXPECT_EQ(Find<QRadioButton>(QStringLiteral("Option%1").arg(n))->isChecked(), s.Answer(n).selectorOn) << n;
    }
    for (int n = 1; n <= Scheme::kLabels; ++n) {
      ASSERT_EQ(Box("L", n)->isVisible(), s.Label(n).inUse) << "L" << n;
      if (s.Label(n).inUse) {
        EXPECT_EQ(static_cast<QTextEdit*>(Box("L", n))->toPlainText().toStdString(), s.Label(n).text) << n;
      }
    }
    EXPECT_EQ(Find(QStringLiteral("Heading"))->isVisible(), s.Heading().shown);
    EXPECT_EQ(Find<QCheckBox>(QStringLiteral("Check1"))->isChecked(), s.GridShown());
    EXPECT_EQ(Find<QCheckBox>(QStringLiteral("Check2"))->isChecked(), s.Heading().shown);
  }
};

struct StepCase {
  const char* step;               // the name the menu shows
  std::function<void()> act;      // the edit, through the widgets
  // Runs after Ground and before the history is cleared, so what it does is never one of the steps
  // counted.
  std::function<void()> prepare = nullptr;  // ground beyond the common one, outside the history
};

TEST_F(CanvasHistory, EveryKindOfEditIsOneStepUndoneAndRedoneWhole) {
  const std::vector<StepCase> cases = {
      {"Add Input Box", [this] { AddInput(); }},
      {"Add Labels", [this] { AddLabel(); }},
      {"Add Answer Box", [this] { AddAnswer(); }},
      {"Typing in Input 1", [this] { Type(Box("T", 1), QStringLiteral("42.5")); }},
      {"Typing in Label 1",
       [this] {
         Type(Box("L", 1), QStringLiteral("Net"));
         Key(Box("L", 1), Qt::Key_Return, QStringLiteral("\r"));
       }},
      {"Heading Text", [this] { Type(Find(QStringLiteral("Heading")), QStringLiteral("Costs")); },
       [this] { Find<QCheckBox>(QStringLiteral("Check2"))->click(); }},
      {"Typing in Answer 1", [this] { Type(Box("A", 1), QStringLiteral("i1*4")); }},
      {"Evaluate Answer 1", [this] { Key(Box("A", 1), Qt::Key_F1); }, [this] { Model().SetAnswerText(1, "7"); }},
      {"Show Formula of Answer 1", [this] { Key(Box("A", 1), Qt::Key_F2); }},
      {"Evaluate Answer 1", [this] { Key(Box("A", 1), Qt::Key_Return, QStringLiteral("\r")); },
       [this] { Key(Box("A", 1), Qt::Key_F2); }},
      {"Move Input 2", [this] { DragBox("T", 2, 12000, 8000); }},
      {"Move Answer 1", [this] { DragBox("A", 1, 15000, 9000); }},
      {"Move Label 1", [this] { CarryLabel(1, {150, 60}); }},
      {"Label Format",
       [this] {
         Click(static_cast<QTextEdit*>(Box("L", 1))->viewport(), {3, 3}, Qt::RightButton);
         Action("mnuLabels", "mnuGraphical")->trigger();
         Menu("mnuLabels")->close();
       }},
      {"Label Borders", [this] { Canvas().SetAllLabelBorders(true); }},
      {"Sum of Selection", [this] { Operate("mnuAdd"); }, [this] { Model().SetAnswerText(1, "0"); }},
      {"Average of Selection", [this] { Operate("mnuAverage"); }},
      {"Square of Selection", [this] { Operate("mnuSquared"); }},
      {"Sine", [this] { Operate("mnuSin"); }},
      {"Add to Previous", [this] { Operate("mnuAddPrev"); }},
      {"Grouping Box", [this] { Operate("mnuGroup"); }},
      {"Undo Box", [this] { CanvasMenu("mnuUndoBox"); }, [this] { Operate("mnuGroup"); }},
      {"Clear All Inputs", [this] { CanvasMenu("mnuClearInputs"); }},
      {"Clear All Answers", [this] { CanvasMenu("mnuClearAnswers"); }},
      {"Unselect Answers", [this] { CanvasMenu("mnuUnselect"); }},
      {"Grid Lines", [this] { Find<QCheckBox>(QStringLiteral("Check1"))->click(); }},
      {"Heading", [this] { Find<QCheckBox>(QStringLiteral("Check2"))->click(); }},
      {"2 Decimal Places", [this] { AnswerMenu(1, "mnuTwoDecimals"); },
       [this] { Model().SetAnswerText(1, "5.123456789"); }},
      {"4 Decimal Places", [this] { AnswerMenu(1, "mnuFourDecimals"); },
       [this] { Model().SetAnswerText(1, "5.123456789"); }},
      {"Re-Calculate", [this] { AnswerMenu(1, "mnuRecalculate"); }, [this] { Model().SetAnswerText(1, "7"); }},
      {"Re-Calculate", [this] { Click(Find(QStringLiteral("Image6"))); },
       [this] { Model().SetAnswerText(1, "7"); }},
  };
  // Each case opens a fresh canvas, so no case sees another's scheme or history.
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.step);
    Open();
    Ground();
    if (c.prepare) c.prepare();
    History().Clear();
    const Scheme before = Model();
    c.act();
    const Scheme after = Model();
    // An ASSERT here returns from the whole test, so a failing case also skips every case after
    // it.
    ASSERT_EQ(History().Steps(), 1u);
    EXPECT_EQ(History().UndoName(), c.step);
    // Ensures the edit changed the scheme, or undo and redo would pass without proving anything.
    ASSERT_FALSE(after == before);

    CanvasMenu("mnuUndo");
    EXPECT_SAME(Model(), before);
    EXPECT_EQ(History().RedoName(), c.step);
    ExpectViewsFollow();
    CanvasMenu("mnuRedo");
    EXPECT_SAME(Model(), after);
    ExpectViewsFollow();
    // The second undo proves a redone step can be taken back again.
    CanvasMenu("mnuUndo");
    EXPECT_SAME(Model(), before);
  }
}

TEST_F(CanvasHistory, TypingIsOneStepPerBoxFocusAndTheKeysUndoAndRedoIt) {
  Ground();
  History().Clear();
  QWidget* t1 = Box("T", 1);
  QWidget* t2 = Box("T", 2);
  const Scheme start = Model();
  // The expected "15" shows that after the click the typing replaced the "2" the box held: "12", a
  // backspace to "1", then "5".
  Click(t1);
  Type(t1, QStringLiteral("12"));
  Key(t1, Qt::Key_Backspace, QStringLiteral("\b"));
  Type(t1, QStringLiteral("5"));
  EXPECT_EQ(Model().InputText(1), "15");
  // Keys typed in one box without leaving it merge into one step.
  EXPECT_EQ(History().Steps(), 1u);
  const Scheme typed = Model();
  Click(t2);
  Type(t2, QStringLiteral("4"));
  Click(t1);
  Type(t1, QStringLiteral("7"));
  EXPECT_EQ(History().Steps(), 3u);
  // After the clicks t2 holds 4 and t1 holds 7, so the answer is 7 + 4 = 11; each return to a box
  // starts a new step, three in all.
  EXPECT_EQ(Model().AnswerText(1), "11");

  // Ctrl+Z in the box takes the scheme's step, not the box's own text undo.
  KeyWith(t1, Qt::Key_Z, Qt::ControlModifier);
  KeyWith(t1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_SAME(Model(), typed);
  EXPECT_EQ(t1->property("text").toString(), QStringLiteral("15"));
  // The two undos leave t1 at 15 and t2 at its ground 3, and the answer is recalculated to 15 + 3
  // = 18.
  EXPECT_EQ(Box("A", 1)->property("text").toString(), QStringLiteral("18"));
  KeyWith(t1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_SAME(Model(), start);
  // Ctrl+Shift+Z redoes, here the first typing step, back to the scheme named typed.
  KeyWith(t2, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_SAME(Model(), typed);
  KeyWith(t2, Qt::Key_Y, Qt::ControlModifier);
  // The second redo is sent to the heading, another widget from the box typed in, and brings back
  // the last typing, with its answer 11.
  KeyWith(Find(QStringLiteral("Heading")), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Model().AnswerText(1), "11");
  EXPECT_FALSE(History().CanRedo());
}

TEST_F(CanvasHistory, TheCanvasMenuEndsWithUndoAndRedoNamingTheSteps) {
  BackgroundPress(20000, 12000, Qt::RightButton);
  QStringList captions;
  for (QAction* a : Menu("mnuPopup")->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(captions, (QStringList{QStringLiteral("Clear All Inputs"), QStringLiteral("Clear All Answers"),
                                   QStringLiteral("Unselect Answers"), QStringLiteral("Undo Box"),
                                   QStringLiteral("Copy Scheme as Table"), QStringLiteral("-"),
                                   QStringLiteral("Undo"), QStringLiteral("Redo")}));
  // The canvas is fresh from SetUp, so with no steps both entries are disabled.
  EXPECT_FALSE(Action("mnuPopup", "mnuUndo")->isEnabled());
  EXPECT_FALSE(Action("mnuPopup", "mnuRedo")->isEnabled());
  Menu("mnuPopup")->close();

  AddInput();
  AddAnswer();
  // Undoing the later of the two adds leaves one step each way, and the entries name them after
  // "Undo" and "Redo".
  CanvasMenu("mnuUndo");
  BackgroundPress(20000, 12000, Qt::RightButton);
  EXPECT_EQ(Action("mnuPopup", "mnuUndo")->text(), QStringLiteral("Undo Add Input Box"));
  EXPECT_EQ(Action("mnuPopup", "mnuRedo")->text(), QStringLiteral("Redo Add Answer Box"));
  EXPECT_TRUE(Action("mnuPopup", "mnuUndo")->isEnabled());
  EXPECT_TRUE(Action("mnuPopup", "mnuRedo")->isEnabled());
  Menu("mnuPopup")->close();
}

TEST_F(CanvasHistory, ShowingAnotherSchemeStartsAnEmptyHistory) {
  AddInput();
  EXPECT_TRUE(History().CanUndo());
  Scheme other;
  other.SetInputText(1, "9");
  // Replacing the model and showing it is the way a different scheme comes onto the canvas.
  Model() = other;
  Canvas().ShowScheme();
  EXPECT_FALSE(History().CanUndo());
  EXPECT_FALSE(History().CanRedo());
}

// A long seeded run of edits through the widgets and menus, with undos and redos among them.
TEST_F(CanvasHistory, ARandomRunUndoneToTheOpenedSchemeAndRedoneToItsEnd) {
  // The scheme as SetUp opened it, before any edit of the run.
  const Scheme opened = Model();
  // The fixed seed makes every run take the same 120 actions.
  std::mt19937 random(14);
  auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
  const char* operate[] = {"mnuAdd", "mnuMultiply", "mnuSquare", "mnuSquared", "mnuCos", "mnuAddPrev", "mnuGroup"};
  const char* canvasMenu[] = {"mnuClearInputs", "mnuClearAnswers", "mnuUndoBox"};
  for (int i = 0; i < 120; ++i) {
    // The next-number counters start from 1, so one less is the highest number handed out so far
    // of each kind.
    const int inputs = Model().nextInput - 1, answers = Model().nextAnswer - 1, labels = Model().nextLabel - 1;
    switch (pick(0, 9)) {
      case 0:
        BackgroundClick(pick(1, 20) * 900, pick(4, 12) * 900);
        AddInput();
        break;
      case 1:
        BackgroundClick(pick(1, 20) * 900, pick(4, 12) * 900);
        pick(0, 1) ? AddAnswer() : AddLabel();
        break;
      case 2:
        if (inputs > 0) {
          // Box numbers picked are capped at 60 inputs, and below at 12 answers and 20 labels.
          QWidget* box = Box("T", pick(1, std::min(inputs, 60)));
          Click(box);
          Type(box, QString::number(pick(1, 99)));
        }
        break;
      case 3:
        if (answers > 0) {
          const int n = pick(1, std::min(answers, 12));
          Model().SelectAnswer(n);
          // A formula over two inputs is used only once at least two exist; otherwise a constant
          // one.
          Type(Box("A", n), inputs > 1 ? QStringLiteral("i1+i2") : QStringLiteral("2*3"));
          Key(Box("A", n), Qt::Key_Return, QStringLiteral("\r"));
        }
        break;
      case 4:
        if (inputs > 0) DragBox("T", pick(1, std::min(inputs, 60)), pick(2, 20) * 900, pick(4, 12) * 900);
        break;
      case 5:
        if (labels > 0) CarryLabel(pick(1, std::min(labels, 20)), {pick(-50, 50), pick(-30, 30)});
        break;
      case 6: Operate(operate[pick(0, 6)]); break;
      case 7: CanvasMenu(canvasMenu[pick(0, 2)]); break;
      case 8: Find<QCheckBox>(pick(0, 1) ? QStringLiteral("Check1") : QStringLiteral("Check2"))->click(); break;
      // pick(0, 2) is non-zero two times in three, so undo is chosen twice as often as redo.
      case 9: CanvasMenu(pick(0, 2) ? "mnuUndo" : "mnuRedo"); break;
    }
  }
  while (History().CanRedo()) CanvasMenu("mnuRedo");
  const Scheme end = Model();
  // Demands enough recorded steps that the undo and redo walk below proves something.
  ASSERT_GT(History().Steps(), 40u);
  while (History().CanUndo()) CanvasMenu("mnuUndo");
  EXPECT_SAME(Model(), opened);
  ExpectViewsFollow();
  while (History().CanRedo()) CanvasMenu("mnuRedo");
  EXPECT_SAME(Model(), end);
  ExpectViewsFollow();
}

}  // namespace
}  // namespace tabulix::canvas_test
