// The soak: a long seeded random session of a user over the open scheme's document, without a
// window. Each step is one user-level operation made through the same named edit of the
// SchemeDocument that the canvas, the shell's commands and the dialogs call for it - one undo
// step, the recalculation an input change brings - and is followed by checks:
//
//   answers      after every recalculation that ran to its end, every answer with a formula
//                shows a number or one of the evaluator's error texts
//   counters     NextInput/NextAnswer/NextLabel at least 1 and past every box in use, the
//                grouping boxes standing exactly below NextGroupBox (1..8), one active answer
//   document     modified exactly when the scheme differs from the one last opened or saved
//   history      the step just made undoes to the scheme before it and redoes to the one after;
//                now and then the whole history is undone to its start and redone to its end
//   files        a saved scheme (Save Template, Save Shared, the autosave when a scheme closes)
//                loads back, from disk and from memory alike; what the files keep comes back
//                exactly, and a second save and load changes nothing but recalculated answers
//
// Run length and seed:   soak_tests --steps N --seed S   (or TABULIX_SOAK_STEPS, TABULIX_SOAK_SEED)
// A failure names the seed, the step and the operations that led to it; the same seed and
// steps repeat the same session.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/box_kind.h"
#include "core/edit_history.h"
#include "core/evaluator.h"
#include "core/grouping_boxes.h"
#include "core/numeric_text.h"
#include "core/operate.h"
#include "core/operators.h"
#include "core/pie_rows.h"
#include "core/resolution.h"
#include "core/scheme.h"
#include "core/texts.h"
#include "core/ui_text.h"
#include "document/scheme_document.h"
#include "editing/click_build.h"
#include "editing/formula_entry.h"
#include "editing/operator_drop.h"
#include "editing/wizard_steps.h"
#include "persistence/file_names.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_format.h"
#include "persistence/scheme_io.h"

namespace tabulix::soak {
namespace {

namespace fs = std::filesystem;
namespace ps = persistence;

struct Options {
  long steps = 3000;
  uint64_t seed = 20261213;
};
Options options;

// A broken invariant; the session stops and reports it.
struct SoakFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What an answer may read after its formula was evaluated: a number, an error text, the text of
// the last failure (empty before any) after a character the evaluator refuses, or - after an
// arithmetic failure (an overflow, a root of a negative number) - the unreduced piece of the
// expression, in the evaluator's own characters. Never a reference, a function word or rubbish.
bool ShowsNumberOrError(const std::string& text) {
  for (std::string_view error : {texts::kErrUnknown, texts::kErrDiv, texts::kSignError, texts::kMissingOpen,
                                 texts::kMissingClose}) {
    if (text == error) return true;
  }
  if (ps::ParseNumber(text).has_value()) return true;
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == 'E' || EvalFunc::kValidCharacters.find(c) != std::string_view::npos; });
}

// Where two schemes differ, in words (the first few places).
std::string Difference(const Scheme& a, const Scheme& b) {
  std::ostringstream out;
  auto note = [&](const std::string& what, const std::string& x, const std::string& y) {
    out << "\n    " << what << ": \"" << x << "\" / \"" << y << "\"";
  };
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    if (!(a.Input(n) == b.Input(n)))
      note("input " + std::to_string(n), a.InputText(n) + (a.Input(n).inUse ? " shown" : ""), b.InputText(n) + (b.Input(n).inUse ? " shown" : ""));
  }
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    if (!(a.Answer(n) == b.Answer(n)))
      note("answer " + std::to_string(n), a.AnswerText(n) + (a.Answer(n).inUse ? " shown" : ""), b.AnswerText(n) + (b.Answer(n).inUse ? " shown" : ""));
    if (a.Formula(n) != b.Formula(n)) note("formula " + std::to_string(n), a.Formula(n), b.Formula(n));
  }
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    if (!(a.Label(n) == b.Label(n))) note("label " + std::to_string(n), a.Label(n).text, b.Label(n).text);
  }
  for (int g = 1; g <= Scheme::kGroupBoxes; ++g) {
    if (!(a.Group(g) == b.Group(g))) note("grouping box " + std::to_string(g), std::to_string(a.Group(g).shown), std::to_string(b.Group(g).shown));
  }
  if (!(a.Heading() == b.Heading())) note("heading", a.Heading().text, b.Heading().text);
  if (!(a.Pie() == b.Pie())) note("pie", std::to_string(a.Pie().shown), std::to_string(b.Pie().shown));
  if (!(a.Formulas().sections == b.Formulas().sections)) note("sections", a.Formulas().sections[0], b.Formulas().sections[0]);
  if (a.Formulas().workingText != b.Formulas().workingText) note("workingText", a.Formulas().workingText, b.Formulas().workingText);
  if (a.resolvedText != b.resolvedText) note("equation box", a.resolvedText, b.resolvedText);
  const int ca[] = {a.nextInput, a.nextAnswer, a.nextLabel, a.nextGroupBox, a.ActiveAnswer(), a.trigPending, a.GridShown()};
  const int cb[] = {b.nextInput, b.nextAnswer, b.nextLabel, b.nextGroupBox, b.ActiveAnswer(), b.trigPending, b.GridShown()};
  for (int k = 0; k < 7; ++k) {
    if (ca[k] != cb[k]) note("counter/switch " + std::to_string(k), std::to_string(ca[k]), std::to_string(cb[k]));
  }
  return out.str();
}

// The soak's own check of every recalculation an edit brings (the edits and their consequences
// are the document's, as on the canvas; without a text measure no box is widened): after one that
// ran to its end, every answer with a formula shows a number or one of the evaluator's error texts.
void CheckRecalculated(const Scheme& scheme) {
  for (int k = 1; k <= Scheme::kAnswers; ++k) {
    if (scheme.Formula(k).size() > 2 && !ShowsNumberOrError(scheme.AnswerText(k))) {
      throw SoakFailure("after a recalculation answer " + std::to_string(k) + " with formula \"" + scheme.Formula(k) +
                        "\" shows \"" + scheme.AnswerText(k) + "\"");
    }
  }
}

