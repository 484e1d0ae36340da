// The avatar in the whole main scene, steered by its input axes along navigation-mesh paths.
#include <algorithm>
#include <memory>

#include "npc/NPCManager.h"
#include "npc/behavior_tree/NPCBlackboard.h"
#include "platform/engine/Mathf.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "player/CubelaneThirdPersonController.h"
#include "player/GameInputView.h"
#include "state/GameData.h"
#include "state/GameUtils.h"
#include "tests/support/MainSceneFixture.h"
#include "tests/player/PlayerFixture.h"
#include "world/BotController.h"
#include "world/BotsManager.h"
#include "world/ItemCtr.h"
#include "world/SlotController.h"

namespace PlayerTest {
namespace {

using Ombrel::Building::SlotMerge;
using Ombrel::Controller::BotsManager;
using Platform::Transform;

class AvatarMainSceneTest : public HousesTest::MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    TakeOver();
  }
  // The test's own input in the world's slot, in place of the touch controller; unless asked to stay, the city's own
  // rivals go, so only the test's stand-in owner takes part.
  void TakeOver(bool rivalsStay = false) {
    if (auto* rivals = Ombrel::NPC::NPCManager::Instance(); rivals != nullptr && !rivalsStay) rivals->DespawnAllNPCs();
    auto* env = Platform::CubelaneEnvironment::instance();
    ASSERT_NE(env, nullptr);
    input = env->gameObject()->AddComponent<ScriptedInput>();
    env->SetInputController(input);
    avatar = CubelaneThirdPersonController::instance();
    ASSERT_NE(avatar, nullptr);
  }
  Vector3 Position() const { return avatar->transform()->position(); }
  static Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

  // Steers the axes towards `target()` along the mesh until within `radius`; false when the time runs out.
  template <class Target>
  bool WalkTo(Target target, float radius, float timeout = 60.0f) {
    Platform::NavMeshPath path;
    float replan = 0.0f;
    for (float t = 0.0f; t < timeout; t += kFrame) {
      const Vector3 goal = target();
      if (Flat(goal - Position()).magnitude() < radius) {
        Steer({});
        return true;
      }
      if ((replan -= kFrame) <= 0.0f) {
        Platform::NavMesh::CalculatePath(Position(), goal, Platform::NavMesh::AllAreas, path);
        replan = 0.25f;
      }
      Vector3 corner = goal;
      for (const Vector3& c : path.corners)
        if (Flat(c - Position()).magnitude() > 0.4f) {
          corner = c;
          break;
        }
      Steer(Flat(corner - Position()));
      engine->Step(kFrame);
    }
    Steer({});
    return false;
  }
  void Steer(Vector3 direction) {
    Vector3 forward = Flat(avatar->m_Camera->transform()->forward()).normalized();
    Vector3 right = Vector3::Cross(Vector3::up(), forward);
    Vector3 d = direction.sqrMagnitude() > 1e-6f ? direction.normalized() : Vector3::zero();
    input->horizontalAxis = Vector3::Dot(d, right);
    input->verticalAxis = Vector3::Dot(d, forward);
  }
  bool BackHouseShown() const {
    auto* view = Ombrel::Controller::GameInputView::Get();
    return view != nullptr && view->btnBackHouse && view->btnBackHouse->gameObject()->activeSelf();
  }
  // A bot seated at once in a slot, as a restore would.
  static BotController* Seat(SlotController* slot, const Ombrel::Data::BotDataSO* bot) {
    GameObject* object = Platform::Instantiate(bot->bodyTemplate, slot->transform()->position(), {});
    auto* controller = object->GetComponent<BotController>();
    controller->InitSaveSlot(slot, bot);
    return controller;
  }
  // The rival house nearest the player's, with a stand-in owner bound as the rivals' manager binds one.
  HouseController* NearestRival() {
    HouseController* home = HouseController::GetPlayerHouse();
    HouseController* best = nullptr;
    for (HouseController* house : HouseController::GetAllHouse(false))
      if (best == nullptr || Vector3::Distance(house->transform()->position(), home->transform()->position()) <
                                 Vector3::Distance(best->transform()->position(), home->transform()->position()))
        best = house;
    GameObject* owner = GameObject::Create("StandInOwner", best->transform());  // in the main scene, with its house
    owner->transform()->SetPosition(best->GetPosback());
    best->SetupBlackboard(std::make_shared<KT52::NPC::NPCBlackboard>());
    best->SetOwnerNPC(owner->AddComponent<TalkSpy>());
    return best;
  }

