/*
 * Runs the save system against real files in the fixture's folder and checks what ends up on disk,
 * in the log and in the preferences. A typical test plants bytes under the default save name, lets
 * PlayerData::LoadLast read them, saves, and then compares or decodes the files.
 * PlayerData::Unload followed by SaveTool::ResetRunState stands for a restart inside one process,
 * so the next load starts from the disk again. Expectations on log text need CaptureLog first,
 * because earlier lines are not collected.
 */
#include "platform/engine/Log.h"
#include "state/GameSave.h"
#include "state/PreferenceKey.h"
#include "state/SaveFileCodec.h"
#include "tests/save/SaveFixture.h"

using namespace Ombrel;
using Platform::PlayerPrefs;

namespace {

class SaveToolTest : public SaveTest::SaveFixture {
 protected:
  // Subscribes to the log for the rest of the test. The text arrives in `lines`, while the
  // returned vector is always empty. Call it once per test, since `token` remembers a single
  // subscription.
  std::vector<std::string> CaptureLog() {
    token = Platform::Log::messageReceived().Add(
        [this](const std::string& text, const std::string&, Platform::LogType) { lines.push_back(text); });
    return {};
  }
  // The handler holds a pointer to this object, so it has to go before the test is destroyed, or a
  // later log message would call into freed memory.
  void TearDown() override {
    if (token) Platform::Log::messageReceived().Remove(token);
    SaveFixture::TearDown();
  }
  bool Logged(const std::string& start) const {
    // rfind with position 0 can match only at the start of the line, so callers pass the fixed
    // beginning and leave out what varies, such as whatever follows the bracket in "Saved:
    // 'hoardmania.ombrel' (".
    for (const auto& l : lines)
      if (l.rfind(start, 0) == 0) return true;
    return false;
  }
  std::vector<std::string> lines;
  // Zero means that nothing is subscribed, and TearDown then has nothing to remove.
  Platform::EventToken token = 0;
};

TEST_F(SaveToolTest, FirstRunStartsANewGameAndWritesNothingUntilTheFirstPause) {
  CaptureLog();
  PlayerData* d = PlayerData::LoadLast().get();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->user_coin, 2000);
  EXPECT_EQ(PlayerData::file_loaded, "hoardmania");
  EXPECT_TRUE(Logged("[SaveTool] File 'hoardmania.ombrel' not found or invalid filename. Returning null."));
  // Running the engine without a GameSave component in the scene must not create the file.
  engine->Step(1.0f / 60, 5);
  EXPECT_FALSE(Platform::FileSystem::Exists(PathOf("hoardmania.ombrel")));

  Platform::GameObject::Create("save")->AddComponent<Controller::GameSave>();
  engine->SendApplicationPause(true);
  EXPECT_TRUE(Platform::FileSystem::Exists(PathOf("hoardmania.ombrel")));
  EXPECT_TRUE(Logged("[SaveTool] Saved: 'hoardmania.ombrel' ("));
  // Writing the preferences out and reading them back shows that the save name was stored, not
  // just held in memory.
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetString(Utils::PreferenceKey::LAST_SAVE), "hoardmania");
}

TEST_F(SaveToolTest, QuitSavesAndTheNextRunLoadsTheSameValues) {
  PlayerData::LoadLast()->user_coin = 123456;
  Platform::GameObject::Create("save")->AddComponent<Controller::GameSave>();
  engine->SendApplicationQuit();
  // Both calls are needed to imitate a new process: the first drops the loaded player, the second
  // clears what SaveTool remembers about the run.
  PlayerData::Unload();
  SaveTool::ResetRunState();
  EXPECT_EQ(PlayerData::LoadLast()->user_coin, 123456);
}

TEST_F(SaveToolTest, AnUnreadableFileGivesANewGameAndIsKeptAsBadBeforeTheFirstSave) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool keptAsBad;
  };
  std::vector<uint8_t> good = SaveFileCodec::Encode(PlayerData("hoardmania"));
  // Half of a valid save starts like a good file and then breaks off, which is a different failure
  // from garbage at the first byte.
  std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  for (const Case& c : {Case{"garbage", {0xff, 0x00, 0x13, 0x37}, true}, Case{"truncated", truncated, true},
                        Case{"empty", {}, false}}) {
    SCOPED_TRACE(c.what);
    PlayerData::Unload();
    SaveTool::ResetRunState();
    // All cases share one folder, so a .bad file left by the case before would hide a missing one
    // here.
    Platform::FileSystem::Remove(PathOf("hoardmania.ombrel.bad"));
    WriteBytes("hoardmania.ombrel", c.bytes);
    PlayerData* d = PlayerData::LoadLast().get();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->user_coin, 2000);
    EXPECT_EQ(ReadBytes("hoardmania.ombrel"), c.bytes);  // untouched until a save
    d->Save();
    // An empty file holds nothing worth keeping, so the save replaces it without making a .bad
    // copy.
    EXPECT_EQ(Platform::FileSystem::Exists(PathOf("hoardmania.ombrel.bad")), c.keptAsBad);
    if (c.keptAsBad) {
      EXPECT_EQ(ReadBytes("hoardmania.ombrel.bad"), c.bytes);
    }
    EXPECT_EQ(SaveFileCodec::Decode(ReadBytes("hoardmania.ombrel"))->user_coin, 2000);
  }
}

