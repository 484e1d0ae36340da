/*
 * Checks the command line in two ways: ParseRunOptions is called directly for its error texts, and
 * the built game is run as a child process for its exit status and output. RunGame starts the
 * binary through the shell and returns both as an Outcome. The statuses tell the failures apart: 2
 * for refused arguments, 1 for a refused SDK file, 0 for a completed run. File and folder names
 * carry the process id, so that parallel test processes do not collide.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/RunOptions.h"

namespace {

using Hoardmania::App::ParseRunOptions;

TEST(RunOptionsTest, TheCommandLineIsUnderstoodOrRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;  // empty: understood
  };
  // The limits are tested from both sides. 18446744073709551615 is the largest unsigned 64-bit
  // value, and one more must be refused instead of wrapping round to 0. A million seconds is still
  // allowed, 1000000.5 is not. NaN needs its own row because it compares false with every bound,
  // so a plain range check could let it through.
  const Case cases[] = {
      {{"--headless", "--seconds", "0", "--seed", "18446744073709551615"}, ""},
      {{"--seconds", "3", "--screenshot", "a.png"}, ""},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"}, "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--screenshot", "a.png"}, "--screenshot needs --seconds N"},
      {{"--headless", "--seconds", "3", "--screenshot", "a.png"}, "--screenshot needs a window, not --headless"},
      {{"--seconds", "1000000"}, ""},
      {{"--seconds", "-2"}, "--seconds needs a number of seconds from 0 to 1000000"},
      {{"--seconds", "inf"}, "--seconds needs a number of seconds from 0 to 1000000"},
      {{"--seconds", "-inf"}, "--seconds needs a number of seconds from 0 to 1000000"},
      {{"--seconds", "nan"}, "--seconds needs a number of seconds from 0 to 1000000"},
      {{"--seconds", "1e300"}, "--seconds needs a number of seconds from 0 to 1000000"},
      {{"--seconds", "1000000.5"}, "--seconds needs a number of seconds from 0 to 1000000"},
  };
  for (const Case& c : cases) {
    // The first and last arguments are printed because many rows share the same option and differ
    // only in its value.
    EXPECT_EQ(ParseRunOptions(c.args).error, c.error) << c.args.front() << " " << c.args.back();
  }
}

struct Outcome {
  // Stays -1 unless the process ended by exiting, so a run that could not be started is not
  // mistaken for a success.
  int exitCode = -1;
  std::string output;
};

Outcome RunGame(const std::string& args) {
  const std::string out = ::testing::TempDir() + "hm-runner-" + std::to_string(::getpid()) + ".txt";
  // Standard output is sent to the file first and standard error then joined to it, so the output
  // holds the log and the usage text alike.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(HM_GAME_BINARY) + " " + args + " > " +
                              out + " 2>&1";
  Outcome o;
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
  // and the macro takes the 2 out of it.
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(out);
  o.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::filesystem::remove(out);
  return o;
}

TEST(HeadlessRunTest, ZeroSecondsStillStartsTheGameAndQuitsThroughTheQuitPath) {
  const std::string dir = ::testing::TempDir() + "hm-zero-" + std::to_string(::getpid());
  // Cleared beforehand too, since a save left by an earlier process with the same id would satisfy
  // the check below without this run writing anything.
  std::filesystem::remove_all(dir);
  const Outcome o = RunGame("--headless --seconds 0 --seed 1 --network on --data-dir " + dir);
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_TRUE(std::filesystem::exists(dir + "/hoardmania.ombrel")) << o.output;
  std::filesystem::remove_all(dir);
}

TEST(HeadlessRunTest, ARunThatWouldNeverEndIsRefusedWithTheUsageText) {
  // Only named here, never created, so if the folder exists afterwards the game made it.
  const std::string dir = ::testing::TempDir() + "hm-endless-" + std::to_string(::getpid());
  // Should "inf" be taken, the later "--seconds 0" still ends the run, so the test fails instead of hanging.
  const Outcome o = RunGame("--headless --seconds inf --seconds 0 --network on --data-dir " + dir);
  EXPECT_EQ(o.exitCode, 2) << o.output;
  EXPECT_NE(o.output.find("--seconds needs a number of seconds from 0 to 1000000"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("usage: hoardmania"), std::string::npos) << o.output;
  EXPECT_FALSE(std::filesystem::exists(dir)) << "nothing starts";
  std::filesystem::remove_all(dir);
}

TEST(HeadlessRunTest, AnUnwritableDataFolderFailsTheRunWithOneLineNamingIt) {
  // Root may write anywhere, so the folder is made impossible instead: it lies under a plain file.
  const std::string file = ::testing::TempDir() + "hm-plain-" + std::to_string(::getpid());
  // A path that runs through a plain file cannot be created as a folder by any user, root
  // included.
  std::ofstream(file) << "x";
  const std::string dir = file + "/data";
  const Outcome o = RunGame("--headless --seconds 0.5 --seed 1 --network on --data-dir " + dir);
  // Only failure is required here, not a particular status; the line naming the folder is what
  // identifies the cause.
  EXPECT_NE(o.exitCode, 0) << o.output;
  EXPECT_NE(o.output.find("failed in '" + dir + "'"), std::string::npos) << o.output;
  std::filesystem::remove(file);
}

// A misspelt key in the --sdk file stops the run as an unknown outcome does: the same exit status, a line naming it.
TEST(HeadlessRunTest, AnSdkFileWithAnUnknownKeyIsRefusedAsOneWithAnUnknownOutcome) {
  struct Case {
    const char* what;
    const char* json;
    const char* named;
  };
  // One bad value and two bad keys, at the top level and inside ads.default. The nested one must
  // be reported with its place, so that it can be found in a larger file.
  const Case cases[] = {
      {"an unknown outcome", R"({"ads": {"default": {"outcomes": ["maybe"]}}})", "unknown ad outcome 'maybe'"},
      {"a misspelt section", R"({"adz": {"default": {"outcomes": ["nofill"]}}})", "unknown key \"adz\""},
      {"a misspelt field", R"({"ads": {"default": {"outcome": ["nofill"]}}})", "at ads.default: unknown key \"outcome\""},
  };
  const std::string file = ::testing::TempDir() + "hm-sdk-keys-" + std::to_string(::getpid()) + ".json";
  const std::string dir = ::testing::TempDir() + "hm-sdk-keys-" + std::to_string(::getpid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Opening the stream empties the file, so each case replaces the JSON of the one before.
    std::ofstream(file) << c.json;
    const Outcome o = RunGame("--headless --seconds 0 --seed 1 --network on --data-dir " + dir + " --sdk " + file);
    EXPECT_EQ(o.exitCode, 1) << o.output;
    EXPECT_NE(o.output.find(c.named), std::string::npos) << o.output;
    // The closing line of a headless run must be missing: the game has to stop at the bad file,
    // not report it and play on with defaults.
    EXPECT_EQ(o.output.find("headless run finished"), std::string::npos) << o.output;
  }
  std::filesystem::remove(file);
  std::filesystem::remove_all(dir);
}

}  // namespace
