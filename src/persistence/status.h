// Outcome types of the persistence layer: a Status for operations that only succeed or fail, a
// Result<T> for operations that also produce a value. A failure carries one reason line that
// names the file concerned ("/home/u/Plan.Tbx: value 17 is not a number"), fit to be shown to
// the user or printed by the command-line tool.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tabulix::persistence {

struct Status {
  std::string reason;  // empty on success

  static Status Ok() { return {}; }
  static Status Fail(std::string why) { return Status{std::move(why)}; }
  bool ok() const { return reason.empty(); }
  explicit operator bool() const { return ok(); }
};

template <class T>
struct Result {
  std::optional<T> value;  // set exactly when the operation succeeded
  std::string reason;      // the failure otherwise

  static Result Ok(T&& v) { return Result{std::move(v), {}}; }
  static Result Ok(const T& v) { return Result{v, {}}; }
  static Result Fail(std::string why) { return Result{std::nullopt, std::move(why)}; }
  bool ok() const { return value.has_value(); }
  explicit operator bool() const { return ok(); }
  T& operator*() { return *value; }
  const T& operator*() const { return *value; }
  T* operator->() { return &*value; }
  const T* operator->() const { return &*value; }
};

}  // namespace tabulix::persistence
