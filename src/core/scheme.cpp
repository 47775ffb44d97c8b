#include "scheme.h"

#include <type_traits>
#include <utility>

#include "numeric_text.h"

namespace tabulix {

// The content of `other`, part by part: copied from an lvalue, moved from an rvalue; the value
// memos only moved (a copy's texts are remembered anew). The listener stays as it is.
template <class Source>
void Scheme::TakeContent(Source&& other) {
  inputs_ = std::forward<Source>(other).inputs_;
  answers_ = std::forward<Source>(other).answers_;
  labels_ = std::forward<Source>(other).labels_;
  groups_ = other.groups_;
  heading_ = std::forward<Source>(other).heading_;
  pie_ = std::forward<Source>(other).pie_;
  formulaStore_ = std::forward<Source>(other).formulaStore_;
  gridShown_ = other.gridShown_;
  buildMode_ = other.buildMode_;
  activeAnswer_ = other.activeAnswer_;
  nextInput = other.nextInput;
  nextAnswer = other.nextAnswer;
  nextLabel = other.nextLabel;
  nextGroupBox = other.nextGroupBox;
  trigPending = other.trigPending;
  keysSinceFocus = other.keysSinceFocus;
  resolvedText = std::forward<Source>(other).resolvedText;
  if constexpr (!std::is_lvalue_reference_v<Source>) {
    valueTexts_ = std::move(other.valueTexts_);
    // The moved-from memos no longer hold their texts; they must not vouch for them.
    for (ValueTextMemo& memo : other.valueTexts_) memo.valid = false;
  }
}

Scheme::Scheme(const Scheme& other) { TakeContent(other); }

Scheme& Scheme::operator=(const Scheme& other) {
  if (this == &other) return *this;
  // Every copy that can fail (out of memory) is made before anything here changes; the moves
  // that follow cannot fail. A failed assignment leaves this scheme as it was, which an undo,
  // a redo and the taking back of a failed edit rely on.
  Scheme copy(other);
  TakeContent(std::move(copy));
  return *this;
}

Scheme::Scheme(Scheme&& other) noexcept { TakeContent(std::move(other)); }

Scheme& Scheme::operator=(Scheme&& other) noexcept {
  if (this != &other) TakeContent(std::move(other));
  return *this;
}

bool operator==(const Scheme& a, const Scheme& b) {
  return a.inputs_ == b.inputs_ && a.answers_ == b.answers_ && a.labels_ == b.labels_ && a.groups_ == b.groups_ &&
         a.heading_ == b.heading_ && a.pie_ == b.pie_ && a.formulaStore_ == b.formulaStore_ && a.gridShown_ == b.gridShown_ &&
         a.activeAnswer_ == b.activeAnswer_ && a.nextInput == b.nextInput &&
         a.nextAnswer == b.nextAnswer && a.nextLabel == b.nextLabel && a.nextGroupBox == b.nextGroupBox &&
         a.trigPending == b.trigPending &&
         a.resolvedText == b.resolvedText;
}

void Scheme::Restore(const Scheme& state) {
  const bool buildMode = buildMode_;
  const int keys = keysSinceFocus;
  *this = state;
  buildMode_ = buildMode;
  keysSinceFocus = keys;
  if (listener_) listener_->Restored();
}

const std::string& Scheme::ValueText(const std::string& source, size_t slot) const {
  ValueTextMemo& memo = valueTexts_[slot];
  if (!memo.valid || memo.source != source) {
    memo.source = source;
    memo.text.clear();
    AppendNumberText(memo.text, ValueOf(source));
    memo.valid = true;
  }
  return memo.text;
}

void Scheme::SetInputText(int n, std::string_view text) {
  auto& box = inputs_[Index(n)];
  if (box.text == text) return;
  box.text.assign(text);
  Notify(&SchemeListener::InputChanged, n);
}

void Scheme::SetAnswerText(int n, std::string_view text) {
  auto& box = answers_[Index(n)];
  if (box.text == text) return;
  box.text.assign(text);
  Notify(&SchemeListener::AnswerChanged, n);
}

void Scheme::SetFormula(int n, std::string_view formula) {
  auto& v = formulaStore_.V(n);
  if (v == formula) return;
  v.assign(formula);
  Notify(&SchemeListener::FormulaChanged, n);
}

void Scheme::SetGridShown(bool shown) {
  if (gridShown_ == shown) return;
  gridShown_ = shown;
  if (listener_) listener_->GridChanged();
}

void Scheme::SetBuildMode(bool on) {
  if (buildMode_ == on) return;
  buildMode_ = on;
  if (listener_) listener_->BuildModeChanged();
}

void Scheme::SelectAnswer(int n) {
  if (!ValidAnswer(n)) return;
  activeAnswer_ = n;
  for (int k = 1; k <= kAnswers; ++k) {
    auto& a = answers_[Index(k)];
    a.selectorOn = k == n;
    a.back = k == n ? tabulix::colours::kActiveAnswer : tabulix::colours::kOtherAnswer;
  }
  if (listener_) listener_->ActiveAnswerChanged();
  if (buildMode_) SetAnswerText(n, "");
}

void Scheme::UnselectAnswers() {
  activeAnswer_ = 0;
  for (auto& a : answers_) {
    a.selectorOn = false;
    a.back = tabulix::colours::kOtherAnswer;
  }
  if (listener_) listener_->ActiveAnswerChanged();
}

}  // namespace tabulix
