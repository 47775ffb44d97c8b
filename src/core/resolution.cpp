#include "resolution.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "numeric_text.h"
#include "operators.h"
#include "scheme.h"

namespace tabulix {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exact, case-sensitive, left-to-right, non-overlapping replacement of every occurrence.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to, std::string& scratch) {
  size_t pos = s.find(from);
  if (pos == std::string::npos) return;
  scratch.clear();
  size_t start = 0;
  while (pos != std::string::npos) {
    scratch.append(s, start, pos - start);
    scratch.append(to);
    start = pos + from.size();
    pos = s.find(from, start);
  }
  scratch.append(s, start, std::string::npos);
  s.swap(scratch);
}

std::string ReferenceText(char letter, int n) {
  return std::string(1, letter) + std::to_string(n);
}

// The references "I<n>" and "A<n>" a text holds, as a search for each would find them: the
// letter followed by the number's one or two digits (a longer run of digits holds the shorter
// numbers too: "I605" holds I6 and I60).
struct ReferencesIn {
  std::array<bool, Scheme::kInputs + 1> inputs{};
  std::array<bool, Scheme::kAnswers + 1> answers{};

  explicit ReferencesIn(std::string_view s) {
    for (size_t i = 0; i + 1 < s.size(); ++i) {
      if (s[i] != 'I' && s[i] != 'A') continue;
      const unsigned first = static_cast<unsigned char>(s[i + 1]) - unsigned{'0'};
      if (first == 0 || first > 9) continue;
      const bool input = s[i] == 'I';
      Mark(input, first);
      const unsigned second = i + 2 < s.size() ? static_cast<unsigned char>(s[i + 2]) - unsigned{'0'} : 10;
      if (second <= 9) Mark(input, first * 10 + second);
    }
  }
  void Mark(bool input, unsigned n) {
    if (input && n <= static_cast<unsigned>(Scheme::kInputs)) inputs[n] = true;
    if (!input && n <= static_cast<unsigned>(Scheme::kAnswers)) answers[n] = true;
  }
};

// A value that a resolution read: which box, and the text it had.
struct ValueRead {
  bool input;
  int number;
  std::string text;
};

// The literal procedure: I60..I1, then A12..A1, each a replace-all over the text so far. A value
// written next to a lone I or A can form a new reference that a later, lower number takes, so
// the text is looked at again after every replacement (one pass over it instead of a search for
// each of the 72 references). The values it put in go to `reads`: the text so far decides which
// reference is found next, so the same values give the same text.
void ResolveSequentially(const Scheme& scheme, std::string& s, std::string& scratch, std::vector<ValueRead>& reads) {
  reads.clear();
  ReferencesIn present(s);
  for (int n = Scheme::kInputs; n >= 1; --n) {
    if (!present.inputs[static_cast<size_t>(n)]) continue;
    const std::string& value = scheme.InputValueText(n);
    reads.push_back({true, n, value});
    ReplaceAll(s, ReferenceText('I', n), value, scratch);
    present = ReferencesIn(s);
  }
  for (int n = Scheme::kAnswers; n >= 1; --n) {
    if (!present.answers[static_cast<size_t>(n)]) continue;
    const std::string& value = scheme.AnswerValueText(n);
    reads.push_back({false, n, value});
    ReplaceAll(s, ReferenceText('A', n), value, scratch);
    present = ReferencesIn(s);
  }
}

// A quick test before the words are looked for: every word ends in one of these letters.
constexpr auto kWordEnds = [] {
  std::array<char, kFormulaWords.size()> ends{};
  size_t n = 0;
  for (const FormulaWord& word : kFormulaWords) {
    bool seen = false;
    for (size_t k = 0; k < n; ++k) seen = seen || ends[k] == word.text.back();
    if (!seen) ends[n++] = word.text.back();
  }
  return std::pair{ends, n};
}();
constexpr std::string_view kWordEndLetters(kWordEnds.first.data(), kWordEnds.second);

