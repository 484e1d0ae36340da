// Replays a power cut after every step of one save, in every way the steps not yet flushed can be lost, and loads
// what is left: always a whole earlier or later save, the later one once the save has returned, and an unreadable
// file the save replaces is never lost on the way.
#include <cstdio>
#include <optional>

#include "platform/engine/Log.h"
#include "tests/state/KillTestState.h"
#include "tests/state/SaveFixture.h"
#include "tests/support/PowerCutRecorder.h"

namespace {

using Ombrel::SaveTool;
using TestSupport::PowerCutRecorder;

const std::string kSave = "hoardmania.ombrel";
constexpr long long kEarlier = 41;
constexpr long long kLater = 42;

enum class Before { Nothing, EarlierSave, UnreadableFile, EarlierSaveAndAnOldTemporary };

std::optional<std::vector<uint8_t>> Find(const PowerCutRecorder::Files& files, const std::string& name) {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

void SaveState(long long n) {
  Ombrel::PlayerData data(Ombrel::PlayerData::kDefaultSaveName);
  SaveTest::FillKillTestState(data, n);
  SaveTool::SaveFile(kSave, data);
}

class SaveCrashTest : public SaveTest::SaveFixture {
 protected:
  void TearDown() override {
    Platform::Log::SetEchoToStderr(true);
    std::filesystem::remove_all(crashDir());
    SaveFixture::TearDown();
  }
  size_t earlierCuts = 0, laterCuts = 0;
  std::string crashDir() const { return dir.string() + "-cut"; }

  void Prepare(Before before) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Platform::Application::SetPersistentDataPath(dir.string());
    SaveTool::ResetRunState();
    if (before == Before::EarlierSave || before == Before::EarlierSaveAndAnOldTemporary) SaveState(kEarlier);
    // An earlier power cut can leave the temporary file behind, which the next save then opens over.
    if (before == Before::EarlierSaveAndAnOldTemporary) WriteBytes(kSave + ".tmp", std::vector<uint8_t>(700, 'j'));
    if (before == Before::UnreadableFile) {
      WriteBytes(kSave, {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'});
      ASSERT_EQ(SaveTool::LoadFile(kSave), nullptr);
    }
  }

  // What is wrong with the save a power cut left, or nothing.
  std::string Fault(const PowerCutRecorder::Cut& cut, Before before, const std::optional<std::vector<uint8_t>>& old,
                    bool saveReturned) {
    PowerCutRecorder::WriteFolder(cut.files, crashDir());
    Platform::Application::SetPersistentDataPath(crashDir());
    SaveTool::ResetRunState();
    const auto loaded = SaveTool::LoadFile(kSave);
    const long long n = loaded ? SaveTest::KillTestStateNumber(*loaded) : -2;
    ++(n == kLater ? laterCuts : earlierCuts);
    const auto file = Find(cut.files, kSave);
    if (before == Before::UnreadableFile && file != old && Find(cut.files, kSave + ".bad") != old)
      return "the unreadable file is neither in place nor kept as .bad";
    if (n == kLater) return "";
    if (saveReturned) return loaded ? "the save holds state " + std::to_string(n) : "the save is gone or unreadable";
    const bool hadSave = before == Before::EarlierSave || before == Before::EarlierSaveAndAnOldTemporary;
    const bool earlier = hadSave ? n == kEarlier : !loaded && file == old;
    return earlier ? "" : loaded ? "the save holds state " + std::to_string(n) : "the save is torn or missing";
  }
};

TEST_F(SaveCrashTest, APowerCutAtAnyStepLeavesAWholeEarlierOrLaterSave) {
  const struct {
    const char* name;
    Before before;
  } rows[] = {
      {"a first save", Before::Nothing},
      {"a save over an earlier one", Before::EarlierSave},
      {"a save over an unreadable file", Before::UnreadableFile},
      {"a save beside a temporary file an earlier cut left", Before::EarlierSaveAndAnOldTemporary},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Prepare(row.before);
    const auto old = Find(PowerCutRecorder::ReadFolder(dir.string()), kSave);
    PowerCutRecorder recorder(dir.string());
    SaveState(kLater);
    recorder.Stop();

    ASSERT_EQ(recorder.Unsound(), "");

    Platform::Log::SetEchoToStderr(false);
    earlierCuts = laterCuts = 0;
    const auto sweep = recorder.Check([&](const PowerCutRecorder::Cut& cut, bool saveReturned) {
      return Fault(cut, row.before, old, saveReturned);
    });
    Platform::Log::SetEchoToStderr(true);
    std::printf("%s: %zu steps, %zu folders a power cut can leave\n", row.name, recorder.steps().size(), sweep.folders);
    EXPECT_TRUE(sweep.faults.empty()) << sweep.Summary();
    EXPECT_GT(earlierCuts, 0u) << "no power cut landed before the save";
    EXPECT_GT(laterCuts, 0u) << "no power cut landed after the save";
  }
}

}  // namespace
