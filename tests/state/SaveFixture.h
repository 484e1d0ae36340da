/*
 * Gives a test its own folder on disk with the real save store, and takes both away afterwards.
 * The engine, the store and the player state are process-wide or shared by the calls under test,
 * so SetUp resets them before the body runs and TearDown clears them before the folder is removed.
 */
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/PlayerPrefs.h"
#include "state/ISaveFileStore.h"
#include "state/PlayerData.h"
#include "state/SaveTool.h"

namespace SaveTest {

// A fresh data folder, the disk store installed and no current player state.
class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    // The test name and the process id keep test processes that run side by side out of each
    // other's folders.
    dir = std::filesystem::temp_directory_path() /
          ("hm-save-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Platform::Application::SetPersistentDataPath(dir.string());
    Platform::PlayerPrefs::Reload();
    Ombrel::SaveTool::Install();
    Ombrel::SaveTool::ResetRunState();
    Ombrel::PlayerData::Unload();
    // A static that outlives a test, so a name left by the previous one is put back to the
    // default.
    Ombrel::PlayerData::file_loaded = Ombrel::PlayerData::kDefaultSaveName;
  }
  void TearDown() override {
    Ombrel::PlayerData::Unload();
    Ombrel::ISaveFileStore::Set(nullptr);
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  std::string PathOf(const std::string& file) const { return (dir / file).string(); }
  // A missing file reads as empty bytes, so a test that must tell the two apart has to ask Exists.
  std::vector<uint8_t> ReadBytes(const std::string& file) const {
    return Platform::FileSystem::ReadAll(PathOf(file)).value_or(std::vector<uint8_t>{});
  }
  void WriteBytes(const std::string& file, const std::vector<uint8_t>& bytes) const {
    Platform::FileSystem::WriteAtomically(PathOf(file), bytes, false);
  }
  // Unlike ReadBytes, this throws when the file is missing, so a test cannot go on with empty
  // data.
  static std::vector<uint8_t> Fixture(const std::string& relative) {
    return Platform::FileSystem::ReadAll(std::string(HM_FIXTURE_DIR) + "/" + relative).value();
  }

  std::unique_ptr<Platform::Engine> engine;
  std::filesystem::path dir;
};

}  // namespace SaveTest
