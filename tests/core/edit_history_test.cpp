// The undo history of a scheme: steps kept as whole states, undone and redone exactly, typing
// merged per box, nesting, failed edits taken back whole, the 500-step bound and a long random run.
#include "core/edit_history.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/grouping_boxes.h"
#include "core/operate.h"

namespace tabulix {
namespace {

// Counts what the views hear.
struct CountingListener : SchemeListener {
  int restored = 0;
  int inputs = 0;
  void Restored() override { ++restored; }
  void InputChanged(int) override { ++inputs; }
};

Scheme Filled() {
  Scheme s;
  for (int n = 1; n <= 4; ++n) {
    s.EditInput(n, [n](InputBox& b) {
      b.inUse = true;
      b.text = std::to_string(n);
      b.left = 1000.0 * n;
      b.top = 1000;
    });
  }
  s.EditAnswer(1, [](AnswerBox& b) { b.inUse = true; });
  s.SelectAnswer(1);
  s.nextInput = 5;
  s.nextAnswer = 2;
  return s;
}

TEST(EditHistory, SchemeEqualityCoversTheWholeContentButNotTheWorkingState) {
  const Scheme base = Filled();
  Scheme copy = base;
  EXPECT_EQ(copy, base);
  // One change anywhere makes them differ; a table of single-field changes.
  const std::vector<void (*)(Scheme&)> changes = {
      [](Scheme& s) { s.SetInputText(60, "x"); },
      [](Scheme& s) { s.EditAnswer(12, [](AnswerBox& b) { b.back = tabulix::colours::kBlack; }); },
      [](Scheme& s) { s.EditLabel(20, [](LabelBox& b) { b.align = Align::Left; }); },
      [](Scheme& s) { s.EditGroup(7, [](GroupBox& g) { g.height = 1; }); },
      [](Scheme& s) { s.EditHeading([](HeadingBox& h) { h.shown = true; }); },
      [](Scheme& s) { s.EditPie([](PlacedPie& p) { p.legendValues[8] = "1"; }); },
      [](Scheme& s) { s.Formulas().sections[8] = "2"; },
      [](Scheme& s) { s.Formulas().workingText = "a"; },
      [](Scheme& s) { s.SetFormula(12, "1"); },
      [](Scheme& s) { s.SetGridShown(true); },
      [](Scheme& s) { s.UnselectAnswers(); },
      [](Scheme& s) { s.nextGroupBox = 2; },
      [](Scheme& s) { s.trigPending = true; },
      [](Scheme& s) { s.resolvedText = "1"; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    Scheme changed = base;
    changes[i](changed);
    EXPECT_FALSE(changed == base) << "change " << i;
  }
  copy.SetBuildMode(true);
  copy.keysSinceFocus = 4;
  EXPECT_EQ(copy, base);
}

TEST(EditHistory, AMoveTakesTheContentButNotTheListenerAndLeavesNoStaleValueTexts) {
  CountingListener heard;
  Scheme source = Filled();
  source.SetListener(&heard);
  EXPECT_EQ(source.InputValueText(2), "2");  // remembered, as is the value text of an empty box
  EXPECT_EQ(source.InputValueText(60), "0");
  const Scheme expected = source;

  Scheme moved = std::move(source);
  EXPECT_EQ(moved, expected);
  EXPECT_EQ(moved.Listener(), nullptr);
  EXPECT_EQ(moved.InputValueText(2), "2");
  Scheme assigned;
  CountingListener own;
  assigned.SetListener(&own);
  assigned = std::move(moved);
  EXPECT_EQ(assigned, expected);
  EXPECT_EQ(assigned.Listener(), &own);
  EXPECT_EQ(heard.inputs + own.inputs + own.restored, 0);

  // A moved-from scheme given content again reads its value texts from that content.
  source = expected;
  moved = expected;
  EXPECT_EQ(source.InputValueText(2), "2");
  EXPECT_EQ(moved.InputValueText(2), "2");
  EXPECT_EQ(source.InputValueText(60), "0");
}

TEST(EditHistory, StepsAreUndoneAndRedoneExactlyAndTheViewHearsOnce) {
  Scheme scheme = Filled();
  CountingListener views;
  scheme.SetListener(&views);
  EditHistory history(scheme);
  const Scheme start = scheme;

  history.Record("Sum of Selection", [&] { TotalOfSelection(scheme, {0, 0, 9000, 9000}, SelectionTotal::Sum); });
  const Scheme summed = scheme;
  history.Record("Grouping Box", [&] { PlaceGroupBox(scheme, {0, 0, 9000, 9000}); });
  const Scheme grouped = scheme;
  ASSERT_EQ(scheme.AnswerText(1), "10");
  EXPECT_EQ(history.UndoName(), "Grouping Box");
  EXPECT_FALSE(history.CanRedo());

  scheme.SetBuildMode(true);  // working state: kept through undo and redo
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(scheme, summed);
  EXPECT_EQ(history.RedoName(), "Grouping Box");
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(scheme, start);
  EXPECT_FALSE(history.Undo());
  EXPECT_EQ(views.restored, 2);
  EXPECT_TRUE(scheme.BuildMode());

  ASSERT_TRUE(history.Redo());
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ(scheme, grouped);
  EXPECT_FALSE(history.Redo());

  // A new step after an undo drops what could be redone.
  history.Undo();
  history.Record("Clear", [&] { scheme.SetInputText(1, "0"); });
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Steps(), 2u);
}

TEST(EditHistory, NoChangeNoStepAndNestedRecordsMakeOneStep) {
  Scheme scheme = Filled();
  EditHistory history(scheme);
  history.Record("Nothing", [] {});
  history.Record("Same text", [&] { scheme.SetInputText(1, "1"); });
  EXPECT_EQ(history.Steps(), 0u);

  history.Record("Outer", [&] {
    scheme.SetInputText(1, "5");
    history.Record("Inner", [&] { scheme.SetInputText(2, "6"); });
  });
  EXPECT_EQ(history.Steps(), 1u);
  EXPECT_EQ(history.UndoName(), "Outer");
}

// Throws on the change notification number `failAt` (counting from 1); hears Restored like a view.
struct FailingListener : CountingListener {
  int failAt = 0;
  int changes = 0;
  void Change() {
    if (++changes == failAt) throw std::runtime_error("view failed");
  }
  void InputChanged(int n) override { CountingListener::InputChanged(n); Change(); }
  void AnswerChanged(int) override { Change(); }
  void GroupBoxChanged(int) override { Change(); }
  void LabelChanged(int) override { Change(); }
};

TEST(EditHistory, AnEditThatThrowsHalfwayIsTakenBackWholeAndLeavesNoStep) {
  Scheme scheme = Filled();
  FailingListener views;
  scheme.SetListener(&views);
  EditHistory history(scheme);
  history.Record("Typing", [&] { scheme.SetInputText(1, "8"); });
  history.Undo();  // something to redo, which a failed edit leaves alone
  const Scheme before = scheme;
  views = FailingListener{};

  // A thrown edit of the model itself, and a view that fails after the first of several edits.
  EXPECT_THROW(history.Record("Fails", [&] {
    scheme.SetInputText(3, "7");
    scheme.SetGridShown(true);
    throw std::runtime_error("overflow");
  }), std::runtime_error);
  EXPECT_EQ(scheme, before);
  views.failAt = views.changes + 2;
  EXPECT_THROW(history.Record("Clear All Inputs", [&] {
    for (int n = 1; n <= Scheme::kInputs; ++n) scheme.SetInputText(n, "0");
  }), std::runtime_error);
  EXPECT_EQ(scheme, before);
  EXPECT_EQ(views.restored, 2);  // the views were told, as for an undo
  EXPECT_EQ(history.Steps(), 1u);
  EXPECT_EQ(history.Done(), 0u);
  EXPECT_EQ(history.RedoName(), "Typing");

  // A failure that changed nothing tells nobody.
  EXPECT_THROW(history.Record("Nothing yet", [] { throw std::runtime_error("early"); }), std::runtime_error);
  EXPECT_EQ(views.restored, 2);
}

TEST(EditHistory, ANestedFailureTrappedInsideTakesBackOnlyItsOwnPart) {
  Scheme scheme = Filled();
  EditHistory history(scheme);
  const Scheme start = scheme;
  history.Record("Grouping Box", [&] {
    PlaceGroupBox(scheme, {0, 0, 9000, 9000});
    try {
      history.Record("Inner", [&] {
        scheme.SetInputText(2, "9");
        throw std::runtime_error("inner");
      });
    } catch (const std::runtime_error&) {
    }
  });
  EXPECT_EQ(scheme.InputText(2), "2");
  EXPECT_TRUE(scheme.Group(1).shown);
  EXPECT_EQ(history.Steps(), 1u);
  history.Undo();
  EXPECT_EQ(scheme, start);
}

TEST(EditHistory, TypingMergesPerBoxRun) {
  Scheme scheme = Filled();
  EditHistory history(scheme);
  const Scheme start = scheme;
  auto type = [&](int n, const std::string& text) {
    history.Record("Typing", [&] { scheme.SetInputText(n, text); }, "T" + std::to_string(n));
  };
  type(1, "");
  type(1, "4");
  // A keystroke that fails is taken back; the run goes on.
  EXPECT_THROW(history.Record("Typing", [&] {
    scheme.SetInputText(1, "4x");
    throw std::runtime_error("key");
  }, "T1"), std::runtime_error);
  EXPECT_EQ(scheme.InputText(1), "4");
  type(1, "42");
  EXPECT_EQ(history.Steps(), 1u);
  type(2, "9");  // another box: another step
  EXPECT_EQ(history.Steps(), 2u);
  history.EndMerge();  // the box lost the focus and got it back
  type(2, "99");
  EXPECT_EQ(history.Steps(), 3u);
  // A change outside the history between two keystrokes ends the run too.
  scheme.SetGridShown(true);
  type(2, "999");
  EXPECT_EQ(history.Steps(), 4u);
  // An undo ends the run: the next keystroke is a new step.
  history.Undo();
  type(2, "990");
  EXPECT_EQ(history.Steps(), 4u);
  EXPECT_EQ(history.Done(), 4u);

  while (history.Undo()) {
  }
  // The grid switched outside the history was folded into the step after it.
  EXPECT_EQ(scheme, start);
  history.Undo();
  history.Redo();
  EXPECT_EQ(scheme.InputText(1), "42");
}

TEST(EditHistory, AmendJoinsTheLastStepOnlyWhileItIsCurrent) {
  Scheme scheme = Filled();
  EditHistory history(scheme);
  const Scheme start = scheme;
  history.Record("Place Label", [&] { scheme.EditLabel(1, [](LabelBox& l) { l.inUse = true; }); });
  history.Amend([&] { scheme.EditLabel(1, [](LabelBox& l) { l.back = tabulix::colours::kWhite; }); });
  EXPECT_EQ(history.Steps(), 1u);
  history.Undo();
  EXPECT_EQ(scheme, start);
  history.Redo();
  EXPECT_EQ(scheme.Label(1).back, tabulix::colours::kWhite);
  // After an undo there is no current step to join: nothing is recorded.
  history.Undo();
  history.Amend([&] { scheme.trigPending = true; });
  EXPECT_EQ(history.Steps(), 1u);
  EXPECT_TRUE(history.CanRedo());
}

TEST(EditHistory, KeepsAtMostFiveHundredStepsAndSharesUnchangedStates) {
  Scheme scheme;
  EditHistory history(scheme);
  for (int i = 0; i < 600; ++i) history.Record("Step", [&] { scheme.SetInputText(1, std::to_string(i)); });
  EXPECT_EQ(history.Steps(), EditHistory::kMaxSteps);
  // One state between two neighbour steps, not two copies of it.
  EXPECT_EQ(history.KeptStates(), EditHistory::kMaxSteps + 1);
  while (history.Undo()) {
  }
  EXPECT_EQ(scheme.InputText(1), "99");
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

TEST(EditHistory, ARandomRunUndoneToTheStartAndRedoneToTheEnd) {
  Scheme scheme = Filled();
  EditHistory history(scheme);
  const Scheme start = scheme;
  std::mt19937 random(20261213);
  auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
  const SelectionRect all{0, 0, 99999, 99999};
  for (int i = 0; i < 300; ++i) {
    switch (pick(0, 7)) {
      case 0: {
        const int n = pick(1, 60);
        const std::string text = std::to_string(pick(0, 99));
        history.Record("Typing", [&] { scheme.SetInputText(n, text); }, "T" + std::to_string(n));
        break;
      }
      case 1: history.Record("Sum", [&] { TotalOfSelection(scheme, all, SelectionTotal::Sum); }); break;
      case 2: history.Record("Square", [&] { PowerOfSelection(scheme, {0, 0, 2500, 2500}, SelectionPower::Square); }); break;
      case 3: history.Record("Grouping Box", [&] { PlaceGroupBox(scheme, {500, 500, 2500, 2500}); }); break;
      case 4: history.Record("Undo Box", [&] { UndoGroupBox(scheme); }); break;
      case 5: {
        const int n = pick(1, 20);
        const double left = pick(0, 20000);
        history.Record("Move", [&] { scheme.EditLabel(n, [left](LabelBox& l) { l.left = left; l.inUse = true; }); });
        break;
      }
      case 6: history.Record("Grid", [&] { scheme.SetGridShown(!scheme.GridShown()); }); break;
      case 7:
        // Undo and redo in the middle of the run.
        if (pick(0, 1)) history.Undo(); else history.Redo();
        break;
    }
  }
  while (history.Redo()) {
  }
  const Scheme last = scheme;
  while (history.Undo()) {
  }
  EXPECT_EQ(scheme, start);
  while (history.Redo()) {
  }
  EXPECT_EQ(scheme, last);
}

}  // namespace
}  // namespace tabulix