// The names the window gives its undo steps (its own texts live in the canvas, which the soak
// does not link; these read the same). Typing and moves are named after the box and merge by it.
constexpr UiText kInputName = TBX_TR("Soak", "Input %1");
constexpr UiText kAnswerName = TBX_TR("Soak", "Answer %1");
constexpr UiText kLabelName = TBX_TR("Soak", "Label %1");
constexpr UiText kTypingIn = TBX_TR("Soak", "Typing in %1");
constexpr UiText kMove = TBX_TR("Soak", "Move %1");
constexpr UiText kEvaluate = TBX_TR("Soak", "Evaluate %1");
constexpr UiText kShowFormula = TBX_TR("Soak", "Show Formula of %1");
constexpr UiText kAddInputBox = TBX_TR("Soak", "Add Input Box");
constexpr UiText kAddLabels = TBX_TR("Soak", "Add Labels");
constexpr UiText kAddAnswerBox = TBX_TR("Soak", "Add Answer Box");
constexpr UiText kTwoDecimals = TBX_TR("Soak", "2 Decimal Places");
constexpr UiText kFourDecimals = TBX_TR("Soak", "4 Decimal Places");
constexpr UiText kRecalculateAnswer = TBX_TR("Soak", "Re-Calculate");
constexpr UiText kLabelFormat = TBX_TR("Soak", "Label Format");
constexpr UiText kGridLines = TBX_TR("Soak", "Grid Lines");
constexpr UiText kHeading = TBX_TR("Soak", "Heading");
constexpr UiText kHeadingText = TBX_TR("Soak", "Heading Text");
constexpr UiText kLabelBorders = TBX_TR("Soak", "Label Borders");
constexpr UiText kClearAllInputs = TBX_TR("Soak", "Clear All Inputs");
constexpr UiText kClearAllAnswers = TBX_TR("Soak", "Clear All Answers");
constexpr UiText kUnselectAnswers = TBX_TR("Soak", "Unselect Answers");
constexpr UiText kUndoBox = TBX_TR("Soak", "Undo Box");
constexpr UiText kGroupingBox = TBX_TR("Soak", "Grouping Box");
// The Operate menu's commands, in the order the soak picks them.
constexpr UiText kOperateCaptions[] = {
    TBX_TR("Soak", "Sum of Selection"),       TBX_TR("Soak", "Multiply Selection"),
    TBX_TR("Soak", "Average of Selection"),   TBX_TR("Soak", "Square Root of Selection"),
    TBX_TR("Soak", "Square of Selection"),    TBX_TR("Soak", "Sine"),
    TBX_TR("Soak", "Cosine"),                 TBX_TR("Soak", "Tangent"),
    TBX_TR("Soak", "Inverse Sine"),           TBX_TR("Soak", "Inverse Cosine"),
    TBX_TR("Soak", "Inverse Tangent"),        TBX_TR("Soak", "Add to Previous"),
    TBX_TR("Soak", "Subtract from Previous"), TBX_TR("Soak", "Multiply to Previous"),
    TBX_TR("Soak", "Divide from Previous")};

// "Input 3", "Answer 1", "Label 7": a box as the step names and merge keys call it.
std::string BoxName(BoxId box) {
  const UiText& kind = box.kind == BoxKind::Input ? kInputName : box.kind == BoxKind::Answer ? kAnswerName : kLabelName;
  return Arg(Tr(kind), std::to_string(box.n));
}
StepName Typing(BoxId box) { return StepName(kTypingIn, BoxName(box)); }
StepName Moving(BoxId box) { return StepName(kMove, BoxName(box)); }

class Soak {
 public:
  Soak(uint64_t seed, fs::path folder) : random_(seed), folder_(std::move(folder)), folders_(folder_) {
    fs::create_directories(folders_.Resource());
    fs::create_directories(folder_ / "shared");
    // Each recalculation is checked as it ends, and only one that ran to its end.
    document_.SetListener(&recalculations_);
  }

  // One random operation and the checks after it.
  void Step() {
    recorded_ = false;
    const int pick = Pick(0, 99);
    if (pick < 14) PlaceBox();
    else if (pick < 34) TypeInput();
    else if (pick < 38) TypeLabel();
    else if (pick < 44) TypedFormula();
    else if (pick < 50) ClickAndBuild();
    else if (pick < 53) DropOnTile();
    else if (pick < 56) Wizard();
    else if (pick < 63) Operate();
    else if (pick < 67) Grouping();
    else if (pick < 75) UndoRedo();
    else if (pick < 79) ChooseAnswer();
    else if (pick < 82) AnswerMenu();
    else if (pick < 86) LabelAndCanvasFormat();
    else if (pick < 88) MoveBoxes();
    else if (pick < 90) SendPieToScheme();
    else if (pick < 93) ClearOrFormulaCommand();
    else if (pick < 97) SaveAndReload();
    else CloseAndOpen();
    CheckModel();
    // A step just made undoes to the scheme before it and redoes to the scheme after it. The
    // first step starts from the scheme as opened, which edits outside the history may have
    // changed since; merged typing extends the last step instead of making one.
    const EditHistory& history = document_.History();
    // A history at its limit forgets its oldest steps, so there the count of steps says nothing.
    if (recorded_ && history.Done() == done_ + 1 && history.Steps() > 1 && history.Steps() < EditHistory::kMaxSteps) {
      const Scheme after = scheme_;
      Expect(document_.Undo() && scheme_ == before_, "undoing " + op_ + " gave another scheme than before it:" + Difference(scheme_, before_));
      Expect(document_.Redo() && scheme_ == after, "redoing " + op_ + " gave another scheme than after it:" + Difference(scheme_, after));
      ++undoChecks_;
    }
    if (Pick(0, 499) == 0) WholeHistory();
  }

  const std::string& Operation() const { return op_; }
  const std::deque<std::string>& Trail() const { return trail_; }
  long Recalculations() const { return recalculations_.count; }
  long Saves() const { return saves_; }
  long RefusedSaves() const { return refusedSaves_; }
  // Other counts for the summary: pool-limit warnings, edits taken back after an evaluation too
  // large, steps checked against undo and redo.
  std::string Counts() const {
    return std::to_string(limitWarnings_) + " limit warnings, " + std::to_string(takenBack_) + " failed edits taken back, " +
           std::to_string(undoChecks_) + " steps undone and redone";
  }
  const std::string& FirstRefusal() const { return firstRefusal_; }

 private:
  // ---- randomness ------------------------------------------------------------------------------

  int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
  bool Chance(int percent) { return Pick(0, 99) < percent; }
  template <class T>
  const T& OneOf(const std::vector<T>& items) {
    return items[static_cast<size_t>(Pick(0, static_cast<int>(items.size()) - 1))];
  }
  double Place(double to) { return Pick(0, static_cast<int>(to)); }

  // A box number in use, or any when none is.
  int InUseInput() {
    std::vector<int> used;
    for (int n = 1; n <= Scheme::kInputs; ++n)
      if (scheme_.Input(n).inUse) used.push_back(n);
    return used.empty() ? 0 : OneOf(used);
  }
  int InUseAnswer() {
    std::vector<int> used;
    for (int n = 1; n <= Scheme::kAnswers; ++n)
      if (scheme_.Answer(n).inUse) used.push_back(n);
    return used.empty() ? 0 : OneOf(used);
  }
  int InUseLabel() {
    std::vector<int> used;
    for (int n = 1; n <= Scheme::kLabels; ++n)
      if (scheme_.Label(n).inUse) used.push_back(n);
    return used.empty() ? 0 : OneOf(used);
  }

