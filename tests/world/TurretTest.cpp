/*
 * Runs a turret and its bullets in stepped game time against characters that stand still or are
 * moved by hand. Place sets up an owned turret and logs the time of its shots, Still puts up a
 * target that knocks cannot shift, and the tests then read the turret's target, the shot times and
 * the knocks or attacks recorded. The owner usually stands at z = -30, out of the turret's reach
 * and behind its first facing. Some tests fire a bullet directly, without a turret.
 */
#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ItemTemplates.h"
#include "tests/world/ItemsFixture.h"
#include "world/MachenicCtr.h"
#include "world/MachineBullet.h"
#include "world/MachineRotate.h"
#include "platform/engine/Time.h"

namespace ItemsTest {
namespace {

using Ombrel::Item::MachenicCtr;
using Ombrel::Item::MachineBullet;

class TurretTest : public ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    Hoardmania::Scenes::ItemTemplates::Register();
  }
  // At least one step, so that even a wait shorter than half a frame moves the game on.
  void Seconds(float s) { Step(std::max(1, static_cast<int>(s * 60.0f + 0.5f))); }

  // A turret from its template, owned by `owner`, placed at the origin facing +z, its shots recorded.
  MachenicCtr* Place(GameObject* owner, Vector3 at = {}) {
    auto* turret = Platform::Instantiate(Platform::Template{"turret_cannon"})->GetComponent<MachenicCtr>();
    Step();
    turret->EquipItem(owner, nullptr);
    turret->UnequipItem(nullptr);
    turret->user = owner;
    // Added before SetCanAction so that no shot is missed. A full count of 5 is no shot and is
    // filtered out; the first shot reports 4 left, the fifth 0. Several turrets in one test would
    // share this list.
    turret->eventShowNumberBullet.Add([this](int left, int) {
      if (left < 5) shots.push_back(Platform::Time::time());
    });
    turret->SetCanAction(true, at);
    return turret;
  }
  // A rival that stays where it is put.
  StandInRival* Still(Vector3 at, const char* name = "Rival") {
    StandInRival* rival = Rival(at, name);
    // Kinematic, so neither a knock nor gravity moves it, and the distances a test sets up stay
    // true.
    rival->GetComponent<Platform::Rigidbody>()->SetIsKinematic(true);
    return rival;
  }

  std::vector<float> shots;
};

TEST_F(TurretTest, ACharacterInsideTheInnerRadiusIsNeverChosenAndAHeldOneComingCloseIsDropped) {
  GameObject* owner = Avatar({0.0f, 0.0f, -30.0f});
  MachenicCtr* turret = Place(owner);
  // About 0.42 from the turret, inside the inner radius.
  StandInRival* rival = Still({0.3f, 0.0f, 0.3f});
  Seconds(0.5f);
  EXPECT_FALSE(turret->target);
  rival->transform()->SetPosition({0.0f, 0.0f, 5.0f});
  Seconds(0.1f);
  EXPECT_EQ(turret->target.get(), rival->transform());
  rival->transform()->SetPosition({0.3f, 0.0f, 0.3f});
  // Six frames are enough to drop the target, and it was held too briefly for a first shot.
  Seconds(0.1f);
  EXPECT_FALSE(turret->target);
  EXPECT_TRUE(shots.empty());
}

TEST_F(TurretTest, TheLastListedOfTwoCharactersInRangeIsChosen) {
  GameObject* owner = Avatar({0.0f, 0.0f, -30.0f});
  MachenicCtr* turret = Place(owner);
  StandInRival* nearer = Still({0.0f, 0.0f, 3.0f}, "Nearer");
  StandInRival* farther = Still({0.0f, 0.0f, 8.0f}, "Farther");
  Seconds(0.1f);
  // Distance does not decide: the one at 8 is taken over the one at 3.
  EXPECT_EQ(turret->target.get(), farther->transform());
  (void)nearer;
}

// A character at the edge whose capsule reaches into the search sphere while its centre lies outside the ring is not
// found (it would be dropped again on the next frame); the other one inside is taken and shot at.
TEST_F(TurretTest, AnEdgeCharacterListedLastDoesNotStealTheTarget) {
  GameObject* owner = Avatar({0.0f, 0.0f, -30.0f});
  MachenicCtr* turret = Place(owner);
  StandInRival* inside = Still({0.0f, 0.0f, 5.0f}, "Inside");
  // Listed after the one inside, so it would win by the last-listed rule if its capsule alone
  // counted.
  Still({0.0f, 0.0f, 10.2f}, "Edge");
  Seconds(2.5f);
  EXPECT_EQ(turret->target.get(), inside->transform());
  EXPECT_FALSE(shots.empty());
}

