#include "core/scheme_editor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/edit_history.h"
#include "core/evaluator.h"
#include "core/recalc.h"
#include "core/scheme.h"

namespace tabulix {
namespace {

// 100 twips a character: a text's width is easy to tell.
double HundredAChar(std::string_view line) { return 100.0 * static_cast<double>(line.size()); }

// What the view hears, in order.
struct Heard : SchemeListener {
  std::vector<std::string> changes;
  void InputChanged(int n) override { changes.push_back("I" + std::to_string(n)); }
  void AnswerChanged(int n) override { changes.push_back("A" + std::to_string(n)); }
  void LabelChanged(int n) override { changes.push_back("L" + std::to_string(n)); }
  void Restored() override { changes.push_back("restored"); }
};

class SchemeEditorTest : public ::testing::Test {
 protected:
  SchemeEditorTest() {
    editor.OnRecalculated([this](bool completed) { recalculations.push_back(completed); });
    for (int n = 1; n <= 3; ++n) scheme.EditInput(n, [](InputBox& b) { b.width = 1000; });
    scheme.EditAnswer(1, [](AnswerBox& b) { b.width = 1000; });
    scheme.EditLabel(1, [](LabelBox& b) { b.width = 1000; });
    scheme.SetFormula(1, "I1 * I2");
    scheme.SetInputText(2, "7");
  }

