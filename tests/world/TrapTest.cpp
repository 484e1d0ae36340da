/*
 * Springs traps in stepped game time and reads the outcome from the trap's own counters, the
 * knocks a StandInRival records and the attacks playerSpy records. The strike tests set a trap up,
 * wait out its arming with Seconds and then bring a body onto it. The strike follows the contact
 * by 0.1 s, so the waits are chosen to land on one side of that moment. Where a trap is expected
 * to go, a Platform::Handle taken beforehand tells whether it still exists, as the raw pointer
 * would dangle.
 */
#include "platform/engine/Template.h"
#include "scenes/ItemTemplates.h"
#include "tests/world/ItemsFixture.h"
#include "platform/physics/BoxCollider.h"
#include "world/TrapCtr.h"

namespace ItemsTest {

using Ombrel::Item::TrapAction;
using Ombrel::Item::TrapCtr;

class TrapTest : public ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    Hoardmania::Scenes::ItemTemplates::Register();
  }
  // A trap from its template, equipped by `owner` and placed at `at`, as the player's placement does.
  TrapCtr* Place(const char* name, GameObject* owner, Vector3 at) {
    // The Step lets the new object live through a frame before it is equipped. The owner is
    // written after UnequipItem, so it holds whatever unequipping leaves in `user`, and the
    // position is set before SetupItem, so arming starts where the trap will lie.
    GameObject* go = Platform::Instantiate(Platform::Template{name});
    auto* trap = go->GetComponent<TrapCtr>();
    Step();
    trap->EquipItem(owner, nullptr);
    trap->UnequipItem(nullptr);
    trap->user = owner;
    go->transform()->SetPosition(at);
    trap->SetupItem();
    return trap;
  }
  // Rounds to the nearest whole frame at 60 a second: 0.15 s is 9 steps, 0.05 s is 3. Without the
  // added half, a product just under a whole number would lose a frame.
  void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(TrapTest, ArmsAfterScalingInAndSinkingItsStrikingPart) {
  GameObject* owner = Avatar({-20.0f, 0.0f, 0.0f});
  TrapCtr* trap = Place("trap_spike", owner, {0.0f, 0.0f, 0.0f});
  // 36 frames are too few and 48 are enough, which brackets the arming time between 0.6 and 0.8 s.
  Seconds(0.6f);
  EXPECT_FALSE(trap->trap_inited);
  Seconds(0.2f);
  EXPECT_TRUE(trap->trap_inited);

  // With no striking part there is nothing to sink, so the second setup arms sooner, between 0.15
  // and 0.25 s. The flag is cleared by hand because the first setup left it true.
  trap->trapAttack = nullptr;
  trap->trap_inited = false;
  trap->SetupItem();
  Seconds(0.15f);
  EXPECT_FALSE(trap->trap_inited);
  Seconds(0.1f);
  EXPECT_TRUE(trap->trap_inited);
}

TEST_F(TrapTest, TwoUsesSpringTwiceThenTheTrapGoes) {
  GameObject* owner = Avatar({-20.0f, 0.0f, 0.0f});
  TrapCtr* trap = Place("trap_spike", owner, {0.0f, 0.0f, 0.0f});
  Platform::Handle<TrapCtr> kept(trap);
  std::vector<std::pair<int, int>> shown;
  // Added after Place, so anything announced during setup is not recorded; the list holds just the
  // two uses, as (left, all).
  trap->eventShowNumberBullet.Add([&](int left, int all) { shown.push_back({left, all}); });
  Seconds(1.0f);
  StandInRival* rival = Rival({0.0f, 0.0f, 0.0f});
  Seconds(0.3f);
  ASSERT_EQ(rival->knocks.size(), 1u);
  EXPECT_EQ(trap->currentUsing, 1);
  EXPECT_TRUE(trap->trap_inited);
  // The trap springs on a contact that begins, so the rival has to leave and come back. Its
  // velocity is cleared because the first knock is still pushing it.
  rival->gameObject()->transform()->SetPosition({5.0f, 0.0f, 0.0f});
  rival->GetComponent<Platform::Rigidbody>()->SetVelocity(Vector3::zero());
  Seconds(0.2f);
  rival->gameObject()->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  // 0.15 s after the return the second strike has landed but the trap is still there; it goes
  // within the following 0.25 s.
  Seconds(0.15f);
  EXPECT_EQ(rival->knocks.size(), 2u);
  EXPECT_TRUE(kept);
  Seconds(0.25f);
  EXPECT_FALSE(kept);
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 2}, {0, 2}}));
}

}  // namespace ItemsTest

