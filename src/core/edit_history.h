// The undo history of one open scheme.
//
// A step is what the user sees as one edit - placing a box, a run of typing in one box, an
// Operate command - and is kept as two whole states of the scheme: before and after. A scheme
// is a small value, so this is exact and cheap; an unchanged state is shared between neighbour
// steps rather than copied. Undo and redo put one state back through Scheme::Restore, which
// tells the views once; nothing is recalculated, the stored state has the answers' texts.
//
// Any edit becomes a step by running it through Record:
//
//   history.Record("Clear All Inputs", [&] { ...the handler's body... });
//
// Record nests: inside a recorded edit a further Record only runs its edit, so a handler can be
// wrapped at any level without thinking of its callers. An edit that changes nothing leaves no
// step.
//
// Record is all or nothing: an edit that throws halfway is taken back whole. The scheme is put
// back as it stood when that Record began - through Scheme::Restore, as an undo does, so the
// views are told - no step is left, and the throw goes on to the handler that traps it. A
// nested Record takes back its own part the same way, so a handler that traps an inner
// failure and goes on still sees the scheme whole.
//
// The history may run its edits through a SchemeEditor (EditThrough): every edit it records, and
// every Unrecorded or Amend edit, then brings the consequences the editor adds (a recalculation,
// a box widened). Undo, redo and taking a failed edit back put a whole state back and never run
// through it.
//
// Typing merges: edits recorded with the same merge key (e.g. the box typed in) one after the
// other form one step, until EndMerge (the box lost the focus), another step, an undo or a change
// from outside the history comes between.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "core/scheme.h"
#include "core/scheme_editor.h"
#include "core/ui_text.h"

namespace tabulix {

class EditHistory {
 public:
  static constexpr std::size_t kMaxSteps = 500;

  explicit EditHistory(Scheme& scheme) : scheme_(scheme), origin_(std::make_shared<const Scheme>(scheme)) {}
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  // The editor that the edits run through from now on (nullptr: none); it edits this scheme.
  void EditThrough(SchemeEditor* editor) { editor_ = editor; }

  // A step named by a marked text, in the user's language.
  template <class F>
  void Record(const UiText& name, F&& edit, std::string_view mergeKey = {}) {
    Record(std::string_view(Tr(name)), std::forward<F>(edit), mergeKey);
  }

  template <class F>
  void Record(std::string_view name, F&& edit, std::string_view mergeKey = {}) {
    if (restoring_) {
      edit();
      return;
    }
    if (depth_ > 0) {
      Unrecorded(edit);  // the outer Record makes the step; this one takes back its own part
      return;
    }
    std::shared_ptr<const Scheme> before = Current();
    ++depth_;
    try {
      Run(edit);
    } catch (...) {
      --depth_;
      RollBack(*before);
      throw;
    }
    --depth_;
    Finish(name, std::move(before), mergeKey);
  }

  // Runs an edit that belongs to the step just done (a label losing its design tint when it
  // loses the focus): its change joins that step. With no such step it stays outside the history
  // and becomes part of the next step's "before". While an undo or a redo puts a state back it
  // is not made at all: that state is whole as stored (a box hidden by it loses the focus). A
  // throw takes the edit back whole, as in Record.
  template <class F>
  void Amend(F&& edit) {
    if (restoring_) return;
    if (depth_ > 0) {
      Run(edit);
      return;
    }
    const bool joins = index_ > 0 && index_ == steps_.size() && *steps_[index_ - 1].after == scheme_;
    Unrecorded(edit);
    if (joins && !(*steps_[index_ - 1].after == scheme_)) steps_[index_ - 1].after = std::make_shared<const Scheme>(scheme_);
  }

  // Runs an edit that is no step of its own and joins none (choosing the active answer, the
  // colours of a pointer passing over): it becomes part of the next step's "before". All or
  // nothing like Record: when it throws, the scheme is put back as it stood and the throw goes on.
  template <class F>
  void Unrecorded(F&& edit) {
    if (restoring_) {
      edit();
      return;
    }
    const Scheme before = scheme_;
    try {
      Run(edit);
    } catch (...) {
      RollBack(before);
      throw;
    }
  }

  // Ends the current run of merged edits.
  void EndMerge() { mergeOpen_ = false; }

  bool CanUndo() const { return index_ > 0; }
  bool CanRedo() const { return index_ < steps_.size(); }
  // The names of the steps an undo or a redo would take; empty when there is none.
  std::string_view UndoName() const { return CanUndo() ? std::string_view(steps_[index_ - 1].name) : std::string_view(); }
  std::string_view RedoName() const { return CanRedo() ? std::string_view(steps_[index_].name) : std::string_view(); }

  // Puts back the state before the last done step / after the next undone step. False when
  // there is none.
  bool Undo();
  bool Redo();

  // Forgets every step; the scheme as it stands is where the history starts (another scheme
  // opened).
  void Clear();

  std::size_t Steps() const { return steps_.size(); }
  std::size_t Done() const { return index_; }
  // The distinct states kept, each counted once (for measuring).
  std::size_t KeptStates() const;

 private:
  template <class F>
  void Run(F& edit) {
    if (editor_) editor_->Apply(edit);
    else edit();
  }

  struct Step {
    std::string name;
    std::string mergeKey;
    std::shared_ptr<const Scheme> before;
    std::shared_ptr<const Scheme> after;
  };

  // The scheme as it stands, shared with the last done step when that step left it so.
  std::shared_ptr<const Scheme> Current() const;
  void Finish(std::string_view name, std::shared_ptr<const Scheme> before, std::string_view mergeKey);
  void PutBack(const Scheme& state);
  // Puts the scheme back as it stood before a failed edit, its working state too (nothing when
  // the edit changed nothing); a run of typing stays open, as the scheme is again where the run
  // left it.
  void RollBack(const Scheme& before);
  void Put(const Scheme& state);

  Scheme& scheme_;
  SchemeEditor* editor_ = nullptr;
  std::shared_ptr<const Scheme> origin_;  // the scheme when the history started
  std::deque<Step> steps_;
  std::size_t index_ = 0;  // steps done; steps_[index_..] are undone and can be redone
  int depth_ = 0;
  bool restoring_ = false;
  bool mergeOpen_ = false;
};

}  // namespace tabulix