TEST_F(SaveToolTest, EarlierUnreadableFilesAreKeptUpToThree) {
  // One run that finds an unreadable save and then saves over it. The last byte marks which run
  // the file came from, so the copies can be told apart.
  auto runWith = [&](uint8_t mark) {
    PlayerData::Unload();
    SaveTool::ResetRunState();
    WriteBytes("hoardmania.ombrel", {0xff, 0x00, mark});
    PlayerData::LoadLast()->Save();
  };
  for (uint8_t mark : {1, 2, 3, 4}) runWith(mark);
  // The newest copy has no number and older ones move up by one. After marks 1 to 4, .bad holds 4,
  // .bad.1 holds 3, .bad.2 holds 2, and mark 1 has been dropped.
  EXPECT_EQ(ReadBytes("hoardmania.ombrel.bad"), (std::vector<uint8_t>{0xff, 0x00, 4}));
  EXPECT_EQ(ReadBytes("hoardmania.ombrel.bad.1"), (std::vector<uint8_t>{0xff, 0x00, 3}));
  EXPECT_EQ(ReadBytes("hoardmania.ombrel.bad.2"), (std::vector<uint8_t>{0xff, 0x00, 2}));
  EXPECT_FALSE(Platform::FileSystem::Exists(PathOf("hoardmania.ombrel.bad.3")));
}

TEST_F(SaveToolTest, ALegacyFileIsReadKeptOnceAndRewrittenAsMessagePack) {
  std::vector<uint8_t> legacy = Fixture("nrbf/full_state.bin");
  WriteBytes("hoardmania.ombrel", legacy);
  CaptureLog();
  PlayerData* d = PlayerData::LoadLast().get();
  ASSERT_NE(d, nullptr);
  // No Save call comes before this check: loading alone keeps the old bytes as .legacy and
  // rewrites the main file.
  EXPECT_TRUE(Logged("[SaveTool] Re-saved in MessagePack format"));
  EXPECT_EQ(ReadBytes("hoardmania.ombrel.legacy"), legacy);
  auto reread = SaveFileCodec::Decode(ReadBytes("hoardmania.ombrel"));
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->user_coin, d->user_coin);
  EXPECT_EQ(reread->user_gem, d->user_gem);
  EXPECT_EQ(reread->dictSlotBot, d->dictSlotBot);
  EXPECT_EQ(reread->userInfo->user_name, d->userInfo->user_name);
}

TEST_F(SaveToolTest, LegacyShapesAndFailures) {
  struct Case {
    const char* fixture;
    bool loads;
  };
  for (Case c : {Case{"nrbf/full_state.bin", true}, Case{"nrbf/null_state.bin", true},
                 Case{"nrbf/other_root.bin", false}}) {
    SCOPED_TRACE(c.fixture);
    PlayerData::Unload();
    SaveTool::ResetRunState();
    WriteBytes("hoardmania.ombrel", Fixture(c.fixture));
    auto loaded = SaveTool::LoadFile("hoardmania.ombrel");
    EXPECT_EQ(loaded != nullptr, c.loads);
  }
  std::vector<uint8_t> legacy = Fixture("nrbf/full_state.bin");
  // The cuts fall after the first byte, after 17 bytes (the size of the header SharedStringBomb
  // writes, 1 + 4 * 4), in the middle, and just before the last byte. Even the last one must fail,
  // so a file without its end marker is not accepted.
  for (size_t cut : {size_t(1), size_t(17), legacy.size() / 2, legacy.size() - 1}) {
    SCOPED_TRACE(cut);
    WriteBytes("cut.ombrel", std::vector<uint8_t>(legacy.begin(), legacy.begin() + cut));
    EXPECT_EQ(SaveTool::LoadFile("cut.ombrel"), nullptr);
  }
}

