#include "evaluator.h"

#include <algorithm>
#include <cmath>

#include "numeric_text.h"
#include "operators.h"
#include "texts.h"

namespace tabulix {
namespace {

// What the first pass over a text does with each character.
enum CharClass : uint8_t { kKeep, kBlank, kOpen, kClose, kLower, kInvalid };
struct CharTable {
  CharClass of[256] = {};
  constexpr CharTable() {
    for (auto& c : of) c = kInvalid;
    for (char c : EvalFunc::kValidCharacters) of[static_cast<unsigned char>(c)] = kKeep;
    of[static_cast<unsigned char>(' ')] = kBlank;
    of[static_cast<unsigned char>('(')] = kOpen;
    of[static_cast<unsigned char>(')')] = kClose;
    for (char c = 'a'; c <= 'z'; ++c) of[static_cast<unsigned char>(c)] = kLower;
  }
};
constexpr CharTable kChars;
bool ValidCharacter(char c) {
  const CharClass k = kChars.of[static_cast<unsigned char>(c)];
  return k == kKeep || k == kOpen || k == kClose;
}

// The operator letters are the letter column of the operator table; '+' and '-' are signs and
// terms of the sum, every other letter has its turn in the reduction (Reduction's order), and
// its bit in a level's set of letters is the bit of that turn.
static_assert(kReducedKinds <= 32, "a level's letters are a set of 32 bits");
struct OperatorLetters {
  bool is[256] = {};
  uint32_t bit[256] = {};
  constexpr OperatorLetters() {
    for (const OperatorRow& row : kOperators) {
      if (row.letter == 0) continue;
      is[static_cast<unsigned char>(row.letter)] = true;
      const int kind = static_cast<int>(row.reduction);
      if (kind < kReducedKinds) bit[static_cast<unsigned char>(row.letter)] = 1u << kind;
    }
  }
};
constexpr OperatorLetters kOperatorLetters;
bool IsOperatorChar(char c) { return kOperatorLetters.is[static_cast<unsigned char>(c)]; }
uint32_t LetterBit(char c) { return kOperatorLetters.bit[static_cast<unsigned char>(c)]; }

// The characters the evaluator accepts are the digits, the point, the brackets and the letters
// of the table, no more and no less.
constexpr bool ValidCharactersAreTheLetters() {
  for (const OperatorRow& row : kOperators) {
    if (row.letter != 0 && EvalFunc::kValidCharacters.find(row.letter) == std::string_view::npos) return false;
  }
  for (char c : EvalFunc::kValidCharacters) {
    const bool plain = (c >= '0' && c <= '9') || c == '.' || c == '(' || c == ')';
    if (!plain && !kOperatorLetters.is[static_cast<unsigned char>(c)]) return false;
  }
  return true;
}
static_assert(ValidCharactersAreTheLetters(), "EvalFunc::kValidCharacters must hold every operator letter and no other");

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// ValueOf of a number slot's text (digits and points only): exact when the digits fit a double's
// mantissa and the scale a power of ten that a double holds; the general reader otherwise.
double DigitsValue(std::string_view digits) {
  uint64_t mant = 0;
  int count = 0, scale = 0;
  bool point = false;
  for (char c : digits) {
    if (c == '.') {
      if (point) break;
      point = true;
      continue;
    }
    if (++count > 15) return ValueOf(digits);
    mant = mant * 10 + static_cast<uint64_t>(c - '0');
    if (point) ++scale;
  }
  if (scale == 0) return static_cast<double>(mant);
  if (scale > 22) return ValueOf(digits);
  return static_cast<double>(mant) / kPow10[scale];
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Inverse sine and cosine through the arctangent; false where the division or root fails.
bool ArcSinRad(double x, double& out) {
  const double d = 1 - x * x;
  if (!(d > 0)) return false;
  out = std::atan(x / std::sqrt(d));
  return std::isfinite(out);
}
bool ArcCosRad(double x, double& out) {
  const double d = 1 - x * x;
  if (!(d > 0)) return false;
  out = std::atan(-x / std::sqrt(d)) + 2 * std::atan(1.0);
  return std::isfinite(out);
}

}  // namespace

double ArcSin(double x) {
  double r = 0;
  return ArcSinRad(x, r) ? r : 0.0;
}

double ArcCos(double x) {
  double r = 0;
  return ArcCosRad(x, r) ? r : 0.0;
}

EvalFunc::EvalFunc(AngleSource angles, EvalObserver* observer)
    : angles_(std::move(angles)), observer_(observer) {
  workText_.reserve(256);
  innerResult_.reserve(32);
}

std::string EvalFunc::Evaluate(std::string_view text) {
  std::string out;
  EvaluateInto(text, out);
  return out;
}

void EvalFunc::Fail(std::string_view message) {
  evalError_ = true;
  evalMessage_.assign(message);
}

void EvalFunc::TakeTrace(Trace& trace) {
  trace.valid = lastFast_;
  if (!lastFast_) return;
  trace.work.swap(workText_);
  trace.groups.swap(topGroups_);
  lastFast_ = false;
}

void EvalFunc::EvaluateInto(std::string_view text, std::string& out, const Trace* earlier) {
  evalError_ = false;
  reducedAny_ = false;
  lastFast_ = false;
  // One pass: StripSpaces (only the blank), upper case, and the facts that the character check
  // and the bracket check judge afterwards, in that order.
  workText_.resize(text.size());
  char* w = workText_.data();
  size_t len = 0;
  bool invalid = false, missingOpen = false;
  long opens = 0, closes = 0;
  for (char c : text) {
    switch (kChars.of[static_cast<unsigned char>(c)]) {
      case kKeep:
        w[len++] = c;
        break;
      case kBlank:
        break;
      case kOpen:
        w[len++] = c;
        ++opens;
        break;
      case kClose:
        w[len++] = c;
        if (closes >= opens) missingOpen = true;
        ++closes;
        break;
      case kLower:
        c = Upper(c);
        w[len++] = c;
        if (!ValidCharacter(c)) invalid = true;
        break;
      case kInvalid:
        w[len++] = c;
        invalid = true;
        break;
    }
  }
  workText_.resize(len);
  if (len == 0) {
    out.assign(texts::kErrUnknown);
    return;
  }
  if (invalid) {
    evalError_ = true;
    if (observer_) observer_->InvalidCharacters(workText_);
    out.assign(evalMessage_);
    return;
  }
  if (missingOpen || opens != closes) {
    Fail(missingOpen ? texts::kMissingOpen : texts::kMissingClose);
    if (observer_) {
      observer_->BracketError(Tr(missingOpen ? texts::kHintMissingOpen : texts::kHintMissingClose), workText_);
    }
    out.assign(evalMessage_);
    return;
  }
  if (fastPath_ && EvaluateFast(out, earlier)) {
    lastFast_ = true;
    return;
  }
  EvaluateByText(out);
}

// ---------------------------------------------------------------------------------------------
// The reference procedure: the expression is rewritten as text, one bracket level at a time.
// Every case runs through here that the fast path below does not take (failures of any kind,
// numbers written against brackets).

void EvalFunc::EvaluateByText(std::string& out) {
  // The text before the first ")" has no ")", and a reduction only rewrites from the innermost
  // "(" on, so the scan for the next level resumes there with the earlier "(" kept on a stack.
  openStack_.clear();
  size_t scan = 0;
  bool anyReduction = false;
  try {
    for (;;) {
      FindInnermost(scan);
      if (!TokenizeText(innerText_)) break;
      const LevelOutcome outcome = Reduce();
      if (outcome == LevelOutcome::Error) break;
      const bool reduced = outcome == LevelOutcome::Reduced;
      if (reduced) {
        innerResult_.clear();
        AppendFixed4Text(innerResult_, levelResult_);
      }
      if (innerOpen_ == 0) {
        if (reduced) out.assign(innerResult_);
        else out.assign(innerText_);
        if (anyReduction && workingText_) workingText_->assign(workText_);
        reducedAny_ = anyReduction;
        return;
      }
      const size_t open = innerOpen_ - 1;
      if (reduced) {
        workText_.replace(open, innerClose_ - innerOpen_ + 1, innerResult_);
        scan = open + innerResult_.size();
      } else {
        // The unreduced level loses its brackets and merges into the enclosing one.
        const size_t innerLen = innerClose_ - innerOpen_ - 1;
        workText_.erase(innerClose_ - 1, 1);
        workText_.erase(open, 1);
        scan = open + innerLen;
      }
      anyReduction = true;
    }
  } catch (const EvaluationAborted&) {
    if (anyReduction && workingText_) workingText_->assign(workText_);
    reducedAny_ = anyReduction;
    throw;
  }
  if (anyReduction && workingText_) workingText_->assign(workText_);
  reducedAny_ = anyReduction;
  out.assign(evalMessage_);
}

void EvalFunc::FindInnermost(size_t from) {
  const char* w = workText_.data();
  const size_t len = workText_.size();
  for (size_t i = from; i < len; ++i) {
    const char c = w[i];
    if (c == '(') {
      openStack_.push_back(i);
    } else if (c == ')') {
      const size_t open = openStack_.back();
      openStack_.pop_back();
      innerOpen_ = open + 1;
      innerClose_ = i + 1;
      innerText_ = std::string_view(w + open + 1, i - open - 1);
      return;
    }
  }
  innerOpen_ = 0;
  innerClose_ = 0;
  innerText_ = workText_;
}

bool EvalFunc::TokenizeText(std::string_view inner) {
  // Scratch slots: a digit or point joins the number in slot i; an operator takes a slot of its
  // own after a non-empty slot i. Only the slots in use are cleared.
  int i = 1;
  slots_[1] = Slot{};
  size_t runBegin = 0;
  for (size_t p = 0; p < inner.size(); ++p) {
    const char c = inner[p];
    if ((c >= '0' && c <= '9') || c == '.') {
      if (i > kMaxSlots) throw EvaluationAborted();
      Slot& s = slots_[i];
      if (s.kind != 1) {
        s.kind = 1;
        runBegin = p;
      }
      const bool runEnds = p + 1 == inner.size() ||
                           !((inner[p + 1] >= '0' && inner[p + 1] <= '9') || inner[p + 1] == '.');
      if (runEnds) s.value = DigitsValue(inner.substr(runBegin, p + 1 - runBegin));
    } else if (IsOperatorChar(c)) {
      PutOperator(i, c);
    }
  }
  if (i > kMaxSlots) throw EvaluationAborted();
  return FoldSigns(i);
}

// An operator takes a slot of its own: the next one when slot i already holds something. Slot i
// then moves past it; slot 101 is never touched, the level is aborted instead.
void EvalFunc::PutOperator(int& i, char c) {
  if (i > kMaxSlots) throw EvaluationAborted();
  if (slots_[i].kind != 0) {
    ++i;
    if (i > kMaxSlots) throw EvaluationAborted();
  }
  slots_[i] = Slot{2, c, 0};
  ++i;
  if (i <= kMaxSlots) slots_[i] = Slot{};
}

bool EvalFunc::FoldSigns(int i) {
  for (int j = i + 1; j <= i + 2 && j <= kMaxSlots; ++j) slots_[j] = Slot{};
  auto slotAt = [&](int j) -> const Slot& {
    if (j > kMaxSlots) throw EvaluationAborted();
    return slots_[j];
  };
  auto isSign = [](const Slot& s) { return s.kind == 2 && (s.letter == '+' || s.letter == '-'); };

  // Tokens past the count always read as empty: the slot after the last token is cleared here,
  // and a reduction clears the places it vacates.
  tokens_[0] = Token{};
  tokenCount_ = 0;
  int j = 1, k = 1;
  while (j <= i) {
    const Slot& s = slots_[j];
    Token& t = tokens_[k];
    if (j == 1 && s.kind == 2 && s.letter != '-') {
      Fail(texts::kSignError);
      return false;
    }
    if (!isSign(s)) {
      if (s.kind == 1) {
        t = Token{1, 0, false, s.value};
      } else if (s.kind == 2) {
        t = Token{2, s.letter, false, 0};
      } else {
        t = Token{2, 0, true, 0};
      }
      j += 1;
    } else {
      const Slot& next = slotAt(j + 1);
      const double sign = s.letter == '-' ? -1.0 : 1.0;
      if (next.kind == 1) {
        t = Token{1, 0, false, sign * next.value};
        j += 2;
      } else if (isSign(next)) {
        const Slot& third = slotAt(j + 2);
        const bool minus = (s.letter == '-') != (next.letter == '-');
        if (third.kind == 1) {
          t = Token{1, 0, false, (minus ? -1.0 : 1.0) * third.value};
        } else if (third.kind == 2) {
          // "-X" reads as 0 and is no operator; "X" is the operator's own text.
          t = Token{1, minus ? char(0) : third.letter, false, 0};
        } else {
          t = Token{1, 0, !minus, 0};
        }
        j += 3;
      } else {
        Fail(texts::kSignError);
        return false;
      }
    }
    ++k;
  }
  tokenCount_ = k - 1;
  if (k <= kMaxSlots) tokens_[k] = Token{};
  letters_ = 0;
  for (int t = 1; t <= tokenCount_; ++t) letters_ |= LetterBit(tokens_[t].letter);
  return true;
}

// ---------------------------------------------------------------------------------------------
// The fast path: the same levels in the same order on values instead of text. A finished level
// stands in its enclosing level as what its text would read as: a "-" slot for a negative result
// and then the number. It gives up, without any side effect, on everything that the text form
// treats specially: a number or a level written directly against a bracket (the texts join), an
// arithmetic failure (the unreduced text merges upwards), any error text, and a level past the
// slot limit. The reference procedure then runs from the start.

bool EvalFunc::EvaluateFast(std::string& out, const Trace* earlier) {
  const std::string savedMessage = evalMessage_;  // error texts are short: no allocation
  auto giveUp = [&] {
    evalError_ = false;
    evalMessage_ = savedMessage;
    return false;
  };
  elems_.clear();
  levelStarts_.clear();
  topGroups_.clear();
  const char* w = workText_.data();
  const size_t len = workText_.size();
  enum class Prev { None, Number, Open, Close, Op } prev = Prev::None;
  size_t topOpen = 0;
  // The characters shared with the earlier trace: `same` at the beginning, `sameEnd` at the end.
  // The bracket depth at a position in either shared part is the same in both texts (the texts
  // are balanced), so an outermost level there is an outermost level of the earlier text.
  size_t same = 0, sameEnd = 0, nextAtStart = 0, nextAtEnd = 0;
  const std::string* earlierWork = nullptr;
  if (earlier && earlier->valid && !earlier->groups.empty()) {
    earlierWork = &earlier->work;
    const char* e = earlierWork->data();
    const size_t elen = earlierWork->size();
    const size_t common = std::min(len, elen);
    while (same < common && w[same] == e[same]) ++same;
    while (sameEnd < common - same && w[len - 1 - sameEnd] == e[elen - 1 - sameEnd]) ++sameEnd;
  }
  // The earlier result of the outermost level that opens at p, when that level lies whole in a
  // shared part; its end in this text goes to `end`.
  auto earlierLevel = [&](size_t p, size_t& end) -> const TopGroup* {
    const std::vector<TopGroup>& groups = earlier->groups;
    if (p < same) {
      while (nextAtStart < groups.size() && groups[nextAtStart].begin < p) ++nextAtStart;
      if (nextAtStart < groups.size() && groups[nextAtStart].begin == p && groups[nextAtStart].end <= same) {
        end = groups[nextAtStart].end;
        return &groups[nextAtStart];
      }
    } else if (p >= len - sameEnd) {
      const size_t q = p + earlierWork->size() - len;  // the same place in the earlier text
      while (nextAtEnd < groups.size() && groups[nextAtEnd].begin < q) ++nextAtEnd;
      if (nextAtEnd < groups.size() && groups[nextAtEnd].begin == q) {
        end = groups[nextAtEnd].end + len - earlierWork->size();
        return &groups[nextAtEnd];
      }
    }
    return nullptr;
  };
  try {
    for (size_t p = 0; p < len; ++p) {
      const char c = w[p];
      if ((c >= '0' && c <= '9') || c == '.') {
        if (prev == Prev::Close) return giveUp();
        size_t e = p + 1;
        while (e < len && ((w[e] >= '0' && w[e] <= '9') || w[e] == '.')) ++e;
        elems_.push_back(Elem{Elem::kNumber, 0, DigitsValue(std::string_view(w + p, e - p))});
        p = e - 1;
        prev = Prev::Number;
      } else if (c == '(') {
        if (prev == Prev::Number || prev == Prev::Close) return giveUp();
        if (levelStarts_.empty() && earlierWork) {
          size_t end = 0;
          if (const TopGroup* known = earlierLevel(p, end)) {
            elems_.push_back(Elem{Elem::kLevel, 0, known->result.ToDouble()});
            topGroups_.push_back(TopGroup{p, end, known->result});
            p = end - 1;
            prev = Prev::Close;
            continue;
          }
        }
        if (levelStarts_.empty()) topOpen = p;
        levelStarts_.push_back(elems_.size());
        prev = Prev::Open;
      } else if (c == ')') {
        const size_t start = levelStarts_.back();
        levelStarts_.pop_back();
        Fixed4 result;
        if (!ReduceElems(start, result)) return giveUp();
        elems_.resize(start);
        elems_.push_back(Elem{Elem::kLevel, 0, result.ToDouble()});
        if (levelStarts_.empty()) topGroups_.push_back(TopGroup{topOpen, p + 1, result});
        prev = Prev::Close;
      } else {
        elems_.push_back(Elem{Elem::kOperator, c, 0});
        prev = Prev::Op;
      }
    }
    Fixed4 result;
    if (!ReduceElems(0, result)) return giveUp();
    out.clear();
    AppendFixed4Text(out, result);
  } catch (const EvaluationAborted&) {
    return giveUp();
  }
  reducedAny_ = !topGroups_.empty();
  if (workingText_ && reducedAny_ && !deferAnalysis_) WriteAnalysis(workText_, topGroups_, *workingText_);
  return true;
}

void EvalFunc::WriteAnalysis(const std::string& work, const std::vector<TopGroup>& groups, std::string& workingText) {
  // The working text after the last reduction: every outermost level replaced by its result.
  workingText.clear();
  size_t from = 0;
  for (const TopGroup& g : groups) {
    workingText.append(work, from, g.begin - from);
    AppendFixed4Text(workingText, g.result);
    from = g.end;
  }
  workingText.append(work, from, std::string::npos);
}

bool EvalFunc::ReduceElems(size_t start, Fixed4& result) {
  int i = 1;
  slots_[1] = Slot{};
  auto number = [&](double v) {
    if (i > kMaxSlots) throw EvaluationAborted();
    slots_[i] = Slot{1, 0, v};
  };
  auto op = [&](char c) { PutOperator(i, c); };
  for (size_t e = start; e < elems_.size(); ++e) {
    const Elem& el = elems_[e];
    if (el.kind == Elem::kOperator) {
      op(el.op);
    } else if (el.kind == Elem::kNumber || !(el.value < 0)) {
      number(el.value);
    } else {
      op('-');
      number(-el.value);
    }
  }
  if (i > kMaxSlots) throw EvaluationAborted();
  if (!FoldSigns(i)) return false;
  if (Reduce() != LevelOutcome::Reduced) return false;
  result = levelResult_;
  return true;
}

bool EvalFunc::ApplyAngle(Reduction op, double right, double& result) {
  const AngleUnits units = angles_ ? angles_() : AngleUnits{};
  bool any = false;
  auto one = [&](double perRadian, bool isRadians) -> bool {
    double r = 0;
    if (op == Reduction::Sine || op == Reduction::Cosine || op == Reduction::Tangent) {
      const double x = isRadians ? right : right / perRadian;
      r = op == Reduction::Sine ? std::sin(x) : op == Reduction::Cosine ? std::cos(x) : std::tan(x);
    } else {
      double rad = 0;
      const bool ok = op == Reduction::ArcCosine ? ArcCosRad(right, rad)
                      : op == Reduction::ArcSine ? ArcSinRad(right, rad)
                                                 : (rad = std::atan(right), true);
      if (!ok) return false;
      r = isRadians ? rad : rad * perRadian;
    }
    if (!std::isfinite(r)) return false;
    result = r;
    any = true;
    return true;
  };
  if (units.radians && !one(1.0, true)) return false;
  if (units.gradians && !one(kGradiansPerRadian, false)) return false;
  if (units.degrees && !one(kDegreesPerRadian, false)) return false;
  if (!any) result = 0;
  return true;
}

EvalFunc::LevelOutcome EvalFunc::Reduce() {
  // The letters present, in the order of reduction (bit b stands for Reduction b).
  for (uint32_t pending = letters_; pending != 0; pending &= pending - 1) {
    const int turn = __builtin_ctz(pending);
    const auto kind = static_cast<Reduction>(turn);
    const char letter = kReductionLetters[static_cast<size_t>(turn)];
    int from = 1;
    for (;;) {
      int a = 0;
      for (int t = from; t <= tokenCount_; ++t) {
        if (tokens_[t].letter == letter) {
          a = t;
          break;
        }
      }
      if (a == 0) break;
      from = a;
      if (a + 1 > kMaxSlots) throw EvaluationAborted();
      const double left = tokens_[a - 1].value;
      const double right = tokens_[a + 1].value;
      double r = 0;
      // Every kind has its case (no default): a kind added to the table without its arithmetic
      // does not build.
      switch (kind) {
        case Reduction::Power:
          r = std::pow(left, right);
          break;
        case Reduction::Divide:
          if (right == 0) {
            Fail(texts::kErrDiv);
            return LevelOutcome::Error;
          }
          r = left / right;
          break;
        case Reduction::Multiply:
          r = left * right;
          break;
        case Reduction::Root:
          if (left < 0) return LevelOutcome::Unreduced;
          r = std::sqrt(left);
          break;
        case Reduction::Square: {
          const double v = RoundTo15Digits(left);
          r = v * v;
          break;
        }
        case Reduction::Sine:
        case Reduction::Cosine:
        case Reduction::Tangent:
        case Reduction::ArcCosine:
        case Reduction::ArcSine:
        case Reduction::ArcTangent:
          if (!ApplyAngle(kind, right, r)) return LevelOutcome::Unreduced;
          break;
        case Reduction::Sign:
        case Reduction::None:
          break;  // no turn of their own: never in a level's set of letters
      }
      if (!std::isfinite(r)) return LevelOutcome::Unreduced;
      r = RoundTo15Digits(r);
      if (!std::isfinite(r)) return LevelOutcome::Unreduced;
      Token& target = tokens_[a - 1];
      target.letter = 0;
      target.empty = false;
      target.value = r;
      const int last = tokenCount_;
      for (int t = a; t + 2 <= last; ++t) tokens_[t] = tokens_[t + 2];
      for (int t = std::max(a, last - 1); t <= last && t <= kMaxSlots; ++t) tokens_[t] = Token{};
      tokenCount_ = std::max(0, tokenCount_ - 2);
    }
  }
  if (tokenCount_ > 1) {
    Fixed4 sum;
    for (int t = 1; t <= tokenCount_; ++t) {
      const auto term = ToFixed4(tokens_[t].value);
      if (!term) return LevelOutcome::Unreduced;
      const auto next = sum.Plus(*term);
      if (!next) return LevelOutcome::Unreduced;
      sum = *next;
    }
    // Fixed4Text of the sum is read back and rounded again; below 2^49 ten-thousandths that
    // round trip is exact and gives the sum itself.
    constexpr int64_t kRoundTrips = int64_t{1} << 49;
    if (sum.Raw() > -kRoundTrips && sum.Raw() < kRoundTrips) {
      levelResult_ = sum;
      return LevelOutcome::Reduced;
    }
    tokens_[1].value = sum.ToDouble();
    tokens_[1].letter = 0;
    tokens_[1].empty = false;
  }
  const auto result = ToFixed4(tokens_[1].value);
  if (!result) return LevelOutcome::Unreduced;
  levelResult_ = *result;
  return LevelOutcome::Reduced;
}

}  // namespace tabulix