  EvalFunc eval{[] { return AngleUnits{}; }};
  RecalcWorkspace recalc;
  Scheme scheme;
  SchemeEditor editor{scheme, &eval, recalc, HundredAChar};
  std::vector<bool> recalculations;
};

TEST_F(SchemeEditorTest, ALongTextWidensItsBoxAndNeverNarrowsIt) {
  const struct {
    const char* name;
    std::function<void(SchemeEditor&, const std::string&)> set;
    std::function<double(const Scheme&)> width;
    std::size_t fits;
  } boxes[] = {
      {"input", [](SchemeEditor& e, const std::string& t) { e.SetInputText(3, t); },
       [](const Scheme& s) { return s.Input(3).width; }, SchemeEditor::kInputFitChars},
      {"answer", [](SchemeEditor& e, const std::string& t) { e.SetAnswerText(1, t); },
       [](const Scheme& s) { return s.Answer(1).width; }, SchemeEditor::kAnswerFitChars},
      {"label", [](SchemeEditor& e, const std::string& t) { e.SetLabelText(1, t); },
       [](const Scheme& s) { return s.Label(1).width; }, SchemeEditor::kLabelFitChars},
  };
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.name);
    box.set(editor, std::string(box.fits, '1'));  // not longer than the limit: as it was
    EXPECT_EQ(box.width(scheme), 1000);
    box.set(editor, std::string(box.fits + 1, '2'));
    EXPECT_EQ(box.width(scheme), 100.0 * static_cast<double>(box.fits + 1) + SchemeEditor::kFitMargin);
    box.set(editor, std::string(box.fits + 5, '3'));
    const double wide = box.width(scheme);
    EXPECT_EQ(wide, 100.0 * static_cast<double>(box.fits + 5) + SchemeEditor::kFitMargin);
    box.set(editor, std::string(box.fits + 2, '4'));  // shorter again: the box stays wide
    EXPECT_EQ(box.width(scheme), wide);
  }
  // A label of several lines is as wide as its widest line, line ends not counted.
  scheme.EditLabel(2, [](LabelBox& b) { b.width = 1000; });
  editor.SetLabelText(2, "short\r\na line of 24 characters!\r\r\nend");
  EXPECT_EQ(scheme.Label(2).width, 2400 + SchemeEditor::kFitMargin);
  // Characters, not bytes: 12 letters of two bytes each still fit an input.
  editor.SetInputText(1, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9");
  EXPECT_EQ(scheme.Input(1).width, 1000);
  // An emoji is one character though it takes two UTF-16 units: 12 of them fit; 13 do not.
  std::string emoji;
  for (int k = 0; k < 12; ++k) emoji += "\xf0\x9f\x98\x80";
  editor.SetInputText(1, emoji);
  EXPECT_EQ(scheme.Input(1).width, 1000);
  editor.SetInputText(1, emoji + "!");
  EXPECT_GT(scheme.Input(1).width, 1000);
}

TEST(SchemeEditor, WithoutAMeasureNoBoxIsWidened) {
  Scheme scheme;
  scheme.EditInput(1, [](InputBox& b) { b.width = 1000; });
  scheme.EditLabel(1, [](LabelBox& b) { b.width = 1000; });
  RecalcWorkspace recalc;
  SchemeEditor editor(scheme, nullptr, recalc);
  editor.SetInputText(1, "123456789012345678901234567890");
  editor.SetLabelText(1, "a label text a good deal longer than the box");
  EXPECT_EQ(scheme.InputText(1), "123456789012345678901234567890");
  EXPECT_EQ(scheme.Input(1).width, 1000);
  EXPECT_EQ(scheme.Label(1).width, 1000);
}

TEST_F(SchemeEditorTest, ANewInputTextRecalculatesEveryAnswerAndWidensTheAnswersItChanges) {
  scheme.SetFormula(2, "I1 * 10000000000");
  scheme.EditAnswer(2, [](AnswerBox& b) { b.width = 1000; });
  editor.SetInputText(1, "6");
  EXPECT_EQ(scheme.AnswerText(1), "42");
  EXPECT_EQ(recalculations, std::vector<bool>{true});
  // The same text again is no change: nothing recalculated.
  editor.SetInputText(1, "6");
  EXPECT_EQ(recalculations.size(), 1u);
  // A recalculation that writes a long answer widens that answer's box.
  editor.SetInputText(1, "1234");
  EXPECT_EQ(scheme.AnswerText(2), "12340000000000");
  EXPECT_EQ(scheme.Answer(2).width, 1400 + SchemeEditor::kFitMargin);
  // An edit of the scheme itself derives nothing.
  scheme.SetInputText(1, "2");
  EXPECT_EQ(scheme.AnswerText(1), "8638");
  EXPECT_EQ(recalculations.size(), 2u);
}

TEST_F(SchemeEditorTest, EveryInputAnEditChangesRecalculatesAtTheMomentItChanges) {
  // Answer 1 reads answer 2, which reads answer 3: a recalculation carries a new value one answer
  // against the numbering, so A1 reaches 10 only when each changed input recalculates in turn
  // (one recalculation at the end would leave it at 0).
  scheme.SetFormula(1, "A2 + 0");
  scheme.SetFormula(2, "A3 + 0");
  scheme.SetFormula(3, "I1 + I2");
  Heard heard;
  scheme.SetListener(&heard);
  editor.Apply([&] {
    scheme.SetInputText(1, "3");
    EXPECT_EQ(scheme.AnswerText(3), "10");  // already recalculated
    scheme.SetInputText(2, "7");            // the same text: no change
    scheme.SetInputText(3, "1");
  });
  EXPECT_EQ(recalculations.size(), 2u);
  EXPECT_EQ(scheme.AnswerText(1), "10");
  // The view heard each change before what the editor made of it, and is the listener again.
  ASSERT_FALSE(heard.changes.empty());
  EXPECT_EQ(heard.changes.front(), "I1");
  EXPECT_EQ(scheme.Listener(), &heard);
}

TEST_F(SchemeEditorTest, AThrowGoesOnToTheCallerAndTheViewKeepsListening) {
  Heard heard;
  scheme.SetListener(&heard);
  EXPECT_THROW(editor.Apply([&] {
    editor.SetInputText(1, "6");
    throw std::runtime_error("injected");
  }), std::runtime_error);
  EXPECT_EQ(scheme.Listener(), &heard);
  EXPECT_EQ(scheme.AnswerText(1), "42");  // what was done stays for the caller to take back
}

TEST_F(SchemeEditorTest, UndoAndRedoPutTheEditBackWholeAndDeriveNothing) {
  EditHistory history(scheme);
  history.EditThrough(&editor);
  const Scheme before = scheme;
  history.Record("Typing in T1", [&] { scheme.SetInputText(1, "12.0000000000"); });  // through the editor
  EXPECT_EQ(scheme.Input(1).width, 1300 + SchemeEditor::kFitMargin);
  EXPECT_EQ(scheme.AnswerText(1), "84");
  const Scheme after = scheme;
  ASSERT_EQ(recalculations.size(), 1u);

  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(scheme, before);
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ(scheme, after);
  EXPECT_EQ(recalculations.size(), 1u);  // the states put back were not recalculated
  // The next edit starts from the state put back.
  ASSERT_TRUE(history.Undo());
  history.Record("Typing in T1", [&] { editor.SetInputText(1, "2"); });
  EXPECT_EQ(scheme.AnswerText(1), "14");
  EXPECT_EQ(scheme.Input(1).width, 1000);
}

TEST(SchemeEditor, AutosaveIsDueWhenInputOneIsInUse) {
  Scheme scheme;
  EXPECT_FALSE(SchemeEditor::AutosaveDue(scheme));
  scheme.EditInput(2, [](InputBox& b) { b.inUse = true; });
  EXPECT_FALSE(SchemeEditor::AutosaveDue(scheme));
  scheme.EditInput(1, [](InputBox& b) { b.inUse = true; });
  RecalcWorkspace recalc;
  EXPECT_TRUE(SchemeEditor(scheme, nullptr, recalc).AutosaveDue());
}

}  // namespace
}  // namespace tabulix
