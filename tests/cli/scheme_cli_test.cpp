// tabulix-cli solve, dump and write: outputs, the JSON shape, round trips and every error path.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <functional>

#include "cli_support.h"

namespace {

using namespace tabulix::cli_testing;
using nlohmann::json;

TEST(CliSolve, PrintsEveryAnswerAfterTheLoad) {
  const Outcome o = Cli({"solve", kPlan.string()});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  // The loaded values give A1 = 5 * 2.5 = 12.5 and A2 = -.25 * 4 = -1. A3 divides by the empty I4.
  EXPECT_EQ(o.out, Answers({"12.5", "-1", "*ERR-DIV"}));
}

TEST(CliSolve, SetsInputsInOrderAndRecalculatesAfterEach) {
  // Each --set is applied in order, so I4=2 overrides I4=3. A1 = 5 * 4 = 20, and A3 becomes 2.5
  // once I4 is 2.
  const Outcome o = Cli({"solve", kPlan.string(), "--set", "I2=4", "--set", "I4=3", "--set", "I4=2"});
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, Answers({"20", "-1", "2.5"}));
  // An empty value and a word read as 0.
  EXPECT_EQ(Cli({"solve", kPlan.string(), "--set", "I1=", "--set", "I3=abc"}).out, Answers({"0", "0", "*ERR-DIV"}));
}

TEST(CliSolve, AngleUnitAppliesToTheFormulas) {
  TempFolder dir;
  json j = DumpPlan();
  // Answer 4 becomes SIN(I1), so the angle unit shows up in A4.
  j["answers"][3]["formula"] = "(SIN(I1))";
  WriteBytes(dir / "in.json", j.dump());
  ASSERT_EQ(Cli({"write", dir / "in.json", dir / "trig.tbx"}).status, 0);
  // Without --angle, I1=90 gives A4 = 1 and A1 = 90 * 2.5 = 225.
  EXPECT_EQ(Cli({"solve", dir / "trig.tbx", "--set", "I1=90"}).out, Answers({"225", "-1", "*ERR-DIV", "1"}));
  // In gradians, I1=100 gives A4 = 1 and A1 = 100 * 2.5 = 250.
  EXPECT_EQ(Cli({"solve", dir / "trig.tbx", "--set", "I1=100", "--angle", "gradians"}).out,
            Answers({"250", "-1", "*ERR-DIV", "1"}));
  // --angle may come before the scheme. In radians, SIN(0) = 0.
  EXPECT_EQ(Cli({"solve", "--angle", "radians", dir / "trig.tbx", "--set", "I1=0"}).out, Answers({"0", "-1", "*ERR-DIV", "0"}));
}

TEST(CliSolve, WithoutAPercentageFileLoadsTheSampleForm) {
  TempFolder dir;
  fs::copy_file(kPlan, dir / "Plan.Tbx");
  // Only the records file is copied. Appending "2" to the fixture's path names its records
  // companion.
  fs::copy_file(kPlan.string() + "2", dir / "Plan.Tbx2");
  EXPECT_EQ(Cli({"solve", dir / "Plan.Tbx"}).out, Answers({"12.5", "-1", "*ERR-DIV"}));
  const json j = json::parse(Cli({"dump", dir / "Plan.Tbx"}).out);
  // Without a percentage file, the pie and group box 2 are hidden and the pie sections read "0",
  // while the answers stay the same.
  EXPECT_EQ(j["pie"]["shown"], false);
  EXPECT_EQ(j["groupBoxes"][1]["shown"], false);
  EXPECT_EQ(j["pie"]["sections"][0], "0");
}

