// The number keypad's decimal key on a decimal-comma keyboard types "," with the keypad
// modifier: every field that takes a number takes it as ".", while a "," from the main keyboard
// keeps its refusal where the field refuses commas.
#include <QLineEdit>

#include "builders/formula_dialogs.h"
#include "canvas/builder_routes.h"
#include "canvas/canvas_parts.h"
#include "canvas/scheme_canvas.h"
#include "graph/graph_window.h"
#include "shell/equation_box.h"
#include "shell/side_panel.h"
#include "shell/task_bar.h"
#include "shell_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

class KeypadDecimal : public ShellTest {
 protected:
  SchemeCanvas& OpenScheme() {
    MainWindow& w = Started();
    w.NewScheme();
    QApplication::processEvents();
    Scheme& s = Writable(w.canvas());
    s.EditInput(1, [](InputBox& b) { b.inUse = true; });
    s.EditAnswer(1, [](AnswerBox& b) { b.inUse = true; });
    s.SelectAnswer(1);
    return *w.canvas();
  }
  // Types "3", the comma key (from the keypad or the main keyboard) and "5" into `field`.
  static void TypeThreeCommaFive(QWidget* field, bool keypad) {
    field->setFocus();
    auto key = [field](int code, const QString& text, Qt::KeyboardModifiers modifiers) {
      QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
      QApplication::sendEvent(field, &press);
      QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
      QApplication::sendEvent(field, &release);
    };
    key(Qt::Key_3, QStringLiteral("3"), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    key(Qt::Key_Comma, QStringLiteral(","), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    key(Qt::Key_5, QStringLiteral("5"), keypad ? Qt::KeypadModifier : Qt::NoModifier);
  }
};

TEST_F(KeypadDecimal, TheKeypadsCommaTypesAPointInEveryNumberField) {
  SchemeCanvas& canvas = OpenScheme();
  canvas.Parts().builders->OpenFormulaData(1);
  GraphWindow* graph = nullptr;
  window_->ShowGraph();
  graph = window_->graphWindow();
  ASSERT_NE(graph, nullptr);
  const QStringList noComma{QStringLiteral("Do not use a comma")};
  const struct {
    const char* field;
    QWidget* widget;
    QString withMainComma;    // what the main keyboard's comma leaves
    QStringList messages;     // and what it says
  } fields[] = {
      {"input box T1", canvas.findChild<QWidget*>(QStringLiteral("T1")), QStringLiteral("35"), noComma},
      {"side panel equat1", window_->sidePanel()->FormulaBox(), QStringLiteral("35"), noComma},
      {"Formula Data field", canvas.Parts().builders->FormulaData()->Field(), QStringLiteral("35"), {}},
      {"equation box Text1", window_->taskBar()->EquationField(), QStringLiteral("3,5"), {}},
      {"graph data row 1", graph->DataBox(1), QStringLiteral("3,5"), {}},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE(f.field);
    ASSERT_NE(f.widget, nullptr);
    auto* edit = qobject_cast<QLineEdit*>(f.widget);
    ASSERT_NE(edit, nullptr);
    for (bool keypad : {true, false}) {
      edit->clear();
      messages_.messages.clear();
      TypeThreeCommaFive(edit, keypad);
      EXPECT_EQ(edit->text(), keypad ? QStringLiteral("3.5") : f.withMainComma) << keypad;
      EXPECT_EQ(messages_.Texts(), keypad ? QStringList() : f.messages) << keypad;
    }
  }
  // The input's value is the number, and answers follow it.
  Writable(canvas).SetFormula(1, "I1 * 2");
  auto* t1 = canvas.findChild<QLineEdit*>(QStringLiteral("T1"));
  Writable(canvas).keysSinceFocus = 0;
  TypeThreeCommaFive(t1, true);
  EXPECT_EQ(canvas.scheme().InputText(1), "3.5");
  EXPECT_EQ(canvas.scheme().AnswerText(1), "7");
}

TEST_F(KeypadDecimal, FieldsThatTakeTextKeepTheComma) {
  MainWindow& w = Started();
  w.ShowGraph();
  GraphWindow* graph = w.graphWindow();
  ASSERT_NE(graph, nullptr);
  QLineEdit* name = graph->NameBox(1);
  TypeThreeCommaFive(name, true);
  EXPECT_EQ(name->text(), QStringLiteral("3,5"));
}

}  // namespace
}  // namespace tabulix::test