  ScriptedInput* input = nullptr;
  CubelaneThirdPersonController* avatar = nullptr;
};

TEST_F(AvatarMainSceneTest, TheAvatarClaimsStealsIsThrownOutStealsAgainMergesAndTheSaveKeepsItAll) {
  HouseController* home = HouseController::GetPlayerHouse();
  ASSERT_NE(home, nullptr);
  EXPECT_LT(Vector3::Distance(Position(), home->GetPosback()), 0.3f) << "the avatar starts at the return point";
  Ombrel::PlayerData* player = Ombrel::PlayerData::Get();

  // A street bot: walk up to it and claim it.
  while (BotsManager::Get()->GetActiveBots().empty()) Run(0.5f);
  BotController* street = BotsManager::Get()->GetActiveBots().front();
  Platform::Handle<BotController> streetBot(street);
  const Ombrel::Data::BotDataSO* claimed = street->dataSO;
  player->user_coin = std::max(player->user_coin, claimed->cost);  // whatever the content makes it cost
  const int64_t coins = player->user_coin;
  ASSERT_TRUE(WalkTo([&] { return streetBot ? streetBot->transform()->position() : Position(); }, 1.4f));
  avatar->OnClaimContact(streetBot.get());
  EXPECT_EQ(player->user_coin, coins - claimed->cost);
  SlotController* first = home->slots[0].get();
  for (float t = 0.0f; t < 60.0f && first->slotState != Slot_state::Incoming; t += 0.5f) Run(0.5f);
  ASSERT_EQ(first->slotState, Slot_state::Incoming);

  // A rival's bot: carried off, then the house locks with the avatar inside and throws it down.
  HouseController* rival = NearestRival();
  SlotController* victim = rival->slots[0].get();
  Seat(victim, claimed);
  ASSERT_TRUE(WalkTo([&] { return victim->transform()->position(); }, 1.2f));
  avatar->OnClaimContact(victim);
  ASSERT_EQ(avatar->characterAction, Character_Action::Stealing);
  rival->DetectInvader(avatar->transform());
  rival->SetLocked(true);
  Run(0.6f);
  EXPECT_EQ(avatar->characterAction, Character_Action::Falling);
  EXPECT_EQ(victim->slotState, Slot_state::Incoming) << "the bot is back in its slot";
  EXPECT_FALSE(avatar->capsule->enabled());
  EXPECT_FALSE(BackHouseShown());
  Run(3.0f);
  EXPECT_TRUE(BackHouseShown());
  EXPECT_GT(Position().y, home->transform()->position().y - 0.5f) << "kept on the ground without its capsule";

  // Once the lock is off, steal again and carry the bot home.
  rival->SetLocked(false);
  rival->RemoveInvader(avatar->transform());
  Run(3.5f);
  ASSERT_TRUE(WalkTo([&] { return victim->transform()->position(); }, 1.2f));
  avatar->OnClaimContact(victim);
  ASSERT_EQ(avatar->characterAction, Character_Action::Stealing);
  ASSERT_TRUE(WalkTo([&] { return home->transform()->position(); }, 1.5f));
  avatar->OnDropBotSteal();
  EXPECT_EQ(avatar->characterAction, Character_Action::Idle);
  EXPECT_EQ(victim->slotState, Slot_state::Free);
  SlotController* second = home->slots[1].get();
  ASSERT_EQ(second->slotState, Slot_state::Incoming);
  ASSERT_EQ(second->data, claimed);

  // Two equal bots at home merge into the evolved one in the lower slot.
  avatar->isPlayerInHouse = true;
  std::vector<SlotMerge> groups = home->GetSlotMerge();
  ASSERT_EQ(groups.size(), 1u);
  const Ombrel::Data::BotDataSO* evolved = Ombrel::GameData::GetEvolutionDataById(claimed);
  ASSERT_NE(evolved, nullptr);
  player->user_coin = Ombrel::Utils::GameUtils::CostMergeBotByColor(claimed) + 500;
  avatar->OnMergeSlot(&groups[0], evolved);
  for (float t = 0.0f; t < 30.0f && first->slotState != Slot_state::Incoming; t += 0.5f) Run(0.5f);
  EXPECT_EQ(first->data, evolved);
  EXPECT_EQ(second->slotState, Slot_state::Free);

  // The save keeps the bots, coins, model and weapon.
  avatar->OnSetEquipItem(Ombrel::GameData::GetItemDataById("item_sword"));
  avatar->OnSetEquipItem(Ombrel::GameData::GetItemDataById("item_ninja"));
  Run(0.5f);
  const int64_t kept = player->user_coin;
  Restart();
  TakeOver();
  home = HouseController::GetPlayerHouse();
  player = Ombrel::PlayerData::Get();
  EXPECT_EQ(player->user_coin, kept);
  ASSERT_NE(home->slots[0]->data, nullptr);
  EXPECT_EQ(home->slots[0]->data, evolved);
  EXPECT_EQ(home->slots[1]->data, nullptr);
  EXPECT_EQ(avatar->fashion->currentData->GetId(), "item_ninja");
  ASSERT_NE(avatar->GetCurrentEquip(), nullptr);
  EXPECT_EQ(avatar->GetCurrentEquip()->gameObject()->name(), "item_sword");
}

