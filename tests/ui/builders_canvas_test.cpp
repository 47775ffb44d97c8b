// The formula builders through the real canvas: Click&Build clicks on boxes, tiles and keypad,
// drops of boxes on the operator tiles, and the answer menu's Formula Data dialog.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

#include "builders/formula_dialogs.h"
#include "editing/operator_drop.h"
#include "canvas/builder_routes.h"
#include "canvas/canvas_parts.h"
#include "core/resolution.h"
#include "canvas_fixture.h"
#include "../support/document_access.h"

namespace tabulix::canvas_test {
namespace {

// Every test starts from eight input boxes in one row and two answer boxes below them, with the
// inputs holding 6, 7, 1, 2, 0, -4, 9 and 4 and answer 1 switched on through its option button, so
// each builder edit lands in answer 1 unless a test picks another.
class BuildersOnCanvas : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    // Each box is added right after a background click at its own spot: inputs 1 to 8 sit 1440
    // units apart at height 2000, and the two answers sit at 360 and 1800 at height 4000.
    for (int n = 1; n <= 8; ++n) {
      BackgroundClick(360 + 1440.0 * (n - 1), 2000);
      AddInput();
    }
    BackgroundClick(360, 4000);
    AddAnswer();
    BackgroundClick(1800, 4000);
    AddAnswer();
    // Every expected result below is worked from these values, read as I1 to I8; for example ((I2
    // * I1) + I8) / I4 is ((7 * 6) + 4) / 2 = 23.
    const char* values[] = {"6", "7", "1", "2", "0", "-4", "9", "4"};
    // These go through the editor rather than the raw scheme, so they are edits that recalculate
    // answers.
    for (int n = 1; n <= 8; ++n) Editor().SetInputText(n, values[n - 1]);
    // Clicking Option1 makes answer 1 the active answer that the builders write to.
    Click(Find(QStringLiteral("Option1")));
  }
  // Answer boxes are line edits, so their text can be read and their caret checked.
  QLineEdit* Answer(int n) { return static_cast<QLineEdit*>(Box("A", n)); }
  void Tile(const char* name) { Click(Find(QLatin1String(name))); }
  // In build mode a right-click on an input box ("T") or an answer box ("A") adds that box's name
  // to the formula instead of opening its menu.
  void Reference(const char* prefix, int n) { Click(Box(prefix, n), {5, 5}, Qt::RightButton); }
  // The box is clicked only when its state differs, so asking twice for the same mode changes
  // nothing, and click() makes the canvas's own handler run.
  void Build(bool on) {
    auto* check = Find<QCheckBox>(QStringLiteral("Check3"));
    if (check->isChecked() != on) check->click();
  }
  // Carries box `from` with the left button and lets it go over the widget `onto`.
  void Drop(QWidget* from, QWidget* onto) {
    Press(from, {5, 5});
    // The tile's centre is read in canvas coordinates; press, move and release take positions
    // local to the carried box, so it is mapped into that box's frame.
    const QPoint target = onto->geometry().center();
    MoveHeld(from, from->mapFrom(&Canvas(), target));
    Release(from, from->mapFrom(&Canvas(), target));
  }
};

TEST_F(BuildersOnCanvas, BuildEquationShowsTheKeypadAndMovesTheDiscardTile) {
  QWidget* discard = Find(QStringLiteral("Picture7"));
  // The discard tile's height before build mode is the baseline for both checks on its move.
  const int discardOff = discard->y();
  Model().SetAnswerText(1, "12");
  Build(true);
  EXPECT_EQ(Answer(1)->text(), "");  // a new formula starts here
  for (const char* name : {"Picture9", "Picture10", "Picture8", "Picture12_0", "Picture12_8"})
    EXPECT_TRUE(Find(QLatin1String(name))->isVisible()) << name;
  // Build mode pushes the discard tile down by 6960 - 5520 = 1440 units, converted to pixels.
  EXPECT_EQ(discard->y() - discardOff, Px(0, 6960 - 5520).y());
  // Image1 stays disabled for as long as build mode is on.
  EXPECT_FALSE(Find(QStringLiteral("Image1"))->isEnabled());
  Build(false);
  for (const char* name : {"Picture9", "Picture8", "Picture12_0"}) EXPECT_FALSE(Find(QLatin1String(name))->isVisible());
  EXPECT_EQ(discard->y(), discardOff);
  EXPECT_TRUE(Find(QStringLiteral("Image1"))->isEnabled());
}

