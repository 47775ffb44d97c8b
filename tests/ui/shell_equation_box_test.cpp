// The task bar's equation box Text1 over the program's evaluator.
#include <QLineEdit>

#include "core/texts.h"
#include "shell/equation_box.h"
#include "shell/side_panel.h"
#include "shell/task_bar.h"
#include "shell/texts.h"
#include "shell_fixture.h"

namespace tabulix::test {
namespace {

class EquationBoxTest : public ShellTest {
 protected:
  // Types `keys` into Text1 and presses Enter; returns what the box shows.
  QString Enter(const QString& keys) {
    // Enter clears Text1, types the keys, presses Return and returns what the evaluator left in
    // the box.
    EquationBox* box = Window().taskBar()->EquationField();
    box->clear();
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
    return box->text();
  }
};

TEST_F(EquationBoxTest, EnterShowsTheEvaluatorsResult) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"2*(3+4)", "14"}, {"1s30", ".5"}, {"9r", "3"}, {"5/0", "*ERR-DIV"}, {"2^10", "1024"}, {"", "*ERR-?"},
  };
  // Every case, including the error results "*ERR-DIV" and "*ERR-?" for an empty entry, appears in
  // the box. None of them raises a message.
  for (const auto& c : cases) EXPECT_EQ(Enter(QLatin1String(c.typed)), QLatin1String(c.shown)) << c.typed;
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(EquationBoxTest, TypedLettersBecomeUpperCase) {
  EquationBox* box = Window().taskBar()->EquationField();
  // Letters are upper-cased as they are typed, before any Enter.
  QTest::keyClicks(box, QStringLiteral("1s30+9r"));
  EXPECT_EQ(box->text(), QStringLiteral("1S30+9R"));
}

TEST_F(EquationBoxTest, FunctionWordsAndReferencesFailTheCharacterCheck) {
  for (const char* typed : {"sin(30)", "I1+2"}) {
    // Clearing the messages before each input makes the count of exactly one apply to that input
    // alone.
    messages_.messages.clear();
    Enter(QLatin1String(typed));
    ASSERT_EQ(messages_.messages.size(), 1u) << typed;
    EXPECT_EQ(messages_.messages[0].title, QStringLiteral("Tabulix"));
    EXPECT_EQ(messages_.messages[0].text, QTr(texts::kInvalidCharacters));
  }
}

TEST_F(EquationBoxTest, AFailedEvaluationReportsInvalidEntryAndEmptiesTheBox) {
  QString oversize = QStringLiteral("1");
  // The expression is "1" followed by 80 "+1", 1 + 80 * 2 = 161 characters in all. The box is
  // emptied, and the message quotes the whole text after "Invalid Entry:   ".
  for (int i = 0; i < 80; ++i) oversize += QStringLiteral("+1");
  EXPECT_EQ(Enter(oversize), QString());
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].title, QStringLiteral("Tabulix"));
  EXPECT_EQ(messages_.messages[0].text, QStringLiteral("Invalid Entry:   ") + oversize);
}

TEST_F(EquationBoxTest, AngleUnitIsReadFromTheSettingsOnEveryEvaluation) {
  // With the starting settings, 1C60 gives .5.
  EXPECT_EQ(Enter(QStringLiteral("1C60")), QStringLiteral(".5"));
  // kTrig1 is turned off and kTrig3 on. The fixture's evaluator asks settings_ for the angles on
  // every call, so the next Enter already uses the new unit.
  settings_->SaveSetting(settings::kOptions, settings::kTrig1, settings::kFalse);
  settings_->SaveSetting(settings::kOptions, settings::kTrig3, settings::kTrue);
  // 1C0 gives 1 in any unit, while 1C60 no longer gives .5.
  EXPECT_EQ(Enter(QStringLiteral("1C0")), QStringLiteral("1"));
  EXPECT_NE(Enter(QStringLiteral("1C60")), QStringLiteral(".5"));  // cosine of 60 radians
}

TEST_F(EquationBoxTest, BracketErrorColoursTheFormulaBox) {
  // An unclosed bracket shows "Missing  )" in the box and turns equat1's base colour to (255, 192,
  // 192).
  EXPECT_EQ(Enter(QStringLiteral("(2+3")), QStringLiteral("Missing  )"));
  QWidget* equat1 = Window().findChild<QWidget*>(QStringLiteral("equat1"));
  EXPECT_EQ(equat1->palette().color(QPalette::Base), QColor(255, 192, 192));
}

}  // namespace
}  // namespace tabulix::test