void ReplaceFunctionWords(std::string& s, std::string& scratch) {
  if (s.find_first_of(kWordEndLetters) == std::string::npos) return;
  for (const FormulaWord& word : kFormulaWords) ReplaceAll(s, word.text, word.resolved, scratch);
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The reference that starts at f[i], as the descending order finds it: I or A, then a number
// from 1 with two digits when that number exists, else one.
bool ReferenceAt(std::string_view f, size_t i, int& number, size_t& length) {
  const char c = f[i];
  if ((c != 'I' && c != 'A') || i + 1 >= f.size() || !IsDigit(f[i + 1]) || f[i + 1] == '0') return false;
  const int limit = c == 'I' ? Scheme::kInputs : Scheme::kAnswers;
  number = f[i + 1] - '0';
  length = 2;
  if (i + 2 < f.size() && IsDigit(f[i + 2])) {
    const int two = number * 10 + (f[i + 2] - '0');
    if (two <= limit) {
      number = two;
      length = 3;
    }
  }
  return true;
}

// Where a formula can be resolved piece by piece. A replacement only ever finds upper-case
// letters and digits (a reference, a word), so the text between runs of them stays as it is and
// no replacement reaches across it: each run resolves on its own. Inside a run, a value put in
// place of a reference is written against what stands before it. When that is a lone I or A, or
// a reference still waiting for its turn (A1I5: the inputs go first), the value's digits make a
// new reference of them (A12.5 reads answer 12). Such a run is resolved the way the rule says,
// one replacement after another; any other run by its plan, each reference by its value.
bool RunJoins(std::string_view f, size_t begin, size_t end) {
  bool afterReference = false;
  for (size_t i = begin; i < end;) {
    int number = 0;
    size_t length = 0;
    if (ReferenceAt(f, i, number, length)) {
      if (afterReference || (i > begin && (f[i - 1] == 'I' || f[i - 1] == 'A'))) return true;
      afterReference = true;
      i += length;
      continue;
    }
    afterReference = false;
    ++i;
  }
  return false;
}

// A formula taken apart once: literal text (function words already replaced), references, and
// the runs that resolve one replacement after another (kept as they are written, with the text
// they last resolved to and the values it was made of: while those values stay, so does the text).
// A function word never spans a reference (a value has no letters but E, no word holds an E),
// so replacing inside each literal piece gives the same text as replacing over the whole text.
struct Plan {
  enum Kind : char { kLiteral = 0, kInput = 'I', kAnswer = 'A', kRun = 'R' };
  struct Piece {
    Kind kind;
    int number;
    uint32_t begin, length;  // in literals
  };
  struct RunMemo {
    std::vector<ValueRead> reads;
    std::string resolved;
    bool valid = false;
    bool StillHolds(const Scheme& scheme) const {
      if (!valid) return false;
      for (const ValueRead& read : reads) {
        const std::string& now = read.input ? scheme.InputValueText(read.number) : scheme.AnswerValueText(read.number);
        if (now != read.text) return false;
      }
      return true;
    }
  };
  std::string literals;
  std::vector<Piece> pieces;  // a run's number is its place in runs
  std::vector<RunMemo> runs;
};

Plan MakePlan(std::string_view f) {
  Plan plan;
  std::string literal, scratch;
  auto flush = [&] {
    if (literal.empty()) return;
    ReplaceFunctionWords(literal, scratch);
    plan.pieces.push_back({Plan::kLiteral, 0, static_cast<uint32_t>(plan.literals.size()),
                           static_cast<uint32_t>(literal.size())});
    plan.literals += literal;
    literal.clear();
  };
  auto inRun = [](char c) { return IsDigit(c) || IsUpper(c); };
  const size_t n = f.size();
  for (size_t i = 0; i < n;) {
    if (!inRun(f[i])) {
      literal.push_back(f[i++]);
      continue;
    }
    size_t end = i;
    while (end < n && inRun(f[end])) ++end;
    if (RunJoins(f, i, end)) {
      flush();
      plan.pieces.push_back({Plan::kRun, static_cast<int>(plan.runs.size()), static_cast<uint32_t>(plan.literals.size()),
                             static_cast<uint32_t>(end - i)});
      plan.runs.emplace_back();
      plan.literals.append(f, i, end - i);
      i = end;
      continue;
    }
    while (i < end) {
      int number = 0;
      size_t length = 0;
      if (ReferenceAt(f, i, number, length)) {
        flush();
        plan.pieces.push_back({f[i] == 'I' ? Plan::kInput : Plan::kAnswer, number, 0, 0});
        i += length;
      } else {
        literal.push_back(f[i++]);
      }
    }
  }
  flush();
  return plan;
}

// Plans of the formulas resolved lately; a recalculation resolves the same twelve again and again.
// The twelve recur in the same order, so the entry after the last one found is tried first: one
// comparison of the formula's text instead of hashing it.
class PlanCache {
 public:
  Plan& Get(std::string_view formula) {
    if (!recent_.empty()) {
      const size_t next = last_ + 1 < recent_.size() ? last_ + 1 : 0;
      if (recent_[next].first == formula) {
        last_ = next;
        return *recent_[next].second;
      }
    }
    Plan& found = Lookup(formula);
    Remember(formula, found);
    return found;
  }

 private:
  static constexpr size_t kMaxPlans = 256;
  static constexpr size_t kRecent = 16;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Plan& Lookup(std::string_view formula) {
    auto it = plans_.find(formula);
    if (it != plans_.end()) return it->second;
    if (plans_.size() >= kMaxPlans) {
      plans_.clear();
      recent_.clear();
    }
    return plans_.emplace(std::string(formula), MakePlan(formula)).first->second;
  }
  // The recent entries in the order they were last found; a formula found again moves to the
  // place after the one found before it.
  void Remember(std::string_view formula, Plan& found) {
    for (size_t k = 0; k < recent_.size(); ++k) {
      if (recent_[k].second == &found) {
        last_ = k;
        return;
      }
    }
    if (recent_.size() < kRecent) {
      recent_.emplace_back(std::string(formula), &found);
      last_ = recent_.size() - 1;
    } else {
      last_ = (last_ + 1) % kRecent;
      recent_[last_] = {std::string(formula), &found};
    }
  }

  std::unordered_map<std::string, Plan, Hash, std::equal_to<>> plans_;  // nodes stay put
  std::vector<std::pair<std::string, Plan*>> recent_;
  size_t last_ = 0;
};

}  // namespace