TEST_F(TurretTest, HoldsFireUntilTurnedWithinFiveDegrees) {
  GameObject* owner = Avatar({0.0f, 0.0f, -30.0f});
  MachenicCtr* turret = Place(owner);
  auto* rotate = turret->GetComponent<Ombrel::Item::MachineRotate>();
  // Slowed so that turning, not the fire rate, decides when the first shot comes.
  rotate->rotationSpeed = 1.0f;
  Still({-5.0f, 0.0f, -0.1f});
  float angleAtShot = -1.0f;
  for (int frame = 0; frame < 600 && shots.empty(); ++frame) {
    // Taken before the Step, because the shot happens within it and the turret may go on turning.
    // The angle is measured with the height left out, as heading alone matters.
    const Vector3 facing = turret->center->forward();
    Step();
    if (!shots.empty()) angleAtShot = Vector3::Angle({facing.x, 0.0f, facing.z}, {-1.0f, 0.0f, 0.02f});
  }
  // Also keeps the -1 that angleAtShot starts with from passing the limit below.
  ASSERT_FALSE(shots.empty());
  EXPECT_GT(shots.front(), 1.5f) << "a slow turn from facing +z to -x takes more than the first fireRate";
  EXPECT_LT(angleAtShot, 5.0f);
}

TEST_F(TurretTest, ShootsFireRateApartAndGoesTwoSecondsAfterTheFifthShot) {
  GameObject* owner = Avatar({0.0f, 0.0f, -30.0f});
  MachenicCtr* turret = Place(owner);
  Platform::Handle<MachenicCtr> kept(turret);
  Still({0.0f, 0.0f, 6.0f});
  Seconds(5.5f);
  ASSERT_EQ(shots.size(), 5u);
  // The small slack is for float rounding in the time differences; a shot that comes early by a
  // frame, about 0.017 s, still fails.
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], turret->fireRate - 1e-4f);
  // The loop below gives up 3 s after the last shot, so a turret that stays fails the test instead
  // of hanging it. The tolerance of 0.05 s is three frames.
  const float last = shots.back();
  while (kept && Platform::Time::time() < last + 3.0f) Step();
  EXPECT_FALSE(kept);
  EXPECT_NEAR(Platform::Time::time() - last, 2.0f, 0.05f);
}

// The owner, and a collider below it (a ridden vehicle), are never targeted; a bullet flying through them goes on.
TEST_F(TurretTest, TheOwnerIsNeverTargetedNorHit) {
  StandInRival* owner = Still({0.0f, 0.0f, 4.0f}, "Owner");
  GameObject* board = GameObject::Create("Board", owner->transform());
  board->SetTag(Ombrel::Utils::TagName::Tag_Npc);
  // With both the tag and the layer of a rival, the board would qualify as a target by itself;
  // only its owner above it rules it out.
  board->SetLayer(Platform::LayerMask::NameToLayer("Npc"));
  board->AddComponent<Platform::BoxCollider>()->SetSize({0.6f, 0.2f, 1.0f});
  MachenicCtr* turret = Place(owner->gameObject());
  Seconds(1.5f);
  EXPECT_FALSE(turret->target);

  // Straight behind the owner in the line of fire, so a bullet has to cross the owner at z = 4 to
  // reach the avatar at z = 8.
  GameObject* avatar = Avatar({0.0f, 0.0f, 8.0f});
  Seconds(2.5f);
  EXPECT_EQ(turret->target.get(), avatar->transform());
  EXPECT_FALSE(shots.empty());
  EXPECT_FALSE(playerSpy.attacks.empty()) << "the bullet passed its owner and reached the avatar";
  EXPECT_TRUE(owner->knocks.empty());
}

