// tabulix-cli on the schemes the program keeps: both companion layouts, schemes named by their
// data-folder name, list, write --name and csv.
#include <gtest/gtest.h>

#include <utime.h>

#include <optional>

#include "cli/scheme_access.h"
#include "cli_support.h"
#include "core/evaluator.h"
#include "persistence/data_folders.h"
#include "persistence/file_names.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_io.h"

namespace {

using namespace tabulix::cli_testing;
using nlohmann::json;
namespace ps = tabulix::persistence;

// Sets an environment variable for the test's lifetime (unset when `value` is null).
class EnvVar {
 public:
  // Keeps any value the variable had before overwriting it, so the destructor can put it back.
  // Passing a null value unsets the variable for the test's lifetime.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  // Puts back the value saved at construction, or unsets the variable if it had none, so a later
  // test sees the environment it started with.
  ~EnvVar() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  // Keeps the caller's pointer rather than a copy of the text; the tests pass string literals,
  // which last the whole run.
  const char* name_;
  // Left empty when the variable was unset at construction, which keeps "unset" apart from "set to
  // an empty string".
  std::optional<std::string> old_;
};

// A per-user base folder set up as on a first start, holding the fixture scheme saved by the
// save dialog's rule as "Plan" (Plan.Tbx, resource/Plan.tbx2 and Plan.Tbx3) and autosaved as
// LastSession.
class DataFolderCli : public PlanInDataFolder {
 protected:
  // An ASSERT that fails inside the base SetUp returns only from that function, so this SetUp
  // carries on unless it checks.
  void SetUp() override {
    PlanInDataFolder::SetUp();
    // Stops here after a failed load, so the next line never dereferences plan_ when it holds no
    // scheme.
    if (HasFatalFailure()) return;
    // Adds LastSession's companions to resource/ next to Plan's, which the first check of the test
    // below expects.
    ASSERT_TRUE(ps::WriteLastSession(*plan_, folders_, true).ok());
  }
};

TEST_F(DataFolderCli, ReadsTheProgramsSavesByPathAndByName) {
  // resource/ holds MRL.txt from the first-run setup plus the companions of both saves. The letter
  // cases differ: Plan.tbx2 but Plan.Tbx3.
  EXPECT_EQ(Entries(folders_.Resource()), (std::set<std::string>{"MRL.txt", "Plan.tbx2", "Plan.Tbx3", "LastSession.tbx2",
                                                                 "LastSession.tbx3"}));
  // The fixture has I1 " 5" and I2 2.5, so A1 = (I1 * I2) = 12.5. I3 is -.25, so A2 = (I3 * 4) =
  // -1, and A3 shows *ERR-DIV.
  const std::string plan = Answers({"12.5", "-1", "*ERR-DIV"});
  // With I2 set to 4, A1 becomes 5 * 4 = 20, and the other answers stay as they were.
  const std::string changed = Answers({"20", "-1", "*ERR-DIV"});
  // The same scheme is reached in several ways: by full path, by LastSession's lowercase .tbx
  // path, by bare name in any letter case, with or without a trailing slash on --data, and with
  // --data before the scheme.
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      // The companions lie in resource/ and are named Plan.tbx2 where the list says Plan.Tbx.
      {{"solve", Data() + "/Plan.Tbx"}, plan},
      {{"solve", Data() + "/LastSession.tbx", "--set", "I2=4"}, changed},
      {{"solve", "Plan", "--data", Data(), "--set", "I2=4"}, changed},
      {{"solve", "plan", "--data", Data() + "/"}, plan},
      {{"solve", "--data", Data(), "lastsession.TBX"}, plan},
  };
  // Every form must exit 0. The second argument, the scheme as given, labels a failing case.
  for (const auto& c : cases) {
    const Outcome o = Cli(c.args);
    EXPECT_EQ(o.status, 0) << c.args[1] << o.err;
    EXPECT_EQ(o.out, c.out) << c.args[1];
  }
  // The full form: grouping boxes, legend and pie come along, as from a shared scheme.
  EXPECT_EQ(json::parse(Cli({"dump", "Plan", "--data", Data()}).out), DumpPlan());

