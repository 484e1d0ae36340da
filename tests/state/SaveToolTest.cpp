/*
 * Runs loading and saving against real files: PlayerData chooses the name and holds the state,
 * SaveTool reads and writes the file, and SaveFileCodec is used directly to check what reached the
 * disk. A new run is imitated by unloading the player state and resetting SaveTool's run state
 * while the files stay. Old saves are taken from fixtures or built byte by byte, and many outcomes
 * are read from the log. Unreadable and old files must survive under another name before a save
 * replaces them.
 */
#include <algorithm>

#include "platform/engine/Log.h"
#include "state/GameSave.h"
#include "state/PreferenceKey.h"
#include "state/SaveFileCodec.h"
#include "tests/state/SaveFixture.h"

using namespace Ombrel;
using Platform::PlayerPrefs;

namespace {

class SaveToolTest : public SaveTest::SaveFixture {
 protected:
  // The messages arrive in the lines member as they are logged; the returned vector is empty.
  std::vector<std::string> CaptureLog() {
    token = Platform::Log::messageReceived().Add(
        [this](const std::string& text, const std::string&, Platform::LogType) { lines.push_back(text); });
    return {};
  }
  void TearDown() override {
    // The handler captures this, so it has to be removed before the fixture object is destroyed. A
    // token of 0 means that CaptureLog was not called.
    if (token) Platform::Log::messageReceived().Remove(token);
    SaveFixture::TearDown();
  }
  // Matches the beginning of a line, so a test can leave out the part that varies, such as a size.
  bool Logged(const std::string& start) const {
    for (const auto& l : lines)
      if (l.rfind(start, 0) == 0) return true;
    return false;
  }
  std::vector<std::string> lines;
  Platform::EventToken token = 0;
};

TEST_F(SaveToolTest, FirstRunStartsANewGameAndWritesNothingUntilTheFirstPause) {
  CaptureLog();
  PlayerData* d = PlayerData::LoadLast().get();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->user_coin, 2000);
  EXPECT_EQ(PlayerData::file_loaded, "hoardmania");
  EXPECT_TRUE(Logged("[SaveTool] File 'hoardmania.ombrel' not found or invalid filename. Returning null."));
  // Five frames without a save component must not create the file.
  engine->Step(1.0f / 60, 5);
  EXPECT_FALSE(Platform::FileSystem::Exists(PathOf("hoardmania.ombrel")));

  Platform::GameObject::Create("save")->AddComponent<Controller::GameSave>();
  engine->SendApplicationPause(true);
  EXPECT_TRUE(Platform::FileSystem::Exists(PathOf("hoardmania.ombrel")));
  EXPECT_TRUE(Logged("[SaveTool] Saved: 'hoardmania.ombrel' ("));
  // Saving and reloading the preferences shows that the name was stored and was not just held in
  // memory.
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetString(Utils::PreferenceKey::LAST_SAVE), "hoardmania");
}

TEST_F(SaveToolTest, QuitSavesAndTheNextRunLoadsTheSameValues) {
  PlayerData::LoadLast()->user_coin = 123456;
  Platform::GameObject::Create("save")->AddComponent<Controller::GameSave>();
  engine->SendApplicationQuit();
  // Without dropping the current state, the next check could be met from memory; now the coins
  // must come from the file written on quitting.
  PlayerData::Unload();
  SaveTool::ResetRunState();
  EXPECT_EQ(PlayerData::LoadLast()->user_coin, 123456);
}