TEST(CliDump, PrintsTheSchemeInTheDocumentedShape) {
  const Outcome o = Cli({"dump", kPlan.string()});
  ASSERT_EQ(o.status, 0) << o.err;
  const json j = json::parse(o.out);
  std::set<std::string> keys;
  for (const auto& [key, value] : j.items()) keys.insert(key);
  // The dump has exactly these seven top-level keys and fixed-length arrays: 60 inputs, 12
  // answers, 20 labels and 7 group boxes.
  EXPECT_EQ(keys, (std::set<std::string>{"inputs", "answers", "labels", "heading", "groupBoxes", "pie", "counters"}));
  ASSERT_EQ(j["inputs"].size(), 60u);
  ASSERT_EQ(j["answers"].size(), 12u);
  ASSERT_EQ(j["labels"].size(), 20u);
  ASSERT_EQ(j["groupBoxes"].size(), 7u);
  EXPECT_EQ(j["inputs"][2], json::parse(R"({"n":3,"text":"-.25","left":1850,"top":3100,"shown":true})"));
  // An unused input comes out with empty text, zero position and shown false.
  EXPECT_EQ(j["inputs"][3], json::parse(R"({"n":4,"text":"","left":0,"top":0,"shown":false})"));
  EXPECT_EQ(j["answers"][0],
            json::parse(R"j({"n":1,"text":"12.5","formula":"(I1 * I2)","left":3250,"top":3700,"shown":true})j"));
  const json label1 = json::parse(R"({"n":1,"text":"Width","left":1850,"top":1400,"width":1500,"height":345,
      "shown":true,"border":true,"bold":true,"graphical":true,"align":"left"})");
  EXPECT_EQ(j["labels"][0], label1);
  EXPECT_EQ(j["labels"][1]["text"], "Total\nsum");
  EXPECT_EQ(j["labels"][1]["align"], "right");
  EXPECT_EQ(j["labels"][2]["align"], "center");
  EXPECT_EQ(j["heading"], json::parse(R"({"shown":true,"text":"Plan"})"));
  EXPECT_EQ(j["groupBoxes"][1], json::parse(R"({"left":1700,"top":1300,"width":3000,"height":1000,"shown":true})"));
  EXPECT_EQ(j["pie"]["shown"], true);
  EXPECT_EQ(j["pie"]["left"], 6000);
  EXPECT_EQ(j["pie"]["sections"], json::parse(R"([" 25"," .5","-3"," 0"," 0"," 0"," 0"," 0"," 0"])"));
  EXPECT_EQ(j["pie"]["legend"][2], json::parse("{\"name\":\"Caf\xC3\xA9\",\"value\":\"-3\"}"));
  // The counters are dumped under their own names.
  EXPECT_EQ(j["counters"], json::parse(R"({"NextInput":4,"NextAnswer":3,"NextLabel":3,"NextGroupBox":2})"));
}

TEST(CliWrite, WhatIsWrittenDumpsTheSame) {
  TempFolder dir;
  const json plan = DumpPlan();
  // Indented JSON, as dump(1) writes it, is accepted.
  WriteBytes(dir / "plan.json", plan.dump(1));
  const Outcome w = Cli({"write", dir / "plan.json", dir / "copy.tbx"});
  ASSERT_EQ(w.status, 0) << w.err;
  EXPECT_EQ(w.out, "");
  // write creates the output file and its two companions beside it, named after the given output
  // name.
  EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"plan.json", "copy.tbx", "copy.tbx2", "copy.tbx3"}));
  EXPECT_EQ(fs::file_size(dir / "copy.tbx2"), 41847u);
  // A round trip through write and dump gives back the same JSON.
  EXPECT_EQ(json::parse(Cli({"dump", dir / "copy.tbx"}).out), plan);

  // Fractions, signs and Western European text.
  json j = plan;
  j["inputs"][5] = json::parse(R"({"n":6,"text":"-0.0625","left":10.5,"top":11.5,"shown":true})");
  j["heading"]["text"] = "Total \xE2\x82\xAC \xC3\xA9t\xC3\xA9 \xE2\x80\x9Cx\xE2\x80\x9D";  // € été “x”
  WriteBytes(dir / "edit.json", j.dump());
  ASSERT_EQ(Cli({"write", dir / "edit.json", dir / "edit.tbx"}).status, 0);
  const json back = json::parse(Cli({"dump", dir / "edit.tbx"}).out);
  // "-0.0625" comes back as "-.0625". The position 10.5 comes back as 10 and 11.5 as 12, so halves
  // round to the even neighbour.
  EXPECT_EQ(back["inputs"][5], json::parse(R"({"n":6,"text":"-.0625","left":10,"top":12,"shown":true})"));
  EXPECT_EQ(back["heading"]["text"], j["heading"]["text"]);
  EXPECT_EQ(back["counters"]["NextInput"], 5);
}