  // Without --data, the program's own data folder.
  const EnvVar xdg("XDG_DATA_HOME", base_.path().c_str());
  EXPECT_EQ(Cli({"solve", "Plan", "--set", "I2=4"}).out, changed);
}

TEST_F(DataFolderCli, CompanionsBesideTheFileWinOverResource) {
  // Only A1's formula changes, to (I1 + I2), which gives 5 + 2.5 = 7.5 instead of 12.5.
  json variant = DumpPlan();
  variant["answers"][0]["formula"] = "(I1 + I2)";
  WriteBytes(base_ / "variant.json", variant.dump());
  // Writing to variant.tbx also creates variant.tbx2 and variant.tbx3 beside it. These are copied
  // into the data folder below.
  ASSERT_EQ(Cli({"write", base_ / "variant.json", base_ / "variant.tbx"}).status, 0);
  // The copies are named with other letter cases than the resource/ companions (Plan.Tbx2,
  // Plan.tbx3), yet they are still found.
  fs::copy_file(base_ / "variant.tbx2", folders_.DataFile("Plan.Tbx2"));
  fs::copy_file(base_ / "variant.tbx3", folders_.DataFile("Plan.tbx3"));
  // A1 reads 7.5, so the companions beside Plan.Tbx were loaded rather than those in resource/.
  EXPECT_EQ(Cli({"solve", "Plan", "--data", Data()}).out, Answers({"7.5", "-1", "*ERR-DIV"}));
  // Beside, a record file without a percentage file loads in the samples' form, even though
  // resource/ holds both.
  fs::remove(folders_.DataFile("Plan.tbx3"));
  // With only the records file beside Plan.Tbx, the load takes the sample form and shows no pie,
  // even though resource/ still holds Plan.Tbx3.
  EXPECT_EQ(json::parse(Cli({"dump", "Plan", "--data", Data()}).out)["pie"]["shown"], false);
}

TEST_F(DataFolderCli, ListShowsTheStartPagesSchemesInItsOrder) {
  // Some entries must be skipped: the hidden file, the .txt file and, below, a folder named like a
  // scheme. The empty files are listed anyway, so list does not read their contents.
  for (const char* name : {"beta.Tbx", "alpha.tbx", "Gamma.TBX", ".hidden.Tbx", "notes.txt"}) {
    WriteBytes(folders_.DataFile(name), "");
  }
  fs::create_directory(folders_.DataFile("folder.Tbx"));
  const Outcome o = Cli({"list", "--data", Data()});
  EXPECT_EQ(o.status, 0) << o.err;
  // Names lose their extension and are sorted without regard to letter case: alpha, beta, Gamma,
  // LastSession, Plan.
  EXPECT_EQ(o.out, "alpha\nbeta\nGamma\nLastSession\nPlan\n");

  // Pins Plan.Tbx's modification time to a fixed second, so the "modified" field of the JSON
  // listing can be compared exactly, in UTC with a trailing Z.
  struct utimbuf times {1700000000, 1700000000};
  ASSERT_EQ(::utime(folders_.DataFile("Plan.Tbx").c_str(), &times), 0);
  const EnvVar xdg("XDG_DATA_HOME", base_.path().c_str());
  // The JSON listing keeps the same order, so Plan is last at index 4. LastSession's path keeps
  // its lowercase .tbx extension as stored.
  const json j = json::parse(Cli({"list", "--json"}).out);
  ASSERT_EQ(j.size(), 5u);
  EXPECT_EQ(j[4], (json{{"name", "Plan"}, {"path", Data() + "/Plan.Tbx"}, {"modified", "2023-11-14T22:13:20Z"}}));
  EXPECT_EQ(j[3]["name"], "LastSession");
  EXPECT_EQ(j[3]["path"], Data() + "/LastSession.tbx");
}

