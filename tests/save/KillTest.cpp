// Kills a child that saves in a loop at random moments and checks, after each kill, that the save on disk is one
// whole state the child wrote: never torn, never a mix of two, never the temporary file. `--kills N` sets how many
// kills one run makes (50 by default).
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/engine/Application.h"
#include "platform/engine/FileSystem.h"
#include "state/SaveTool.h"
#include "tests/save/KillTestState.h"

namespace {

int gKills = 50;

pid_t StartWriter(const std::string& dir) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ::execl(HM_SAVE_WRITER, HM_SAVE_WRITER, dir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

TEST(SaveKillTest, EveryKillLeavesOneWholeStateOnDisk) {
  const std::string dir = ::testing::TempDir() + "hm-kill-" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Platform::Application::SetPersistentDataPath(dir);
  Ombrel::SaveTool::Install();
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> waitMs(20, 120);
  int unreadable = 0, torn = 0, empty = 0;
  long long lastSeen = 0;
  for (int kill = 0; kill < gKills; ++kill) {
    const pid_t child = StartWriter(dir);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself (status " << status << ")";
    if (!Platform::FileSystem::Exists(dir + "/hoardmania.ombrel")) {
      ++empty;  // killed before its first save ever finished
      continue;
    }
    Ombrel::SaveTool::ResetRunState();
    auto loaded = Ombrel::SaveTool::LoadFile("hoardmania.ombrel");
    if (!loaded) {
      ++unreadable;
      continue;
    }
    const long long n = SaveTest::KillTestStateNumber(*loaded);
    if (n < 0) {
      ++torn;
      continue;
    }
    lastSeen = n;
  }
  std::printf("kills %d: %d unreadable, %d torn, %d before the first save; last state %lld\n", gKills, unreadable,
              torn, empty, lastSeen);
  EXPECT_EQ(unreadable, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_GT(lastSeen, 0) << "no kill landed after a finished save";
  std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--kills") == 0) gKills = std::max(1, std::atoi(argv[i + 1]));
  }
  return RUN_ALL_TESTS();
}
