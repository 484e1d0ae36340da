/*
 * Gives each test a fresh engine, an empty data folder and a save store held in memory. SetUp
 * clears the static game state that would otherwise carry over between tests in one process, then
 * installs the store; TearDown detaches it before the fixture that owns it is destroyed. Tests
 * prepare saves through the store's files, build definitions with the helpers, advance time with
 * Step and read back what was recorded.
 */
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "state/BotDataSO.h"
#include "state/GameData.h"
#include "state/ISaveFileStore.h"
#include "state/ItemDataSO.h"
#include "state/PlayerData.h"

namespace StateTest {

// Remembers every write; hands out what a test put in `files`.
class FakeSaveStore : public Ombrel::ISaveFileStore {
 public:
  std::shared_ptr<Ombrel::PlayerData> LoadFile(const std::string& fileName) override {
    // Noted before the lookup, so a load that finds nothing is recorded too. A hit returns the
    // very object in the map, and changes made through it show there.
    loads.push_back(fileName);
    auto it = files.find(fileName);
    return it == files.end() ? nullptr : it->second;
  }
  void SaveFile(const std::string& fileName, const Ombrel::PlayerData& data) override {
    // A save does not enter files: a later LoadFile or DoesFileExist still sees only what the test
    // put there.
    saves.push_back(fileName);
    lastCoins = data.user_coin;
    // An absent slot map is recorded as an empty one, so the two look alike to a test.
    lastSlots = data.dictSlotBot.value_or(Ombrel::PlayerData::SlotBotMap{});
  }
  bool DoesFileExist(const std::string& fileName) override { return files.contains(fileName); }
  void DeleteFile(const std::string& fileName) override { files.erase(fileName); }

  std::map<std::string, std::shared_ptr<Ombrel::PlayerData>> files;
  std::vector<std::string> loads;
  std::vector<std::string> saves;
  int64_t lastCoins = 0;
  Ombrel::PlayerData::SlotBotMap lastSlots;  // what the last save recorded in the player's slots
};

// Collects log lines while alive.
class LogCapture {
 public:
  // The callback holds this, so the capture must stay where it was built until the destructor
  // removes the token. Lines logged earlier are not collected.
  LogCapture() {
    token_ = Platform::Log::messageReceived().Add(
        [this](const std::string& text, const std::string&, Platform::LogType type) {
          lines.push_back({text, type});
        });
  }
  ~LogCapture() { Platform::Log::messageReceived().Remove(token_); }
  bool Contains(const std::string& part) const {
    // Matches a case-sensitive part within a single line, whatever its log type.
    for (const auto& [text, type] : lines)
      if (text.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::pair<std::string, Platform::LogType>> lines;

 private:
  Platform::EventToken token_;
};

// One engine, a private data folder and preferences, no current player state, and a fake save store per test.
class StateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    // The process id keeps suites run at once from several checkouts on one machine out of each other's folders.
    dir = std::filesystem::temp_directory_path() /
          ("hm-state-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    // Process ids get reused, so a folder left by a run that ended early could have this name. It
    // is emptied before the path is set and the preferences are reloaded.
    std::filesystem::remove_all(dir);
    Platform::Application::SetPersistentDataPath(dir.string());
    Platform::PlayerPrefs::Reload();
    Ombrel::PlayerData::Unload();
    Ombrel::PlayerData::file_loaded = "hoardmania";
    Ombrel::ISaveFileStore::Set(&store);
    Ombrel::GameData::nextForcedSpawn.clear();
  }
  void TearDown() override {
    Ombrel::PlayerData::Unload();
    Ombrel::ISaveFileStore::Set(nullptr);
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  // Frames come first here but second in the engine's Step. Every frame gets the same dt, so
  // Step(60) advances about one second.
  void Step(int frames = 1, float dt = 1.0f / 60.0f) { engine->Step(dt, frames); }

  // A definition kept alive by the fixture.
  const Ombrel::Data::BotDataSO* Bot(const std::string& id, Ombrel::Data::RarityType rarity,
                                     Ombrel::Data::ColorType color, int64_t cost = 100, int64_t income = 10) {
    // Fields without a parameter keep their defaults. Ids are not compared, so a repeated id makes
    // a second definition.
    auto& bot = bots.emplace_back();
    bot.id = id;
    bot.rarityType = rarity;
    bot.colorType = color;
    bot.cost = cost;
    bot.income = income;
    return &bot;
  }
  const Ombrel::Data::ItemDataSO* Item(const std::string& id, Ombrel::Data::ItemType type, bool showInPopup = true) {
    auto& item = items.emplace_back();
    item.id = id;
    item.itemType = type;
    item.showInPopup = showInPopup;
    return &item;
  }

  std::unique_ptr<Platform::Engine> engine;
  std::filesystem::path dir;
  FakeSaveStore store;
  // A deque keeps its elements in place when more are added at the end, so pointers returned by
  // Bot and Item stay valid; a vector could move them.
  std::deque<Ombrel::Data::BotDataSO> bots;
  std::deque<Ombrel::Data::ItemDataSO> items;
};

}  // namespace StateTest