TEST_F(BuildersOnCanvas, ClickAndBuildComposesAndSolvesTheFormula) {
  Build(true);
  QSignalSpy formulaBox(&Canvas(), &SchemeCanvas::formulaBoxText);
  QSignalSpy text1(&Canvas(), &SchemeCanvas::equationTextChanged);
  // ((I2 * I1) + I8) / I4
  Tile("Picture9");
  // Tile roles as this formula shows them: Picture9 opens a bracket, Picture10 closes one, and
  // Picture1, Picture4 and Picture2 add *, + and /.
  Tile("Picture9");
  Reference("T", 2);
  Tile("Picture1");
  Reference("T", 1);
  Tile("Picture10");
  Tile("Picture4");
  Reference("T", 8);
  Tile("Picture10");
  Tile("Picture2");
  Reference("T", 4);
  EXPECT_EQ(Answer(1)->text(), "((I2 * I1) + I8) / I4");
  // The right-clicks were taken as references, so the answer menu never opened.
  EXPECT_FALSE(Menu("mnuAnswer")->isVisible());

  // Solve turns build mode off, stores the built text as answer 1's formula, puts its value in the
  // box and sends the formula and its substituted form to the signals.
  Tile("Picture8");
  EXPECT_EQ(Answer(1)->text(), "23");
  EXPECT_EQ(Model().Formula(1), "((I2 * I1) + I8) / I4");
  EXPECT_FALSE(Find<QCheckBox>(QStringLiteral("Check3"))->isChecked());
  ASSERT_FALSE(formulaBox.isEmpty());
  EXPECT_EQ(formulaBox.last().at(0).toString(), QStringLiteral("((I2 * I1) + I8) / I4"));
  EXPECT_EQ(text1.last().at(0).toString(), QStringLiteral("((7 * 6) + 4) / 2"));
  // Stored: the formula follows the inputs.
  Editor().SetInputText(4, "4");
  // The stored formula now reads I4 = 4: (42 + 4) / 4 = 11.5.
  EXPECT_EQ(Answer(1)->text(), "11.5");
}

TEST_F(BuildersOnCanvas, KeypadWrapsBackspaceAndTheSineOfAnAnswer) {
  Build(true);
  Tile("Picture12_0");  // Sine
  Reference("A", 2);
  EXPECT_EQ(Answer(1)->text(), "(SIN(A2))");
  Tile("Picture5");  // Square Root of the group
  // The root tile rewrites the text already built rather than simply appending to it, as this
  // expected string shows.
  EXPECT_EQ(Answer(1)->text(), "(SIN((A2))R)");
  Tile("Picture12_8");  // Backspace
  EXPECT_EQ(Answer(1)->text(), "(SIN((A2))R");
  EXPECT_TRUE(Answer(1)->hasFocus());
  // After Backspace the answer box has focus, with the caret at the end so that typing goes on
  // from there.
  EXPECT_EQ(Answer(1)->cursorPosition(), Answer(1)->text().size());
}

TEST_F(BuildersOnCanvas, SolveFailureShowsItsMessageAndStaysInBuildMode) {
  Build(true);
  std::string huge = "1";
  // One plus 120 more terms: 121 in all, which is more than Solve can take.
  for (int i = 0; i < 120; ++i) huge += " + 1";
  Model().SetAnswerText(1, huge);
  Tile("Picture8");
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, QStringLiteral("Invalid or Large Numbers: Try using a different calculating method."));
  // A failed solve keeps build mode on and still stores the text as the formula.
  EXPECT_TRUE(Find<QCheckBox>(QStringLiteral("Check3"))->isChecked());
  EXPECT_EQ(Model().Formula(1), huge);
}

TEST_F(BuildersOnCanvas, HelpKeyOpensTheClickAndBuildHelp) {
  Build(true);
  Tile("Picture12_7");
  // The help dialog exists only once the help key has been used, hence the null check.
  builders::ClickBuildHelp* help = Canvas().Parts().builders->Help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->TitleStrip()->text(), QStringLiteral("Click&Build Help"));
  EXPECT_EQ(help->findChild<QLabel*>(QStringLiteral("lblHelp2"))->text(),
            QStringLiteral("Right-click on Input or Answer boxes."));
}

