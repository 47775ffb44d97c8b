#include "resolution.h"

#include <cstring>

#include "numeric_text.h"
#include "scheme.h"

namespace tabulix {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void AppendBoxValue(std::string& out, const std::string& boxText) {
  AppendNumberText(out, ValueOf(boxText));
}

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

// The literal procedure: I60..I1, then A12..A1, each a replace-all over the text so far. A value
// written next to a lone I or A can form a new reference that a later, lower number takes.
void ResolveSequentially(const Scheme& scheme, std::string& s, std::string& scratch) {
  std::string value;
  for (int n = Scheme::kInputs; n >= 1; --n) {
    const std::string ref = ReferenceText('I', n);
    if (s.find(ref) == std::string::npos) continue;
    value.clear();
    AppendBoxValue(value, scheme.InputText(n));
    ReplaceAll(s, ref, value, scratch);
  }
  for (int n = Scheme::kAnswers; n >= 1; --n) {
    const std::string ref = ReferenceText('A', n);
    if (s.find(ref) == std::string::npos) continue;
    value.clear();
    AppendBoxValue(value, scheme.AnswerText(n));
    ReplaceAll(s, ref, value, scratch);
  }
}

// One pass: at each I or A followed by a digit, the highest-numbered reference that starts
// there. Equivalent to the sequential procedure when no I or A stands right before another.
void ResolveInOnePass(const Scheme& scheme, std::string_view f, std::string& out) {
  const size_t n = f.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = f[i];
    if ((c == 'I' || c == 'A') && i + 1 < n && IsDigit(f[i + 1]) && f[i + 1] != '0') {
      const int limit = c == 'I' ? Scheme::kInputs : Scheme::kAnswers;
      int number = f[i + 1] - '0';
      size_t len = 2;
      if (i + 2 < n && IsDigit(f[i + 2])) {
        const int two = number * 10 + (f[i + 2] - '0');
        if (two <= limit) {
          number = two;
          len = 3;
        }
      }
      AppendBoxValue(out, c == 'I' ? scheme.InputText(number) : scheme.AnswerText(number));
      i += len - 1;
      continue;
    }
    out.push_back(c);
  }
}

bool NeedsSequential(std::string_view f) {
  for (size_t i = 0; i + 1 < f.size(); ++i) {
    if ((f[i] == 'I' || f[i] == 'A') && (f[i + 1] == 'I' || f[i + 1] == 'A')) return true;
  }
  return false;
}

}  // namespace

void MindInto(const Scheme& scheme, std::string_view formula, std::string& out) {
  thread_local std::string scratch;
  out.clear();
  if (NeedsSequential(formula)) {
    out.assign(formula);
    ResolveSequentially(scheme, out, scratch);
  } else {
    ResolveInOnePass(scheme, formula, out);
  }
  // Function words; every pattern holds an S, C or T.
  if (out.find_first_of("SCT") == std::string::npos) return;
  ReplaceAll(out, "ASIN", "1N", scratch);
  ReplaceAll(out, "ACOS", "1P", scratch);
  ReplaceAll(out, "ATAN", "1F", scratch);
  ReplaceAll(out, "COS", "1C", scratch);
  ReplaceAll(out, "SIN", "1S", scratch);
  ReplaceAll(out, "TAN", "1G", scratch);
  ReplaceAll(out, "SQ", "Q", scratch);
}

std::string Mind(const Scheme& scheme, std::string_view formula) {
  std::string out;
  MindInto(scheme, formula, out);
  return out;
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
