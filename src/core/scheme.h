// The scheme model: one calculation document.
//
// A scheme holds fixed pools of 60 input boxes, 12 answer boxes and 20 labels, the heading,
// the grid switch, 7 grouping boxes, the placed pie graph, the formula store `FormulaStore` and the
// counters that hand out box numbers. Places and sizes are in twips. Boxes are numbered from 1.
//
// The model is the truth: views show it and send edits to it. Every edit goes through one of the
// `Edit...` functions (or a named operation such as SelectAnswer), which notifies the listener
// once with the kind of change, so a view never has to guess what moved.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabulix {

struct Rgb {
  int r = 0, g = 0, b = 0;
  // The colour value red + 256 green + 65536 blue.
  constexpr uint32_t Value() const {
    return static_cast<uint32_t>(r) + 256u * static_cast<uint32_t>(g) + 65536u * static_cast<uint32_t>(b);
  }
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colours {
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kActiveAnswer{255, 192, 192};
inline constexpr Rgb kOtherAnswer{255, 224, 192};
inline constexpr Rgb kAnswerText{0, 0, 64};
inline constexpr Rgb kLabelBack{226, 245, 245};
inline constexpr Rgb kGraphicalLabel{149, 226, 137};
inline constexpr Rgb kGroupFill{255, 255, 128};
inline constexpr Rgb kGroupedLabelText{0, 0, 128};
inline constexpr Rgb kGrid{128, 128, 128};
}  // namespace colours

// Label justification; the numbers are the record file's Align codes.
enum class Align { Left = 0, Right = 1, Center = 2 };

struct InputBox {
  std::string text;
  bool inUse = false;
  double left = 0, top = 0;
  double width = 1215, height = 375;
  Rgb back = tabulix::colours::kWhite;

  friend bool operator==(const InputBox&, const InputBox&) = default;
};

struct AnswerBox {
  std::string text = "0";  // display text
  bool inUse = false;       // taken into use: the box and its option button show
  bool discarded = false;   // dropped on Discard: the box is hidden, its option button stays
  bool selectorOn = false;  // Option1..Option12
  double left = 0, top = 0;
  double width = 1215, height = 375;
  Rgb back = tabulix::colours::kActiveAnswer;

  friend bool operator==(const AnswerBox&, const AnswerBox&) = default;
};

// Whether the box itself shows on the canvas.
inline bool BoxShown(const AnswerBox& box) { return box.inUse && !box.discarded; }

struct LabelBox {
  std::string text;
  bool inUse = false;
  double left = 0, top = 0;
  double width = 1200, height = 345;
  Align align = Align::Center;
  bool border = false;
  bool bold = false;
  bool graphical = false;
  Rgb back = tabulix::colours::kLabelBack;
  Rgb fore = tabulix::colours::kBlack;

  friend bool operator==(const LabelBox&, const LabelBox&) = default;
};

struct HeadingBox {
  std::string text = "Heading";
  bool shown = false;

  friend bool operator==(const HeadingBox&, const HeadingBox&) = default;
};

struct GroupBox {
  double left = 0, top = 0, width = 0, height = 0;
  bool shown = false;

  friend bool operator==(const GroupBox&, const GroupBox&) = default;
};

struct PlacedPie {
  bool shown = false;
  double left = 2400, top = 2040;
  double width = 3135, height = 2775;
  std::array<std::string, 9> legendNames;   // graph row order
  std::array<std::string, 9> legendValues;

  friend bool operator==(const PlacedPie&, const PlacedPie&) = default;
};

// The formula store: answer formulas V1..V12, the evaluator's working text, and the
// nine section values of the placed pie in the order per11, per12, per13, per14, per15, per28,
// per27, per26, per24.
struct FormulaStore {
  std::array<std::string, 12> formulas;  // V1..V12 at index 0..11
  std::string workingText;  // the evaluator's text after its last bracket reduction
  std::array<std::string, 9> sections = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};

  std::string& V(int n) { return formulas[static_cast<size_t>(n - 1)]; }
  const std::string& V(int n) const { return formulas[static_cast<size_t>(n - 1)]; }

  friend bool operator==(const FormulaStore&, const FormulaStore&) = default;
};

inline constexpr std::array<std::string_view, 9> kSectionFieldNames = {
    "per11", "per12", "per13", "per14", "per15", "per28", "per27", "per26", "per24"};

// What changed; one call per edit. Numbers are 1-based.
class SchemeListener {
 public:
  virtual ~SchemeListener() = default;
  virtual void InputChanged(int /*n*/) {}
  virtual void AnswerChanged(int /*n*/) {}
  virtual void LabelChanged(int /*n*/) {}
  virtual void HeadingChanged() {}
  virtual void GridChanged() {}
  virtual void GroupBoxChanged(int /*g*/) {}
  virtual void PieChanged() {}
  virtual void FormulaChanged(int /*n*/) {}
  // AB, the selectors and the answer colours changed together.
  virtual void ActiveAnswerChanged() {}
  virtual void BuildModeChanged() {}
  // The whole scheme was put back as it stood before (undo, redo): every part may differ. The
  // state is complete as it is, so nothing is derived from it (no recalculation, no widening).
  virtual void Restored() {}
};

class Scheme {
 public:
  static constexpr int kInputs = 60;
  static constexpr int kAnswers = 12;
  static constexpr int kLabels = 20;
  static constexpr int kGroupBoxes = 7;
  static constexpr int kPieSections = 9;
  static constexpr int kGridLines = 27;
  static constexpr int kMaxLabelChars = 195;