TEST_F(BuildersOnCanvas, DropsOnTheTilesCombineValuesAndTrackThem) {
  Model().SetAnswerText(1, "0");
  // Answer 1 is 0, so this first drop takes I8's value 4 into the answer instead of multiplying.
  Drop(Box("T", 8), Find(QStringLiteral("Picture1")));  // copy rule: 4
  Drop(Box("T", 3), Find(QStringLiteral("Picture4")));  // 4 + 1
  Drop(Box("T", 2), Find(QStringLiteral("Picture6")));  // 5 ^ 7
  EXPECT_EQ(Answer(1)->text(), "78125");
  EXPECT_EQ(tracker_, QStringLiteral("I8 + I3 ^I2"));
  // A dropped input is marked as used, both in the model's background and on the box on screen.
  EXPECT_EQ(Q(Model().Input(8).back), Q(editing::kUsedMark));
  EXPECT_EQ(Base(Box("T", 8)), Q(editing::kUsedMark));
  EXPECT_EQ(Model().Formula(1), "");  // a plain value, no formula

  // I5 is 0, so this division fails with a warning; the answer and the tracker keep what they had.
  Drop(Box("T", 5), Find(QStringLiteral("Picture2")));  // divide by 0
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].title, QStringLiteral("Kestrelworks"));
  EXPECT_EQ(messages_.messages[0].text, QStringLiteral("Memory OverFlow."));
  EXPECT_EQ(messages_.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(Answer(1)->text(), "78125");
  EXPECT_EQ(tracker_, QStringLiteral("I8 + I3 ^I2"));

  Drop(Box("T", 7), Find(QStringLiteral("Picture5")));
  EXPECT_EQ(Answer(1)->text(), "3");
  // A square-root drop replaces the tracked text rather than adding to it, and sqrt(9) = 3
  // replaces the answer.
  EXPECT_EQ(tracker_, QStringLiteral("I7 ^.5 "));
}

TEST_F(BuildersOnCanvas, DiscardTileHidesTheDroppedBox) {
  Model().SetFormula(2, "I4 * 2");
  // Any recalculation brings answer 2 to 2 * 2 = 4 before the drop.
  Editor().SetInputText(1, "1");  // recalculates: A2 = 4
  Drop(Box("T", 4), Find(QStringLiteral("Picture7")));
  EXPECT_FALSE(Box("T", 4)->isVisible());
  // The hidden input is zeroed, so the formulas that name it recalculate with 0.
  EXPECT_EQ(Model().InputText(4), "0");
  EXPECT_EQ(Answer(2)->text(), "0");  // the formula now reads 0 for it

  // An answer box dropped on Discard goes; its option, the active one here, stays on.
  Drop(Box("A", 1), Find(QStringLiteral("Picture7")));
  EXPECT_FALSE(Box("A", 1)->isVisible());
  // The discarded answer box is hidden and its value zeroed, while the selection stays with answer
  // 1.
  EXPECT_EQ(Model().AnswerText(1), "0");
  EXPECT_TRUE(Find(QStringLiteral("Option1"))->isVisible());
  EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("Option1"))->isChecked());
  EXPECT_EQ(SelectedAnswer(Model()), 1);
}

TEST_F(BuildersOnCanvas, SquareRootDropWithoutAnActiveAnswerOnlyTracksIt) {
  Model().UnselectAnswers();  // the canvas menu's "Unselect Answers"
  ASSERT_EQ(SelectedAnswer(Model()), 0);
  tracker_ = QStringLiteral("I1 + I2");
  // With no active answer there is nothing to take the root of, so even -4 raises no message; only
  // the tracker changes.
  Drop(Box("T", 6), Find(QStringLiteral("Picture5")));  // -4: no root to take, none asked for
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_EQ(tracker_, QStringLiteral("I6 ^.5 "));
  EXPECT_EQ(Answer(1)->text(), "0");
}

TEST_F(BuildersOnCanvas, ClickingTheOptionAlreadyOnKeepsTheHalfBuiltFormula) {
  Build(true);
  Tile("Picture9");
  Reference("T", 2);
  // One bracket opened and one reference added give "(I2".
  ASSERT_EQ(Answer(1)->text(), "(I2");
  auto* option = Find<QRadioButton>(QStringLiteral("Option1"));
  // Clicking the option that is already checked neither clears nor restarts answer 1's formula.
  Click(option);
  EXPECT_TRUE(option->isChecked());
  EXPECT_EQ(SelectedAnswer(Model()), 1);
  EXPECT_EQ(Answer(1)->text(), "(I2");
  // Switching another option on still chooses it (and starts its formula afresh).
  Click(Find(QStringLiteral("Option2")));
  EXPECT_EQ(SelectedAnswer(Model()), 2);
  EXPECT_FALSE(option->isChecked());
  EXPECT_EQ(Answer(2)->text(), "");
}

