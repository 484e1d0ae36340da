/*
 * Exercises the engine's services: stored preferences, calls handed to the main thread, delayed
 * tasks, URL opening, network and region settings, random numbers and the log. Each test gets its
 * own data folder, and SetUp reloads the preferences from it so that values held from an earlier
 * test do not leak in. Within a test, a Reload after a save stands in for a restart. The URL
 * opener and the stderr echo outlive a single call, so the tests that change them set them back
 * before they end.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/AsyncTask.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Platform;
using namespace EngineTest;

namespace {

class ServicesTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The process id and the test name keep parallel runs and neighbouring tests out of each
    // other's folders.
    dir = std::filesystem::temp_directory_path() /
          ("hm-services-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids get reused, so a folder left by an earlier run could otherwise supply old
    // preferences.
    std::filesystem::remove_all(dir);
    // The path has to be set before Reload, which would otherwise read from the previous location.
    Application::SetPersistentDataPath(dir.string());
    PlayerPrefs::Reload();
  }
  void TearDown() override {
    // The engine goes first, so a file written while it shuts down would be removed along with the
    // folder.
    EngineFixture::TearDown();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(ServicesTest, PreferencesSurviveARestartAndTellUnsetFromStored) {
  EXPECT_FALSE(PlayerPrefs::TryGetString("last_save_survival"));
  PlayerPrefs::SetString("last_save_survival", "hoardmania");
  PlayerPrefs::SetInt("count", 0);
  PlayerPrefs::SetFloat("volume", 0.25f);
  Step();  // saved at the end of the frame
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::TryGetString("last_save_survival"), "hoardmania");
  // A stored 0 must come back as a value. An unset result would not compare equal to 0, which is
  // what tells the two apart.
  EXPECT_EQ(PlayerPrefs::TryGetInt("count"), 0);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_FALSE(PlayerPrefs::TryGetInt("volume"));  // stored as float
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
}

TEST_F(ServicesTest, ATornPreferencesWriteLeavesTheLastGoodFile) {
  PlayerPrefs::SetString("k", "good");
  PlayerPrefs::Save();
  // A crash mid-write leaves only a partial temporary file behind.
  std::ofstream(PlayerPrefs::FilePath() + ".tmp") << "{\"k\": {\"type\": \"str";
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetString("k"), "good");
  // A damaged main file is reported and read as empty, never a crash.
  std::ofstream(PlayerPrefs::FilePath(), std::ios::trunc) << "{not json";
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST_F(ServicesTest, OneBadPreferenceEntryIsSkippedAndTheOthersSurvive) {
  // An infinite float is written as null; huge or wide numbers may come from another writer.
  std::ofstream(PlayerPrefs::FilePath(), std::ios::trunc) << R"({
    "last_save_survival": {"type": "string", "value": "hoardmania"},
    "huge_int": {"type": "int", "value": 1e30},
    "wide_int": {"type": "int", "value": 4294967296},
    "negative_wide": {"type": "int", "value": -2147483649},
    "whole_float_int": {"type": "int", "value": 12.0},
    "fraction_int": {"type": "int", "value": 1.5},
    "huge_float": {"type": "float", "value": 1e300},
    "infinite_float": {"type": "float", "value": null},
    "volume": {"type": "float", "value": 0.5},
    "no_value": {"type": "int"},
    "not_an_entry": 3,
    "count": {"type": "int", "value": -2147483648}
  })";
  PlayerPrefs::Reload();
  // 4294967296 is 2^32 and -2147483649 lies one below the smallest int, so both are refused
  // instead of wrapped, while -2147483648 just fits. 12.0 counts as an int because it has no
  // fraction; 1.5 does not. 1e300 is beyond the range of a float.
  EXPECT_EQ(PlayerPrefs::GetString("last_save_survival"), "hoardmania");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::TryGetInt("count"), -2147483648);
  EXPECT_EQ(PlayerPrefs::TryGetInt("whole_float_int"), 12);
  for (const char* bad : {"huge_int", "wide_int", "negative_wide", "fraction_int", "huge_float", "infinite_float",
                          "no_value", "not_an_entry"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(bad)) << bad;
  }
}

TEST_F(ServicesTest, APreferencesFileReadOnlyInPartIsKeptAsBadBeforeTheNextSaveReplacesIt) {
  struct Case {
    const char* what;
    std::string text;
    // Whether the old text must turn up in the ".bad" file once the next save has replaced the
    // main one.
    bool kept;
  };
  // Losing a single entry is enough to count as read in part: in the third case "b" claims to be
  // an int but holds text, and the whole file is kept although "a" is fine.
  const Case cases[] = {
      {"not JSON", "{\"last_save_survival\": {\"type\": \"string\", \"val", true},
      {"no table of entries", "[1, 2, 3]", true},
      {"one unreadable entry", R"({"a": {"type": "string", "value": "x"}, "b": {"type": "int", "value": "y"}})", true},
      {"readable", R"({"a": {"type": "string", "value": "x"}})", false},
  };
  const std::string bad = PlayerPrefs::FilePath() + ".bad";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a copy left by the previous case would make the last one, which expects none,
    // fail.
    std::filesystem::remove(bad);
    std::ofstream(PlayerPrefs::FilePath(), std::ios::trunc) << c.text;
    PlayerPrefs::Reload();
    PlayerPrefs::SetString("k", "v");
    PlayerPrefs::Save();
    ASSERT_EQ(std::filesystem::exists(bad), c.kept);
    if (c.kept) {
      std::ifstream in(bad);
      // The copy must match the old file character for character, so that nothing the reader
      // skipped is lost.
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
    }
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
    PlayerPrefs::SetString("k", "w");
    PlayerPrefs::Save();
    EXPECT_FALSE(std::filesystem::exists(bad + ".1")) << "a file read whole is not kept again";
  }
}

TEST_F(ServicesTest, DispatcherRunsCallsFromOtherThreadsOnTheMainThreadNextFrame) {
  std::vector<int> seen;
  bool allOnMain = true;
  std::vector<std::thread> workers;
  // Four workers with 50 calls each give the 200 entries expected below. The workers only enqueue;
  // seen and allOnMain are touched by the queued calls alone, so they need no lock as long as
  // those run on one thread. t is captured by value because the loop changes it while earlier
  // threads are running.
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i)
        MainThreadDispatcher::Enqueue([&, t] {
          allOnMain = allOnMain && MainThreadDispatcher::IsMainThread();
          seen.push_back(t);
        });
    });
  for (auto& w : workers) w.join();
  // The workers have all ended and still nothing has run: a queued call waits for the next frame.
  EXPECT_TRUE(seen.empty());
  Step();
  EXPECT_EQ(seen.size(), 200u);
  EXPECT_TRUE(allOnMain);
}

// Both pointers are written after the wait, so what they point to must outlive it. The caller
// drops the returned AsyncTask, and the body still resumes.
AsyncTask WaitThenMark(bool* flag, bool* onMain) {
  co_await Async::Delay(1.0f);
  *onMain = MainThreadDispatcher::IsMainThread();
  *flag = true;
}

TEST_F(ServicesTest, AsyncDelayResumesOnTheMainThreadAfterRealTime) {
  bool done = false, onMain = false;
  Time::SetTimeScale(0.0f);  // real time still passes
  WaitThenMark(&done, &onMain);
  // The wait may end in step 60 or 61, which leaves room for rounding in the summed frame times.
  Step(59);
  EXPECT_FALSE(done);
  Step(2);
  EXPECT_TRUE(done);
  EXPECT_TRUE(onMain);
}

TEST_F(ServicesTest, OpenUrlHandsOnlyWebAddressesToTheOpener) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& u) { opened.push_back(u); });
  // The scheme is matched without regard to case. Another scheme, a space in the address, or text
  // shaped like a command-line option returns false and does not reach the opener, so two calls
  // are recorded out of five.
  EXPECT_TRUE(Application::OpenURL("https://example.org/privacy"));
  EXPECT_TRUE(Application::OpenURL("HTTP://example.org"));
  EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(Application::OpenURL("https://example.org/a b"));
  EXPECT_FALSE(Application::OpenURL("--help"));
  EXPECT_EQ(opened.size(), 2u);
  // The opener holds a reference to the local list, so it must be taken out before the test
  // returns.
  Application::SetUrlOpener(nullptr);
}

TEST_F(ServicesTest, NetworkModesAndRegion) {
  Application::SetNetworkMode(NetworkMode::Off);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  Application::SetNetworkMode(NetworkMode::On);
  EXPECT_NE(Application::internetReachability(), NetworkReachability::NotReachable);
  Application::SetNetworkMode(NetworkMode::Auto);
  Application::SetRegionCode("VN");
  EXPECT_EQ(Application::regionCode(), "VN");
  Application::SetRegionCode("");
  // With no code set, the test pins only the length of the result, two characters, and not its
  // value.
  EXPECT_EQ(Application::regionCode().size(), 2u);
}

TEST_F(ServicesTest, RandomIsRepeatableAndWithinItsRanges) {
  Random::InitState(99);
  std::vector<float> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::value());
  Random::InitState(99);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::value(), first[i]);
  for (int i = 0; i < 2000; ++i) {
    // The upper end is excluded for integers, so this gives 3, 4 or 5, whereas value() is allowed
    // to reach 1. An empty range such as (5, 5) returns its lower bound.
    int r = Random::Range(3, 6);
    EXPECT_GE(r, 3);
    EXPECT_LT(r, 6);
    float v = Random::value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    EXPECT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST_F(ServicesTest, LogRaisesMessageReceivedWithItsType) {
  std::vector<std::pair<std::string, LogType>> got;
  // The token is needed to remove the handler, which refers to a local of this test. "after" is
  // logged once it is gone, so the count stays at 2.
  EventToken t = Log::messageReceived().Add(
      [&](const std::string& text, const std::string&, LogType type) { got.emplace_back(text, type); });
  Log::SetEchoToStderr(false);
  Log::Error("boom");
  Log::Warning("careful");
  Log::SetEchoToStderr(true);
  Log::messageReceived().Remove(t);
  Log::Info("after");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].second, LogType::Error);
  EXPECT_EQ(got[1].first, "careful");
}

}  // namespace