struct ResolutionMemory::Plans {
  std::string run, scratch;
  PlanCache cache;
};

ResolutionMemory::ResolutionMemory() : plans_(std::make_unique<Plans>()) {}
ResolutionMemory::~ResolutionMemory() = default;
ResolutionMemory::ResolutionMemory(ResolutionMemory&&) noexcept = default;
ResolutionMemory& ResolutionMemory::operator=(ResolutionMemory&&) noexcept = default;

namespace {

void Resolve(const Scheme& scheme, Plan& plan, std::string& out, std::string& run, std::string& scratch) {
  out.clear();
  for (const Plan::Piece& piece : plan.pieces) {
    switch (piece.kind) {
      case Plan::kLiteral:
        out.append(plan.literals, piece.begin, piece.length);
        break;
      case Plan::kInput:
        out.append(scheme.InputValueText(piece.number));
        break;
      case Plan::kAnswer:
        out.append(scheme.AnswerValueText(piece.number));
        break;
      case Plan::kRun: {
        Plan::RunMemo& memo = plan.runs[static_cast<size_t>(piece.number)];
        if (!memo.StillHolds(scheme)) {
          run.assign(plan.literals, piece.begin, piece.length);
          ResolveSequentially(scheme, run, scratch, memo.reads);
          ReplaceFunctionWords(run, scratch);
          memo.resolved.swap(run);
          memo.valid = true;
        }
        out.append(memo.resolved);
        break;
      }
    }
  }
}

}  // namespace

void MindInto(const Scheme& scheme, std::string_view formula, std::string& out, ResolutionMemory& memory) {
  ResolutionMemory::Plans& plans = memory.Kept();
  Resolve(scheme, plans.cache.Get(formula), out, plans.run, plans.scratch);
}

std::string Mind(const Scheme& scheme, std::string_view formula) {
  std::string out, run, scratch;
  Plan plan = MakePlan(formula);
  Resolve(scheme, plan, out, run, scratch);
  return out;
}

std::string MindByReplacement(const Scheme& scheme, std::string_view formula) {
  std::string s(formula), scratch;
  for (int n = Scheme::kInputs; n >= 1; --n) ReplaceAll(s, ReferenceText('I', n), scheme.InputValueText(n), scratch);
  for (int n = Scheme::kAnswers; n >= 1; --n) ReplaceAll(s, ReferenceText('A', n), scheme.AnswerValueText(n), scratch);
  for (const FormulaWord& word : kFormulaWords) ReplaceAll(s, word.text, word.resolved, scratch);
  return s;
}

int SelectedAnswer(const Scheme& scheme) {
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    if (scheme.Answer(n).selectorOn) return n;
  }
  return 0;
}

std::string HutchText(std::string_view text, char marker) {
  std::string s(text);
  const size_t q = s.find(marker);
  if (q == std::string::npos) return s;
  const size_t open = s.rfind('(', q);
  if (open == std::string::npos) s.insert(s.begin(), '(');
  else s.insert(open + 1, 1, '(');
  return s;
}

void Bracket(Scheme& scheme) {
  const int n = SelectedAnswer(scheme);
  if (n != 0) scheme.SetAnswerText(n, scheme.AnswerText(n) + "))");
  scheme.trigPending = false;
}

void Hutch(Scheme& scheme) {
  const int n = SelectedAnswer(scheme);
  if (n != 0) scheme.SetAnswerText(n, HutchText(scheme.AnswerText(n), 'Q'));
}

void Hutch2(Scheme& scheme) {
  const int n = SelectedAnswer(scheme);
  if (n != 0) scheme.SetAnswerText(n, HutchText(scheme.AnswerText(n), 'R'));
}

}  // namespace tabulix
