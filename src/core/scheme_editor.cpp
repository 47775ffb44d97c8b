/*
 * SchemeEditor turns an edit of a box's text into its consequences: the box widens to a long text,
 * and a new input text also recalculates every answer. While an edit runs, a Session puts the
 * Watch in place of the scheme's listener. The Watch passes each change on to the saved listener
 * first, then calls the editor's handler for it. The texts are noted when the outermost Session
 * opens and again after a whole state is restored, so a handler acts only on a text that differs
 * from the noted one. Nested Sessions share one depth counter, and only the outermost one swaps
 * the listener in and out.
 */
#include "core/scheme_editor.h"

#include <algorithm>

#include "core/recalc.h"
#include "core/text_length.h"

namespace tabulix {

// Stands in for the scheme's listener during an edit. Only the input, answer and label
// notifications bring consequences; every other notification is only passed on to `view`, which
// holds the listener the outermost Session replaced.
class SchemeEditor::Watch : public SchemeListener {
 public:
  explicit Watch(SchemeEditor& editor) : editor_(editor) {}

  SchemeListener* view = nullptr;

  // The view hears of the change before the editor reacts, so it has seen this text before the
  // widening and recalculation send further notifications.
  void InputChanged(int n) override {
    if (view) view->InputChanged(n);
    editor_.InputTextChanged(n);
  }
  void AnswerChanged(int n) override {
    if (view) view->AnswerChanged(n);
    editor_.AnswerTextChanged(n);
  }
  void LabelChanged(int n) override {
    if (view) view->LabelChanged(n);
    editor_.LabelTextChanged(n);
  }
  void HeadingChanged() override {
    if (view) view->HeadingChanged();
  }
  void GridChanged() override {
    if (view) view->GridChanged();
  }
  void GroupBoxChanged(int g) override {
    if (view) view->GroupBoxChanged(g);
  }
  void PieChanged() override {
    if (view) view->PieChanged();
  }
  void FormulaChanged(int n) override {
    if (view) view->FormulaChanged(n);
  }
  void ActiveAnswerChanged() override {
    if (view) view->ActiveAnswerChanged();
  }
  void BuildModeChanged() override {
    if (view) view->BuildModeChanged();
  }
  // A whole state put back derives nothing; its texts are where the next changes start from.
  void Restored() override {
    if (view) view->Restored();
    editor_.NoteTexts();
  }

 private:
  SchemeEditor& editor_;
};

SchemeEditor::SchemeEditor(Scheme& scheme, EvalFunc* eval, RecalcWorkspace& workspace, MeasureLine measure)
    : scheme_(scheme), eval_(eval), workspace_(workspace), measure_(std::move(measure)),
      watch_(std::make_unique<Watch>(*this)) {}

SchemeEditor::~SchemeEditor() = default;

SchemeEditor::Session::Session(SchemeEditor& editor) : editor_(editor) {
  // The depth is incremented before the test: the outermost Session sees 0 and goes on to install
  // the Watch, while nested ones only count.
  if (editor_.depth_++ > 0) return;
  editor_.NoteTexts();
  // Keeps the current listener so that every change can still reach it and the destructor can put
  // it back.
  editor_.watch_->view = editor_.scheme_.Listener();
  editor_.scheme_.SetListener(editor_.watch_.get());
}

SchemeEditor::Session::~Session() {
  // The depth is decremented before the test, so only the Session that brings it back to 0
  // restores the listener. Because this runs in a destructor, the listener also comes back when
  // the edit throws.
  if (--editor_.depth_ > 0) return;
  editor_.scheme_.SetListener(editor_.watch_->view);
  editor_.watch_->view = nullptr;
}

void SchemeEditor::NoteTexts() {
  // Boxes are numbered from 1, so box n is kept at index n - 1.
  for (int n = 1; n <= Scheme::kInputs; ++n) inputs_[static_cast<std::size_t>(n - 1)] = scheme_.InputText(n);
  for (int n = 1; n <= Scheme::kAnswers; ++n) answers_[static_cast<std::size_t>(n - 1)] = scheme_.AnswerText(n);
  for (int n = 1; n <= Scheme::kLabels; ++n) labels_[static_cast<std::size_t>(n - 1)] = scheme_.Label(n).text;
}

void SchemeEditor::SetInputText(int n, std::string_view text) {
  Apply([&] { scheme_.SetInputText(n, text); });
}

void SchemeEditor::SetAnswerText(int n, std::string_view text) {
  Apply([&] { scheme_.SetAnswerText(n, text); });
}

void SchemeEditor::SetLabelText(int n, std::string_view text) {
  // An invalid label number, or a text that is already there, returns before any Session opens.
  if (!Scheme::ValidLabel(n) || scheme_.Label(n).text == text) return;
  Apply([&] { scheme_.EditLabel(n, [text](LabelBox& label) { label.text = text; }); });
}

void SchemeEditor::Recalculate() {
  // Runs inside Apply so that every answer Solve rewrites reaches AnswerTextChanged and is
  // widened.
  Apply([&] { Solve(); });
}

void SchemeEditor::InputTextChanged(int n) {
  std::string& known = inputs_[static_cast<std::size_t>(n - 1)];
  const InputBox& box = scheme_.Input(n);
  // The noted text is updated before the box is edited. If the width edit sends InputChanged
  // again, the re-entered call finds no difference and stops.
  if (known == box.text) return;
  known = box.text;
  const double width = FittedWidth(box.text, kInputFitChars);
  // The box only widens. FittedWidth returns 0 for a short text, which never exceeds a box width.
  if (width > box.width) scheme_.EditInput(n, [width](InputBox& b) { b.width = width; });
  // Only input changes recalculate. The answers Solve writes come back through the Watch as answer
  // changes.
  Solve();
}

void SchemeEditor::AnswerTextChanged(int n) {
  std::string& known = answers_[static_cast<std::size_t>(n - 1)];
  const AnswerBox& box = scheme_.Answer(n);
  if (known == box.text) return;
  known = box.text;
  const double width = FittedWidth(box.text, kAnswerFitChars);
  if (width > box.width) scheme_.EditAnswer(n, [width](AnswerBox& b) { b.width = width; });
}

void SchemeEditor::LabelTextChanged(int n) {
  std::string& known = labels_[static_cast<std::size_t>(n - 1)];
  const LabelBox& box = scheme_.Label(n);
  if (known == box.text) return;
  known = box.text;
  const double width = FittedWidth(box.text, kLabelFitChars);
  if (width > box.width) scheme_.EditLabel(n, [width](LabelBox& l) { l.width = width; });
}

void SchemeEditor::Solve() {
  // Without an evaluator nothing is solved and the recalculation callback is not called.
  if (!eval_) return;
  const bool completed = tabulix::Solve(scheme_, *eval_, workspace_);
  if (recalculated_) recalculated_(completed);
}

double SchemeEditor::FittedWidth(std::string_view text, std::size_t longerThan) const {
  // Counts code points, not bytes. With longerThan 12, a 12-character text returns 0 and a
  // 13-character text is measured.
  if (!measure_ || CharacterCount(text) <= longerThan) return 0;
  // A text of several lines (a label) is as wide as its widest line.
  double widest = 0;
  while (true) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    widest = std::max(widest, measure_(line));
    if (end == std::string_view::npos) break;
    // Moves past the newline. A text ending in '\n' therefore leaves an empty last line, which is
    // measured as well.
    text.remove_prefix(end + 1);
  }
  // For example, lines measuring 900 and 1800 give 1800 + 400 = 2200.
  return widest + kFitMargin;
}

}  // namespace tabulix
