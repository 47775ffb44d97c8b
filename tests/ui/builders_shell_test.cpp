// The formula commands of the side panel in the real main window: equat1's keys, refusals and
// prompts, "Click to Assign" (also for an offered formula), "Clear", "Analyze" with the
// analysis dialog, the evaluator's two dialogs, and the equation wizard from its button to Done.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "builders/formula_dialogs.h"
#include "builders/wizard_dialogs.h"
#include "canvas/builder_routes.h"
#include "canvas/canvas_parts.h"
#include "canvas/scheme_canvas.h"
#include "shell/start_page.h"
#include "shell/equation_box.h"
#include "shell/formula_commands.h"
#include "shell/side_panel.h"
#include "shell/task_bar.h"
#include "shell_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

// Each test starts in a new scheme opened from the start page, with eight inputs (6, 7, 1, 2, 0,
// 0, 0, 4) and two answers marked in use, and with no answer selected.
class FormulaCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MainWindow& w = Started();
    QTest::mouseClick(w.startPage()->findChild<QWidget*>(QStringLiteral("lblNewScheme")), Qt::LeftButton);
    // Pending events are handled so that the new scheme's canvas exists before it is checked.
    QApplication::processEvents();
    ASSERT_NE(w.canvas(), nullptr);
    Scheme& s = Model();
    const char* values[] = {"6", "7", "1", "2", "0", "0", "0", "4"};
    for (int n = 1; n <= 8; ++n) {
      // The boxes are marked in use directly on the scheme, as a loaded file would hold them, so
      // this setup adds no edit to the history.
      s.EditInput(n, [](InputBox& box) { box.inUse = true; });
      s.SetInputText(n, values[n - 1]);
    }
    for (int n = 1; n <= 2; ++n) s.EditAnswer(n, [](AnswerBox& box) { box.inUse = true; });
    panel_ = w.sidePanel();
    formulaBox_ = panel_->FormulaBox();
  }
  // Model() is the raw scheme, whose changes do not recalculate; Editor() makes the edits that
  // recalculate answers.
  Scheme& Model() { return Writable(window_->canvas()); }
  SchemeEditor& Editor() { return EditorOf(window_->canvas()); }
  void Select(int n) { Model().SelectAnswer(n); }
  void Key(int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent delivers the key at once, so its effects can be checked on the next line.
    QApplication::sendEvent(formulaBox_, &press);
  }
  void Type(QWidget* w, const QString& text) {
    for (QChar c : text) {
      // The key code is the upper-case character, as Qt uses for letter keys, while the event text
      // keeps the character as typed, so lower-case letters reach the formula box's filter.
      QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &press);
    }
  }
  void Type(const QString& text) { Type(formulaBox_, text); }
  // These are the messages shown so far, in the order they appeared.
  QStringList Texts() const { return messages_.Texts(); }
  void Click(const char* name) { QTest::mouseClick(window_->findChild<QWidget*>(QLatin1String(name)), Qt::LeftButton); }
  builders::AnalysisDialog* Results() { return window_->formulaCommands()->Results(); }

  SidePanel* panel_ = nullptr;
  QLineEdit* formulaBox_ = nullptr;
};