TEST_F(SaveToolTest, AnUnreadableFileGivesANewGameAndIsKeptAsBadBeforeTheFirstSave) {
  // An empty file is replaced without a copy, since it has no bytes to keep.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool keptAsBad;
  };
  std::vector<uint8_t> good = SaveFileCodec::Encode(PlayerData("hoardmania"));
  // The first half of a valid save, so the beginning looks right and the reader fails later on.
  std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  for (const Case& c : {Case{"garbage", {0xff, 0x00, 0x13, 0x37}, true}, Case{"truncated", truncated, true},
                        Case{"empty", {}, false}}) {
    SCOPED_TRACE(c.what);
    PlayerData::Unload();
    SaveTool::ResetRunState();
    // Removes the copy left by the row before, so that the check for a kept file speaks for this
    // row.
    Platform::FileSystem::Remove(PathOf("hoardmania.ombrel.bad"));
    WriteBytes("hoardmania.ombrel", c.bytes);
    PlayerData* d = PlayerData::LoadLast().get();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->user_coin, 2000);
    EXPECT_EQ(ReadBytes("hoardmania.ombrel"), c.bytes);  // untouched until a save
    // Loading left the unreadable file in place; it is this first save that moves it aside and
    // writes a good one.
    d->Save();
    EXPECT_EQ(Platform::FileSystem::Exists(PathOf("hoardmania.ombrel.bad")), c.keptAsBad);
    if (c.keptAsBad) {
      EXPECT_EQ(ReadBytes("hoardmania.ombrel.bad"), c.bytes);
    }
    EXPECT_EQ(SaveFileCodec::Decode(ReadBytes("hoardmania.ombrel"))->user_coin, 2000);
  }
}

TEST_F(SaveToolTest, EarlierUnreadableFilesAreKeptUpToThree) {
  // One whole run: a fresh start finds an unreadable file and saves over it. The third byte marks
  // which run the file belongs to.
  auto runWith = [&](uint8_t mark) {
    PlayerData::Unload();
    SaveTool::ResetRunState();
    WriteBytes("hoardmania.ombrel", {0xff, 0x00, mark});
    PlayerData::LoadLast()->Save();
  };
  for (uint8_t mark : {1, 2, 3, 4}) runWith(mark);
  // The newest file takes the plain .bad name and the older ones move up a number. After marks 1
  // to 4 the names hold 4, 3 and 2, and mark 1 has been dropped.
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
  // The rewrite happens during the load; this test never calls Save.
  EXPECT_TRUE(Logged("[SaveTool] Re-saved in MessagePack format"));
  EXPECT_EQ(ReadBytes("hoardmania.ombrel.legacy"), legacy);
  // Decoded by the MessagePack codec from the file itself, so an unchanged old file would not
  // pass.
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
  // null_state still gives a state object, while a file whose root is something else gives null.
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
  // A cut file must give null and not a half-filled state. The cuts leave one byte, 17 bytes, half
  // the file and all but its last byte; 17 is the length of an opening record as OldSaveItemList
  // writes it, one byte and four 32-bit integers.
  for (size_t cut : {size_t(1), size_t(17), legacy.size() / 2, legacy.size() - 1}) {
    SCOPED_TRACE(cut);
    WriteBytes("cut.ombrel", std::vector<uint8_t>(legacy.begin(), legacy.begin() + cut));
    EXPECT_EQ(SaveTool::LoadFile("cut.ombrel"), nullptr);
  }
}