TEST(CliWrite, TextTheFilesCannotKeepIsRefusedNamingTheFieldAndTheCharacter) {
  TempFolder dir;
  const json plan = DumpPlan();
  const struct {
    const char* field;
    std::function<void(json&)> edit;
    // The message numbers items from 1, so labels[2] is "label 3" and answers[4] is "answer 5".
    std::string named;  // in the message
  } cases[] = {
      {"heading", [](json& j) { j["heading"]["text"] = "Total \xE2\x9C\x93"; }, "the heading holds \"\xE2\x9C\x93\""},
      {"label", [](json& j) { j["labels"][2]["text"] = "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"; }, "label 3 holds \"\xC5\xBC\""},
      {"formula", [](json& j) { j["answers"][4]["formula"] = "I1 \xE2\x89\xA0 2"; }, "the formula of answer 5 holds \"\xE2\x89\xA0\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    json j = plan;
    c.edit(j);
    WriteBytes(dir / "bad.json", j.dump());
    const auto before = Entries(dir.path());
    const Outcome w = Cli({"write", dir / "bad.json", dir / "bad.tbx"});
    EXPECT_EQ(w.status, 2);
    EXPECT_NE(w.err.find(c.named), std::string::npos) << w.err;
    EXPECT_NE(w.err.find("Western European"), std::string::npos) << w.err;
    // A refused character leaves the folder exactly as it was.
    EXPECT_EQ(Entries(dir.path()), before);  // nothing written
  }
}

TEST(CliErrors, EveryFailureNamesTheFileExitsTwoAndWritesNothing) {
  TempFolder dir;
  const std::string scheme = ReadBytes(kPlan);
  const std::string records = ReadBytes(kPlan.string() + "2");
  // Drops the last comma-separated value, so the count check fails.
  WriteBytes(dir / "short.tbx", scheme.substr(0, scheme.rfind(',')));
  WriteBytes(dir / "short.tbx2", records);
  // Replaces the first character with a letter, so value 1 no longer reads as a number.
  WriteBytes(dir / "word.tbx", "x" + scheme.substr(1));
  WriteBytes(dir / "word.tbx2", records);
  WriteBytes(dir / "cut.tbx", scheme);
  // Truncates the records file. The message names the .tbx2, not the .tbx given on the command
  // line.
  WriteBytes(dir / "cut.tbx2", records.substr(0, 41000));
  WriteBytes(dir / "norecord.tbx", scheme);
  WriteBytes(dir / "badpct.tbx", scheme);
  WriteBytes(dir / "badpct.tbx2", records);
  WriteBytes(dir / "badpct.tbx3", "1,2,x");
  const json plan = DumpPlan();
  WriteBytes(dir / "syntax.json", "{\"inputs\": [");
  json shape = plan;
  // One input short of 60, so the message points at /inputs.
  shape["inputs"].erase(59);
  WriteBytes(dir / "shape.json", shape.dump());
  json kind = plan;
  kind["labels"][4]["bold"] = "yes";
  WriteBytes(dir / "kind.json", kind.dump());
  json range = plan;
  range["answers"][2]["left"] = 1e10;
  WriteBytes(dir / "range.json", range.dump());
  json wide = plan;
  wide["labels"][0]["height"] = 123456;  // the Height field holds 5 characters
  WriteBytes(dir / "wide.json", wide.dump());
  json align = plan;
  align["labels"][0]["align"] = "justified";
  WriteBytes(dir / "align.json", align.dump());
  WriteBytes(dir / "good.json", plan.dump());

  const struct {
    std::vector<std::string> args;
    std::string file;    // named in the message
    std::string reason;  // part of the message
  } cases[] = {
      {{"solve", dir / "none.tbx"}, dir / "none.tbx", NoSuchFile()},
      {{"dump", dir / "short.tbx"}, dir / "short.tbx", "expected 219, found 218"},
      {{"solve", dir / "word.tbx"}, dir / "word.tbx", "value 1 is not a number"},
      {{"dump", dir / "cut.tbx"}, dir / "cut.tbx2", "bad record length"},
      {{"solve", dir / "norecord.tbx"}, dir / "norecord.tbx2", NoSuchFile()},
      {{"dump", dir / "badpct.tbx"}, dir / "badpct.tbx3", "value 3 is not a number"},
      {{"write", dir / "missing.json", dir / "out.tbx"}, dir / "missing.json", NoSuchFile()},
      {{"write", dir / "syntax.json", dir / "out.tbx"}, dir / "syntax.json", "bad JSON"},
      {{"write", dir / "shape.json", dir / "out.tbx"}, dir / "shape.json", "/inputs: expected an array of 60"},
      {{"write", dir / "kind.json", dir / "out.tbx"}, dir / "kind.json", "/labels/4/bold: expected true or false"},
      {{"write", dir / "range.json", dir / "out.tbx"}, dir / "range.json", "left of answer 3 is out of range"},
      {{"write", dir / "wide.json", dir / "out.tbx"}, dir / "wide.json", "height of label 1 (123456) is out of range"},
      {{"write", dir / "align.json", dir / "out.tbx"}, dir / "align.json", "/labels/0/align"},
      {{"write", dir / "good.json", dir / "no/such/folder.tbx"}, dir / "no/such/folder.tbx", NoSuchFile()},
      {{"solve", kPlan.string(), "--set", "I1=1,5"}, "I1=1,5", "Do not use a comma"},
  };
  const auto before = Entries(dir.path());
  for (const auto& c : cases) {
    const Outcome o = Cli(c.args);
    EXPECT_EQ(o.status, 2) << c.args[1];
    EXPECT_EQ(o.out, "") << c.args[1];
    EXPECT_TRUE(o.err.starts_with("tabulix-cli: ")) << o.err;
    EXPECT_NE(o.err.find(c.file), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(c.reason), std::string::npos) << o.err;
    // Each failure is exactly one line on standard error.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  }
  // No case created or changed a file in the folder.
  EXPECT_EQ(Entries(dir.path()), before);
}

TEST(CliErrors, BadArgumentsPrintTheUsage) {
  // Usage errors: input numbers outside 1..60, setting an answer, --set without "=", an unknown
  // angle unit, and a second scheme.
  const std::vector<std::vector<std::string>> cases = {
      {"solve"}, {"solve", kPlan.string(), "--set"}, {"solve", kPlan.string(), "--set", "I61=1"},
      {"solve", kPlan.string(), "--set", "I0=1"}, {"solve", kPlan.string(), "--set", "A1=1"},
      {"solve", kPlan.string(), "--set", "I1"}, {"solve", kPlan.string(), "--angle", "turns"},
      {"solve", kPlan.string(), kPlan.string()}, {"dump"}, {"dump", "a", "b"}, {"write", "a.json"},
  };
  for (const auto& args : cases) {
    const Outcome o = Cli(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(o.err.starts_with("usage: tabulix-cli")) << o.err;
  }
}

TEST(CliProcess, RunsAsAProgram) {
  TempFolder dir;
  // Runs the built binary as a separate process. With I2=2, A1 = 5 * 2 = 10.
  const std::string cmd = std::string("'") + TABULIX_CLI + "' solve '" + kPlan.string() + "' --set I2=2 2>'" +
                          (dir / "err") + "'";
  FILE* pipe = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 512> buf{};
  size_t n = 0;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  const int raw = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(raw), 0);
  EXPECT_EQ(out, Answers({"10", "-1", "*ERR-DIV"}));

  const std::string bad = std::string("'") + TABULIX_CLI + "' dump '" + (dir / "none.tbx") + "' 2>'" + (dir / "err") + "'";
  // std::system returns a wait status, so WEXITSTATUS is needed to read the exit code 2.
  EXPECT_EQ(WEXITSTATUS(std::system(bad.c_str())), 2);
  // The program keeps the C locale, so the system's words are English whatever the environment.
  EXPECT_EQ(ReadBytes(dir / "err"), "tabulix-cli: " + (dir / "none.tbx") + ": cannot read: No such file or directory\n");
}

}  // namespace
