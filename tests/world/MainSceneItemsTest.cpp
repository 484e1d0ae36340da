#include "platform/engine/Template.h"
#include "state/GameData.h"
#include "npc/NPCManager.h"
#include "tests/support/MainSceneFixture.h"
#include "tests/world/ItemsFixture.h"
#include "world/ItemController.h"
#include "world/MachenicCtr.h"
#include "world/TrapCtr.h"

namespace ItemsTest {
namespace {

using Ombrel::Item::MachenicCtr;
using Ombrel::Item::TrapCtr;

// The real main scene with a recording player and a stand-in rival, placing items as the player's controller will.
class MainSceneItemsTest : public HousesTest::MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    // Only the stand-in rival walks here: the city's own rivals would spring the traps first.
    if (auto* rivals = Ombrel::NPC::NPCManager::Instance()) rivals->DespawnAllNPCs();
    // The loading scene goes at its hand-over; what the test makes belongs to the city.
    ASSERT_TRUE(Platform::SceneManager::SetActiveScene("MainScene"));
    Ombrel::IPlayerCharacter::Set(&playerSpy);
  }
  void TearDown() override {
    Ombrel::IPlayerCharacter::Set(nullptr);
    MainSceneFixture::TearDown();
  }
  // A point on the street east of the last shield pick-up, `metres` further along it.
  static Vector3 Street(float metres) {
    GameObject* pad = GameObject::Find("Pickup_shield_long");
    return pad->transform()->position() + Vector3{metres, 0.0f, 0.0f};
  }
  static GameObject* Body(const char* name, const char* tag, Vector3 at) { return MakeCharacter(name, tag, at); }
  // The held item of `owner` made from its definition, as the equipment makes it.
  template <class T>
  T* Held(const char* itemId, GameObject* owner) {
    const auto* data = Ombrel::GameData::GetItemDataById(itemId);
    EXPECT_NE(data, nullptr);
    GameObject* go = Platform::Instantiate(data->itemTemplate, owner->transform());
    auto* item = go->GetComponent<T>();
    item->EquipItem(owner, nullptr);
    item->OnOffCollider(false);
    go->transform()->SetParent(nullptr);
    return item;
  }

  RecordingPlayer playerSpy;
};

TEST_F(MainSceneItemsTest, ThePlayersLockPadATrapAndTurretsAgainstARival) {
  HouseController* home = HouseController::GetPlayerHouse();
  ASSERT_NE(home, nullptr);
  GameObject* avatar = Body("Avatar", "Player", Street(-2.0f));
  avatar->AddComponent<Platform::CubelanePlayer>();
  auto* rival = Body("Rival", "Npc", home->transform()->position())->AddComponent<StandInRival>();
  Run(0.5f);

  // The free lock pad, with the test's own countdown: the gate closes, the label counts from 60, the rival inside is
  // pushed out every 0.5 s.
  Ombrel::Controller::ItemController* pad = home->itemLockFree.get();
  pad->rewardTarget = 0;
  pad->timeCountdown = 60.0f;
  pad->OnClaimItem();
  EXPECT_TRUE(home->objGateLock->activeSelf());
  EXPECT_EQ(pad->txtCanvas->text(), "Locked:\n60s\n<color=#FF000000>.</color>");
  home->DetectInvader(rival->transform());
  Run(1.05f);
  EXPECT_EQ(pad->txtCanvas->text(), "Locked:\n59s\n<color=#FF000000>.</color>");
  ASSERT_GE(rival->knocks.size(), 2u);
  EXPECT_TRUE(rival->knocks.back().isHouse);
  home->RemoveInvader(rival->transform());
  const size_t pushes = rival->knocks.size();
  Run(60.0f);
  EXPECT_EQ(rival->knocks.size(), pushes);
  EXPECT_FALSE(home->IsLocked());
  EXPECT_FALSE(home->objGateLock->activeSelf());

  // A trap the avatar places: the rival walking on it is knocked from the avatar's position; it goes after its uses.
  rival->GetComponent<Platform::Rigidbody>()->SetIsKinematic(true);
  rival->transform()->SetPosition(Street(20.0f));
  TrapCtr* trap = Held<TrapCtr>("item_trap_spike", avatar);
  Platform::Handle<TrapCtr> keptTrap(trap);
  trap->transform()->SetPosition(Street(6.0f));
  trap->SetupItem();
  Run(1.0f);
  const int uses = trap->numberCanUse;
  for (int use = 0; use < uses; ++use) {
    rival->transform()->SetPosition(Street(6.0f));
    Run(0.3f);
    rival->transform()->SetPosition(Street(20.0f));
    Run(0.3f);
  }
  ASSERT_EQ(rival->knocks.size(), pushes + 2);
  EXPECT_NEAR(rival->knocks.back().source.x, avatar->transform()->position().x, 0.1f);
  EXPECT_FALSE(keptTrap);

  // A turret of the avatar knocks the rival down; one of the rival's knocks the avatar down.
  rival->transform()->SetPosition(Street(12.0f));
  avatar->GetComponent<Platform::Rigidbody>()->SetIsKinematic(true);
  MachenicCtr* mine = Held<MachenicCtr>("item_turret_cannon", avatar);
  mine->SetCanAction(true, Street(8.0f));
  Run(3.0f);
  EXPECT_GT(rival->knocks.size(), pushes + 2);
  EXPECT_FALSE(rival->knocks.back().isHouse);
  MachenicCtr* theirs = Held<MachenicCtr>("item_turret_cannon", rival->gameObject());
  theirs->SetCanAction(true, Street(2.0f));
  Run(3.0f);
  ASSERT_FALSE(playerSpy.attacks.empty());
  EXPECT_TRUE(playerSpy.attacks.back().enableBox);

  Run(10.0f);
  EXPECT_EQ(GameObject::Find("turret_cannon"), nullptr);
  EXPECT_EQ(GameObject::Find("bullet_cannon"), nullptr);
}

}  // namespace
}  // namespace ItemsTest
