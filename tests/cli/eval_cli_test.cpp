// tabulix-cli eval run as a process: arguments, standard input, output and exit status.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

struct CliRun {
  std::string out;
  std::string err;
  int status = -1;
};

// Runs the CLI with `args` (already shell-quoted) and `input` on standard input.
CliRun RunCli(const std::string& args, const std::string& input = "") {
  // CTest runs tests in parallel processes: the file names carry the process id.
  const std::string dir = testing::TempDir() + "/eval_" + std::to_string(getpid());
  const std::string in = dir + "_in.txt", err = dir + "_err.txt";
  std::ofstream(in, std::ios::binary) << input;
  // The binary path is quoted here. args are passed as given, standard input comes from the file
  // and standard error goes to a file, while standard output is read through the pipe.
  const std::string cmd = std::string("'") + TABULIX_CLI + "' " + args + " < '" + in + "' 2> '" + err + "'";
  CliRun r;
  FILE* pipe = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf{};
  size_t n = 0;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
  const int raw = pclose(pipe);
  // A process killed by a signal has no exit status and is recorded as -1.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream e(err, std::ios::binary);
  r.err.assign(std::istreambuf_iterator<char>(e), {});
  return r;
}

// Results print without a leading zero, so (1/3)*3 shows .9999. A bad or empty expression still
// exits 0, with its error text on standard output.
TEST(CliEval, EvaluatesOneExpression) {
  const struct {
    const char* args;
    const char* out;
  } cases[] = {
      {"eval '2*(3+4)'", "14\n"},
      {"eval '(1/3)*3'", ".9999\n"},
      {"eval 1S30", ".5\n"},
      {"eval --angle radians 1S0", "0\n"},
      {"eval --angle gradians 1S100", "1\n"},
      {"eval 9R", "3\n"},
      {"eval 5/0", "*ERR-DIV\n"},
      {"eval ''", "*ERR-?\n"},
  };
  for (const auto& c : cases) {
    const CliRun r = RunCli(c.args);
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(r.err, "") << c.args;
    EXPECT_EQ(r.status, 0) << c.args;
  }
}

TEST(CliEval, DialogMessagesGoToStandardError) {
  // SIN(30) is refused: standard output gets an empty line and the reason goes to standard error.
  CliRun r = RunCli("eval 'SIN(30)'");
  EXPECT_EQ(r.out, "\n");
  EXPECT_EQ(r.err, "Invalid: Check equation or use Drag&Drop Operators instead.\n");
  // An open bracket prints "Missing  )" with two spaces on standard output, and a longer hint on
  // standard error.
  r = RunCli("eval '(5'");
  EXPECT_EQ(r.out, "Missing  )\n");
  EXPECT_EQ(r.err, "Missing ) Place brackets around operations to be performed first.\n");
}

TEST(CliEval, ReadsLinesAndKeepsTheEvaluatorState) {
  // One result line per input line, CRLF included. I1+2 right after 5/0 still prints *ERR-DIV, and
  // the empty last line gives *ERR-?.
  const CliRun r = RunCli("eval", "2+3*4\n5/0\nI1+2\r\n1N1\n\n");
  EXPECT_EQ(r.out, "14\n*ERR-DIV\n*ERR-DIV\n1N1\n*ERR-?\n");
  EXPECT_EQ(r.err, "Invalid: Check equation or use Drag&Drop Operators instead.\n");
  EXPECT_EQ(r.status, 0);
}

TEST(CliEval, AnAbortedEvaluationPrintsAnEmptyLine) {
  std::string big = "1";
  // 1 followed by sixty "+1" terms makes the evaluation abort. It prints an empty line, yet the
  // next line, 2+2, is still evaluated.
  for (int i = 0; i < 60; ++i) big += "+1";
  const CliRun r = RunCli("eval", big + "\n2+2\n");
  EXPECT_EQ(r.out, "\n4\n");
  EXPECT_EQ(r.err, "Invalid Entry:   " + big + "\n");
}

TEST(CliEval, BadArgumentsPrintTheUsageAndExitWithTwo) {
  // No command, --angle without a value or with an unknown unit, two expressions and an unknown
  // command each exit 2 with the usage.
  for (const char* args : {"", "eval --angle", "eval --angle turns 1", "eval 1 2", "frobnicate"}) {
    const CliRun r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_NE(r.err.find("usage: tabulix-cli"), std::string::npos) << args;
  }
}

}  // namespace
