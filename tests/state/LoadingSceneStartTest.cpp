/*
 * Loads the loading scene by name and checks that one frame creates the game's data objects, then
 * unloads the scene and checks that they remain. The scenes are registered before the load by
 * name, and the step comes before the first look at the data.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "scenes/SceneCatalog.h"
#include "state/ContentLibrary.h"
#include "state/GameData.h"
#include "state/GameOptimize.h"
#include "state/PlayerData.h"
#include "tests/support/StateFixture.h"

using namespace Ombrel;

namespace {

using LoadingSceneStartTest = StateTest::StateFixture;

TEST_F(LoadingSceneStartTest, TheLoadingSceneStartsTheGameInItsFirstFrameAndTheRegistryOutlivesIt) {
  Hoardmania::Scenes::SceneCatalog::RegisterAll();
  Platform::SceneManager::LoadSceneAsync("LoadingScene");
  Step();
  GameData* data = GameData::Get();
  ASSERT_NE(data, nullptr);
  ASSERT_NE(PlayerData::Get(), nullptr);
  EXPECT_EQ(PlayerData::Get()->user_coin, 2000);
  EXPECT_EQ(data->coinRuntime->RuntimeValue(), 2000);
  EXPECT_EQ(data->npcNamesRandom.size(), 8u);
  EXPECT_EQ(data->botDataSOs.size(), ContentLibrary::Get().bots.size());
  EXPECT_NE(GameData::GetItemDataById("item_baseball"), nullptr);
  EXPECT_NE(Helper::GameOptimize::Get(), nullptr);

  Platform::SceneManager::UnloadSceneAsync("LoadingScene");
  // Comparing with the pointer taken earlier, rather than with null, shows that the registry was
  // kept and not lost with its scene.
  Step(3);
  EXPECT_EQ(GameData::Get(), data);
  EXPECT_NE(Helper::GameOptimize::Get(), nullptr);
}

}  // namespace
