// Helpers of the tabulix-cli tests: running the tool in-process, temporary folders, files.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"

namespace tabulix::cli_testing {

namespace fs = std::filesystem;

inline const fs::path kPlan = fs::path(TABULIX_FIXTURES) / "schemes" / "Plan.Tbx";

struct Outcome {
  int status = -1;
  std::string out, err;
};

inline Outcome Cli(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  Outcome o;
  o.status = tabulix::cli::Run(args, {in, out, err});
  o.out = out.str();
  o.err = err.str();
  return o;
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::path(::testing::TempDir()) / "tabulix-cli-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

inline std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
inline void WriteBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

inline std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// solve's output: A1..A12, the given texts first and empty ones after.
inline std::string Answers(const std::vector<std::string>& texts) {
  std::string out;
  for (size_t n = 1; n <= 12; ++n) out += "A" + std::to_string(n) + "=" + (n <= texts.size() ? texts[n - 1] : "") + "\n";
  return out;
}

inline nlohmann::json DumpPlan() { return nlohmann::json::parse(Cli({"dump", kPlan.string()}).out); }

}  // namespace tabulix::cli_testing