TEST_F(FormulaCommandsTest, FormulaBoxKeysRefuseUpperCaseAndEnterEvaluates) {
  Select(2);
  Type(QStringLiteral("(i2 * i1),$%=\\!@#& + i8"));
  // Letters are raised to upper case; comma, $, %, = and the backslash are each removed with a
  // message, while !, @, # and & are dropped without one.
  EXPECT_EQ(formulaBox_->text(), QStringLiteral("(I2 * I1) + I8"));
  EXPECT_EQ(Texts(), QStringList({QStringLiteral("Do not use a comma"), QStringLiteral("Do not use a '$'"),
                                  QStringLiteral("Do not use a '%'"), QStringLiteral("Do not use an '='"),
                                  QStringLiteral("Did you mean '/' ?")}));
  EXPECT_EQ(panel_->ShownPrompt(), SidePanel::Prompt::PressEnter);
  Key(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(Model().Formula(2), "(I2 * I1) + I8");
  // (7 * 6) + 4 = 46, and the task bar shows the same formula with the values in place of the
  // names.
  EXPECT_EQ(Model().AnswerText(2), "46");
  EXPECT_EQ(panel_->ShownPrompt(), SidePanel::Prompt::None);
  EXPECT_EQ(window_->taskBar()->EquationField()->text(), QStringLiteral("(7 * 6) + 4"));
}

TEST_F(FormulaCommandsTest, WithoutAnActiveAnswerKeysPassWithAMessage) {
  Type(QStringLiteral("i"));
  EXPECT_EQ(formulaBox_->text(), QStringLiteral("i"));  // let through unchanged
  EXPECT_EQ(Texts(), QStringList{QStringLiteral("No Answers selected")});
  EXPECT_EQ(panel_->ShownPrompt(), SidePanel::Prompt::PressEnter);
  Click("cmdClear");
  Click("cmdAnalyze");
  // mid(1) skips the typing message, leaving one message each for Clear and Analyze.
  EXPECT_EQ(Texts().mid(1), QStringList({QStringLiteral("Please select an Answer box."),
                                         QStringLiteral("No Answer Selected")}));
}

TEST_F(FormulaCommandsTest, OfferedFormulaIsAssignedWithoutEvaluating) {
  Select(1);
  Model().SetAnswerText(1, "5");
  panel_->OfferFormula(QStringLiteral("I1 + I2"));
  EXPECT_EQ(formulaBox_->text(), QStringLiteral("I1 + I2"));
  EXPECT_EQ(panel_->ShownPrompt(), SidePanel::Prompt::ClickToAssign);
  Click("Label4");
  EXPECT_EQ(Model().Formula(1), "I1 + I2");
  // Assigning stores the formula without evaluating it, so the old value stays on show.
  EXPECT_EQ(Model().AnswerText(1), "5");  // until the next recalculation
  EXPECT_EQ(panel_->ShownPrompt(), SidePanel::Prompt::None);
  Editor().SetInputText(3, "2");
  // The editor's change recalculates the answer: I1 + I2 = 6 + 7 = 13.
  EXPECT_EQ(Model().AnswerText(1), "13");

  Model().UnselectAnswers();
  panel_->OfferFormula(QStringLiteral("I1"));
  Click("Label4");
  // With no answer selected, assigning refuses with a message and drops the prompt anyway.
  EXPECT_EQ(Texts(), QStringList{QStringLiteral("No Answers selected")});
  EXPECT_EQ(panel_->ShownPrompt(), SidePanel::Prompt::None);
}

TEST_F(FormulaCommandsTest, ClearEmptiesTheFormulaAndShowsClearedBriefly) {
  Select(1);
  Model().SetFormula(1, "I1 * 2");
  Model().SetAnswerText(1, "12");
  Click("cmdClear");
  EXPECT_EQ(Model().Formula(1), "");
  // Clearing leaves the answer at "0", not empty.
  EXPECT_EQ(Model().AnswerText(1), "0");
  QWidget* note = window_->findChild<QWidget*>(QStringLiteral("lblCleared"));
  EXPECT_TRUE(note->isVisible());
  // The Cleared note hides itself within three seconds.
  QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), 3000);
}