// Writes the primitive pieces of the old binary format (NRBF) into one growing buffer.
struct OldSaveBytes {
  std::vector<uint8_t> b;
  void u8(int v) { b.push_back(static_cast<uint8_t>(v)); }
  void i32(int32_t v) {
    // Lowest byte first, whatever the host's byte order. The cast to unsigned makes the shift of a
    // negative number well defined: -1 becomes four bytes of 0xff.
    for (int i = 0; i < 4; ++i) u8(static_cast<int>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
  }
  void text(const std::string& t) {
    // The length goes before the text, seven bits per byte with the lowest first, and the high bit
    // says that another byte follows. A length of 300 is written as 0xac 0x02, and an empty text
    // as a single 0. The loop has no condition because the last byte leaves it.
    for (std::size_t n = t.size();; n >>= 7) {
      if (n < 0x80) {
        u8(static_cast<int>(n));
        break;
      }
      u8(static_cast<int>((n & 0x7f) | 0x80));
    }
    b.insert(b.end(), t.begin(), t.end());
  }
};

// An old save whose one field is an item list of `size` entries; `elements` writes the records of its array.
template <class Elements>
std::vector<uint8_t> OldSaveItemList(int32_t size, Elements elements) {
  // Object ids tie the records together: the header names object 1 as the root, its single field
  // holds object 2, the list, and the list's _items is array 3. Elements that need an id of their
  // own therefore start at 4.
  OldSaveBytes s;
  s.u8(0), s.i32(1), s.i32(-1), s.i32(1), s.i32(0);
  // Declares the one field as a plain object, so the list record that follows directly is its
  // value.
  s.u8(4), s.i32(1), s.text("Ombrel.PlayerData"), s.i32(1), s.text("lstItemUnlock"), s.u8(2);
  s.u8(4), s.i32(2), s.text("System.Collections.Generic.List`1[[System.String]]"), s.i32(3), s.text("_items"),
      s.text("_size"), s.text("_version"), s.u8(6), s.u8(0), s.u8(0), s.u8(8), s.u8(8);
  // The same size is written as the array length here and as _size below, so the elements callback
  // must supply exactly that many entries, by single records or by a run.
  s.u8(17), s.i32(3), s.i32(size);  // _items
  elements(s);
  s.i32(size), s.i32(1);  // _size, _version
  s.u8(11);
  return s.b;
}

// An item list that refers to one long string thousands of times: a few hundred kilobytes on disk that would read
// as gigabytes.
std::vector<uint8_t> SharedStringBomb(std::size_t textBytes, int references) {
  return OldSaveItemList(references, [&](OldSaveBytes& s) {
    // The first entry carries the text as object 4, and the rest only point to it.
    s.u8(6), s.i32(4), s.text(std::string(textBytes, 'x'));
    // Starts at 1 because the text itself was the first entry. Each reference takes five bytes, so
    // 2000 entries add just 1999 * 5 = 9995 bytes to the text.
    for (int i = 1; i < references; ++i) s.u8(9), s.i32(4);
  });
}

// An item list of nulls written as one run, the file padded after its end record: each byte of the file may stand
// for one element, and each element read takes far more than a byte.
std::vector<uint8_t> NullRunBomb(int32_t nulls) {
  // A single record of five bytes stands for the whole run, however long it is.
  auto bytes = OldSaveItemList(nulls, [&](OldSaveBytes& s) { s.u8(14), s.i32(nulls); });
  // The added bytes are zeros behind the end record. They make the file larger by one byte per
  // null without changing what it describes.
  bytes.resize(bytes.size() + static_cast<std::size_t>(nulls));
  return bytes;
}

TEST_F(SaveToolTest, AnOldSaveThatWouldGrowBeyondItsBudgetIsRefusedAndKept) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"one string referred to 2000 times", SharedStringBomb(200 * 1024, 2000)},
      {"16000 nulls in one run", NullRunBomb(16000)},
      {"a fuzzer's finding", Fixture("nrbf/over_budget.bin")},
  };
  CaptureLog();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData::Unload();
    SaveTool::ResetRunState();
    // The capture runs across the rows, so the lines of the previous one are dropped; otherwise
    // its refusal message could satisfy the checks below.
    lines.clear();
    WriteBytes("hoardmania.ombrel", c.bytes);
    PlayerData* d = PlayerData::LoadLast().get();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->user_coin, 2000);
    EXPECT_TRUE(Logged("[SaveTool] Legacy load failed: NRBF: at offset "));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("the stream would grow past") != std::string::npos;
    }));
    d->Save();
    EXPECT_EQ(ReadBytes("hoardmania.ombrel.bad"), c.bytes);
    // A small file shows that the save holds the new game and nothing of the refused list.
    EXPECT_LT(ReadBytes("hoardmania.ombrel").size(), 4096u);
  }
  // The same shapes within budget still read.
  PlayerData::Unload();
  SaveTool::ResetRunState();
  // LoadFile returns the list as it was read, before PlayerData repairs it, so the 2000 nulls
  // still count as 2000 entries.
  for (const auto& [bytes, entries] : {std::pair{SharedStringBomb(64, 20), 20u}, std::pair{NullRunBomb(2000), 2000u}}) {
    WriteBytes("small.ombrel", bytes);
    auto small = SaveTool::LoadFile("small.ombrel");
    ASSERT_NE(small, nullptr);
    ASSERT_TRUE(small->lstItemUnlock.has_value());
    EXPECT_EQ(small->lstItemUnlock->size(), entries);
  }
}