namespace ItemsTest {

// The owner, a child collider of the owner (a ridden vehicle), and bodies tagged neither "Player" nor "Npc" (pets,
// bots) never spring a trap.
TEST_F(TrapTest, OwnerAndUntaggedBodiesNeverSpringIt) {
  GameObject* owner = Avatar({0.0f, 0.0f, -5.0f});
  GameObject* vehicle = GameObject::Create("Vehicle", owner->transform());
  // The "Npc" tag alone would make this collider count as a rival, so what spares it must be its
  // place below the owner.
  vehicle->SetTag(Ombrel::Utils::TagName::Tag_Npc);
  auto* seat = vehicle->AddComponent<Platform::BoxCollider>();
  seat->SetSize({0.5f, 0.2f, 1.0f});
  seat->SetIsTrigger(true);
  TrapCtr* trap = Place("trap_spike", owner, {0.0f, 0.0f, 0.0f});
  Seconds(1.0f);
  // Moved after the trap has armed, so the contact meets a trap that could spring. The vehicle
  // comes along as a child.
  owner->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  GameObject* pet = Character("Pet", "Untagged", {0.3f, 0.0f, 0.0f});
  Seconds(0.5f);
  EXPECT_TRUE(trap->trap_inited);
  EXPECT_EQ(trap->currentUsing, 2);
  EXPECT_TRUE(playerSpy.attacks.empty());
  (void)pet;
}

// Two traps are sprung at once. The avatar owns the one at the origin and is moved to x = -6,
// where it steps on the rival's trap and is also the source of the strike on the rival. A source x
// of -6 therefore means the owner; the trap itself would give 0.
TEST_F(TrapTest, AnAttackTrapKnocksTheAvatarFromTheTrapAndTheRivalFromTheOwner) {
  GameObject* owner = Avatar({-6.0f, 0.0f, -5.0f});
  TrapCtr* trap = Place("trap_spike", owner, {0.0f, 0.0f, 0.0f});
  StandInRival* rivalOwner = Rival({6.0f, 0.0f, 0.0f}, "RivalOwner");
  TrapCtr* rivalTrap = Place("trap_spike", rivalOwner->gameObject(), {-6.0f, 0.0f, 0.0f});
  Seconds(1.0f);
  StandInRival* rival = Rival({0.0f, 0.0f, 0.0f});
  owner->transform()->SetPosition({-6.0f, 0.0f, 0.0f});
  Seconds(0.05f);
  EXPECT_TRUE(rival->knocks.empty()) << "the strike comes 0.1 s after the contact";
  Seconds(0.1f);
  ASSERT_EQ(rival->knocks.size(), 1u);
  EXPECT_NEAR(rival->knocks[0].source.x, -6.0f, 0.01f) << "from the owner, not the trap";
  EXPECT_TRUE(rival->knocks[0].isPush);
  EXPECT_TRUE(rival->knocks[0].enableBox);
  EXPECT_FALSE(rival->knocks[0].isHouse);
  ASSERT_EQ(playerSpy.attacks.size(), 1u);
  EXPECT_EQ(playerSpy.attacks[0].source, rivalTrap->transform()->position());
  EXPECT_FALSE(playerSpy.attacks[0].isPush);
  EXPECT_TRUE(playerSpy.attacks[0].enableBox);
  Seconds(0.5f);
  EXPECT_GT(rival->transform()->position().x, 0.3f) << "pushed away from the owner at -6";
  (void)trap;
}

// A rival's child collider (its weapon, its vehicle) reaches the rival's body, and strikes it.
TEST_F(TrapTest, AChildColliderOfARivalStrikesTheRival) {
  GameObject* owner = Avatar({-6.0f, 0.0f, 0.0f});
  TrapCtr* trap = Place("trap_spike", owner, {0.0f, 0.0f, 0.0f});
  Seconds(1.0f);
  StandInRival* rival = Rival({0.0f, 0.0f, 8.0f});
  // Without gravity the body keeps its height, and so does the board hanging from it.
  rival->GetComponent<Platform::Rigidbody>()->SetUseGravity(false);
  GameObject* board = GameObject::Create("Board", rival->transform());
  board->SetTag(Ombrel::Utils::TagName::Tag_Npc);
  // The body stands at z = 8 and the board 8 behind it, so the board alone lies on the trap at z =
  // 0.
  board->transform()->SetLocalPosition({0.0f, 0.0f, -8.0f});
  auto* feel = board->AddComponent<Platform::BoxCollider>();
  feel->SetSize({0.4f, 0.2f, 0.4f});
  feel->SetIsTrigger(true);
  Seconds(0.3f);
  EXPECT_EQ(rival->knocks.size(), 1u);
  EXPECT_EQ(trap->currentUsing, 1);
}

// With no uses set the trap still springs once, and then goes.
TEST_F(TrapTest, ATrapWithoutUsesSpringsOnceAndGoes) {
  GameObject* owner = Avatar({-6.0f, 0.0f, 0.0f});
  GameObject* go = Platform::Instantiate(Platform::Template{"trap_spike"});
  auto* trap = go->GetComponent<TrapCtr>();
  // Set before the first Step and before equipping, which is why Place is not used here: it runs
  // both before returning the trap.
  trap->numberCanUse = 0;
  Step();
  trap->EquipItem(owner, nullptr);
  trap->SetupItem();
  Platform::Handle<TrapCtr> kept(trap);
  Seconds(1.0f);
  StandInRival* rival = Rival({0.0f, 0.0f, 0.0f});
  Seconds(0.5f);
  EXPECT_EQ(rival->knocks.size(), 1u);
  EXPECT_FALSE(kept);
}

// The character stepping on it may be gone when the strike lands: nothing is struck, no use spent, armed again.
TEST_F(TrapTest, AStrikeThatFindsTheCharacterGoneIsSkipped) {
  GameObject* owner = Avatar({-6.0f, 0.0f, 0.0f});
  TrapCtr* trap = Place("trap_spike", owner, {0.0f, 0.0f, 0.0f});
  Seconds(1.0f);
  StandInRival* rival = Rival({0.0f, 0.0f, 0.0f});
  Seconds(0.05f);
  // The contact disarms the trap at once, while the strike is still pending; the rival is
  // destroyed in that gap.
  ASSERT_FALSE(trap->trap_inited);
  Platform::Object::Destroy(rival->gameObject());
  Seconds(0.2f);
  EXPECT_EQ(trap->currentUsing, 2);
  EXPECT_TRUE(trap->trap_inited);
}

// A rival owner gone before its trap strikes: the rival stepping on it is pushed from the trap itself.
TEST_F(TrapTest, ATrapWhoseOwnerIsGoneStrikesFromItsOwnPosition) {
  StandInRival* ownerRival = Rival({6.0f, 0.0f, 0.0f}, "Owner");
  TrapCtr* trap = Place("trap_spike", ownerRival->gameObject(), {0.0f, 0.0f, 0.0f});
  Seconds(1.0f);
  // The owner goes after the trap has armed and before anyone steps on it, so the strike finds
  // `user` empty.
  Platform::Object::Destroy(ownerRival->gameObject());
  StandInRival* rival = Rival({0.0f, 0.0f, 0.0f});
  Seconds(0.3f);
  ASSERT_EQ(rival->knocks.size(), 1u);
  EXPECT_EQ(rival->knocks[0].source, trap->transform()->position());
}

TEST_F(TrapTest, AnAutoLockTrapLocksItsOwnersHouseAndARefusedLockKeepsTheUse) {
  HouseController* home = MakeHouse(true, 0, 0, {20.0f, 0.0f, 0.0f});
  GameObject* owner = Avatar({-6.0f, 0.0f, 0.0f});
  TrapCtr* trap = Place("trap_bear", owner, {0.0f, 0.0f, 0.0f});
  Platform::Handle<TrapCtr> kept(trap);
  // Starts a lock through the reward item, so the trap meets a house that is already locked and
  // its own lock is refused.
  home->itemLockReward->SetLockHouse();
  Seconds(1.0f);
  StandInRival* rival = Rival({0.0f, 0.0f, 0.0f});
  Seconds(0.3f);
  EXPECT_EQ(trap->currentUsing, 1) << "the house was already counting down";
  EXPECT_TRUE(trap->trap_inited);
  EXPECT_EQ(home->itemLockFree->GetTimeCurrent(), 0.0f);
  EXPECT_TRUE(rival->knocks.empty());

  // 180 steps of one second each let the reward lock run out without simulating 10800 frames.
  Step(180, 1.0f);
  ASSERT_FALSE(home->IsLocked());
  // Out and back in, as staying on the trap starts no new contact. No velocity needs clearing,
  // since this trap knocks nobody.
  rival->transform()->SetPosition({5.0f, 0.0f, 0.0f});
  Seconds(0.2f);
  rival->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  Seconds(0.5f);
  EXPECT_TRUE(home->IsLocked());
  // The free lock still reads a full 60 about 0.4 s after it began. The one use is now spent, so
  // the trap goes too.
  EXPECT_EQ(home->itemLockFree->GetTimeCurrent(), 60.0f);
  EXPECT_FALSE(kept);
}

TEST_F(TrapTest, ARivalsAutoLockTrapLocksTheRivalsHouse) {
  HouseController* house = MakeHouse(false, 0, 0, {20.0f, 0.0f, 0.0f});
  StandInRival* owner = Rival({-6.0f, 0.0f, 0.0f}, "Owner");
  // The house has to know its owner before the trap springs, as the lock goes to the house of the
  // trap's owner.
  house->SetOwnerNPC(owner);
  Step();
  TrapCtr* trap = Place("trap_bear", owner->gameObject(), {0.0f, 0.0f, 0.0f});
  Seconds(1.0f);
  // The avatar is the one stepping on it here: the rival's house locks and the avatar is not
  // struck.
  Avatar({0.0f, 0.0f, 0.0f});
  Seconds(0.3f);
  EXPECT_TRUE(house->IsLocked());
  EXPECT_TRUE(playerSpy.attacks.empty());
  (void)trap;
}

}  // namespace ItemsTest
