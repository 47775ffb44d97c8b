// Helpers of the persistence tests: a fresh temporary folder per test, whole-file reads and
// writes, and the model of the golden scheme "Plan" (tests/fixtures/schemes).
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

#include "core/scheme.h"

namespace tabulix::persistence::testing_support {

namespace fs = std::filesystem;

inline const fs::path kPlanFixture = fs::path(TABULIX_FIXTURES) / "schemes";

// The system's words for a missing file, in the locale the tests run in.
inline std::string NoSuchFile() { return std::make_error_code(std::errc::no_such_file_or_directory).message(); }

// Each instance creates its own uniquely named folder under the test framework's temporary
// directory and removes it, with everything inside, when destroyed; copying is deleted so only one
// object ever removes a given folder.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::path(::testing::TempDir()) / "tabulix-XXXXXX").string();
    // mkdtemp replaces the trailing six X characters in place, which is why the pattern is a
    // mutable string and not a temporary.
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing, for example when a test already
    // removed the folder.
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }
  // Only builds the path inside the folder; nothing is created on disk.
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string, since the stream yields no characters.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream truncates any existing file and is flushed and closed at the end of the
  // statement.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Names of everything in `folder` (files and folders, hidden ones too).
inline std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  // With the error_code overload a missing folder yields an end iterator, so the result is an
  // empty set instead of an exception.
  for (const auto& e : fs::directory_iterator(folder, ec)) names.insert(e.path().filename().string());
  return names;
}

// The scheme that the fixture Plan.Tbx, Plan.Tbx2 and Plan.Tbx3 hold.
inline Scheme PlanScheme() {
  Scheme s;
  const struct { const char* text; double left, top; } inputs[] = {
      {"5", 1850, 1900}, {"2.5", 1850, 2500}, {"-0.25", 1850, 3100}};
  for (int n = 1; n <= 3; ++n) {
    s.EditInput(n, [&](InputBox& b) {
      // Boxes are numbered from 1 and the table from 0, hence n - 1.
      b.text = inputs[n - 1].text;
      b.left = inputs[n - 1].left;
      b.top = inputs[n - 1].top;
      b.inUse = true;
    });
  }
  const struct { const char* text; const char* formula; double left, top; } answers[] = {
      {"12.5", "(I1 * I2)", 3250, 3700}, {"-1", "(I3 * 4)", 3250, 4300}, {"*ERR-DIV", "(I1 / I4)", 3250, 4900}};
  for (int n = 1; n <= 3; ++n) {
    s.EditAnswer(n, [&](AnswerBox& b) {
      b.text = answers[n - 1].text;
      b.left = answers[n - 1].left;
      b.top = answers[n - 1].top;
      b.inUse = true;
    });
    // The formula belongs to the answer with the same number, so answer 3 gets the division by I4.
    s.SetFormula(n, answers[n - 1].formula);
  }
  s.EditHeading([](HeadingBox& h) {
    h.shown = true;
    h.text = "Plan";
  });
  s.EditPie([](PlacedPie& p) {
    p.shown = true;
    p.left = 6000;
    p.top = 1500;
    p.legendNames[0] = "Rent";
    p.legendNames[1] = "Food";
    p.legendNames[2] = "Caf\xC3\xA9";
    p.legendValues[0] = "25";
    p.legendValues[1] = "0.5";
    p.legendValues[2] = "-3";
  });
  // The first three sections match the pie's three legend values; the remaining six are zero.
  s.Formulas().sections = {"25", "0.5", "-3", "0", "0", "0", "0", "0", "0"};
  s.EditLabel(1, [](LabelBox& l) {
    l.text = "Width";
    l.left = 1850;
    l.top = 1400;
    l.width = 1500;
    l.inUse = true;
    l.border = true;
    l.bold = true;
    l.graphical = true;
    l.align = Align::Left;
    l.back = tabulix::colours::kGraphicalLabel;
  });
  s.EditLabel(2, [](LabelBox& l) {
    l.text = "Total\nsum";
    l.left = 3250;
    l.top = 3200;
    l.inUse = true;
    l.align = Align::Right;
    l.back = tabulix::colours::kWhite;
  });
  s.EditGroup(1, [](GroupBox& g) { g = GroupBox{3000, 3000, 1000, 1000, false}; });
  s.EditGroup(2, [](GroupBox& g) { g = GroupBox{1700, 1300, 3000, 1000, true}; });
  return s;
}

}  // namespace tabulix::persistence::testing_support