// An old save whose item list refers to one long string thousands of times: a few hundred kilobytes on disk that
// would read as gigabytes.
std::vector<uint8_t> SharedStringBomb(std::size_t textBytes, int references) {
  std::vector<uint8_t> b;
  auto u8 = [&](int v) { b.push_back(static_cast<uint8_t>(v)); };
  // Lowest byte first: 2000 is 0x7d0 and becomes d0 07 00 00.
  auto i32 = [&](int32_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<int>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
  };
  auto text = [&](const std::string& t) {
    // The length goes in front, seven bits per byte and lowest bits first, with the high bit set
    // while more follow. 204800 becomes 80 c0 0c. An empty text still writes one zero byte.
    for (std::size_t n = t.size();; n >>= 7) {
      if (n < 0x80) {
        u8(static_cast<int>(n));
        break;
      }
      u8(static_cast<int>((n & 0x7f) | 0x80));
    }
    b.insert(b.end(), t.begin(), t.end());
  };
  u8(0), i32(1), i32(-1), i32(1), i32(0);
  // The root object has a single member, and its value, the list object with id 2, follows inline.
  // Records must therefore stay in this order, since each value is read where its member is due.
  u8(4), i32(1), text("Ombrel.PlayerData"), i32(1), text("lstItemUnlock"), u8(2);
  u8(4), i32(2), text("System.Collections.Generic.List`1[[System.String]]"), i32(3), text("_items"), text("_size"),
      text("_version"), u8(6), u8(0), u8(0), u8(8), u8(8);
  u8(17), i32(3), i32(references);  // _items
  // The first array slot holds the text itself under id 4. The loop below starts at 1 because each
  // remaining slot is a five-byte reference to that id.
  u8(6), i32(4), text(std::string(textBytes, 'x'));
  for (int i = 1; i < references; ++i) u8(9), i32(4);
  i32(references), i32(1);  // _size, _version
  u8(11);
  return b;
}

TEST_F(SaveToolTest, AnOldSaveThatWouldGrowBeyondItsBudgetIsRefusedAndKept) {
  CaptureLog();
  // About 215 kilobytes on disk: 204800 bytes of text plus 1999 references of five bytes. Copying
  // the text into each slot would take 2000 * 204800, over 400 million characters.
  const std::vector<uint8_t> bomb = SharedStringBomb(200 * 1024, 2000);
  WriteBytes("hoardmania.ombrel", bomb);
  PlayerData* d = PlayerData::LoadLast().get();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->user_coin, 2000);
  EXPECT_TRUE(Logged("[SaveTool] Legacy load failed: NRBF: the old save would grow past"));
  d->Save();
  EXPECT_EQ(ReadBytes("hoardmania.ombrel.bad"), bomb);
  // The file written after the refusal is a small new game, so none of the long text was carried
  // over.
  EXPECT_LT(ReadBytes("hoardmania.ombrel").size(), 4096u);
  // The same shape within budget still reads.
  PlayerData::Unload();
  SaveTool::ResetRunState();
  // 20 references to 64 characters make 1280, which shows that the refusal depends on the size and
  // not on shared references as such.
  WriteBytes("small.ombrel", SharedStringBomb(64, 20));
  auto small = SaveTool::LoadFile("small.ombrel");
  ASSERT_NE(small, nullptr);
  ASSERT_TRUE(small->lstItemUnlock.has_value());
  EXPECT_EQ(small->lstItemUnlock->size(), 20u);
}

TEST_F(SaveToolTest, ALeftoverTemporaryFileNeverReplacesTheSave) {
  auto d = PlayerData::LoadLast();
  d->user_coin = 77;
  d->Save();
  // A crash between writing the temporary file and renaming it leaves both behind.
  WriteBytes("hoardmania.ombrel.tmp", {0x01, 0x02});
  PlayerData::Unload();
  EXPECT_EQ(PlayerData::LoadLast()->user_coin, 77);
}

TEST_F(SaveToolTest, RecordingADifferentBotInASlotSavesAtOnceAndTheSameBotDoesNot) {
  auto d = PlayerData::LoadLast();
  CaptureLog();
  // Counts the saves logged since CaptureLog, so a save that was skipped shows as an unchanged
  // number.
  auto saves = [&] { return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
                       return l.rfind("[SaveTool] Saved:", 0) == 0; }); };
  d->AddBotToSlot("slot_1", "normal_cat");
  EXPECT_EQ(saves(), 1);
  EXPECT_EQ((*SaveFileCodec::Decode(ReadBytes("hoardmania.ombrel"))->dictSlotBot)["slot_1"], "normal_cat");
  d->AddBotToSlot("slot_1", "normal_cat");
  EXPECT_EQ(saves(), 1);
  d->AddBotToSlot("slot_1", "golden_cat");
  EXPECT_EQ(saves(), 2);
}

