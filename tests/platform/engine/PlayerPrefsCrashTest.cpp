// Replays a power cut after every step of one preferences write, in every way the steps not yet flushed can be lost,
// and reads what is left: always every key of the earlier file or every key of the later one, the later once Save
// has returned.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/PowerCutRecorder.h"

using Platform::PlayerPrefs;
using TestSupport::PowerCutRecorder;

namespace {

class PlayerPrefsCrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = (std::filesystem::temp_directory_path() / ("hm-prefs-cut-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
  }
  void TearDown() override {
    Platform::Log::SetEchoToStderr(true);
    std::filesystem::remove_all(dir);
    std::filesystem::remove_all(crashDir());
    PlayerPrefs::Reload();
  }
  std::string crashDir() const { return dir + "-cut"; }

  static void Write(const std::string& name, int volume) {
    PlayerPrefs::SetString("last_save", name);
    PlayerPrefs::SetInt("volume", volume);
    PlayerPrefs::Save();
  }
  // "earlier", "later" or "nothing" when the preferences read back whole, else what they hold.
  std::string ReadBack(const PowerCutRecorder::Files& files) const {
    PowerCutRecorder::WriteFolder(files, crashDir());
    Platform::Application::SetPersistentDataPath(crashDir());
    PlayerPrefs::Reload();
    const auto name = PlayerPrefs::TryGetString("last_save");
    const auto volume = PlayerPrefs::TryGetInt("volume");
    if (name == "earlier" && volume == 1) return "earlier";
    if (name == "later" && volume == 2) return "later";
    if (!name && !volume && files.count("prefs.json") == 0) return "nothing";
    return "'" + name.value_or("(none)") + "' and " + (volume ? std::to_string(*volume) : "(none)");
  }

  std::string dir;
};

TEST_F(PlayerPrefsCrashTest, APowerCutAtAnyStepLeavesTheWholeEarlierOrLaterFile) {
  for (const bool earlierFile : {false, true}) {
    SCOPED_TRACE(earlierFile ? "over an earlier file" : "the first file");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Platform::Application::SetPersistentDataPath(dir);
    PlayerPrefs::Reload();
    if (earlierFile) Write("earlier", 1);
    const std::string before = earlierFile ? "earlier" : "nothing";

    PowerCutRecorder recorder(dir);
    Write("later", 2);
    recorder.Stop();
    ASSERT_EQ(recorder.Unsound(), "");

    Platform::Log::SetEchoToStderr(false);
    const auto sweep = recorder.Check([&](const PowerCutRecorder::Cut& cut, bool saveReturned) {
      const std::string got = ReadBack(cut.files);
      return got == "later" || (!saveReturned && got == before) ? "" : got;
    });
    Platform::Log::SetEchoToStderr(true);
    std::printf("%s: %zu steps, %zu folders a power cut can leave\n", earlierFile ? "over an earlier file" : "first",
                recorder.steps().size(), sweep.folders);
    EXPECT_TRUE(sweep.faults.empty()) << sweep.Summary();
  }
}

}  // namespace