TEST(CliList, EmptyAndMissingDataFolders) {
  TempFolder base;
  ps::FirstRunSetup(base.path(), nullptr);
  // FirstRunSetup makes the data folder "Tabulix" below the base. It holds no schemes yet.
  const std::string data = (base.path() / "Tabulix").string();
  // An empty folder lists nothing as text and an empty array as JSON. Both count as success.
  EXPECT_EQ(Cli({"list", "--data", data}).out, "");
  EXPECT_EQ(Cli({"list", "--json", "--data", data}).out, "[]\n");

  // A missing --data folder exits 2 with the system's reason, and nothing goes to standard output.
  const Outcome missing = Cli({"list", "--data", base / "none"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "tabulix-cli: " + (base / "none") + ": cannot read: " + NoSuchFile() + "\n");
  // A path that exists but is not a folder gets its own message instead of "cannot read".
  const Outcome file = Cli({"list", "--data", data + "/MRK.txt"});
  EXPECT_EQ(file.status, 2);
  EXPECT_EQ(file.err, "tabulix-cli: " + data + "/MRK.txt: is not a folder\n");
}

TEST_F(DataFolderCli, WriteByNameSavesAsTheSaveDialogDoes) {
  json plan = DumpPlan();
  WriteBytes(base_ / "plan.json", plan.dump());
  plan["pie"]["shown"] = false;
  WriteBytes(base_ / "nopie.json", plan.dump());
  const auto resourceBefore = Entries(folders_.Resource());

  // --name and --data may come in either order.
  ASSERT_EQ(Cli({"write", base_ / "plan.json", "--name", "Budget", "--data", Data()}).status, 0);
  // A name that ends in ".txt" keeps it and still gets the scheme extension, as Plain.txt.Tbx
  // below.
  ASSERT_EQ(Cli({"write", base_ / "nopie.json", "--data", Data(), "--name", "Plain.txt"}).status, 0);
  // A pie on the scheme is one placed since the last save: its marker is written.
  auto expected = resourceBefore;
  // Only Budget, whose JSON shows a pie, gets the .Grf marker. Plain.txt, written from nopie.json,
  // has none. Companions are named .tbx2 and .Tbx3 as the save dialog names them.
  expected.insert({"Budget.tbx2", "Budget.Tbx3", "Budget.Grf", "Plain.txt.tbx2", "Plain.txt.Tbx3"});
  EXPECT_EQ(Entries(folders_.Resource()), expected);
  // ListSchemes returns the data-folder file names with their extensions, sorted, including the
  // LastSession save from SetUp.
  EXPECT_EQ(ps::ListSchemes(folders_),
            (std::vector<std::string>{"Budget.Tbx", "LastSession.tbx", "Plain.txt.Tbx", "Plan.Tbx"}));

  // The start page's open of the listed entry loads what was written.
  tabulix::EvalFunc eval;
  // Opening the listed name as the start page does must find the companions in resource/ and give
  // back the JSON's content.
  auto loaded = ps::LoadScheme(*ps::OpenPaths(folders_, "Budget.Tbx"), ps::LoadForm::Full, eval);
  ASSERT_TRUE(loaded.ok()) << loaded.reason;
  EXPECT_EQ(loaded->AnswerText(1), "12.5");
  EXPECT_EQ(loaded->Formula(2), "(I3 * 4)");
  EXPECT_EQ(loaded->Label(2).text, "Total\nsum");
  EXPECT_TRUE(loaded->Group(2).shown);
  EXPECT_TRUE(loaded->Pie().shown);
  EXPECT_EQ(loaded->Pie().legendNames[2], "Caf\xC3\xA9");
  // The name "Plain.txt" resolves to Plain.txt.Tbx. Its answers match the fixture, because only
  // the pie's visibility changed.
  EXPECT_EQ(Cli({"solve", "Plain.txt", "--data", Data()}).out, Answers({"12.5", "-1", "*ERR-DIV"}));

  // Writing the name again replaces the scheme, found in any letter case.
  ASSERT_EQ(Cli({"write", base_ / "nopie.json", "--name", "budget", "--data", Data()}).status, 0);
  // The stored name keeps its first letter case, and no second scheme appears in the list.
  EXPECT_EQ(ps::ListSchemes(folders_).front(), "Budget.Tbx");
  // resource/ is unchanged, so the rewrite made no second set of companions in another letter
  // case.
  EXPECT_EQ(Entries(folders_.Resource()), expected);
}

// A reader of RFC 4180: records end in CRLF, fields in quotes may hold commas, quotes (doubled)
// and line breaks.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  // Each record becomes one row of fields. For example, "a,""b""" followed by CRLF reads as one
  // row holding the single field a,"b".
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes, a doubled quote stands for one quote and both characters are used up. A
      // single quote closes the field.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      // A quote may only open a field at its start. One later in an unquoted field is a format
      // error.
      EXPECT_TRUE(field.empty()) << "quote inside an unquoted field at " << i;
      quoted = true;
    } else if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      row.push_back(std::move(field));
      field.clear();
      rows.push_back(std::move(row));
      row.clear();
      ++i;
    } else {
      // A line feed may only appear inside quotes, where it belongs to the field.
      EXPECT_NE(c, '\n') << "bare line feed outside quotes at " << i;
      field += c;
    }
  }
  // Input ending inside quotes, or without a final CRLF, fails the test instead of losing the last
  // record.
  EXPECT_FALSE(quoted);
  EXPECT_TRUE(field.empty() && row.empty()) << "last record not ended by CRLF";
  return rows;
}