TEST_F(SaveToolTest, FileNameRulesAndListing) {
  CaptureLog();
  EXPECT_FALSE(SaveTool::IsValidFilename(""));
  EXPECT_FALSE(SaveTool::IsValidFilename("   "));
  EXPECT_FALSE(SaveTool::IsValidFilename("../escape.ombrel"));
  EXPECT_TRUE(SaveTool::IsValidFilename("hoardmania.ombrel"));
  PlayerData data("x");
  SaveTool::SaveFile("a/b.ombrel", data);
  EXPECT_TRUE(Logged("[SaveTool] Invalid filename provided: 'a/b.ombrel'. Save operation aborted."));
  SaveTool::SaveFile("one.ombrel", data);
  // The extension is matched without regard to case, so this file must appear in the listing for
  // ".ombrel", under the name it was given.
  SaveTool::SaveFile("two.OMBREL", data);
  WriteBytes("other.txt", {1});
  auto all = SaveTool::GetAllSave(".ombrel");
  // Sorted so that the comparison does not depend on the order in which the folder is listed.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<std::string>{"one.ombrel", "two.OMBREL"}));
  SaveTool::DeleteFile("one.ombrel");
  EXPECT_TRUE(Logged("[SaveTool] Deleted 'one.ombrel'."));
  SaveTool::DeleteFile("one.ombrel");
  EXPECT_TRUE(Logged("[SaveTool] Attempted to delete 'one.ombrel', but it does not exist."));
}

TEST_F(SaveToolTest, NamesThatWouldForgeLogLinesHideOrClimbAreRefusedAndThePreferenceFallsBack) {
  struct Case {
    const char* what;
    std::string name;  // without the extension
    bool valid;
  };
  // The NUL case passes its length explicitly, because a plain literal would end at the NUL and
  // test the valid name "a".
  const Case cases[] = {
      {"the default", "hoardmania", true},
      {"spaces and digits", "my save 2", true},
      {"other languages", "nâng cấp", true},
      {"a dot inside", "slot.one", true},
      {"a slash", "a/b", false},
      {"a climb", "../escape", false},
      {"a backslash", "a\\b", false},
      {"a leading dot", ".hidden", false},
      {"dots only", "..", false},
      {"a line feed", "a\nb", false},
      {"a carriage return", "a\rb", false},
      {"a tab", "a\tb", false},
      {"an escape sequence", "a\x1b[2Jb", false},
      {"DEL", "a\x7f", false},
      {"NUL", std::string("a\0b", 3), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = c.name + PlayerData::extension;
    EXPECT_EQ(SaveTool::IsValidFilename(file), c.valid);
    // The verdict must be the same with and without the extension, since the preference stores the
    // bare name and SaveFile receives the full one.
    EXPECT_EQ(SaveTool::IsValidFilename(c.name), c.valid);
    PlayerPrefs::SetString(Utils::PreferenceKey::LAST_SAVE, c.name);
    EXPECT_EQ(PlayerData::GetLastSave(), c.valid ? c.name : "hoardmania");
    SaveTool::SaveFile(file, PlayerData("x"));
    // For "../escape" this path leads out of the test folder, so the check also covers a file
    // written next to it.
    EXPECT_EQ(std::filesystem::exists(dir / file), c.valid);
  }
}

TEST_F(SaveToolTest, ASaveNameThatIsAFolderIsReportedOnceAsAFolderAndTheRunCountsTheFailedSaves) {
  std::filesystem::create_directories(dir / "hoardmania.ombrel");
  CaptureLog();
  // The counter may already hold failures from earlier in the process, so only the difference is
  // compared.
  const int failedBefore = Platform::FileSystem::FailedWrites();
  PlayerData* d = PlayerData::LoadLast().get();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->user_coin, 2000);
  d->Save();
  d->Save();
  const auto count = [&](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  // One load and two saves all meet the folder, yet it is logged once. The failure count still
  // rises by one for each save.
  EXPECT_EQ(count("[SaveTool] 'hoardmania.ombrel' is a folder, not a save file"), 1);
  EXPECT_EQ(count("not found or invalid filename"), 0);
  EXPECT_EQ(count("Error Saving"), 0);
  EXPECT_EQ(Platform::FileSystem::FailedWrites() - failedBefore, 2) << "a run still ends by reporting them";
  EXPECT_TRUE(std::filesystem::is_directory(dir / "hoardmania.ombrel"));
  EXPECT_FALSE(std::filesystem::exists(dir / "hoardmania.ombrel.tmp"));
}

}  // namespace
