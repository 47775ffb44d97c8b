// The open document: named edits make named undo steps, the listener hears of history,
// modification, counters and the equation text, files and autosave keep their identity, and the
// first key into an input recalculates once.
#include "document/scheme_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../persistence/test_support.h"
#include "../support/document_access.h"
#include "persistence/data_folders.h"

namespace tabulix {
namespace {

namespace fs = std::filesystem;
using persistence::testing_support::TempFolder;
using persistence::testing_support::ReadBytes;

constexpr UiText kStep = TBX_TR("Tests", "Step");
constexpr UiText kTypingIn = TBX_TR("Tests", "Typing in %1");

struct Recorder : DocumentListener {
  std::vector<std::string> equations;
  int history = 0, modified = 0, counters = 0, files = 0, restored = 0;
  void EquationTextChanged(const std::string& text) override { equations.push_back(text); }
  void HistoryChanged() override { ++history; }
  void ModifiedChanged() override { ++modified; }
  void CountersChanged() override { ++counters; }
  void FileChanged() override { ++files; }
  void Restored() override { ++restored; }
};

// A scheme with inputs 1 and 2 and answer 1 = I1 * I2, as a loaded file holds it.
Scheme Product() {
  Scheme s;
  s.EditInput(1, [](InputBox& b) { b.inUse = true, b.text = "3"; });
  s.EditInput(2, [](InputBox& b) { b.inUse = true, b.text = "4"; });
  s.EditAnswer(1, [](AnswerBox& b) { b.inUse = true, b.text = "12"; });
  s.SetFormula(1, "I1 * I2");
  return s;
}

class Document : public ::testing::Test {
 protected:
  Document() {
    document.SetListener(&heard);
    document.Open(Product());
  }
  EvalFunc eval;
  SchemeDocument document{&eval};
  Recorder heard;
};

TEST_F(Document, ANamedEditIsOneNamedStepThatUndoesAndModifies) {
  EXPECT_FALSE(document.Modified());
  document.SetGridShown(kStep, true);
  EXPECT_TRUE(document.scheme().GridShown());
  EXPECT_EQ(document.UndoName(), "Step");
  EXPECT_TRUE(document.Modified());
  ASSERT_TRUE(document.Undo());
  EXPECT_FALSE(document.scheme().GridShown());
  EXPECT_FALSE(document.Modified());  // back where it was opened
  EXPECT_EQ(document.RedoName(), "Step");
  EXPECT_GE(heard.history, 2);
  EXPECT_EQ(heard.modified, 3);  // opened, changed, back
}

TEST_F(Document, TypingInOneBoxMergesAndRecalculatesTheAnswers) {
  const BoxId t1{BoxKind::Input, 1};
  document.TypeInBox(StepName(kTypingIn, "Input 1"), "Input 1", t1, "5");
  document.TypeInBox(StepName(kTypingIn, "Input 1"), "Input 1", t1, "50");
  EXPECT_EQ(document.scheme().AnswerText(1), "200");
  EXPECT_EQ(document.History().Steps(), 1u);
  EXPECT_EQ(document.UndoName(), "Typing in Input 1");
  ASSERT_FALSE(heard.equations.empty());
  EXPECT_EQ(heard.equations.back(), "50 * 4");  // the resolved text comes with the recalculation
}

TEST_F(Document, TheFirstKeyEmptiesTheBoxOrLetsTheTypedTextReplaceItInOneRecalculation) {
  // A key that does not type (an arrow): the box is emptied at once, the answers follow.
  heard.equations.clear();
  EXPECT_TRUE(document.InputKey(kStep, "Input 1", 1, false));
  EXPECT_EQ(document.scheme().InputText(1), "");
  EXPECT_EQ(heard.equations.size(), 1u);
  EXPECT_FALSE(document.InputKey(kStep, "Input 1", 1, false));  // not the first any more

  // A typed key: the model waits for the typed text, which recalculates once.
  document.BoxLeft({BoxKind::Input, 1});
  document.TypeInBox(kStep, "x", {BoxKind::Input, 1}, "3");
  heard.equations.clear();
  EXPECT_TRUE(document.InputKey(kStep, "Input 1", 1, true));
  EXPECT_EQ(document.scheme().InputText(1), "3");
  document.TypeInBox(kStep, "Input 1", {BoxKind::Input, 1}, "7");
  EXPECT_EQ(heard.equations, std::vector<std::string>{"7 * 4"});
  EXPECT_EQ(document.scheme().AnswerText(1), "28");
}

TEST_F(Document, PlacingBoxesTellsTheCounters) {
  const int before = heard.counters;
  const PlaceOutcome placed = document.PlaceBox(kStep, BoxKind::Label, 600, 600);
  EXPECT_EQ(placed.n, 1);
  EXPECT_EQ(document.scheme().nextLabel, 2);
  EXPECT_EQ(heard.counters, before + 1);
}

TEST_F(Document, AnEvaluationThatGivesUpLeavesTheAnswerEmptyAndKeepsTheFormula) {
  std::string deep = "1";
  for (int i = 0; i < 50; ++i) deep += "+1";  // more token slots than the evaluator takes
  SchemeDocumentAccess::SchemeOf(document).SetAnswerText(1, deep);
  EXPECT_FALSE(document.EvaluateTypedAnswer(kStep, 1));
  EXPECT_EQ(document.scheme().AnswerText(1), "");
  EXPECT_EQ(document.scheme().Formula(1), deep);

  SchemeDocumentAccess::SchemeOf(document).SetAnswerText(1, "I1 + 1");
  EXPECT_TRUE(document.EvaluateTypedAnswer(kStep, 1));
  EXPECT_EQ(document.scheme().AnswerText(1), "4");
}

TEST_F(Document, SaveAsKeepsTheFileAndEndsThePendingGraph) {
  TempFolder folder;
  EXPECT_FALSE(document.Save());  // never saved: nowhere to save to
  document.SetGraphPending(true);
  persistence::SchemePaths paths{folder / "Plan.tbx", folder / "Plan.tbx2", folder / "Plan.tbx3", folder / "Plan.Grf"};
  document.SetGridShown(kStep, true);
  ASSERT_TRUE(document.SaveAs(paths, DocumentFile::Kind::Shared, "Plan.tbx"));
  EXPECT_TRUE(fs::exists(folder / "Plan.Grf"));
  EXPECT_FALSE(document.GraphPending());
  EXPECT_FALSE(document.Modified());
  EXPECT_EQ(document.File().kind, DocumentFile::Kind::Shared);
  EXPECT_EQ(document.File().name, "Plan.tbx");
  EXPECT_GE(heard.files, 2);

  // Saving in place writes the same files again, the marker only while a graph is pending.
  fs::remove(folder / "Plan.Grf");
  document.SetGridShown(kStep, false);
  ASSERT_TRUE(document.Save());
  EXPECT_FALSE(fs::exists(folder / "Plan.Grf"));
  EXPECT_FALSE(document.Modified());
  document.SetGraphPending(true);
  ASSERT_TRUE(document.Save());
  EXPECT_TRUE(fs::exists(folder / "Plan.Grf"));
  EXPECT_FALSE(document.GraphPending());

  // Another scheme opened: new history, no file, nothing pending.
  document.SetGraphPending(true);
  document.Open(Scheme{});
  EXPECT_EQ(document.File().kind, DocumentFile::Kind::None);
  EXPECT_FALSE(document.GraphPending());
  EXPECT_FALSE(document.CanUndo());
}

TEST_F(Document, TheAutosaveIsDueWithInputOneAndRefusesTextTheFilesCannotHold) {
  TempFolder base;
  const persistence::DataFolders folders(base.path());
  fs::create_directories(folders.Resource());

  document.Open(Scheme{});
  EXPECT_EQ(document.Autosave(folders).result, SchemeDocument::AutosaveResult::NotDue);

  document.Open(Product());
  EXPECT_EQ(document.Autosave(folders).result, SchemeDocument::AutosaveResult::Saved);
  EXPECT_TRUE(fs::exists(folders.DataFile("LastSession.tbx")));

  SchemeDocumentAccess::SchemeOf(document).EditLabel(1, [](LabelBox& b) { b.inUse = true, b.text = "\xC5\xBC"; });  // a Polish z with a dot
  const SchemeDocument::AutosaveOutcome refused = document.Autosave(folders);
  EXPECT_EQ(refused.result, SchemeDocument::AutosaveResult::Refused);
  EXPECT_FALSE(refused.reason.empty());
}

TEST_F(Document, TheRecoveryCopyIsTheBytesASaveWrites) {
  TempFolder folder;
  persistence::SchemePaths paths{folder / "R.tbx", folder / "R.tbx2", folder / "R.tbx3", {}};
  ASSERT_TRUE(document.SaveAs(paths, DocumentFile::Kind::Shared, "R.tbx"));
  const auto bytes = document.RecoveryBytes();
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes->scheme, ReadBytes(paths.scheme));
  EXPECT_EQ(*bytes->record, ReadBytes(paths.record));
  EXPECT_EQ(*bytes->percentage, ReadBytes(paths.percentage));
}

}  // namespace
}  // namespace tabulix