TEST_F(FormulaCommandsTest, AnalyzeShowsTheSimplifiedExpressionAndVerdict) {
  Select(1);
  Model().SetFormula(1, "(I1 + I2) * I8");
  Click("cmdAnalyze");
  builders::AnalysisDialog* results = Results();
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(results->isVisible());
  EXPECT_EQ(results->TitleStrip()->text(), QStringLiteral("Analyze Answer 1 Equation"));
  // The inputs are substituted and the bracket folded: (6 + 7) * 4 shows as 13 * 4.
  EXPECT_EQ(results->Simplified()->text(), QStringLiteral("13 * 4"));
  EXPECT_EQ(results->Verdict()->text(), QStringLiteral("No errors found"));
  EXPECT_FALSE(results->Advice()->isVisible());
  EXPECT_EQ(results->Formula()->text(), QStringLiteral("(I1 + I2) * I8"));

  Model().SetFormula(1, "I1 + I2 * I8");
  Click("cmdAnalyze");
  // Mixing + and * with no brackets is flagged, and the advice line is shown with it.
  EXPECT_EQ(results->Verdict()->text(), QStringLiteral("Consider using brackets ()"));
  EXPECT_TRUE(results->Advice()->isVisible());
  EXPECT_EQ(results->Advice()->text(), QStringLiteral("Place brackets around operations to be performed first."));

  Model().Formulas().workingText = "x";
  // Closing the analysis dialog empties the scheme's working text.
  results->reject();  // closing empties the working text
  EXPECT_EQ(Model().Formulas().workingText, "");
}

TEST_F(FormulaCommandsTest, BracketErrorOpensTheHintAndColoursTheFormulaBox) {
  Select(1);
  Type(QStringLiteral("(i1 + i2"));
  Key(Qt::Key_Return, QStringLiteral("\r"));
  // The error text lands in the answer box with two spaces in it, and the hint dialog opens.
  EXPECT_EQ(Model().AnswerText(1), "Missing  )");
  ASSERT_NE(Results(), nullptr);
  EXPECT_TRUE(Results()->isVisible());
  EXPECT_EQ(Results()->Verdict()->text(), QStringLiteral("Missing )"));
  EXPECT_TRUE(Results()->Advice()->isVisible());
  EXPECT_EQ(formulaBox_->palette().color(QPalette::Base), QColor(255, 192, 192));
  // The next Enter starts grey again.
  formulaBox_->setText(QStringLiteral("I1"));
  Key(Qt::Key_Return, QStringLiteral("\r"));
  // Each Enter first resets the box to grey, so the pink stays only as long as the error.
  EXPECT_EQ(formulaBox_->palette().color(QPalette::Base), QColor(224, 224, 224));
}

TEST_F(FormulaCommandsTest, InvalidCharactersCloseTheFormulaDataDialog) {
  SchemeCanvas* canvas = window_->canvas();
  canvas->Parts().builders->OpenFormulaData(1);
  builders::FormulaDataDialog* dialog = canvas->Parts().builders->FormulaData();
  ASSERT_TRUE(dialog->isVisible());
  dialog->Field()->setText(QStringLiteral("I1 + X"));
  // The field's characters are not filtered here, so the invalid text reaches Enter, which closes
  // the dialog, shows its message and still stores the text.
  dialog->Enter();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Texts(), QStringList{QStringLiteral("Invalid: Check equation or use Drag&Drop Operators instead.")});
  EXPECT_EQ(Model().Formula(1), "I1 + X");
  EXPECT_EQ(formulaBox_->text(), QStringLiteral("I1 + X"));
}

