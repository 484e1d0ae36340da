// Kills a child that saves in a loop at random moments. Each child goes on from the state it finds on disk and tells
// the test every save that returned. After each kill the save on disk must be one whole state (never torn, never a
// mix of two, never the temporary file), no older than the last save any child reported, and at most the one after
// it (the save the kill cut short may have finished its rename). `--kills N` sets how many kills one run makes (50 by
// default).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/FileSystem.h"
#include "state/SaveTool.h"
#include "tests/state/KillTestState.h"

namespace {

int gKills = 50;

// Collects the eight-byte numbers the writer sends; remembers the last whole one.
class Reports {
 public:
  explicit Reports(int fd) : fd_(fd) {}
  // Reads what has come; false once the writer has closed its end.
  bool Read() {
    char buffer[4096];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0) return errno == EINTR || errno == EAGAIN;
    if (n == 0) return false;
    pending_.append(buffer, static_cast<size_t>(n));
    const size_t whole = pending_.size() / sizeof(long long) * sizeof(long long);
    if (whole > 0) std::memcpy(&last_, pending_.data() + whole - sizeof(long long), sizeof(long long));
    pending_.erase(0, whole);
    return true;
  }
  void ReadFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
      pollfd p{fd_, POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
      if (::poll(&p, 1, static_cast<int>(left) + 1) > 0 && !Read()) return;
    }
  }
  void ReadToEnd() {
    while (Read()) {
    }
  }
  long long last() const { return last_; }  // 0 when none came

 private:
  int fd_;
  std::string pending_;
  long long last_ = 0;
};

pid_t StartWriter(const std::string& dir, int reportFd) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::fcntl(reportFd, F_SETFD, 0);  // the one descriptor the writer keeps across exec
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const std::string fd = std::to_string(reportFd);
    ::execl(HM_SAVE_WRITER, HM_SAVE_WRITER, dir.c_str(), fd.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

TEST(SaveKillTest, EveryKillLeavesTheLastReportedSaveOrTheOneAfterIt) {
  const std::string dir = ::testing::TempDir() + "hm-kill-" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Platform::Application::SetPersistentDataPath(dir);
  Ombrel::SaveTool::Install();
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> waitMs(20, 120);
  int unreadable = 0, torn = 0, lost = 0, ahead = 0, empty = 0, afterAReport = 0;
  long long completed = 0;  // the newest state known to be saved: found on disk or reported by a writer
  for (int kill = 0; kill < gKills; ++kill) {
    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    const pid_t child = StartWriter(dir, pipe[1]);
    ASSERT_GT(child, 0);
    ::close(pipe[1]);
    Reports reports(pipe[0]);
    reports.ReadFor(std::chrono::milliseconds(waitMs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    reports.ReadToEnd();
    ::close(pipe[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself (status " << status << ")";
    if (reports.last() > 0) {
      ++afterAReport;
      completed = std::max(completed, reports.last());
    }

    if (!Platform::FileSystem::Exists(dir + "/hoardmania.ombrel")) {
      if (completed > 0) ++lost;  // a reported save is gone
      else ++empty;               // killed before its first save ever finished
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
    if (n < completed) ++lost;
    if (n > completed + 1) ++ahead;
    completed = n;  // the next writer goes on from here
  }
  std::printf("kills %d: %d unreadable, %d torn, %d lost, %d ahead, %d before the first save, %d after a report; "
              "last state %lld\n", gKills, unreadable, torn, lost, ahead, empty, afterAReport, completed);
  EXPECT_EQ(unreadable, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(lost, 0) << "a save reported as done was later missing";
  EXPECT_EQ(ahead, 0) << "a state on disk no writer had reached";
  EXPECT_GT(afterAReport, 0) << "no kill landed after a reported save";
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
