#include "evaluator.h"

#include <cmath>

#include "numeric_text.h"
#include "texts.h"

namespace tabulix {
namespace {

constexpr double kDegreesPerRadian = 57.2958;
constexpr double kGradiansPerRadian = 63.662;
constexpr std::string_view kReduceOrder = "^/*RSCGPNFQ";

struct CharTable {
  bool valid[256] = {};
  constexpr CharTable() {
    for (char c : EvalFunc::kValidCharacters) valid[static_cast<unsigned char>(c)] = true;
  }
};
constexpr CharTable kValid;

bool IsOperatorChar(char c) {
  switch (c) {
    case '+': case '-': case '/': case '*': case '^':
    case 'R': case 'S': case 'C': case 'G': case 'P': case 'N': case 'F': case 'Q':
      return true;
    default:
      return false;
  }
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

void EvalFunc::EvaluateInto(std::string_view text, std::string& out) {
  evalError_ = false;
  // StripSpaces (only the blank) and upper case.
  workText_.clear();
  for (char c : text) {
    if (c != ' ') workText_.push_back(Upper(c));
  }
  if (workText_.empty()) {
    out.assign(texts::kErrUnknown);
    return;
  }
  if (!CheckCharacters() || !CheckBrackets()) {
    out.assign(evalMessage_);
    return;
  }
  for (;;) {
    FindInnermost();
    if (!Tokenize()) {
      out.assign(evalMessage_);
      return;
    }
    const bool reduced = Reduce();
    if (evalError_) {
      out.assign(evalMessage_);
      return;
    }
    if (innerOpen_ == 0) {
      if (reduced) out.assign(innerResult_);
      else out.assign(innerText_);
      return;
    }
    if (reduced) {
      workText_.replace(innerOpen_ - 1, innerClose_ - innerOpen_ + 1, innerResult_);
    } else {
      // The unreduced level loses its brackets and merges into the enclosing one.
      workText_.erase(innerClose_ - 1, 1);
      workText_.erase(innerOpen_ - 1, 1);
    }
    if (anal_) anal_->assign(workText_);
    if (observer_) observer_->Reduced(workText_);
  }
}

bool EvalFunc::CheckCharacters() {
  for (char c : workText_) {
    if (!kValid.valid[static_cast<unsigned char>(c)]) {
      evalError_ = true;
      if (observer_) observer_->InvalidCharacters(workText_);
      return false;
    }
  }
  return true;
}

bool EvalFunc::CheckBrackets() {
  long opens = 0, closes = 0;
  for (char c : workText_) {
    if (c == '(') {
      ++opens;
    } else if (c == ')') {
      if (closes >= opens) {
        Fail(texts::kMissingOpen);
        if (observer_) observer_->BracketError(texts::kHintMissingOpen, workText_);
        return false;
      }
      ++closes;
    }
  }
  if (opens != closes) {
    Fail(texts::kMissingClose);
    if (observer_) observer_->BracketError(texts::kHintMissingClose, workText_);
    return false;
  }
  return true;
}

void EvalFunc::FindInnermost() {
  size_t lastOpen = 0;
  for (size_t i = 0; i < workText_.size(); ++i) {
    const char c = workText_[i];
    if (c == '(') {
      lastOpen = i + 1;
    } else if (c == ')') {
      innerOpen_ = lastOpen;
      innerClose_ = i + 1;
      innerText_ = std::string_view(workText_).substr(lastOpen, i - lastOpen);
      return;
    }
  }
  innerOpen_ = 0;
  innerClose_ = 0;
  innerText_ = workText_;
}

bool EvalFunc::Tokenize() {
  // Scratch slots: a number keeps its digits as a span of InnerText (in `value` until folded).
  struct Slot {
    int kind;
    char letter;
    size_t begin, len;
  };
  // Only the slots in use are cleared: this runs once per bracket level on every keystroke.
  Slot slots[kMaxSlots + 1];
  constexpr Slot kEmptySlot{0, 0, 0, 0};
  int i = 1;
  slots[1] = kEmptySlot;
  const std::string_view inner = innerText_;
  for (size_t p = 0; p < inner.size(); ++p) {
    const char c = inner[p];
    if ((c >= '0' && c <= '9') || c == '.') {
      if (i > kMaxSlots) throw EvaluationAborted();
      Slot& s = slots[i];
      if (s.kind != 1) {
        s.kind = 1;
        s.begin = p;
        s.len = 0;
      }
      ++s.len;
    } else if (IsOperatorChar(c)) {
      if (slots[i].kind != 0) {
        ++i;
        if (i > kMaxSlots) throw EvaluationAborted();
      }
      slots[i] = Slot{2, c, 0, 0};
      ++i;
      if (i <= kMaxSlots) slots[i] = kEmptySlot;
    }
  }
  if (i > kMaxSlots) throw EvaluationAborted();
  for (int j = i + 1; j <= i + 2 && j <= kMaxSlots; ++j) slots[j] = kEmptySlot;

  auto slotAt = [&](int j) -> const Slot& {
    if (j > kMaxSlots) throw EvaluationAborted();
    return slots[j];
  };
  auto numberValue = [&](const Slot& s) { return ValueOf(inner.substr(s.begin, s.len)); };
  auto isSign = [](const Slot& s) { return s.kind == 2 && (s.letter == '+' || s.letter == '-'); };

  for (int k = 0; k <= tokenCount_ + 2 && k <= kMaxSlots; ++k) tokens_[k] = Token{};
  tokenCount_ = 0;
  int j = 1, k = 1;
  while (j <= i) {
    const Slot& s = slots[j];
    Token& t = tokens_[k];
    if (j == 1 && s.kind == 2 && s.letter != '-') {
      Fail(texts::kSignError);
      return false;
    }
    if (!isSign(s)) {
      if (s.kind == 1) {
        t = Token{1, 0, false, numberValue(s)};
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
        t = Token{1, 0, false, sign * numberValue(next)};
        j += 2;
      } else if (isSign(next)) {
        const Slot& third = slotAt(j + 2);
        const bool minus = (s.letter == '-') != (next.letter == '-');
        if (third.kind == 1) {
          t = Token{1, 0, false, (minus ? -1.0 : 1.0) * numberValue(third)};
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
  return true;
}

bool EvalFunc::ApplyAngle(char op, double right, double& result) {
  const AngleUnits units = angles_ ? angles_() : AngleUnits{};
  bool any = false;
  auto one = [&](double perRadian, bool isRadians) -> bool {
    double r = 0;
    if (op == 'S' || op == 'C' || op == 'G') {
      const double x = isRadians ? right : right / perRadian;
      r = op == 'S' ? std::sin(x) : op == 'C' ? std::cos(x) : std::tan(x);
    } else {
      double rad = 0;
      const bool ok = op == 'P' ? ArcCosRad(right, rad) : op == 'N' ? ArcSinRad(right, rad)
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

bool EvalFunc::Reduce() {
  for (char letter : kReduceOrder) {
    for (;;) {
      int a = 0;
      for (int t = 1; t <= tokenCount_; ++t) {
        if (tokens_[t].letter == letter) {
          a = t;
          break;
        }
      }
      if (a == 0) break;
      if (a + 1 > kMaxSlots) throw EvaluationAborted();
      const double left = tokens_[a - 1].value;
      const double right = tokens_[a + 1].value;
      double r = 0;
      switch (letter) {
        case '^':
          r = std::pow(left, right);
          break;
        case '/':
          if (right == 0) {
            Fail(texts::kErrDiv);
            return false;
          }
          r = left / right;
          break;
        case '*':
          r = left * right;
          break;
        case 'R':
          if (left < 0) return false;
          r = std::sqrt(left);
          break;
        case 'Q': {
          const double v = RoundTo15Digits(left);
          r = v * v;
          break;
        }
        default:
          if (!ApplyAngle(letter, right, r)) return false;
          break;
      }
      if (!std::isfinite(r)) return false;
      r = RoundTo15Digits(r);
      if (!std::isfinite(r)) return false;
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
      if (!term) return false;
      const auto next = sum.Plus(*term);
      if (!next) return false;
      sum = *next;
    }
    tokens_[1].value = sum.ToDouble();
    tokens_[1].letter = 0;
    tokens_[1].empty = false;
  }
  const auto result = ToFixed4(tokens_[1].value);
  if (!result) return false;
  innerResult_.clear();
  AppendFixed4Text(innerResult_, *result);
  return true;
}

}  // namespace tabulix
