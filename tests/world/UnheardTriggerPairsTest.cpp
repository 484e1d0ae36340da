// The trigger pairs the physics never forms in the city: a trigger with a voxel chunk or a house floor or ramp (the
// layers unheard by triggers), and two street bots' trigger spheres. Each kind is handed, in the whole main scene,
// to every behaviour on both sides as the physics would hand it, and nothing in the game may change.
#include <sstream>
#include <string>
#include <vector>

#include "npc/NPCController.h"
#include "platform/engine/Log.h"
#include "platform/physics/MeshCollider.h"
#include "player/CubelaneThirdPersonController.h"
#include "player/PlayerCharacterTrigger.h"
#include "tests/support/MainSceneFixture.h"
#include "world/BotController.h"
#include "world/MeleeCtr.h"

namespace HousesTest {
namespace {

using Platform::Behaviour;
using Platform::Collider;
using Platform::GameObject;

class UnheardTriggerPairsTest : public MainSceneFixture {
 protected:
  // What a trigger handler could change: coins, contacts offered, intruders, rivals' items, and the log.
  std::string GameState() const {
    std::ostringstream out;
    out << "coins " << Ombrel::PlayerData::Get()->user_coin << ";";
    for (auto* house : Ombrel::Building::HouseController::GetAllHouse(true))
      out << " intruders " << house->intrudersInArea->size();
    if (auto* avatar = Ombrel::Character::CubelaneThirdPersonController::instance()) {
      out << "; in house " << avatar->isPlayerInHouse;
      if (auto* trigger = avatar->GetComponent<Ombrel::Character::PlayerCharacterTrigger>())
        out << "; contact " << (trigger->GetInteractObject() != nullptr);
    }
    for (auto* rival : Platform::FindObjectsOfType<Ombrel::NPC::NPCController>()) out << "; item " << rival->equipItem;
    return out.str();
  }

  // The enters and exits the pair would raise, on every behaviour of either object, the other side's collider given.
  static void RaisePair(Collider* a, Collider* b) {
    for (bool enter : {true, false})
      for (auto [own, other] : {std::pair{a, b}, std::pair{b, a}})
        for (Behaviour* behaviour : own->gameObject()->GetComponents<Behaviour>())
          enter ? behaviour->OnTriggerEnter(other) : behaviour->OnTriggerExit(other);
  }

  static std::vector<Collider*> Named(const std::string& name) {
    std::vector<Collider*> found;
    for (Collider* c : Platform::FindObjectsOfType<Collider>())
      if (c->gameObject()->name() == name && !c->isTrigger()) found.push_back(c);
    return found;
  }
};

TEST_F(UnheardTriggerPairsTest, NoHandlerActsOnAPairThePhysicsDrops) {
  Run(60.0f);
  std::vector<Collider*> bots;
  for (auto* bot : Platform::FindObjectsOfType<Ombrel::Bot::BotController>())
    if (Collider* sphere = bot->colliderTrigger.get(); sphere != nullptr && sphere->isActiveAndEnabled())
      bots.push_back(sphere);
  ASSERT_GE(bots.size(), 2u) << "two street bots walking";

  struct Holder {
    const char* what;
    Collider* trigger;
  };
  std::vector<Holder> holders{{"a street bot", bots[0]}};
  auto* avatar = Ombrel::Character::CubelaneThirdPersonController::instance();
  ASSERT_NE(avatar, nullptr);
  for (Collider* c : avatar->gameObject()->GetComponents<Collider>())
    if (c->isTrigger()) holders.push_back({"the avatar", c});
  auto rivals = Platform::FindObjectsOfType<Ombrel::NPC::NPCController>();
  ASSERT_FALSE(rivals.empty());
  for (Collider* c : rivals.front()->gameObject()->GetComponents<Collider>())
    if (c->isTrigger()) holders.push_back({"a rival", c});
  for (auto* weapon : Platform::FindObjectsOfType<Pellor::Item::MeleeCtr>())
    if (auto* blade = weapon->GetComponent<Collider>(); blade != nullptr && weapon->triggerCtr) {
      holders.push_back({"a melee weapon", blade});
      break;
    }
  ASSERT_EQ(holders.size(), 4u) << "a bot, the avatar, a rival and a weapon, each with its trigger";

  auto chunks = Platform::FindObjectsOfType<Platform::MeshCollider>();
  const auto floors = Named("Floor"), ramps = Named("Ramp");
  ASSERT_FALSE(chunks.empty());
  ASSERT_FALSE(floors.empty());
  ASSERT_FALSE(ramps.empty());
  struct Other {
    const char* what;
    Collider* collider;
  };
  const Other others[] = {{"a voxel chunk", chunks.front()}, {"a house floor", floors.front()},
                          {"a house ramp", ramps.front()}};

  int logged = 0;
  auto token = Platform::Log::messageReceived().Add(
      [&](const std::string&, const std::string&, Platform::LogType) { ++logged; });
  const std::string before = GameState();
  for (const Holder& holder : holders)
    for (const Other& other : others) {
      SCOPED_TRACE(std::string(holder.what) + " with " + other.what);
      RaisePair(holder.trigger, other.collider);
      EXPECT_EQ(GameState(), before);
      EXPECT_EQ(logged, 0);
    }
  {
    SCOPED_TRACE("two street bots' trigger spheres");
    RaisePair(bots[0], bots[1]);
    EXPECT_EQ(GameState(), before);
    EXPECT_EQ(logged, 0);
  }
  Platform::Log::messageReceived().Remove(token);
}

}  // namespace
}  // namespace HousesTest
