/*
 * Checks that BotController::CreativeMode sets two animated copies behind a bot's model when
 * creative mode is on, and copies nothing otherwise. Each test builds its bot from the test_bot
 * template and steps once before calling; the animators list, one entry long before copying and
 * three after, shows the result.
 */
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/HouseFixture.h"

namespace HousesTest {
namespace {

using BotCreativeModeTest = HouseFixture;

BotController* MakeBot() {
  Platform::GameObject* body = Platform::Instantiate(Platform::Template{"test_bot"});
  return body->GetComponent<BotController>();
}

TEST_F(BotCreativeModeTest, InCreativeModeTheModelStandsBeforeTwoCopiesOnce) {
  registry->creative_mode = true;
  BotController* bot = MakeBot();
  Step();
  ASSERT_EQ(bot->animators.size(), 1u);
  Platform::Transform* model = bot->animators.front()->transform();
  // Read before the call, because CreativeMode moves the model itself and both copies are measured
  // from where it stood.
  const Platform::Vector3 home = model->localPosition();
  bot->CreativeMode();
  ASSERT_EQ(bot->animators.size(), 3u) << "all three models animate";
  EXPECT_EQ(model->localPosition(), (home + Platform::Vector3{0.0f, 0.0f, 0.5f}));
  // The sideways offset scales with posDuplicateModel, while the offsets along z, 0.5 and -1.2,
  // are fixed.
  const float side = bot->posDuplicateModel * 0.6f;
  std::vector<Platform::Vector3> copies;
  for (const auto& animator : bot->animators)
    if (animator->transform() != model) {
      EXPECT_EQ(animator->transform()->parent(), bot->modelContainer->transform());
      EXPECT_FALSE(animator->gameObject()->GetComponentsInChildren<Platform::MeshRenderer>().empty());
      copies.push_back(animator->transform()->localPosition());
    }
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0], (home + Platform::Vector3{-side, 0.0f, -1.2f}));
  EXPECT_EQ(copies[1], (home + Platform::Vector3{side, 0.0f, -1.2f}));
  bot->CreativeMode();  // the copies exist already
  EXPECT_EQ(bot->animators.size(), 3u);
}

TEST_F(BotCreativeModeTest, OutsideCreativeModeOrWithoutAModelContainerNothingIsCopied) {
  BotController* bot = MakeBot();
  Step();
  bot->CreativeMode();
  EXPECT_EQ(bot->animators.size(), 1u);
  registry->creative_mode = true;
  // With the registry switch now on, the empty container is what must stop the copying.
  bot->modelContainer.Reset();
  StateTest::LogCapture log;
  bot->CreativeMode();
  EXPECT_TRUE(log.Contains("Model container not assigned!"));
  EXPECT_EQ(bot->animators.size(), 1u);
}

}  // namespace
}  // namespace HousesTest