TEST_F(DataFolderCli, CsvRoundTripsThroughACsvReader) {
  json j = DumpPlan();
  // These label texts need quoting: the first has quotes and a comma, the second a line break, and
  // label 5, replaced whole, a comma and a non-ASCII character.
  j["labels"][0]["text"] = "He said \"hi\", then";
  j["labels"][1]["text"] = "Line one\nLine two";
  j["labels"][4] = json::parse(R"({"n":5,"text":"Cost, in \u20ac","left":100,"top":200,"width":1200,"height":345,
      "shown":true,"border":false,"bold":false,"graphical":false,"align":"center"})");
  WriteBytes(base_ / "form.json", j.dump());
  ASSERT_EQ(Cli({"write", base_ / "form.json", "--name", "Form", "--data", Data()}).status, 0);

  // I3=2x keeps its text "2x" but takes the value 2. A1 = 5 * 4 = 20 and A2 = 2 * 4 = 8.
  const Outcome o = Cli({"csv", "Form", "--data", Data(), "--set", "I2=4", "--set", "I3=2x"});
  ASSERT_EQ(o.status, 0) << o.err;
  using Row = std::vector<std::string>;
  // A header, then labels, inputs and answers in number order. Label rows carry no value or
  // formula, and input 1 keeps its leading space in the text while its value is 5.
  const std::vector<Row> expected = {
      {"kind", "n", "text", "value", "formula", "left", "top"},
      {"label", "1", "He said \"hi\", then", "", "", "1850", "1400"},
      {"label", "2", "Line one\nLine two", "", "", "3250", "3200"},
      {"label", "5", "Cost, in \xE2\x82\xAC", "", "", "100", "200"},
      {"input", "1", " 5", "5", "", "1850", "1900"},
      {"input", "2", "4", "4", "", "1850", "2500"},
      {"input", "3", "2x", "2", "", "1850", "3100"},
      {"answer", "1", "20", "20", "(I1 * I2)", "3250", "3700"},
      {"answer", "2", "8", "8", "(I3 * 4)", "3250", "4300"},
  };
  EXPECT_EQ(ParseCsv(o.out), expected);

  // An answer showing an error text has no value; the angle unit reaches the formulas.
  j["answers"][1]["formula"] = "(I1 / I4)";
  j["answers"][0]["formula"] = "(SIN(I1))";
  WriteBytes(base_ / "form.json", j.dump());
  ASSERT_EQ(Cli({"write", base_ / "form.json", base_ / "shared.tbx"}).status, 0);
  // In gradians, SIN(100) is 1. A2 divides by the empty I4, shows *ERR-DIV and leaves the value
  // empty.
  const auto rows = ParseCsv(Cli({"csv", base_ / "shared.tbx", "--angle", "gradians", "--set", "I1=100"}).out);
  // The scheme was written by path outside the data folder, yet it gives the same nine rows.
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[7], (Row{"answer", "1", "1", "1", "(SIN(I1))", "3250", "3700"}));
  EXPECT_EQ(rows[8], (Row{"answer", "2", "*ERR-DIV", "", "(I1 / I4)", "3250", "4300"}));
}

