// Helpers of the tabulix-cli tests: running the tool in-process; temporary folders and files
// as the persistence tests have them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../persistence/test_support.h"
#include "cli/cli.h"
#include "persistence/scheme_io.h"
#include "persistence/scheme_files.h"
#include "persistence/file_names.h"
#include "persistence/data_folders.h"
#include "core/evaluator.h"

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

using persistence::testing_support::Entries;
using persistence::testing_support::ReadBytes;
using persistence::testing_support::WriteBytes;
using persistence::testing_support::NoSuchFile;

// A fresh temporary folder whose `/` gives the path as text, ready to be an argument.
class TempFolder : public persistence::testing_support::TempFolder {
 public:
  std::string operator/(const std::string& name) const { return (path() / name).string(); }
};

// solve's output: A1..A12, the given texts first and empty ones after.
inline std::string Answers(const std::vector<std::string>& texts) {
  std::string out;
  for (size_t n = 1; n <= 12; ++n) out += "A" + std::to_string(n) + "=" + (n <= texts.size() ? texts[n - 1] : "") + "\n";
  return out;
}

inline nlohmann::json DumpPlan() { return nlohmann::json::parse(Cli({"dump", kPlan.string()}).out); }

// A per-user base folder set up as on a first start, holding the fixture scheme saved by the
// save dialog's rule as "Plan" (Plan.Tbx, resource/Plan.tbx2 and Plan.Tbx3).
class PlanInDataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    persistence::FirstRunSetup(base_.path(), nullptr);
    EvalFunc eval;
    plan_ = persistence::LoadScheme(*persistence::SharedPaths(kPlan), persistence::LoadForm::Full, eval);
    ASSERT_TRUE(plan_.ok()) << plan_.reason;
    ASSERT_TRUE(persistence::WriteScheme(*plan_, *persistence::SaveDialogPaths(folders_, "Plan", "", false)).ok());
  }

  std::string Data() const { return folders_.Data().string(); }

  TempFolder base_;
  const persistence::DataFolders folders_{base_.path()};
  persistence::Result<Scheme> plan_;
};

}  // namespace tabulix::cli_testing
