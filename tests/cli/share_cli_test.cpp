// tabulix-cli pack and unpack, and the commands that read a SCHEME reading a .tbxz.
#include <gtest/gtest.h>

#include "cli_support.h"
#include "core/evaluator.h"
#include "persistence/data_folders.h"
#include "persistence/file_names.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_io.h"
#include "persistence/shared_container.h"

namespace {

using namespace tabulix::cli_testing;
namespace ps = tabulix::persistence;

// A per-user base folder set up as on a first start, with the fixture scheme saved as "Plan".
class ShareCli : public PlanInDataFolder {
 protected:
  // Everything in the data folder and its resource folder, with each file's bytes.
  std::map<std::string, std::string> DataFiles() const {
    // Each key is the file's full path, so the map compares both where every file sits and what it
    // holds; entries that are not regular files are skipped.
    std::map<std::string, std::string> files;
    for (const auto& folder : {folders_.Data(), folders_.Resource()}) {
      for (const auto& name : Entries(folder)) {
        if (fs::is_regular_file(folder / name)) files[(folder / name).string()] = ReadBytes(folder / name);
      }
    }
    return files;
  }
};

TEST_F(ShareCli, PackedSchemesSolveDumpAndPrintAsTheirFilesDo) {
  const std::string packed = base_ / "plan.tbxz";
  // Packs the scheme by its name, which is found through the --data folder; the container is
  // written outside the data folder.
  const Outcome pack = Cli({"pack", "Plan", packed, "--data", Data()});
  ASSERT_EQ(pack.status, 0) << pack.err;
  // A pack that succeeds prints nothing on either stream.
  EXPECT_EQ(pack.out + pack.err, "");
  // Opening the container shows that its record part is byte for byte the Plan.tbx2 from the
  // resource folder.
  const auto contents = ps::UnpackSharedContainer(ReadBytes(packed), packed);
  ASSERT_TRUE(contents) << contents.reason;
  EXPECT_EQ(*contents->record, ReadBytes(folders_.Resource() / "Plan.tbx2"));

  // Each command gives for the container what it gives for the scheme it was packed from; a
  // container of another letter case in its extension is one too.
  fs::copy_file(packed, base_ / "PLAN.TBXZ");
  // The upper-case copy checks that a .TBXZ extension is recognised regardless of its letter case.
  for (const std::string& file : {packed, base_ / "PLAN.TBXZ"}) {
    SCOPED_TRACE(file);
    for (std::vector<std::string> command : {std::vector<std::string>{"solve", "--set", "I2=4"},
                                             {"dump"},
                                             {"csv", "--set", "I1=2", "--angle", "radians"},
                                             {"export", "json"}}) {
      std::vector<std::string> fromFiles = command, fromContainer = command;
      // The scheme operand goes after the command word, or after the format word for export; for
      // example {"solve","--set","I2=4"} becomes {"solve","Plan","--data",DIR,"--set","I2=4"}, and
      // {"export","json"} becomes {"export","json","Plan","--data",DIR}.
      fromFiles.insert(fromFiles.begin() + (command[0] == "export" ? 2 : 1), {"Plan", "--data", Data()});
      // A container path is its own operand and needs no --data.
      fromContainer.insert(fromContainer.begin() + (command[0] == "export" ? 2 : 1), file);
      const Outcome expected = Cli(fromFiles), got = Cli(fromContainer);
      ASSERT_EQ(got.status, 0) << command[0] << ": " << got.err;
      EXPECT_EQ(got.out, expected.out) << command[0];
    }
  }
  // Fixed answers are checked as well, so the comparison cannot pass with both runs equally wrong.
  EXPECT_EQ(Cli({"solve", packed, "--set", "I2=4"}).out, Answers({"20", "-1", "*ERR-DIV"}));
}

TEST_F(ShareCli, UnpackSavesAsTheSaveDialogAndReplacesOnlyWhenTold) {
  const std::string packed = base_ / "plan.tbxz";
  // Packs from a scheme file path rather than a scheme name, so no --data is given.
  ASSERT_EQ(Cli({"pack", kPlan.string(), packed}).status, 0);
  const auto contents = ps::UnpackSharedContainer(ReadBytes(packed), packed);
  ASSERT_TRUE(contents) << contents.reason;

  const Outcome unpack = Cli({"unpack", packed, "--name", "Shared", "--data", Data()});
  ASSERT_EQ(unpack.status, 0) << unpack.err;
  // The three files as the container holds them, where the save dialog puts them; the pie it
  // shows is one placed since the last save, so its graph marker too.
  EXPECT_EQ(ReadBytes(folders_.Data() / "Shared.Tbx"), *contents->scheme);
  EXPECT_EQ(ReadBytes(folders_.Resource() / "Shared.tbx2"), *contents->record);
  EXPECT_EQ(ReadBytes(folders_.Resource() / "Shared.Tbx3"), *contents->percentage);
  EXPECT_TRUE(fs::exists(folders_.Resource() / "Shared.Grf"));
  // The list holds exactly the two schemes, in name order.
  EXPECT_EQ(ps::ListSchemes(folders_), (std::vector<std::string>{"Plan.Tbx", "Shared.Tbx"}));

  // Another scheme under a name that is there (in any letter case): refused, then replaced.
  auto changed = DumpPlan();
  // Changing the first input's text makes this scheme solve to a different first answer (17.5
  // instead of 20), so the replacement can be seen.
  changed["inputs"][0]["text"] = "7";
  WriteBytes(base_ / "changed.json", changed.dump());
  ASSERT_EQ(Cli({"write", base_ / "changed.json", base_ / "changed.tbx"}).status, 0);
  ASSERT_EQ(Cli({"pack", base_ / "changed.tbx", base_ / "changed.tbxz"}).status, 0);
  // A snapshot taken before the refused unpack, used to show that the refusal writes nothing.
  const auto before = DataFiles();
  // The lower-case name "shared" clashes with the existing Shared.Tbx; the error names the file
  // that is already there, with that file's own letter case.
  const Outcome refused = Cli({"unpack", base_ / "changed.tbxz", "--name", "shared", "--data", Data()});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "tabulix-cli: " + (folders_.Data() / "Shared.Tbx").string() +
                             ": a scheme of that name is there already; --replace replaces it\n");
  EXPECT_EQ(DataFiles(), before);
  const Outcome replaced = Cli({"unpack", base_ / "changed.tbxz", "--name", "shared", "--replace", "--data", Data()});
  ASSERT_EQ(replaced.status, 0) << replaced.err;
  // Replacing keeps the single Shared.Tbx and does not add a second file spelled in lower case.
  EXPECT_EQ(ps::ListSchemes(folders_), (std::vector<std::string>{"Plan.Tbx", "Shared.Tbx"}));
  EXPECT_EQ(Cli({"solve", "Shared", "--data", Data()}).out, Answers({"17.5", "-1", "*ERR-DIV"}));
}

