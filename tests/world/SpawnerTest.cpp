/*
 * Checks when street bots are sent, how they enter and leave the spawner's registry, how their
 * bodies are pooled and how the boost countdown is worded. MakeSpawner() places the gates, and
 * stepping the engine then sends bots on the spawner's own timers. A bot stays registered until it
 * is claimed or reaches the far gate, and from the gate its body goes to the pool for reuse.
 */
#include <cmath>

#include "platform/engine/Random.h"
#include "state/GamePool.h"
#include "tests/support/HouseFixture.h"
#include "world/BotSpawnCountdownUI.h"
#include "world/BotsManager.h"

namespace HousesTest {
namespace {

using Ombrel::Controller::BotsManager;

// A spawner with its two gate pairs 40 m apart, a pool, and only the cat to draw.
class SpawnerTest : public HouseFixture {
 protected:
  void SetUp() override {
    // The base fixture comes first because the registry and the cat used below are its own.
    HouseFixture::SetUp();
    registry->botDataSOs = {cat};
    pool = GameObject::Create("GamePool")->AddComponent<Ombrel::GamePool>();
  }
  BotsManager* MakeSpawner() {
    auto* spawner = GameObject::Create("BotsManager")->AddComponent<BotsManager>();
    // Pair one crosses along z and pair two along x, which lets a test tell from a bot's position
    // which pair sent it.
    spawner->gateStart1 = Marker({0, 0, -20});
    spawner->gateEnd1 = Marker({0, 0, 20});
    spawner->gateStart2 = Marker({-20, 0, 0});
    spawner->gateEnd2 = Marker({20, 0, 0});
    spawner->centerPoint = Marker({0, 0, 0});
    return spawner;
  }
  static GameObject* Marker(Vector3 at) {
    GameObject* marker = GameObject::Create("marker");
    marker->transform()->SetPosition(at);
    return marker;
  }
  Ombrel::GamePool* pool = nullptr;
};

// The game times at which each pair sent a bot, frame by frame at 60 frames a second.
TEST_F(SpawnerTest, PairOneSendsAt0_8_16AndPairTwoAt4_12_20) {
  BotsManager* spawner = MakeSpawner();
  std::vector<float> pairOne, pairTwo;
  size_t seen = 0;
  // 21 s takes in the last expected bot at 20 s and stops before pair one's next at 24 s.
  for (int frame = 0; frame < 21 * 60; ++frame) {
    Step();
    if (static_cast<size_t>(spawner->spawnedCount) == seen) continue;
    seen = static_cast<size_t>(spawner->spawnedCount);
    const BotController* newest = spawner->GetBotById(spawner->GetActiveBots().back()->id);
    // A bot just sent still stands near its gate: at (0, 0, -20) x is the smaller and it counts
    // for pair one, at (-20, 0, 0) it counts for pair two.
    const Vector3 p = newest->transform()->position();
    (std::fabs(p.x) < std::fabs(p.z) ? pairOne : pairTwo).push_back(Platform::Time::time());
  }
  const float frame = 1.0f / 60.0f;
  const std::vector<float> expectOne{0, 8, 16}, expectTwo{4, 12, 20};
  ASSERT_EQ(pairOne.size(), 3u);
  ASSERT_EQ(pairTwo.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(pairOne[i], expectOne[i], 3 * frame);
    EXPECT_NEAR(pairTwo[i], expectTwo[i], 3 * frame);
  }
}

TEST_F(SpawnerTest, ALongFrameSendsOneBotPerPair) {
  BotsManager* spawner = MakeSpawner();
  Step();
  ASSERT_EQ(spawner->spawnedCount, 1);
  // These 20 s span several sending times of both pairs, yet the count rises from 1 to 3, one bot
  // for each pair, with no catching up.
  Step(1, 20.0f);
  EXPECT_EQ(spawner->spawnedCount, 3);
}

// Street bots are registered while they walk; a claim or the far gate takes them out, the gate back to the pool.
TEST_F(SpawnerTest, BotsLeaveTheRegistryWhenClaimedOrHomeThroughTheFarGate) {
  BotsManager* spawner = MakeSpawner();
  HouseController* home = MakeHouse(true, 1, 0, {30, 0, 30});
  Step();
  BotController* first = spawner->GetActiveBots().front();
  EXPECT_TRUE(first->CanCollectBot());
  EXPECT_TRUE(first->colliderTrigger->enabled());
  Claim(home->slots[0].get(), first);
  EXPECT_EQ(spawner->GetBotById(first->id), nullptr);
  EXPECT_FALSE(first->colliderTrigger->enabled());

  // 242 frames pass the 4 s mark at which pair two sends its first bot. The claimed one has left
  // the registry, so the count is 1.
  Step(4 * 60 + 2);
  ASSERT_EQ(spawner->activeBotCount(), 1u);
  BotController* walker = spawner->GetActiveBots().front();
  // Called directly to spare the 40 m walk to the far gate.
  walker->OnDestinationEndGate();
  EXPECT_EQ(spawner->activeBotCount(), 0u);
  EXPECT_EQ(spawner->returnedCount, 1);
  EXPECT_FALSE(walker->gameObject()->activeSelf());
  EXPECT_EQ(walker->transform()->parent(), pool->transform());
}

TEST_F(SpawnerTest, StreetBotsGetUniqueIdsEvenWhenADrawRepeats) {
  BotsManager* spawner = MakeSpawner();
  Step();
  Platform::Random::InitState(5);
  spawner->OnSpawnBot(1);
  // The same seed makes the second call start from the same draws as the first, so its id would
  // clash unless drawn anew. The expected 3 are these two and the bot of the first frame.
  Platform::Random::InitState(5);
  spawner->OnSpawnBot(1);
  EXPECT_EQ(spawner->activeBotCount(), 3u) << "both bots are registered";
}

// Bodies handed back at a far gate wait in the pool, at most 100 per template; the 101st is destroyed.
TEST_F(SpawnerTest, ThePoolKeepsAtMostAHundredBodiesPerTemplate) {
  std::vector<Platform::Handle<GameObject>> bodies;
  // All 101 bodies are taken out before one is handed back; returning them one by one would reuse
  // a single body and never fill the pool.
  for (int i = 0; i < 101; ++i) {
    GameObject* body = Ombrel::GamePool::Get(cat->bodyTemplate, {0, 0, 0}, {});
    body->GetComponent<BotController>()->dataSO = cat;
    bodies.emplace_back(body);
  }
  for (auto& body : bodies) body->GetComponent<BotController>()->OnDestinationEndGate();
  Step();
  EXPECT_EQ(pool->pools[cat->bodyTemplate.name].size(), 100u);
  EXPECT_FALSE(bodies.back()) << "the 101st body is destroyed";
  GameObject* again = Ombrel::GamePool::Get(cat->bodyTemplate, {1, 0, 1}, {});
  EXPECT_EQ(again, bodies.front().get()) << "the oldest waiting body comes back first";
}

TEST(BotSpawnCountdown, ShowsWholeSecondsLeftAndZeroWhenOverdue) {
  // Seconds are rounded up, so 12.2 shows as 13, and a time already past, such as -3, shows as 0.
  EXPECT_EQ(Ombrel::Helper::BotSpawnCountdownUI::CountdownText(12.2f, -3.0f),
            "Legendary Boost: 13s\nMythic Boost: 0s\n");
  EXPECT_EQ(Ombrel::Helper::BotSpawnCountdownUI::CountdownText(0.0f, 60.0f), "Legendary Boost: 0s\nMythic Boost: 60s\n");
}

}  // namespace
}  // namespace HousesTest