  Scheme() = default;
  Scheme(const Scheme& other);             // copies the content, not the listener
  Scheme& operator=(const Scheme& other);  // likewise; notifies nobody
  // Moves take the content and the value memos (still true of the texts they came with), not
  // the listener; they notify nobody. A scheme that is handed on (a load's result) is not
  // copied whole.
  Scheme(Scheme&& other) noexcept;
  Scheme& operator=(Scheme&& other) noexcept;
  // Equal content. The canvas's working state - the build mode and the keystrokes since a box
  // took the focus - is not content, nor are the listener and the value memos.
  friend bool operator==(const Scheme& a, const Scheme& b);

  // Puts a stored state back in one go (undo and redo) and tells the listener once through
  // Restored(). The working state (see operator==) stays as it is.
  void Restore(const Scheme& state);

  void SetListener(SchemeListener* listener) { listener_ = listener; }
  SchemeListener* Listener() const { return listener_; }

  static bool ValidInput(int n) { return n >= 1 && n <= kInputs; }
  static bool ValidAnswer(int n) { return n >= 1 && n <= kAnswers; }
  static bool ValidLabel(int n) { return n >= 1 && n <= kLabels; }
  static bool ValidGroupBox(int g) { return g >= 1 && g <= kGroupBoxes; }

  const InputBox& Input(int n) const { return inputs_[Index(n)]; }
  const AnswerBox& Answer(int n) const { return answers_[Index(n)]; }
  const LabelBox& Label(int n) const { return labels_[Index(n)]; }
  const GroupBox& Group(int g) const { return groups_[Index(g)]; }
  const HeadingBox& Heading() const { return heading_; }
  const PlacedPie& Pie() const { return pie_; }
  const FormulaStore& Formulas() const { return formulaStore_; }
  FormulaStore& Formulas() { return formulaStore_; }

  // Edits: `edit` is called with the mutable part, then the listener hears of it once.
  template <class F> void EditInput(int n, F&& edit) { edit(inputs_[Index(n)]); Notify(&SchemeListener::InputChanged, n); }
  template <class F> void EditAnswer(int n, F&& edit) { edit(answers_[Index(n)]); Notify(&SchemeListener::AnswerChanged, n); }
  template <class F> void EditLabel(int n, F&& edit) { edit(labels_[Index(n)]); Notify(&SchemeListener::LabelChanged, n); }
  template <class F> void EditGroup(int g, F&& edit) { edit(groups_[Index(g)]); Notify(&SchemeListener::GroupBoxChanged, g); }
  template <class F> void EditHeading(F&& edit) { edit(heading_); if (listener_) listener_->HeadingChanged(); }
  template <class F> void EditPie(F&& edit) { edit(pie_); if (listener_) listener_->PieChanged(); }

  // Frequent single-field edits. The text setters notify only when the text really changes.
  void SetInputText(int n, std::string_view text);
  void SetAnswerText(int n, std::string_view text);
  void SetFormula(int n, std::string_view formula);

  const std::string& InputText(int n) const { return Input(n).text; }
  const std::string& AnswerText(int n) const { return Answer(n).text; }
  const std::string& Formula(int n) const { return formulaStore_.V(n); }

  bool GridShown() const { return gridShown_; }
  void SetGridShown(bool shown);

  // Canvas option "Build Equation".
  bool BuildMode() const { return buildMode_; }
  void SetBuildMode(bool on);

  // The active answer AB (0 = none).
  int ActiveAnswer() const { return activeAnswer_; }
  // Makes answer n active: AB = n, its selector on and the others off, answer n coloured
  // RGB(255,192,192) and every other answer RGB(255,224,192); in build mode answer n's display
  // text is emptied to receive the new formula.
  void SelectAnswer(int n);
  // AB = 0, every selector off, every answer RGB(255,224,192).
  void UnselectAnswers();

  // Counters that hand out box numbers; they advance past the pool's size.
  int nextInput = 1;
  int nextAnswer = 1;
  int nextLabel = 1;
  int nextGroupBox = 1;
  bool trigPending = false;
  int keysSinceFocus = 0;

  // The text of the main window's equation box after the last recalculation: the resolved
  // form of the last formula evaluated.
  std::string resolvedText;

  // NumberText(ValueOf(text)) of input n or answer n, as formula resolution writes it. Kept per
  // box and recomputed only when the box's text has changed: a recalculation resolves the same
  // boxes 24 times.
  const std::string& InputValueText(int n) const { return ValueText(Input(n).text, Index(n)); }
  const std::string& AnswerValueText(int n) const { return ValueText(Answer(n).text, kInputs + Index(n)); }

 private:
  static size_t Index(int n) { return static_cast<size_t>(n - 1); }
  struct ValueTextMemo {
    std::string source;
    std::string text;
    bool valid = false;
  };
  const std::string& ValueText(const std::string& source, size_t slot) const;
  template <class Source>
  void TakeContent(Source&& other);
  void Notify(void (SchemeListener::*fn)(int), int n) {
    if (listener_) (listener_->*fn)(n);
  }

  std::array<InputBox, kInputs> inputs_{};
  std::array<AnswerBox, kAnswers> answers_{};
  std::array<LabelBox, kLabels> labels_{};
  std::array<GroupBox, kGroupBoxes> groups_{};
  HeadingBox heading_;
  PlacedPie pie_;
  FormulaStore formulaStore_;
  bool gridShown_ = false;
  bool buildMode_ = false;
  int activeAnswer_ = 0;
  SchemeListener* listener_ = nullptr;
  mutable std::array<ValueTextMemo, kInputs + kAnswers> valueTexts_{};
};

}  // namespace tabulix
