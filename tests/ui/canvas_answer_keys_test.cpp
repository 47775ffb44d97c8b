// The answer menu and the keys of the answer boxes.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>

#include "canvas/scheme_canvas.h"
#include "canvas_fixture.h"

namespace tabulix::canvas_test {
namespace {

class CanvasAnswerKeys : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    AddInput();
    AddInput();
    AddAnswer();
    Editor().SetInputText(1, "10");
    Editor().SetInputText(2, "3");
    answer_ = static_cast<QLineEdit*>(Box("A", 1));
    Click(answer_, {5, 5}, Qt::RightButton);  // focus (and the menu, closed again)
    Menu("mnuAnswer")->close();
  }
  std::string Shown() const { return answer_->text().toStdString(); }

  static std::string Huge() {
    std::string text = "1";
    for (int i = 0; i < 120; ++i) text += " + 1";
    return text;
  }

  QLineEdit* answer_ = nullptr;
};

TEST_F(CanvasAnswerKeys, F2ShowsTheFormulaTypingEditsItAndEnterEvaluates) {
  Model().SetFormula(1, "I1 / I2");
  Key(answer_, Qt::Key_F2);
  EXPECT_EQ(Shown(), "I1 / I2");
  answer_->end(false);
  QSignalSpy text1(&Canvas(), &SchemeCanvas::equationTextChanged);
  Type(answer_, QStringLiteral(" * i1"));
  EXPECT_EQ(Shown(), "I1 / I2 * I1");  // typed characters become upper case
  // Each character first copies the box text into the formula store and Text1.
  EXPECT_EQ(Model().Formula(1), "I1 / I2 * I");
  EXPECT_EQ(text1.last().at(0).toString(), QStringLiteral("I1 / I2 * I"));

  Key(answer_, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(Model().Formula(1), "I1 / I2 * I1");
  EXPECT_EQ(Shown(), "33.3333");
  EXPECT_EQ(text1.last().at(0).toString(), QStringLiteral("10 / 3 * 10"));
  // The formula now recalculates with the inputs.
  Editor().SetInputText(2, "4");
  EXPECT_EQ(Shown(), "25");
}

TEST_F(CanvasAnswerKeys, F1EvaluatesEvenAShortFormula) {
  Model().SetFormula(1, "I1");
  Editor().SetInputText(1, "7");
  EXPECT_EQ(Shown(), "0");  // Solve skips formulas of 2 characters
  Key(answer_, Qt::Key_F1);
  EXPECT_EQ(Shown(), "7");
}

TEST_F(CanvasAnswerKeys, FailuresShowTheirMessages) {
  Model().SetFormula(1, Huge());
  Key(answer_, Qt::Key_F1);
  EXPECT_EQ(messages_.Texts(), QStringList{QStringLiteral("Invalid Data Entry")});

  Model().SetAnswerText(1, Huge());
  Key(answer_, Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(messages_.messages.size(), 2u);
  EXPECT_EQ(messages_.messages[1].text, QStringLiteral("Invalid Entry:   ") + QString::fromStdString(Huge()));
  EXPECT_EQ(messages_.messages[1].title, QStringLiteral("Tabulix"));
  EXPECT_EQ(Shown(), "");

  Type(answer_, QStringLiteral(","));
  EXPECT_EQ(messages_.messages.back().text, QStringLiteral("Do not use a comma"));
  EXPECT_EQ(Shown(), "");
}

TEST_F(CanvasAnswerKeys, DecimalPlacesRewriteTheDisplayUntilTheNextRecalculation) {
  Model().SetFormula(1, "I1 / I2");
  Editor().SetInputText(1, "31.416");
  Editor().SetInputText(2, "10");
  EXPECT_EQ(Shown(), "3.1416");
  Click(answer_, {5, 5}, Qt::RightButton);
  QMenu* menu = Menu("mnuAnswer");
  ASSERT_TRUE(menu->isVisible());
  QStringList captions;
  for (QAction* a : menu->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{QStringLiteral("2 Decimal Places"), QStringLiteral("4 Decimal Places"),
                                   QStringLiteral("Re-Calculate"), QStringLiteral("Formula Data"),
                                   QStringLiteral("Copy Answer")}));
  Action("mnuAnswer", "mnuTwoDecimals")->trigger();
  EXPECT_EQ(Shown(), "3.14");
  Action("mnuAnswer", "mnuFourDecimals")->trigger();
  EXPECT_EQ(Shown(), "3.14");
  Action("mnuAnswer", "mnuRecalculate")->trigger();
  EXPECT_EQ(Shown(), "3.1416");
  menu->close();

  // Not a number: nothing changes.
  Model().SetAnswerText(1, "*ERR-DIV");
  Action("mnuAnswer", "mnuTwoDecimals")->trigger();
  EXPECT_EQ(Shown(), "*ERR-DIV");
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(CanvasAnswerKeys, CtrlCAndCopyAnswerPutTheWholeDisplayTextOnTheClipboard) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const auto copied = [clipboard] {
    if (clipboard->supportsSelection()) {
      EXPECT_EQ(clipboard->text(QClipboard::Selection), clipboard->text());
    }
    return clipboard->text().toStdString();
  };
  Model().SetFormula(1, "I1 / I2");
  Editor().SetInputText(2, "4");
  ASSERT_EQ(Shown(), "2.5");
  clipboard->setText(QStringLiteral("before"));

  // Ctrl+C copies all of the answer, even with only part of it selected, and is not a typed
  // character: the formula stays.
  answer_->setSelection(0, 1);
  QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
  QApplication::sendEvent(answer_, &ctrlC);
  EXPECT_EQ(copied(), "2.5");
  EXPECT_EQ(Model().Formula(1), "I1 / I2");
  EXPECT_EQ(Shown(), "2.5");

  // The menu entry copies the menu's answer as shown: an error text, a loaded value without
  // its sign blank; an empty answer leaves the clipboard alone.
  const struct {
    const char* shown;
    const char* expected;
  } cases[] = {{"*ERR-DIV", "*ERR-DIV"}, {" 15", "15"}, {"", "15"}};
  for (const auto& c : cases) {
    Model().SetAnswerText(1, c.shown);
    Action("mnuAnswer", "mnuCopyAnswer")->trigger();
    EXPECT_EQ(copied(), c.expected) << c.shown;
  }
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(CanvasAnswerKeys, RightClickWithBuildEquationOnOnlyFocuses) {
  Model().SetBuildMode(true);
  Click(Box("T", 1), {5, 5}, Qt::RightButton);
  Click(answer_, {5, 5}, Qt::RightButton);
  EXPECT_FALSE(Menu("mnuAnswer")->isVisible());
  EXPECT_TRUE(answer_->hasFocus());
}

}  // namespace
}  // namespace tabulix::canvas_test