TEST_F(ShareCli, FailuresNameTheFileExitTwoAndWriteNothing) {
  const std::string packed = base_ / "plan.tbxz";
  ASSERT_EQ(Cli({"pack", "Plan", packed, "--data", Data()}).status, 0);
  const std::string bytes = ReadBytes(packed);
  // Dropping the last 30 bytes leaves a container whose list of entries is missing.
  WriteBytes(base_ / "cut.tbxz", bytes.substr(0, bytes.size() - 30));
  WriteBytes(base_ / "text.tbxz", "5,1850,1900\r\n");
  // A data folder without a resource subfolder, as before a first start.
  fs::create_directory(base_ / "bare");
  const struct {
    std::vector<std::string> args;
    // Each expected message is matched only as a prefix, because some messages go on with the
    // system's own error text.
    std::string message;  // the whole line after "tabulix-cli: "
  } cases[] = {
      {{"unpack", base_ / "cut.tbxz", "--name", "X", "--data", Data()},
       base_ / "cut.tbxz" + ": the file is damaged: it ends before the list of its entries"},
      {{"unpack", base_ / "text.tbxz", "--name", "X", "--data", Data()},
       base_ / "text.tbxz" + ": is not a Tabulix shared scheme"},
      {{"solve", base_ / "text.tbxz"}, base_ / "text.tbxz" + ": is not a Tabulix shared scheme"},
      {{"unpack", base_ / "none.tbxz", "--name", "X", "--data", Data()},
       base_ / "none.tbxz" + ": cannot read: " + NoSuchFile()},
      {{"unpack", packed, "--name", "a/b", "--data", Data()}, "a/b: is not a valid file name"},
      {{"unpack", packed, "--name", "X", "--data", base_ / "bare"},
       base_ / "bare/resource" + ": no such folder; start Tabulix once to set up its data folders"},
      {{"pack", "Nowhere", base_ / "x.tbxz", "--data", Data()},
       "Nowhere: no such file, nor a scheme of that name in " + Data()},
      {{"pack", "Plan", base_ / "no/x.tbxz", "--data", Data()}, base_ / "no/x.tbxz" + ": cannot write: "},
  };
  // Snapshots of the data folder and of the base folder, used to show that no failing case creates
  // or changes any file.
  const auto data = DataFiles();
  const auto outside = Entries(base_.path());
  for (const auto& c : cases) {
    const Outcome o = Cli(c.args);
    EXPECT_EQ(o.status, 2) << c.message;
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(o.err.starts_with("tabulix-cli: " + c.message)) << o.err;
  }
  EXPECT_EQ(DataFiles(), data);
  EXPECT_EQ(Entries(base_.path()), outside);
  // The failed unpack does not create the missing resource folder.
  EXPECT_TRUE(Entries(base_ / "bare").empty());
}

TEST(CliErrors, BadArgumentsOfPackAndUnpackPrintTheUsage) {
  // pack takes exactly a scheme and a target and no --name; unpack takes one file and requires
  // --name with a value; a trailing --data or --name without a value, and --set given to unpack,
  // are all refused.
  const std::vector<std::vector<std::string>> cases = {
      {"pack"}, {"pack", "a"}, {"pack", "a", "b", "c"}, {"pack", "a", "b", "--name", "x"}, {"pack", "a", "b", "--data"},
      {"unpack", "a"}, {"unpack", "--name", "x"}, {"unpack", "a", "--name"}, {"unpack", "a", "b", "--name", "x"},
      {"unpack", "a", "--name", "x", "--set", "I1=2"},
  };
  for (const auto& args : cases) {
    const Outcome o = Cli(args);
    EXPECT_EQ(o.status, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(o.err.starts_with("usage: tabulix-cli")) << o.err;
  }
  // Running with no arguments prints a usage text that includes the unpack form.
  EXPECT_NE(Cli({}).err.find("tabulix-cli unpack FILE.tbxz --name NAME [--replace] [--data DIR]"), std::string::npos);
}

}  // namespace