TEST_F(FormulaCommandsTest, WizardBuildsTheWorkedExampleAndAssignsIt) {
  Select(2);
  Model().SetFormula(2, "I1 + I2");
  Click("cmdWizard");
  builders::StepDialog* wizard = window_->formulaCommands()->Wizard();
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(wizard->isVisible());
  EXPECT_EQ(wizard->TitleStrip()->text(), QStringLiteral("Step-by-Step Equation Builder"));
  QLineEdit* entry = wizard->Entry();
  EXPECT_EQ(entry->text(), QStringLiteral("I1 + I2"));  // prefilled with the stored formula
  // Done stays disabled until at least one step exists.
  EXPECT_FALSE(wizard->DoneButton()->isEnabled());

  entry->clear();
  Type(entry, QStringLiteral("i2 * i1"));
  // Next turns the entry into step 1, wrapped in brackets.
  QTest::mouseClick(wizard->findChild<QWidget*>(QStringLiteral("cmdNext")), Qt::LeftButton);
  EXPECT_EQ(wizard->StepLabel(1)->text(), QStringLiteral("(I2 * I1)"));
  EXPECT_EQ(wizard->Prompt()->text(), QStringLiteral("What is the next step for your equation?"));
  EXPECT_TRUE(wizard->DoneButton()->isEnabled());
  QTRY_VERIFY(wizard->EditLink(1)->isVisible());  // after the marker's slide
  // The marker comes to rest at 1320 twips.
  EXPECT_EQ(wizard->Marker(1)->x(), Twips::ToPixels(1320));

  // Clicking a step label brings that step's text into the entry to build on, and Enter below
  // works like Next.
  QTest::mouseClick(wizard->StepLabel(1), Qt::LeftButton);
  Type(entry, QStringLiteral(" + i8"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(entry, &enter);
  EXPECT_EQ(wizard->StepLabel(2)->text(), QStringLiteral("((I2 * I1) + I8)"));
  QTest::mouseClick(wizard->StepLabel(2), Qt::LeftButton);
  Type(entry, QStringLiteral(" / i4"));
  QTest::mouseClick(wizard->findChild<QWidget*>(QStringLiteral("cmdNext")), Qt::LeftButton);
  EXPECT_EQ(wizard->StepLabel(3)->text(), QStringLiteral("(((I2 * I1) + I8) / I4)"));

  // Editing step 1 changes the steps built on it.
  wizard->FinishAnimations();
  QTest::mouseClick(wizard->EditLink(1), Qt::LeftButton);
  builders::EditStepDialog* step2 = wizard->StepEditor();
  ASSERT_TRUE(step2->isVisible());
  step2->Field()->setText(QStringLiteral("(I2 * I3)"));
  QTest::mouseClick(step2->findChild<QWidget*>(QStringLiteral("cmdDone")), Qt::LeftButton);
  EXPECT_FALSE(step2->isVisible());
  // Step 3 was built on step 1, so it is rebuilt with the new text.
  EXPECT_EQ(wizard->StepLabel(3)->text(), QStringLiteral("(((I2 * I3) + I8) / I4)"));

  QTest::mouseClick(wizard->DoneButton(), Qt::LeftButton);
  EXPECT_FALSE(wizard->isVisible());
  EXPECT_EQ(Model().Formula(2), "(((I2 * I3) + I8) / I4)");
  // Done assigns the last step: ((7 * 1) + 4) / 2 = 5.5.
  EXPECT_EQ(Model().AnswerText(2), "5.5");
  EXPECT_EQ(formulaBox_->text(), QStringLiteral("(((I2 * I3) + I8) / I4)"));
}

TEST_F(FormulaCommandsTest, WizardEntryRefusesBracketsWithItsOwnMessage) {
  Select(1);
  Click("cmdWizard");
  builders::StepDialog* wizard = window_->formulaCommands()->Wizard();
  QLineEdit* entry = wizard->Entry();
  Type(entry, QStringLiteral("sin("));
  EXPECT_EQ(entry->text(), QStringLiteral("I"));
  builders::WizardMessageDialog* mess = wizard->Messages();
  EXPECT_TRUE(mess->isVisible());
  // The message replaces the wizard on screen until it is closed.
  EXPECT_FALSE(wizard->isVisible());
  EXPECT_EQ(mess->Message()->text(), QStringLiteral("Wizard will generate your brackets."));
  QTest::mouseClick(mess->CloseButton(), Qt::LeftButton);
  EXPECT_FALSE(mess->isVisible());
  EXPECT_TRUE(wizard->isVisible());

  // Operator images: functions put the caret between the inner brackets.
  entry->clear();
  wizard->ClickOperator(7);  // Sine
  EXPECT_EQ(entry->text(), QStringLiteral("(SIN())"));
  // Sine puts the caret at 5, between the two inner brackets of "(SIN())".
  EXPECT_EQ(entry->cursorPosition(), 5);

  // Cancel changes nothing; Clear starts again empty for the same answer.
  wizard->ClearAll();
  EXPECT_EQ(entry->text(), QString());
  EXPECT_EQ(wizard->AnswerNumber(), 1);
  wizard->Cancel();
  EXPECT_FALSE(wizard->isVisible());
  // Cancel leaves the stored formula as it was.
  EXPECT_EQ(Model().Formula(1), "");
}

TEST_F(FormulaCommandsTest, TheWholePressEnterPromptShows) {
  Select(1);
  Type(QStringLiteral("i"));
  auto* prompt = window_->findChild<QLabel*>(QStringLiteral("Label21"));
  ASSERT_TRUE(prompt->isVisible());
  const QRect room = prompt->contentsRect();
  // The room word-wrapped text needs inside the label's contents, computed with the label's own
  // font and alignment.
  const QRect needed = prompt->fontMetrics().boundingRect(room, static_cast<int>(prompt->alignment()) | Qt::TextWordWrap,
                                                          prompt->text());
  EXPECT_TRUE(room.contains(needed)) << needed.width() << "x" << needed.height() << " in " << room.width() << "x"
                                     << room.height();
  // It stays above the tracker's caption.
  EXPECT_LE(prompt->geometry().bottom(), window_->findChild<QWidget*>(QStringLiteral("lblTracker"))->geometry().top());
}

TEST_F(FormulaCommandsTest, AFormulaTooLongForTheEvaluatorIsQuotedAsTyped) {
  Select(1);
  Model().SetFormula(1, "I1 + I2");
  std::string huge = "1";
  // 121 terms with no spaces: too long for the evaluator.
  for (int i = 0; i < 120; ++i) huge += "+1";
  formulaBox_->setText(QString::fromStdString(huge));
  Key(Qt::Key_Return, QStringLiteral("\r"));
  // The refusal quotes the formula exactly as typed.
  EXPECT_EQ(Texts(), QStringList{QStringLiteral("Invalid Entry:   ") + QString::fromStdString(huge)});
  EXPECT_EQ(Model().Formula(1), "I1 + I2");  // the failed edit is taken back
  EXPECT_EQ(formulaBox_->text(), QString());     // and the box emptied
}

TEST_F(FormulaCommandsTest, TheWizardClosesWithItsSchemeAndNeverAssignsToAnother) {
  Select(2);
  Model().SetFormula(2, "I1 + I2");
  Click("cmdWizard");
  builders::StepDialog* wizard = window_->formulaCommands()->Wizard();
  ASSERT_NE(wizard, nullptr);
  wizard->OpenHelp();
  wizard->FinishAnimations();
  QLineEdit* entry = wizard->Entry();
  // A division by zero is still accepted as a step.
  entry->setText(QStringLiteral("I1 / 0"));
  QTest::mouseClick(wizard->findChild<QWidget*>(QStringLiteral("cmdNext")), Qt::LeftButton);
  wizard->FinishAnimations();
  wizard->EditStep(1);
  Type(entry, QStringLiteral("("));  // the wizard's own message
  ASSERT_TRUE(wizard->Messages()->isVisible());
  ASSERT_TRUE(wizard->Help()->isVisible());
  ASSERT_TRUE(wizard->StepEditor()->isVisible());

  window_->NewScheme();
  QApplication::processEvents();
  // Replacing the scheme closes the wizard and all three of its side dialogs.
  for (QWidget* w : std::initializer_list<QWidget*>{wizard, wizard->Messages(), wizard->Help(), wizard->StepEditor()})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

  // A "Done" that still comes (the wizard kept by a caller) assigns nothing to the new scheme.
  Model().EditAnswer(2, [](AnswerBox& box) { box.inUse = true; });
  Model().SelectAnswer(2);
  // The panel's text is kept to show that a late Finish leaves the formula box alone.
  const QString panelText = formulaBox_->text();
  wizard->Finish();
  EXPECT_EQ(Model().Formula(2), "");
  EXPECT_EQ(Model().AnswerText(2), "0");
  EXPECT_EQ(formulaBox_->text(), panelText);
  EXPECT_FALSE(wizard->isVisible());
}

}  // namespace
}  // namespace tabulix::test