TEST_F(SaveToolTest, ALeftoverTemporaryFileNeverReplacesTheSave) {
  auto d = PlayerData::LoadLast();
  d->user_coin = 77;
  d->Save();
  // A crash between writing the temporary file and renaming it leaves both behind.
  WriteBytes("hoardmania.ombrel.tmp", {0x01, 0x02});
  // Forces the next load to go to the disk, where it has to take the file with the real name and
  // leave the .tmp beside it alone.
  PlayerData::Unload();
  EXPECT_EQ(PlayerData::LoadLast()->user_coin, 77);
}

TEST_F(SaveToolTest, RecordingADifferentBotInASlotSavesAtOnceAndTheSameBotDoesNot) {
  auto d = PlayerData::LoadLast();
  CaptureLog();
  // Counts over all lines captured so far, so the expected numbers add up over the test: 1, still
  // 1, then 2.
  auto saves = [&] { return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
                       return l.rfind("[SaveTool] Saved:", 0) == 0; }); };
  d->AddBotToSlot("slot_1", "normal_cat");
  EXPECT_EQ(saves(), 1);
  // Read back from the disk right after the call, so the save did not wait for a pause or for
  // quitting.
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
  // A bad name is refused with a log line and no exception.
  SaveTool::SaveFile("a/b.ombrel", data);
  EXPECT_TRUE(Logged("[SaveTool] Invalid filename provided: 'a/b.ombrel'. Save operation aborted."));
  SaveTool::SaveFile("one.ombrel", data);
  // The extension is matched without regard to case, so this file is listed while other.txt is
  // not.
  SaveTool::SaveFile("two.OMBREL", data);
  WriteBytes("other.txt", {1});
  auto all = SaveTool::GetAllSave(".ombrel");
  // Sorted first, so the test does not depend on the order in which the folder is listed.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<std::string>{"one.ombrel", "two.OMBREL"}));
  SaveTool::DeleteFile("one.ombrel");
  EXPECT_TRUE(Logged("[SaveTool] Deleted 'one.ombrel'."));
  // Deleting a file that is already gone is only logged.
  SaveTool::DeleteFile("one.ombrel");
  EXPECT_TRUE(Logged("[SaveTool] Attempted to delete 'one.ombrel', but it does not exist."));
}

TEST_F(SaveToolTest, NamesThatWouldForgeLogLinesHideOrClimbAreRefusedAndThePreferenceFallsBack) {
  struct Case {
    const char* what;
    std::string name;  // without the extension
    bool valid;
  };
  // The last row gives its length of 3 explicitly, because a string built from the bare literal
  // would end at the NUL and become the valid name "a".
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
    // bare name and the file functions get the full one.
    EXPECT_EQ(SaveTool::IsValidFilename(c.name), c.valid);
    PlayerPrefs::SetString(Utils::PreferenceKey::LAST_SAVE, c.name);
    EXPECT_EQ(PlayerData::GetLastSave(), c.valid ? c.name : "hoardmania");
    SaveTool::SaveFile(file, PlayerData("x"));
    // For "../escape" the path leads out of the test folder, so this also checks that nothing was
    // written beside it.
    EXPECT_EQ(std::filesystem::exists(dir / file), c.valid);
  }
}

TEST_F(SaveToolTest, ASaveNameThatIsAFolderIsReportedOnceAsAFolderAndTheRunCountsTheFailedSaves) {
  // A folder under the save's name can be neither read nor replaced as a file, so both the load
  // and the saves run into it.
  std::filesystem::create_directories(dir / "hoardmania.ombrel");
  CaptureLog();
  // The counter belongs to the process and may already hold failures from other tests, so the
  // difference is compared.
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
  // One load and two saves meet the folder, but the message appears once, while both failed saves
  // are still counted below.
  EXPECT_EQ(count("[SaveTool] 'hoardmania.ombrel' is a folder, not a save file"), 1);
  EXPECT_EQ(count("not found or invalid filename"), 0);
  EXPECT_EQ(count("Error Saving"), 0);
  EXPECT_EQ(Platform::FileSystem::FailedWrites() - failedBefore, 2) << "a run still ends by reporting them";
  EXPECT_TRUE(std::filesystem::is_directory(dir / "hoardmania.ombrel"));
  // A failed save must also leave no temporary file behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "hoardmania.ombrel.tmp"));
}

}  // namespace