TEST_F(TurretTest, ABulletStopsAtAnyColliderButKnocksOnlyCharacters) {
  struct Row {
    const char* tag;
    bool knocked;
  };
  for (const Row& row : {Row{"Untagged", false}, Row{"Npc", true}, Row{"Player", true}}) {
    SCOPED_TRACE(row.tag);
    playerSpy = {};
    GameObject* target = Character("Target", row.tag, {0.0f, 0.0f, 5.0f});
    // The same layer in each row, so the tag alone makes the difference. Each target also carries
    // a StandInRival, and a knock counts whether it arrives there or at playerSpy.
    target->SetLayer(Platform::LayerMask::NameToLayer("Npc"));
    auto* rival = target->AddComponent<StandInRival>();
    GameObject* bullet = Platform::Instantiate(Platform::Template{"bullet_cannon"}, {0.0f, 1.0f, 0.0f}, {});
    Platform::Handle<GameObject> kept(bullet);
    // The bullet starts at the origin and the target stands 5 ahead, so half a second covers the
    // flight and the hit.
    Seconds(0.5f);
    EXPECT_FALSE(kept);
    EXPECT_EQ(!rival->knocks.empty() || !playerSpy.attacks.empty(), row.knocked);
    Platform::Object::Destroy(target);
    // Clears the stage between rows: the target is gone and what the hit left behind has time to
    // go before the next bullet.
    Seconds(2.5f);
  }
}

TEST_F(TurretTest, ADestroyedTargetIsDroppedAtOnce) {
  GameObject* owner = Avatar({0.0f, 0.0f, -30.0f});
  MachenicCtr* turret = Place(owner);
  StandInRival* rival = Still({0.0f, 0.0f, 5.0f});
  Seconds(0.2f);
  ASSERT_TRUE(turret->target);
  Platform::Object::Destroy(rival->gameObject());
  Step();
  EXPECT_FALSE(turret->target);
  // Compared with the count so far rather than with zero, as what matters is that none follows.
  const size_t before = shots.size();
  Seconds(2.0f);
  EXPECT_EQ(shots.size(), before);
}

// A bullet that cannot cover its distance, and the hit effects left under characters, go by themselves.
TEST_F(TurretTest, StillBulletsAndHitEffectsHaveALifetime) {
  GameObject* bullet = Platform::Instantiate(Platform::Template{"bullet_cannon"}, {0.0f, 1.0f, 0.0f}, {});
  // At speed 0 it never covers any distance, so just its lifetime can end it.
  bullet->GetComponent<MachineBullet>()->speed = 0.0f;
  Platform::Handle<GameObject> kept(bullet);
  GameObject* avatar = Avatar({0.0f, 0.0f, 30.0f});
  // Fired from 2 in front of the avatar, so it hits well within the first second.
  GameObject* shot = Platform::Instantiate(Platform::Template{"bullet_cannon"}, {0.0f, 1.0f, 28.0f}, {});
  Seconds(1.0f);
  ASSERT_FALSE(playerSpy.attacks.empty());
  ASSERT_GT(avatar->transform()->childCount(), 0) << "the hit effects sit under the character";
  Seconds(12.0f);
  EXPECT_FALSE(kept);
  EXPECT_EQ(avatar->transform()->childCount(), 0);
  (void)shot;
}

// A turret built without its bullet, fire point or centre runs without crashing; without a centre it never fires.
TEST_F(TurretTest, MissingPartsAreSkipped) {
  GameObject* owner = Avatar({0.0f, 0.0f, -30.0f});
  MachenicCtr* noBullet = Place(owner, {-20.0f, 0.0f, 0.0f});
  // Each part is taken away after Place, before another frame runs for that turret.
  noBullet->bulletTemplate = {};
  MachenicCtr* noFirePoint = Place(owner, {0.0f, 0.0f, 0.0f});
  noFirePoint->firePoint = nullptr;
  MachenicCtr* noCenter = Place(owner, {20.0f, 0.0f, 0.0f});
  noCenter->center = nullptr;
  // Each rival is 5 from its own turret and about 20.6 from the next one, out of its reach.
  for (float x : {-20.0f, 0.0f, 20.0f}) Still({x, 0.0f, 5.0f});
  Seconds(3.0f);
  EXPECT_EQ(noCenter->currentBullet, 5);
  // Shots are still counted without a bullet or fire point, though no bullet object appears.
  EXPECT_LT(noBullet->currentBullet, 5);
  EXPECT_LT(noFirePoint->currentBullet, 5);
  EXPECT_EQ(GameObject::Find("bullet_cannon"), nullptr);
}

}  // namespace
}  // namespace ItemsTest
