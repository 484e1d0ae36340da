/*
 * Registers scenes as callbacks that create objects, loads and unloads them over engine frames,
 * and checks which objects and scenes remain. Handles filled inside the callbacks serve as probes,
 * since a handle tests false once its object is gone.
 */
#include "platform/engine/SceneManager.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Platform;
using namespace EngineTest;

namespace {

class SceneTest : public EngineFixture {};

TEST_F(SceneTest, AdditiveLoadCompletesOverFramesAndUnloadKeepsSurvivors) {
  Handle<GameObject> survivor, menuObject, mainObject;
  SceneManager::RegisterScene("Menu", [&] {
    menuObject = GameObject::Create("menu-thing");
    GameObject* keep = GameObject::Create("keeper");
    SceneManager::DontDestroyOnLoad(keep);
    survivor = keep;
  });
  SceneManager::RegisterScene("Main", [&] { mainObject = GameObject::Create("main-thing"); });

  auto menu = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Single);
  ASSERT_TRUE(menu);
  EXPECT_FALSE(menu->isDone);
  Step();
  // One step runs the callback, but the operation reports done only after the second. Waits for a
  // load or unload therefore take two steps.
  EXPECT_TRUE(menuObject);
  EXPECT_FALSE(menu->isDone);
  Step();
  EXPECT_TRUE(menu->isDone);

  auto main = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
  Step(2);
  EXPECT_TRUE(main->isDone);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");

  auto unload = SceneManager::UnloadSceneAsync("Menu");
  Step(2);
  EXPECT_TRUE(unload->isDone);
  // Both objects came from the same callback, yet only the one passed to DontDestroyOnLoad
  // outlives the scene. The active scene then moves on to Main, the one still loaded.
  EXPECT_FALSE(menuObject);
  EXPECT_TRUE(survivor);
  EXPECT_TRUE(mainObject);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Main");
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneTest, SingleLoadReplacesEveryOtherScene) {
  Handle<GameObject> a, b;
  SceneManager::RegisterScene("A", [&] { a = GameObject::Create("a"); });
  SceneManager::RegisterScene("B", [&] { b = GameObject::Create("b"); });
  SceneManager::LoadSceneAsync("A");
  Step(2);
  SceneManager::LoadSceneAsync("B", LoadSceneMode::Single);
  Step(2);
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