// The avatar walks among the city's rivals, bots and walls to three rival houses and back home: at every frame its
// camera is outside its capsule and no wall stands between the camera and the pivot it looks at.
class AvatarCameraWalkTest : public AvatarMainSceneTest {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    TakeOver(true);
  }
  // Counts the frames whose camera is inside the capsule or behind a wall.
  void Check() {
    ++frames;
    const Vector3 eye = avatar->m_Camera->transform()->position();
    const Vector3 feet = Position();
    const float radius = avatar->capsule->radius();
    const Vector3 low = feet + Vector3::up() * radius;
    const Vector3 high = feet + Vector3::up() * (avatar->capsule->height() - radius);
    const float t = Platform::Mathf::Clamp01(Vector3::Dot(eye - low, high - low) / (high - low).sqrMagnitude());
    if ((eye - (low + (high - low) * t)).magnitude() <= radius) ++inside;
    const Vector3 pivot = feet + Vector3::up() * avatar->cameraPivotHeight;
    Platform::RaycastHit hit;
    if (Platform::Physics::SphereCast(eye, 0.01f, pivot - eye, hit, (pivot - eye).magnitude(),
                                      avatar->cameraBlockingLayers, Platform::QueryTriggerInteraction::Ignore,
                                      avatar->gameObject()->layer()))
      ++hidden;
  }
  int frames = 0, inside = 0, hidden = 0;
};

TEST_F(AvatarCameraWalkTest, TheCameraStaysOutOfTheAvatarAndInFrontOfWallsAlongAWalk) {
  std::vector<HouseController*> rivals = HouseController::GetAllHouse(false);
  ASSERT_GE(rivals.size(), 3u);
  HouseController* home = HouseController::GetPlayerHouse();
  std::vector<Vector3> goals;
  for (size_t i = 0; i < 3; ++i) goals.push_back(rivals[i]->GetPosback());
  goals.push_back(home->transform()->position());
  for (const Vector3& goal : goals)
    WalkTo([&] {
      Check();
      return goal;
    }, 1.0f, 15.0f);
  EXPECT_GT(frames, 600);
  EXPECT_EQ(inside, 0);
  EXPECT_EQ(hidden, 0);
}

}  // namespace
}  // namespace PlayerTest
