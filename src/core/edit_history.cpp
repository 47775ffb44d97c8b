#include "edit_history.h"

#include <set>

namespace tabulix {

std::shared_ptr<const Scheme> EditHistory::Current() const {
  if (index_ > 0 && *steps_[index_ - 1].after == scheme_) return steps_[index_ - 1].after;
  return std::make_shared<const Scheme>(scheme_);
}

void EditHistory::Finish(std::string_view name, std::shared_ptr<const Scheme> before, std::string_view mergeKey) {
  if (*before == scheme_) return;
  // The first step starts from the scheme as it was opened: undoing everything gives that back,
  // whatever the canvas changed on its own before it (the colours of a pointer passing over).
  if (steps_.empty()) before = origin_;
  auto after = std::make_shared<const Scheme>(scheme_);
  // A run of typing goes on when the last step is the run's, nothing was undone since and
  // nothing outside the history changed the scheme in between.
  const bool merges = mergeOpen_ && !mergeKey.empty() && index_ == steps_.size() && index_ > 0 &&
                      steps_.back().mergeKey == mergeKey && steps_.back().after == before;
  mergeOpen_ = !mergeKey.empty();
  if (merges) {
    steps_.back().after = std::move(after);
    return;
  }
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(index_), steps_.end());
  steps_.push_back(Step{std::string(name), std::string(mergeKey), std::move(before), std::move(after)});
  if (steps_.size() > kMaxSteps) steps_.pop_front();
  index_ = steps_.size();
}

void EditHistory::PutBack(const Scheme& state) {
  mergeOpen_ = false;
  Put(state);
}

void EditHistory::RollBack(const Scheme& before) {
  if (!(before == scheme_)) Put(before);
  // Unlike an undo, a failed edit gives back the working state it changed as well.
  scheme_.keysSinceFocus = before.keysSinceFocus;
  scheme_.SetBuildMode(before.BuildMode());
}

void EditHistory::Put(const Scheme& state) {
  restoring_ = true;
  try {
    scheme_.Restore(state);
  } catch (...) {
    restoring_ = false;
    throw;
  }
  restoring_ = false;
}

bool EditHistory::Undo() {
  if (!CanUndo() || depth_ > 0) return false;
  --index_;
  PutBack(*steps_[index_].before);
  return true;
}

bool EditHistory::Redo() {
  if (!CanRedo() || depth_ > 0) return false;
  ++index_;
  PutBack(*steps_[index_ - 1].after);
  return true;
}

void EditHistory::Clear() {
  origin_ = std::make_shared<const Scheme>(scheme_);
  steps_.clear();
  index_ = 0;
  mergeOpen_ = false;
}

std::size_t EditHistory::KeptStates() const {
  std::set<const Scheme*> states;
  for (const Step& step : steps_) {
    states.insert(step.before.get());
    states.insert(step.after.get());
  }
  return states.size();
}

}  // namespace tabulix