  // Texts a user types into a box: numbers of every size and form, blanks, letters, commas,
  // rubbish and characters beyond ASCII.
  std::string ValueText() {
    static const std::vector<std::string> fixed = {
        "0", "5", "-3", "2.5", "-.5", ".25", "1E+300", "1E-300", "-1E+308", "1e400", "1E-400",
        "99999999999999999999", "0.000000001", "123456789012345678", "  7  ", " ", "", "abc", "12abc",
        "1,5", "3,000", "\xE2\x82\xAC" "5", "\xEF\xBC\x95", "\xC3\xB1", "\xE6\x97\xA5\xE6\x9C\xAC",
        "\xF0\x9F\x98\x80", "+4", "--2", "1.2.3", "NaN", "inf", "0x10", "1E", "E5", "1D+3", "\t9",
        "1.7976931348623157E+308", "4.9E-324", "-0", "0.00005", "0.00015", "1E15", "999999999999999"};
    if (Chance(55)) return OneOf(fixed);
    std::string text;
    if (Chance(30)) text += '-';
    const int digits = Pick(1, Chance(10) ? 25 : 6);
    for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + Pick(0, 9));
    if (Chance(40)) {
      text += '.';
      for (int k = Pick(0, 8); k > 0; --k) text += static_cast<char>('0' + Pick(0, 9));
    }
    if (Chance(10)) text += "E" + std::to_string(Pick(-330, 330));
    return text;
  }

  std::string LabelText() {
    static const std::vector<std::string> words = {
        "Total", "Rent", "cost per m\xC2\xB2", "Budget \xE2\x82\xAC", "\xE6\x97\xA5\xE6\x9C\xAC", "a,b", "  ",
        "\xF0\x9F\x98\x80", "line\nbreak", "12", "", "x"};
    std::string text;
    for (int k = Pick(0, 6); k > 0; --k) text += OneOf(words) + (Chance(50) ? " " : "");
    return text;
  }

  // A formula as a user might type it: references (some beyond the pools), numbers, operators,
  // brackets, function words, the builders' markers, blanks and rubbish; now and then one too
  // long for a single bracket level.
  std::string FormulaText() {
    static const std::vector<std::string> pieces = {
        "I1", "I2", "I3", "I7", "I12", "I60", "I61", "I0", "A1", "A2", "A3", "A12", "A13", "2", "0", "-1",
        "3.5", "1E+300", ".5", "+", "-", "*", "/", "^", "(", ")", " ", "SIN(", "COS(", "TAN(", "ASIN(",
        "ACOS(", "ATAN(", "SQ)", "R)", "x", "$", ",", "\xE2\x82\xAC", "==", "((", "))"};
    std::string text;
    const int count = Chance(3) ? 130 : Pick(0, 14);
    for (int k = 0; k < count; ++k) text += count > 100 ? (k % 2 ? "+" : "1") : OneOf(pieces);
    return text;
  }

  // ---- helpers ---------------------------------------------------------------------------------

  void Expect(bool ok, const std::string& what) {
    if (!ok) throw SoakFailure(what);
  }

  void Begin(std::string op) {
    op_ = std::move(op);
    trail_.push_back(op_);
    if (trail_.size() > 25) trail_.pop_front();
  }

  // A named edit of the document, made as a handler of the window makes it: one undo step, taken
  // back whole when it fails. A failure the window would trap is allowed only where a handler
  // expects one: an evaluation too large for the evaluator. The operation's first edit marks
  // where its step begins (after the box before lost the focus, which may tint a label).
  template <class F>
  void Edit(F&& edit) {
    if (!recorded_) {
      recorded_ = true;
      before_ = scheme_;
      done_ = document_.History().Done();
    }
    const Scheme before = scheme_;
    try {
      edit();
    } catch (const EvaluationAborted&) {
      Expect(scheme_ == before, op_ + ": an aborted evaluation left the scheme changed");
      ++takenBack_;
    }
  }

  // The box that has the focus (none: the canvas itself). The one that had it is told it lost
  // it, as the canvas tells the document: its run of typing ends, an input's next key is a first
  // key again, a label loses its design tint.
  void Focus(std::optional<BoxId> box) { FocusOn(box ? BoxName(*box) : std::string(), box); }
  // The heading's field: no box of the document; leaving it ends its run of typing.
  void FocusHeading() { FocusOn("heading", std::nullopt); }
  void FocusOn(std::string name, std::optional<BoxId> box) {
    if (name == focused_) return;
    if (focusedBox_) document_.BoxLeft(*focusedBox_);
    else document_.EndMerge();
    focused_ = std::move(name);
    focusedBox_ = box;
  }

  // ---- operations ------------------------------------------------------------------------------

  // Now and then a run of clicks on one tool, to the pool's end and past it.
  void PlaceBox() {
    const int kind = Pick(0, 2);
    for (int k = Chance(8) ? Pick(10, 70) : 1; k > 0; --k) PlaceOneBox(kind);
  }

  void PlaceOneBox(int kind) {
    static const UiText* const tools[] = {&kAddInputBox, &kAddLabels, &kAddAnswerBox};
    Begin(Tr(*tools[kind]));
    const BoxKind pool = kind == 0 ? BoxKind::Input : kind == 1 ? BoxKind::Label : BoxKind::Answer;
    const int counter = kind == 0 ? scheme_.nextInput : kind == 1 ? scheme_.nextLabel : scheme_.nextAnswer;
    const int size = kind == 0 ? Scheme::kInputs : kind == 1 ? Scheme::kLabels : Scheme::kAnswers;
    const Scheme before = scheme_;
    const double left = Place(20000), top = Place(12000);
    PlaceOutcome placed;
    Edit([&] { placed = document_.PlaceBox(*tools[kind], pool, left, top); });
    if (counter > size) {
      // Past the pool's end: the warning, and nothing but the counter changes.
      const std::string limit = Tr(kind == 0 ? texts::kNoMoreInputs : kind == 1 ? texts::kNoMoreLabels
                                                                                 : texts::kNoMoreAnswers);
      Expect(placed.n == 0 && placed.limitMessage == limit, op_ + " past the pool's end gave no limit warning");
      Scheme expected = before;
      (kind == 0 ? expected.nextInput : kind == 1 ? expected.nextLabel : expected.nextAnswer) = counter + 1;
      Expect(scheme_ == expected, op_ + " past the pool's end changed the scheme");
      ++limitWarnings_;
      return;
    }
    Expect(placed.n == counter && placed.limitMessage.empty(), op_ + " did not take box " + std::to_string(counter));
    Focus(BoxId{pool, placed.n});
  }

  void TypeInput() {
    const int n = InUseInput();
    Begin("type into T" + std::to_string(n));
    if (n == 0) return;
    const BoxId box{BoxKind::Input, n};
    Focus(box);
    const std::string typed = ValueText();
    // Key by key, with the first-keystroke rule, the comma refused, Backspace now and then.
    size_t k = 0;
    while (k < typed.size() || (typed.empty() && k == 0)) {
      std::string piece;
      if (!typed.empty()) {
        // One UTF-8 character per key.
        size_t length = 1;
        const unsigned char c = static_cast<unsigned char>(typed[k]);
        if (c >= 0xF0) length = 4; else if (c >= 0xE0) length = 3; else if (c >= 0xC0) length = 2;
        piece = typed.substr(k, length);
        k += length;
      } else {
        ++k;
      }
      const bool backspace = Chance(5);
      const bool comma = !backspace && piece == ",";
      // A printable key the box takes replaces its whole text when it is the first: the field is
      // emptied and the typed text reaches the document as one edit.
      const bool replacedByKey = !backspace && !comma && !piece.empty() && static_cast<unsigned char>(piece[0]) >= 0x20 &&
                                 piece[0] != 0x7F;
      Edit([&] {
        const bool first = document_.InputKey(Typing(box), BoxName(box), n, replacedByKey);
        if (comma) return;  // refused with a message; the box never sees it
        std::string text = first && replacedByKey ? std::string() : scheme_.InputText(n);
        if (backspace) {
          while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
          if (!text.empty()) text.pop_back();
        } else {
          text += piece;
        }
        document_.TypeInBox(Typing(box), BoxName(box), box, text);
      });
    }
  }

  void TypeLabel() {
    const int n = InUseLabel();
    Begin("type into L" + std::to_string(n));
    if (n == 0) return;
    const BoxId box{BoxKind::Label, n};
    Focus(box);
    std::string text = LabelText();
    if (text.size() > static_cast<size_t>(Scheme::kMaxLabelChars)) text.resize(Scheme::kMaxLabelChars);
    Edit([&] { document_.TypeInBox(Typing(box), BoxName(box), box, text); });
    // The label loses the focus, and with it its design tint.
    if (Chance(50)) Focus(std::nullopt);
  }

  // The Formula Data dialog's Enter, and the side panel's "Click to Assign".
  void TypedFormula() {
    const int n = Chance(80) ? InUseAnswer() : Pick(1, Scheme::kAnswers);
    Begin("type a formula for A" + std::to_string(n));
    if (n == 0) return;
    const std::string text = FormulaText();
    if (Chance(80)) {
      bool entered = false;
      Edit([&] {
        document_.EnterFormulaData(n, text);
        entered = true;
      });
      if (entered) {
        Expect(scheme_.Formula(n) == text, op_ + ": the formula was not stored as typed");
        Expect(ShowsNumberOrError(scheme_.AnswerText(n)),
               op_ + ": \"" + text + "\" shows \"" + scheme_.AnswerText(n) + "\"");
      }
    } else {
      Edit([&] { document_.AssignFormula(n, text); });
    }
  }

  void ClickAndBuild() {
    Begin("Click&Build");
    if (!scheme_.BuildMode() || Chance(20)) {
      document_.SetBuildMode(!scheme_.BuildMode());
      return;
    }
    for (int k = Pick(1, 8); k > 0; --k) {
      const int what = Pick(0, 9);
      if (what < 3) {
        const int n = Pick(1, Scheme::kInputs);
        Edit([&] { document_.BuildReference({BoxKind::Input, n}); });
      } else if (what < 4) {
        const int m = Pick(1, Scheme::kAnswers);
        Edit([&] { document_.BuildReference({BoxKind::Answer, m}); });
      } else {
        const auto press = static_cast<Tile>(Pick(0, kTileCount - 1));
        Edit([&] { document_.BuildPress(press); });
      }
    }
    if (Chance(40)) {
      editing::ClickBuild::SolveOutcome outcome;
      Edit([&] { outcome = document_.BuildSolve(); });
      if (outcome.answer != 0 && !outcome.failed) {
        Expect(!scheme_.BuildMode(), op_ + ": Solve left build mode on");
        Expect(ShowsNumberOrError(scheme_.AnswerText(outcome.answer)),
               op_ + ": solved \"" + outcome.formula + "\" shows \"" + scheme_.AnswerText(outcome.answer) + "\"");
      }
    }
  }

  void DropOnTile() {
    // Only a box on the canvas can be carried.
    const bool answer = Chance(30);
    const int n = answer ? InUseAnswer() : InUseInput();
    if (n == 0) return;
    static const std::vector<Tile> targets = [] {
      std::vector<Tile> out;
      for (const OperatorRow& row : kOperators)
        if (row.drop != DropAction::None) out.push_back(row.tile);
      return out;
    }();
    const Tile tile = targets[static_cast<size_t>(Pick(0, static_cast<int>(targets.size()) - 1))];
    Begin("drop " + editing::TrackerName({answer, n}) + " on tile " + std::to_string(static_cast<int>(tile)));
    const Scheme before = scheme_;
    editing::DropOutcome outcome;
    Edit([&] { outcome = document_.DropOnTile({answer ? BoxKind::Answer : BoxKind::Input, n}, tile, tracker_); });
    if (outcome.failed) {
      Expect(scheme_ == before, op_ + ": a failed drop changed the scheme");
      return;
    }
    tracker_ = outcome.tracker;
    if (tracker_.size() > 400) tracker_.clear();
  }

  void Wizard() {
    const int k = SelectedAnswer(scheme_);
    Begin("Equation Wizard for A" + std::to_string(k));
    editing::WizardSteps steps;
    std::string line;
    for (int action = Pick(1, 10); action > 0; --action) {
      switch (Pick(0, 4)) {
        case 0: {  // typing, through the entry line's key filter
          static const std::string keys = "I12A3+-*/^ .5(),X";
          for (int c = Pick(1, 6); c > 0; --c) {
            const char ch = keys[static_cast<size_t>(Pick(0, static_cast<int>(keys.size()) - 1))];
            switch (editing::FilterWizardKey(static_cast<char32_t>(ch), false)) {
              case editing::WizardKey::Pass: line += ch; break;
              case editing::WizardKey::TakeStep: steps.TakeStep(line); break;
              case editing::WizardKey::Swallow:
              case editing::WizardKey::BracketMessage: break;
            }
          }
          break;
        }
        case 1:
          editing::AppendOperator(line, kWizardOperators[static_cast<size_t>(Pick(0, static_cast<int>(kWizardOperators.size()) - 1))]);
          break;
        case 2: steps.TakeStep(line); break;
        case 3:
          if (steps.Listed() > 0) {
            const int n = Pick(1, steps.Listed());
            const int at = Pick(0, static_cast<int>(line.size()));
            editing::InsertAtCaret(line, at, Pick(0, static_cast<int>(line.size()) - at), steps.Step(n));
          }
          break;
        case 4:
          if (steps.Listed() > 0) steps.EditStep(steps.Step(Pick(1, steps.Listed())), "(I" + std::to_string(Pick(1, 9)) + ")");
          break;
      }
    }
    if (k == 0 || Chance(20)) return;  // cancelled, or no answer to give the formula to
    const std::string formula = steps.Finish(line);
    Edit([&] { document_.EnterWizardFormula(k, formula); });
  }

  SelectionRect Band() {
    const double x1 = Place(12000), y1 = Place(8000);
    return SelectionRect{x1, y1, x1 + Place(12000), y1 + Place(8000)};
  }

  // The Operate menu's command `command` (kOperateCaptions), as the menu hands it over.
  static OperateCommand OperateMenuCommand(int command) {
    switch (command) {
      case 0: return SelectionTotal::Sum;
      case 1: return SelectionTotal::Multiply;
      case 2: return SelectionTotal::Average;
      case 3: return SelectionPower::SquareRoot;
      case 4: return SelectionPower::Square;
      case 5: case 6: case 7: case 8: case 9: case 10: return static_cast<TrigFunction>(command - 5);
      default: return static_cast<PreviousOperation>(command - 11);
    }
  }

  void Operate() {
    const SelectionRect band = Chance(10) ? SelectionRect{0, 0, 30000, 20000} : Band();
    const int command = Pick(0, 14);
    Begin("Operate command " + std::to_string(command));
    const Scheme before = scheme_;
    OperateReport report;
    AngleUnits units;
    units.degrees = Chance(60);
    units.radians = !units.degrees && Chance(50);
    units.gradians = !units.degrees && !units.radians;
    Edit([&] {
      report = document_.Operate(kOperateCaptions[command], OperateMenuCommand(command), band, units);
    });
    if (report.message == Tr(texts::kMemoryError) || report.message == Tr(texts::kSelectToAverage)) {
      Expect(scheme_ == before, op_ + ": a failed total changed the scheme");
    }
  }

  void Grouping() {
    const bool place = Chance(60);
    Begin(place ? "Grouping Box" : "Undo Box");
    const Scheme before = scheme_;
    bool done = false;
    if (place) {
      const bool can = CanPlaceGroupBox(scheme_);
      const SelectionRect band = Band();
      Edit([&] { document_.Operate(kGroupingBox, PlaceGroupingBox{}, band, AngleUnits{}); });
      done = scheme_.nextGroupBox == before.nextGroupBox + 1 && scheme_.Group(before.nextGroupBox).shown;
      Expect(done == can, op_ + ": placing did not follow NextGroupBox");
    } else {
      const bool can = CanUndoGroupBox(scheme_);
      Edit([&] { done = document_.UndoGroupBox(kUndoBox); });
      Expect(done == can, op_ + ": taking away did not follow NextGroupBox");
    }
    if (!done) Expect(scheme_ == before, op_ + " that could not be done changed the scheme");
  }

  void UndoRedo() {
    const bool undo = Chance(60);
    Begin(undo ? "Undo" : "Redo");
    for (int k = Chance(20) ? Pick(2, 30) : 1; k > 0; --k) {
      if (undo ? !document_.Undo() : !document_.Redo()) break;
    }
  }

  void ChooseAnswer() {
    const int n = InUseAnswer();
    Begin("choose A" + std::to_string(n));
    if (n == 0 || Chance(15)) {
      Edit([&] { document_.UnselectAnswers(kUnselectAnswers); });
      return;
    }
    document_.SelectAnswer(n);
    Expect(scheme_.ActiveAnswer() == n && scheme_.Answer(n).selectorOn, op_ + " did not make it active");
  }

  // The answer menu and keys: decimals, Re-Calculate, F1 and F2.
  void AnswerMenu() {
    const int n = InUseAnswer();
    const int command = Pick(0, 4);
    Begin("answer menu " + std::to_string(command) + " on A" + std::to_string(n));
    if (n == 0) return;
    const BoxId box{BoxKind::Answer, n};
    switch (command) {
      case 0: Edit([&] { document_.RoundAnswer(kTwoDecimals, n, 2); }); break;
      case 1: Edit([&] { document_.RoundAnswer(kFourDecimals, n, 4); }); break;
      case 2: Edit([&] { document_.RecalculateAnswer(kRecalculateAnswer, n); }); break;
      case 3: Edit([&] { document_.EvaluateStoredFormula(StepName(kEvaluate, BoxName(box)), n); }); break;
      case 4: Edit([&] { document_.ShowStoredFormula(StepName(kShowFormula, BoxName(box)), n); }); break;
    }
  }

  void LabelAndCanvasFormat() {
    const int n = InUseLabel();
    const int command = Pick(0, 7);
    Begin("format " + std::to_string(command) + " on L" + std::to_string(n));
    const bool on = Chance(50);
    switch (command) {
      case 0: if (n) Edit([&] { document_.SetLabelAlign(kLabelFormat, n, static_cast<Align>(Pick(0, 2))); }); break;
      case 1: if (n) Edit([&] { document_.SetLabelBorder(kLabelFormat, n, on); }); break;
      case 2: if (n) Edit([&] { document_.SetLabelFontBold(kLabelFormat, n, on); }); break;
      case 3: if (n) Edit([&] { document_.SetLabelGraphical(kLabelFormat, n, on); }); break;
      case 4: Edit([&] { document_.SetGridShown(kGridLines, on); }); break;
      case 5: Edit([&] { document_.SetHeadingShown(kHeading, on); }); break;
      case 6: {
        const std::string text = LabelText();
        FocusHeading();
        Edit([&] { document_.SetHeadingText(kHeadingText, text); });
        break;
      }
      case 7:  // every label at once, from the Labels menu
        Edit([&] { document_.SetAllLabelBorders(kLabelBorders, on); });
        break;
    }
  }

  void MoveBoxes() {
    const int what = Pick(0, 4);
    Begin("move " + std::to_string(what));
    const double left = Place(22000) - 500, top = Place(14000) - 500;
    switch (what) {
      case 0:  // an input or an answer dragged and dropped: a step each
        if (const int n = InUseInput()) Edit([&] { document_.MoveBox(Moving({BoxKind::Input, n}), {BoxKind::Input, n}, left, top); });
        break;
      case 1:
        if (const int n = InUseAnswer()) Edit([&] { document_.MoveBox(Moving({BoxKind::Answer, n}), {BoxKind::Answer, n}, left, top); });
        break;
      case 2:  // a label carried and put down: moves of one label merge
        if (const int n = InUseLabel()) {
          const BoxId label{BoxKind::Label, n};
          Edit([&] { document_.MoveBox(Moving(label), label, left, top, Moving(label).Shown()); });
        }
        break;
      case 3:  // a label thrown into the discard zone
        if (const int n = InUseLabel()) {
          const BoxId label{BoxKind::Label, n};
          Edit([&] { document_.DiscardLabel(Moving(label), Moving(label).Shown(), n); });
        }
        break;
      case 4:  // the placed pie carried, or hidden by a double click
        if (scheme_.Pie().shown) {
          if (Chance(70)) document_.MovePie(left, top);
          else document_.HidePie();
        }
        break;
    }
  }

  void SendPieToScheme() {
    Begin("Send to Scheme");
    std::array<std::string, kPieRows> data, names;
    for (int r = 0; r < kPieRows; ++r) {
      data[static_cast<size_t>(r)] = Chance(60) ? ValueText() : "";
      names[static_cast<size_t>(r)] = Chance(60) ? LabelText().substr(0, 20) : "";
    }
    const PieRows rows = ComputePieRows(data, previousPieValues_);
    previousPieValues_ = rows.valueTexts;
    const PiePlacement placement = PlacementOf(rows, names);
    Edit([&] { document_.PlacePie(placement); });
    Expect(document_.GraphPending(), op_ + ": no graph is pending after it");
  }

  void ClearOrFormulaCommand() {
    const int command = Pick(0, 5);
    const int ab = scheme_.ActiveAnswer();
    Begin("clear " + std::to_string(command));
    switch (command) {
      case 0: Edit([&] { document_.ClearAllInputs(kClearAllInputs); }); break;
      case 1: Edit([&] { document_.ClearAllAnswers(kClearAllAnswers); }); break;
      case 2: if (ab) Edit([&] { document_.ClearFormula(ab); }); break;
      case 3: if (ab) Edit([&] { document_.ClearFormulaData(ab); }); break;
      case 4: if (ab) Edit([&] { document_.RevealFormula(ab); }); break;
      case 5:
        if (ab) {
          const editing::Analysis analysis = document_.Analyze(ab);
          Expect(!analysis.verdict.empty(), op_ + ": the analysis has no verdict");
          document_.ClearWorkingText();  // the analysis window closed
        }
        break;
    }
  }

  // ---- files -----------------------------------------------------------------------------------

  // The file as the loader finds it: in the data folders without regard to letter case.
  static std::string ReadAll(const fs::path& path) {
    std::ifstream in(ps::FindCompanion(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The scheme with what a load recalculates blanked: answers with a formula and the texts of
  // the last evaluation. Such an answer's visibility goes too: a load shows an answer whose
  // saved value is not 0, and the value saved is the one the last load recalculated.
  static Scheme WithoutRecalculated(Scheme s) {
    int shown = 0;
    for (int n = 1; n <= Scheme::kAnswers; ++n) {
      if (s.Formula(n).size() > 2) s.EditAnswer(n, [](AnswerBox& a) { a.text.clear(); a.inUse = false; });
      shown += s.Answer(n).inUse;
    }
    s.nextAnswer = shown + 1;
    s.resolvedText.clear();
    s.Formulas().workingText.clear();
    return s;
  }

  // A text a record field keeps as it is: plain ASCII within the field's width. Record fields are
  // padded with blanks, so blanks around a text do not come back.
  static bool Fits(const std::string& text, size_t width) {
    return text.size() <= width && std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  }
  static std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
  }

  // Checks the save of `saved` to `paths` by loading it back, and returns what came back. A
  // save may be refused (with a reason) only for a scheme the files cannot hold: a value at the
  // edge of the number range.
  std::optional<Scheme> SaveAndCheck(const Scheme& saved, const ps::SchemePaths& paths, ps::Status written) {
    if (!written) {
      Expect(!ps::CheckEncodable(saved).ok(), op_ + ": the save failed for a scheme the files can hold: " + written.reason);
      if (refusedSaves_++ == 0) firstRefusal_ = written.reason;
      return std::nullopt;
    }
    ++saves_;
    EvalFunc first;
    ps::Result<Scheme> loaded = ps::LoadScheme(paths, ps::LoadForm::Full, first);
    Expect(loaded.ok(), op_ + ": what was saved does not load: " + loaded.reason);
    const Scheme& back = *loaded;

    // From memory as from disk.
    EvalFunc memoryEval;
    ps::Result<Scheme> fromMemory = ps::LoadSchemeFrom(
        paths, {ReadAll(paths.scheme), ReadAll(paths.record), ReadAll(paths.percentage)}, ps::LoadForm::Full, memoryEval);
    Expect(fromMemory.ok(), op_ + ": loading from memory failed: " + fromMemory.reason);
    Expect(*fromMemory == back, op_ + ": loading from memory differs from loading from disk:" + Difference(*fromMemory, back));

    // What the files keep exactly.
    const size_t formulaWidth = ps::LayoutOf(ps::RecordField::Formula).width;
    for (int n = 1; n <= Scheme::kInputs; ++n) {
      const double value = *ps::ParseNumber(NumberText(ValueOf(saved.InputText(n))));
      const InputBox& box = back.Input(n);
      Expect(box.inUse == (value != 0) && box.text == (value != 0 ? SignText(value) : ""),
             op_ + ": input " + std::to_string(n) + " \"" + saved.InputText(n) + "\" came back as \"" + box.text + "\"");
      Expect(box.left == std::nearbyint(saved.Input(n).left) && box.top == std::nearbyint(saved.Input(n).top),
             op_ + ": input " + std::to_string(n) + " came back elsewhere");
    }
    for (int n = 1; n <= Scheme::kAnswers; ++n) {
      const std::string& formula = saved.Formula(n);
      if (Fits(formula, formulaWidth))
        Expect(back.Formula(n) == Trimmed(formula), op_ + ": formula " + std::to_string(n) + " \"" + formula + "\" came back as \"" + back.Formula(n) + "\"");
    }
    const size_t textWidth = ps::LayoutOf(ps::RecordField::Text).width;
    for (int n = 1; n <= Scheme::kLabels; ++n) {
      const LabelBox& a = saved.Label(n);
      const LabelBox& b = back.Label(n);
      Expect(b.inUse == a.inUse && b.left == a.left && b.top == a.top && b.width == a.width && b.height == a.height &&
                 b.border == a.border && b.bold == a.bold && b.align == a.align,
             op_ + ": label " + std::to_string(n) + " came back with another place or format");
      if (Fits(a.text, textWidth))
        Expect(b.text == Trimmed(a.text), op_ + ": label " + std::to_string(n) + " \"" + a.text + "\" came back as \"" + b.text + "\"");
    }
    for (int g = 1; g <= Scheme::kGroupBoxes; ++g)
      Expect(back.Group(g) == saved.Group(g), op_ + ": grouping box " + std::to_string(g) + " changed");
    Expect(back.Heading().shown == saved.Heading().shown && back.Pie().shown == saved.Pie().shown,
           op_ + ": the heading or the pie changed");
    // A hidden heading keeps no text: the load leaves the default one.
    if (saved.Heading().shown && Fits(saved.Heading().text, ps::LayoutOf(ps::RecordField::Heading).width))
      Expect(back.Heading().text == Trimmed(saved.Heading().text), op_ + ": the heading \"" + saved.Heading().text + "\" came back as \"" + back.Heading().text + "\"");
    for (size_t k = 0; k < kPieRows; ++k) {
      const std::string& name = saved.Pie().legendNames[k];
      if (Fits(name, ps::LayoutOf(ps::RecordField::GraphText).width))
        Expect(back.Pie().legendNames[k] == Trimmed(name), op_ + ": a legend name changed");
    }

    // Saved and loaded once more, nothing changes but what is recalculated.
    const ps::SchemePaths again = *ps::SharedPaths(folder_ / "shared" / "again.tbx");
    const ps::Status rewritten = ps::WriteScheme(back, again);
    Expect(rewritten.ok(), op_ + ": a loaded scheme cannot be saved again: " + rewritten.reason);
    EvalFunc second;
    ps::Result<Scheme> twice = ps::LoadScheme(again, ps::LoadForm::Full, second);
    Expect(twice.ok(), op_ + ": a loaded scheme saved again does not load: " + twice.reason);
    Expect(WithoutRecalculated(*twice) == WithoutRecalculated(back),
           op_ + ": a second save and load changed the scheme:" + Difference(WithoutRecalculated(*twice), WithoutRecalculated(back)));
    return back;
  }

  // A save the document made: it is kept there, unmodified, and a graph marker written with it
  // ends the pending graph.
  void CheckSaved(DocumentFile::Kind kind, const ps::SchemePaths& paths, bool graphPending) {
    saved_ = scheme_;
    Expect(!document_.Modified(), op_ + ": the document is still modified after the save");
    Expect(document_.File().kind == kind && document_.File().paths.scheme == paths.scheme,
           op_ + ": the document is not kept where it was saved");
    Expect(document_.GraphPending() == (graphPending && paths.graphMarker.empty()),
           op_ + ": the pending graph does not follow the graph marker");
  }

  void SaveAndReload() {
    static const std::vector<std::string> names = {"Plan", "plan", "Budget 2", "\xC3\xBC" "ber", "LastSession"};
    const std::string name = OneOf(names);
    const int way = Pick(0, 9);
    const bool graphPending = document_.GraphPending();
    if (way == 0) {
      // "Save Shared": a scheme anywhere, written beside itself, opened through the file dialog's path.
      Begin("Share as " + name);
      const auto paths = ps::SharedPaths(folder_ / "shared" / (name + ".tbx"));
      const ps::Status written = document_.SaveAs(*paths, DocumentFile::Kind::Shared, paths->scheme.filename().string());
      const std::optional<Scheme> back = SaveAndCheck(scheme_, *paths, written);
      if (!back) return;
      CheckSaved(DocumentFile::Kind::Shared, *paths, graphPending);
      EvalFunc eval;
      ps::Result<Scheme> opened = ps::LoadScheme(ps::LocateSchemeFiles(paths->scheme), ps::LoadForm::Full, eval);
      Expect(opened.ok() && *opened == *back, op_ + ": the shared scheme opens otherwise than saved");
      return;
    }
    if (way == 1) {
      // The start page's Delete: the scheme leaves the list.
      const auto listed = ps::ListSchemes(folders_);
      Begin("Delete");
      if (listed.empty()) return;
      const std::string gone = OneOf(listed);
      op_ += " " + gone;
      ps::DeleteScheme(folders_, gone);
      const auto after = ps::ListSchemes(folders_);
      Expect(std::find(after.begin(), after.end(), gone) == after.end(), op_ + ": the deleted scheme is still listed");
      return;
    }
    // "Save Template" under a new name, or over the scheme selected in the list.
    const auto listedNow = ps::ListSchemes(folders_);
    const std::string entry = way == 2 && !listedNow.empty() ? OneOf(listedNow) : "";
    const std::string saveName = entry.empty() ? name : entry;
    Begin("Save Template as " + saveName);
    const auto paths = ps::SaveDialogPaths(folders_, saveName, entry, graphPending);
    Expect(paths.has_value(), op_ + ": no paths for a valid name");
    const ps::Status written = document_.SaveAs(*paths, DocumentFile::Kind::DataFolder, saveName);
    const std::optional<Scheme> back = SaveAndCheck(scheme_, *paths, written);
    if (!back) return;
    CheckSaved(DocumentFile::Kind::DataFolder, *paths, graphPending);
    // Opening it from the start page's list gives the same scheme.
    const std::string listed = entry.empty() ? ps::FindListedScheme(folders_, name) : entry;
    const auto open = ps::OpenPaths(folders_, listed);
    Expect(open.has_value(), op_ + ": the saved scheme is not listed");
    EvalFunc eval;
    ps::Result<Scheme> opened = ps::LoadScheme(*open, ps::LoadForm::Full, eval);
    Expect(opened.ok() && *opened == *back, op_ + ": opening from the list differs from the saved files:" +
                                                 (opened.ok() ? Difference(*opened, *back) : opened.reason));
    if (Chance(30)) Take(*back, {DocumentFile::Kind::DataFolder, listed, *open});
  }

  // The canvas closes (the document's autosave) and another scheme opens.
  void CloseAndOpen() {
    Begin("close and open");
    const bool graphPending = document_.GraphPending();
    SchemeDocument::AutosaveOutcome closed = document_.Autosave(folders_);
    if (closed.result == SchemeDocument::AutosaveResult::Refused) {
      // Text the files cannot keep: the scheme stays open, and the reason names the box. The
      // user takes edits back until it can be kept and closes it again. (A history at its limit
      // may not reach back so far: then the soak drops the scheme, which the window never does.)
      if (refusedSaves_++ == 0) firstRefusal_ = closed.reason;
      while (closed.result == SchemeDocument::AutosaveResult::Refused) {
        Expect(!ps::CheckTextsEncodable(scheme_).ok() && !closed.reason.empty(),
               op_ + ": the autosave was refused for a scheme whose texts the files can keep: " + closed.reason);
        if (!document_.Undo()) break;
        closed = document_.Autosave(folders_);
      }
    }
    switch (closed.result) {
      case SchemeDocument::AutosaveResult::NotDue:
        Expect(!scheme_.Input(1).inUse, op_ + ": the autosave was not due with input 1 in use");
        break;
      case SchemeDocument::AutosaveResult::Refused: break;
      case SchemeDocument::AutosaveResult::Saved:
      case SchemeDocument::AutosaveResult::Failed: {
        const bool saved = closed.result == SchemeDocument::AutosaveResult::Saved;
        Expect(saved || !closed.reason.empty(), op_ + ": the autosave failed without a reason");
        const ps::SchemePaths paths = ps::LastSessionPaths(folders_, graphPending);
        if (SaveAndCheck(scheme_, paths, saved ? ps::Status::Ok() : ps::Status::Fail(closed.reason)))
          Expect(graphPending || fs::exists(folders_.ResourceFile("LastSession.Grf")), op_ + ": no graph marker");
        break;
      }
    }
    switch (Pick(0, 4)) {
      case 0: Take(Scheme()); break;
      case 1: Take(TemplateScheme(Pick(0, 5))); break;
      case 2: case 3: {
        const auto listed = ps::ListSchemes(folders_);
        if (listed.empty()) break;
        const std::string chosen = OneOf(listed);
        const auto paths = ps::OpenPaths(folders_, chosen);
        EvalFunc eval;
        ps::Result<Scheme> opened = ps::LoadScheme(*paths, ps::LoadForm::Full, eval);
        Expect(opened.ok(), op_ + ": a saved scheme does not open: " + opened.reason);
        Take(*opened, {DocumentFile::Kind::DataFolder, chosen, *paths});
        break;
      }
      case 4: {
        static const std::vector<std::string> samples = {"FieldPlanting", "ApplianceCost", "Packaging", "DisposableIncome"};
        EvalFunc eval;
        ps::Result<Scheme> sample = ps::LoadScheme(
            ps::SamplePaths(fs::path(TABULIX_SOURCE_DIR) / "data" / "install", OneOf(samples)), ps::LoadForm::Sample, eval);
        Expect(sample.ok(), op_ + ": a sample does not open: " + sample.reason);
        Take(*sample);
        break;
      }
    }
  }

  // The canvas takes another scheme whole: the document's history starts there, unmodified,
  // with no graph pending.
  void Take(const Scheme& next, DocumentFile file = {}) {
    const DocumentFile::Kind kind = file.kind;
    document_.Open(next, std::move(file));
    saved_ = scheme_;
    focused_.clear();
    focusedBox_.reset();
    tracker_.clear();
    Expect(scheme_ == next, op_ + ": the document opened another scheme than it was given");
    Expect(!document_.Modified() && !document_.CanUndo() && !document_.CanRedo() && !document_.GraphPending() &&
               document_.File().kind == kind,
           op_ + ": an opened scheme is not where its history starts, unmodified");
  }

  // ---- checks ----------------------------------------------------------------------------------

  void CheckModel() {
    int inputs = 0, answers = 0, labels = 0, top = 0;
    for (int n = 1; n <= Scheme::kInputs; ++n)
      if (scheme_.Input(n).inUse) ++inputs, top = n;
    Expect(scheme_.nextInput >= 1 && inputs < scheme_.nextInput, "NextInput " + std::to_string(scheme_.nextInput) +
                                                                     " with " + std::to_string(inputs) + " inputs in use");
    for (int n = 1; n <= Scheme::kAnswers; ++n) answers += scheme_.Answer(n).inUse;
    Expect(scheme_.nextAnswer >= 1 && answers < scheme_.nextAnswer, "NextAnswer out of range");
    for (int n = 1; n <= Scheme::kLabels; ++n) labels += scheme_.Label(n).inUse;
    Expect(scheme_.nextLabel >= 1 && labels < scheme_.nextLabel, "NextLabel out of range");
    Expect(scheme_.nextGroupBox >= 1 && scheme_.nextGroupBox <= Scheme::kGroupBoxes + 1, "NextGroupBox out of range");
    for (int g = 1; g <= Scheme::kGroupBoxes; ++g)
      Expect(scheme_.Group(g).shown == (g < scheme_.nextGroupBox),
             "grouping box " + std::to_string(g) + " against NextGroupBox " + std::to_string(scheme_.nextGroupBox));
    const int active = scheme_.ActiveAnswer();
    Expect(active >= 0 && active <= Scheme::kAnswers, "the active answer out of range");
    for (int n = 1; n <= Scheme::kAnswers; ++n)
      Expect(scheme_.Answer(n).selectorOn == (n == active), "selector " + std::to_string(n) + " against AB " + std::to_string(active));
    (void)top;
    Expect(document_.Modified() == !(scheme_ == saved_),
           std::string("the document says it is ") + (document_.Modified() ? "" : "not ") +
               "modified since it was opened or saved:" + Difference(scheme_, saved_));
  }

  // The whole history undone to where it starts and redone to where it was: the same states
  // come back. (Edits outside the history since the last step belong to no step: an undo and a
  // redo first put the scheme at the last step's end.)
  void WholeHistory() {
    const std::size_t done = document_.History().Done();
    if (done == 0) return;
    document_.Undo();
    document_.Redo();
    const Scheme end = scheme_;
    while (document_.Undo()) {
    }
    for (std::size_t k = 0; k < done; ++k) document_.Redo();
    Expect(document_.History().Done() == done && scheme_ == end,
           "undoing the whole history and redoing it did not come back to the same scheme:" + Difference(scheme_, end));
  }

  std::mt19937_64 random_;
  fs::path folder_;
  ps::DataFolders folders_;
  EvalFunc eval_;
  SchemeDocument document_{&eval_};
  const Scheme& scheme_ = document_.scheme();
  // Hears each recalculation as it ends.
  struct RecalculationCheck : DocumentListener {
    explicit RecalculationCheck(const Scheme& scheme) : scheme(scheme) {}
    void Recalculated(bool completed) override {
      ++count;
      if (completed) CheckRecalculated(scheme);
    }
    const Scheme& scheme;
    long count = 0;
  } recalculations_{scheme_};
  Scheme saved_;  // the scheme as the document last opened or saved it
  // Where the operation's first edit began: the scheme and the steps done.
  Scheme before_;
  std::size_t done_ = 0;
  bool recorded_ = false;
  std::string op_;
  std::deque<std::string> trail_;
  std::string focused_;
  std::optional<BoxId> focusedBox_;
  std::string tracker_;
  std::array<std::string, kPieRows> previousPieValues_;
  long saves_ = 0;
  long refusedSaves_ = 0;
  long limitWarnings_ = 0, takenBack_ = 0, undoChecks_ = 0;
  std::string firstRefusal_;
};

TEST(Soak, ARandomUserSessionKeepsTheModelWhole) {
  // The data folder lies in memory where it can (/dev/shm): the soak checks what is saved, not
  // how fast a disk syncs; the crash-safe saving has its own tests.
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::path(::testing::TempDir());
  std::string pattern = (base / "tabulix-soak-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;

  const auto start = std::chrono::steady_clock::now();
  long step = 0;
  {
    Soak soak(options.seed, folder);
    try {
      for (step = 1; step <= options.steps; ++step) {
        soak.Step();
        if (step % 100000 == 0) {
          const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          std::cout << "soak: " << step << " steps in " << seconds << " s" << std::endl;
        }
      }
      --step;
    } catch (const std::exception& e) {
      std::ostringstream trail;
      for (const std::string& op : soak.Trail()) trail << "\n  " << op;
      ADD_FAILURE() << "soak seed " << options.seed << ", step " << step << " (" << soak.Operation()
                    << "): " << e.what() << "\nrepeat with: --seed " << options.seed << " --steps " << step
                    << "\nlast operations:" << trail.str();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "soak: seed " << options.seed << ", " << step << " steps in " << seconds << " s ("
              << soak.Recalculations() << " recalculations, " << soak.Saves() << " saves and loads, "
              << soak.RefusedSaves() << " saves refused; " << soak.Counts() << ")" << std::endl;
    if (soak.RefusedSaves() > 0) std::cout << "soak: the first save refused: " << soak.FirstRefusal() << std::endl;
  }
  fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace tabulix::soak

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  using tabulix::soak::options;
  if (const char* steps = std::getenv("TABULIX_SOAK_STEPS")) options.steps = std::atol(steps);
  if (const char* seed = std::getenv("TABULIX_SOAK_SEED")) options.seed = std::strtoull(seed, nullptr, 10);
  for (int k = 1; k + 1 < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "--steps") options.steps = std::atol(argv[++k]);
    else if (arg == "--seed") options.seed = std::strtoull(argv[++k], nullptr, 10);
  }
  return RUN_ALL_TESTS();
}