TEST_F(DataFolderCli, FailuresNameTheFileExitTwoAndWriteNothing) {
  WriteBytes(base_ / "good.json", DumpPlan().dump());
  fs::create_directory(base_ / "bare");
  const struct {
    std::vector<std::string> args;
    std::string message;  // the whole line after "tabulix-cli: "
  } cases[] = {
      {{"solve", "Nowhere", "--data", Data()}, "Nowhere: no such file, nor a scheme of that name in " + Data()},
      {{"csv", base_ / "none.tbx"}, base_ / "none.tbx" + ": cannot read: " + NoSuchFile()},
      {{"csv", "Plan", "--data", Data(), "--set", "I1=1,5"}, "--set I1=1,5: Do not use a comma"},
      {{"write", base_ / "good.json", "--name", "a/b", "--data", Data()}, "a/b: is not a valid file name"},
      {{"write", base_ / "good.json", "--name", "", "--data", Data()}, ": is not a valid file name"},
      {{"write", base_ / "good.json", "--name", "X", "--data", base_ / "bare"},
       base_ / "bare/resource" + ": no such folder; start Tabulix once to set up its data folders"},
      {{"write", base_ / "none.json", "--name", "X", "--data", Data()},
       base_ / "none.json" + ": cannot read: " + NoSuchFile()},
  };
  // Snapshots of all three folders, taken before any failing run, to show afterwards that the
  // failures wrote nothing.
  const auto data = Entries(folders_.Data());
  const auto resource = Entries(folders_.Resource());
  const auto outside = Entries(base_.path());
  for (const auto& c : cases) {
    const Outcome o = Cli(c.args);
    // Every case must exit 2, leave standard output empty and write exactly one line to standard
    // error.
    EXPECT_EQ(o.status, 2) << c.message;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "tabulix-cli: " + c.message + "\n");
  }
  EXPECT_EQ(Entries(folders_.Data()), data);
  EXPECT_EQ(Entries(folders_.Resource()), resource);
  EXPECT_EQ(Entries(base_.path()), outside);
  // The failed write to a folder without resource/ did not create it.
  EXPECT_TRUE(Entries(base_ / "bare").empty());
}

TEST_F(DataFolderCli, ExportPrintsTheSchemeInEachTextFormatOfTheRegistry) {
  // The same text as the command of that format, with the same values set.
  const std::vector<std::string> scheme = {"Plan", "--data", Data(), "--set", "I2=4"};
  // Prepends the command words to the shared scheme arguments. head is taken by value, so each
  // call gets its own copy.
  auto with = [&](std::vector<std::string> head) {
    head.insert(head.end(), scheme.begin(), scheme.end());
    return head;
  };
  const Outcome csv = Cli(with({"export", "csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  // export csv prints the same text as the csv command with the same --set.
  EXPECT_EQ(csv.out, Cli(with({"csv"})).out);
  const Outcome json = Cli(with({"export", "json"}));
  ASSERT_EQ(json.status, 0) << json.err;
  // The JSON export carries the value set with I2=4.
  EXPECT_EQ(nlohmann::json::parse(json.out)["inputs"][1]["text"], "4");
  // The usage names the formats; one without a text, or none, is refused.
  EXPECT_NE(Cli({"export"}).err.find("export json|csv SCHEME"), std::string::npos);
  // Formats that have no text form, and an unknown one, exit 2.
  for (const char* refused : {"shared", "data-folder", "xml"}) EXPECT_EQ(Cli(with({"export", refused})).status, 2) << refused;
}

TEST(CliErrors, BadArgumentsOfTheDataFolderCommandsPrintTheUsage) {
  // Malformed calls: an extra positional argument, --data or --name without a value, --set on list
  // or dump, --name together with an output file, and --json on write.
  const std::vector<std::vector<std::string>> cases = {
      {"list", "x"}, {"list", "--data"}, {"list", "--set", "I1=2"}, {"csv"}, {"csv", "a", "b"},
      {"csv", "a", "--name", "b"}, {"dump", "a", "--set", "I1=2"}, {"dump", "a", "--data"},
      {"write", "a.json", "--name"}, {"write", "a.json", "b.tbx", "--name", "x"},
      {"write", "a.json", "--data", "d", "b.tbx"}, {"write", "a.json", "--json"},
  };
  for (const auto& args : cases) {
    const Outcome o = Cli(args);
    EXPECT_EQ(o.status, 2) << args[0] << " " << args[1];
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(o.err.starts_with("usage: tabulix-cli")) << o.err;
  }
}

}  // namespace