TEST_F(BuildersOnCanvas, FormulaDataDialogEntersClearsAndReveals) {
  // Build mode is off here, so a right-click opens the answer menu instead of adding a reference.
  Click(Answer(1), {5, 5}, Qt::RightButton);
  Action("mnuAnswer", "mnuFormulaData")->trigger();
  builders::FormulaDataDialog* dialog = Canvas().Parts().builders->FormulaData();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->TitleStrip()->text(), QStringLiteral("Answer 1 Formula Data"));
  EXPECT_EQ(dialog->Info()->text(), QStringLiteral("Current Answer is 0"));

  QSignalSpy formulaBox(&Canvas(), &SchemeCanvas::formulaBoxText);
  QLineEdit* field = dialog->Field();
  Type(field, QStringLiteral("(i2 * i1), + i8=$"));  // lower case raised; , = $ dropped silently
  EXPECT_EQ(field->text(), QStringLiteral("(I2 * I1) + I8"));
  EXPECT_TRUE(messages_.messages.empty());
  Key(field, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(Model().Formula(1), "(I2 * I1) + I8");
  // The entered formula is evaluated at once: (7 * 6) + 4 = 46.
  EXPECT_EQ(Answer(1)->text(), "46");
  EXPECT_EQ(formulaBox.last().at(0).toString(), QStringLiteral("(I2 * I1) + I8"));
  EXPECT_FALSE(dialog->isVisible());

  Canvas().Parts().builders->OpenFormulaData(1);
  EXPECT_EQ(dialog->Field()->text(), QStringLiteral("(I2 * I1) + I8"));
  EXPECT_EQ(dialog->Info()->text(), QStringLiteral("Current Answer is 46"));
  // Reveal writes the formula text itself into the answer box and closes the dialog.
  dialog->Reveal();
  EXPECT_EQ(Answer(1)->text(), "(I2 * I1) + I8");
  EXPECT_FALSE(dialog->isVisible());

  Canvas().Parts().builders->OpenFormulaData(1);
  // Clearing keeps the dialog open and empties the formula, the answer box and the field together.
  dialog->ClearFormula();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->Info()->text(), QStringLiteral("Answer 1 = 0"));
  EXPECT_EQ(Model().Formula(1), "");
  EXPECT_EQ(Answer(1)->text(), "");
  EXPECT_EQ(dialog->Field()->text(), "");
}

// Each builder's edit is one undo step that gives back the scheme as it was before it.
TEST_F(BuildersOnCanvas, BuilderEditsAreUndoStepsOfTheScheme) {
  EditHistory& history = HistoryOf(Canvas());
  Build(true);  // switching the mode is no step of its own
  const Scheme before = Model();
  Tile("Picture9");
  Reference("T", 2);
  Tile("Picture1");
  Reference("T", 1);
  Tile("Picture10");
  Tile("Picture8");  // Solve: (I2 * I1) = 42
  ASSERT_EQ(Answer(1)->text(), "42");
  EXPECT_EQ(history.UndoName(), "Build Equation");
  // The clicks' steps undo to the answer as it was; the pointer's recolouring of the boxes
  // stays outside the history by design, so compare what the builder wrote.
  while (history.UndoName() == "Build Equation") ASSERT_TRUE(history.Undo());
  EXPECT_EQ(Model().Formula(1), before.Formula(1));
  EXPECT_EQ(Model().AnswerText(1), before.AnswerText(1));

  Model().SetAnswerText(1, "0");
  const Scheme zero = Model();
  Drop(Box("T", 8), Find(QStringLiteral("Picture1")));
  ASSERT_EQ(Answer(1)->text(), "4");
  EXPECT_EQ(history.UndoName(), "Drop on Operator");
  ASSERT_TRUE(history.Undo());
  // The drop is one step, and undoing it gives back the whole scheme, not just the answer.
  EXPECT_TRUE(Model() == zero);
  EXPECT_EQ(Answer(1)->text(), "0");
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ(Answer(1)->text(), "4");

  const Scheme beforeData = Model();
  Canvas().Parts().builders->OpenFormulaData(1);
  builders::FormulaDataDialog* dialog = Canvas().Parts().builders->FormulaData();
  dialog->Field()->setText(QStringLiteral("I2 + I1"));
  Key(dialog->Field(), Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Model().Formula(1), "I2 + I1");
  EXPECT_EQ(history.UndoName(), "Formula Data");
  ASSERT_TRUE(history.Undo());
  // The Formula Data entry is likewise one step that restores the entire scheme as it was.
  EXPECT_TRUE(Model() == beforeData);
}

}  // namespace
}  // namespace tabulix::canvas_test
