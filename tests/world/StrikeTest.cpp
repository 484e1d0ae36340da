/*
 * Lets a locked house, a trap, a sword and a bullet strike the player and a rival, and checks the
 * flags and the source point that arrive with the blow. The helpers build a weapon, bullet or trap
 * from its registered template and give it an owner, and the engine steps then bring about the
 * contact. Blows on the player are collected in playerSpy and those on a rival in its own list of
 * knocks. Both lists are read after stepping, since the blows land during the frames.
 */
#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ItemTemplates.h"
#include "tests/world/ItemsFixture.h"
#include "world/MachineBullet.h"
#include "world/MeleeCtr.h"
#include "world/TrapCtr.h"

namespace ItemsTest {
namespace {

using Ombrel::Item::MachineBullet;
using Ombrel::Item::TrapCtr;
using Pellor::Item::MeleeCtr;

class StrikeTest : public ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    Hoardmania::Scenes::ItemTemplates::Register();
  }
  // Rounds to whole frames, with one as the least: 0.55 s gives 33 frames.
  void Seconds(float s) { Step(std::max(1, static_cast<int>(s * 60.0f + 0.5f))); }

  // A weapon in `holder`'s hand, mid-swing (collider on), its head at `holder` + (0, 1, 1).
  MeleeCtr* Swing(GameObject* holder) {
    GameObject* go = Platform::Instantiate(Platform::Template{"weapon_sword"}, holder->transform());
    go->transform()->SetLocalPosition({0.0f, 0.5f, 0.6f});
    auto* weapon = go->GetComponent<MeleeCtr>();
    // The holder is set before the collider goes on, so the weapon knows whom to spare from its
    // first contact.
    weapon->EquipItem(holder, nullptr);
    weapon->OnOffCollider(true);
    return weapon;
  }
  GameObject* Bullet(GameObject* owner, Vector3 from, Vector3 direction) {
    GameObject* go = Platform::Instantiate(Platform::Template{"bullet_cannon"}, from,
                                           Platform::Quaternion::LookRotation(direction));
    // The owner is set before the next step, so the bullet already has it when it first moves or
    // hits.
    go->GetComponent<MachineBullet>()->user = owner;
    return go;
  }
  TrapCtr* Trap(GameObject* owner, Vector3 at) {
    auto* trap = Platform::Instantiate(Platform::Template{"trap_spike"})->GetComponent<TrapCtr>();
    Step();
    trap->EquipItem(owner, nullptr);
    trap->transform()->SetPosition(at);
    // The trap is moved into place before it is set up, then given a second. Victims must stay off
    // the spot until this helper returns.
    trap->SetupItem();
    Seconds(1.0f);
    return trap;
  }
};

struct Expected {
  bool isPush;
  bool enableBox;
  bool isHouse;
};

// Every source hands the player and a rival the fixed flags of its kind; a rival is pushed from the holder or owner,
// the player from the item itself (the bullet: from where it left).
TEST_F(StrikeTest, EachSourcePassesItsFixedFlags) {
  struct Row {
    const char* source;
    Expected player;
    Expected rival;
  };
  // The house is the odd one out: it pushes nobody, leaves the box off and marks the rival's blow
  // as its own. The other three share one pattern.
  const Row rows[] = {
      {"house", {false, false, false}, {false, false, true}},
      {"trap", {false, true, false}, {true, true, false}},
      {"melee", {false, true, false}, {true, true, false}},
      {"bullet", {false, true, false}, {true, true, false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // Cleared for each source, because the checks read the first recorded attack and would
    // otherwise see one from the row before.
    playerSpy = {};
    const std::string source = row.source;
    GameObject* avatar = Avatar({0.0f, 0.0f, 0.0f});
    // The 40 m between the two victims keep a strike meant for one from touching the other.
    StandInRival* rival = Rival({0.0f, 0.0f, 40.0f});
    Vector3 playerFrom, rivalFrom;
    std::vector<GameObject*> row_objects{avatar, rival->gameObject()};
    if (source == "house") {
      HouseController* house = MakeHouse(true, 0, 0, {100.0f, 0.0f, 0.0f});
      Step();
      house->SetLocked(true);
      house->DetectInvader(avatar->transform());
      house->DetectInvader(rival->transform());
      Seconds(0.55f);
      playerFrom = rivalFrom = house->transform()->position();
      row_objects.push_back(house->gameObject());
    } else if (source == "trap") {
      StandInRival* owner = Rival({-10.0f, 0.0f, 0.0f}, "Owner");
      TrapCtr* forAvatar = Trap(owner->gameObject(), {0.0f, 0.0f, 3.0f});
      TrapCtr* forRival = Trap(avatar, {3.0f, 0.0f, 40.0f});
      row_objects.insert(row_objects.end(), {owner->gameObject(), forAvatar->gameObject(), forRival->gameObject()});
      avatar->transform()->SetPosition({0.0f, 0.0f, 3.0f});
      rival->transform()->SetPosition({3.0f, 0.0f, 40.0f});
      playerFrom = forAvatar->transform()->position();
      // Read after the avatar has stepped onto its own victim spot: the rival's trap belongs to
      // the avatar, so the push is expected from (0, 0, 3), not from the origin.
      rivalFrom = avatar->transform()->position();
      Seconds(0.3f);
    } else if (source == "melee") {
      StandInRival* holder = Rival({0.0f, 0.0f, -0.8f}, "Holder");
      // A kinematic body is not shoved by the contact, so the weapon stays where playerFrom is
      // measured.
      holder->GetComponent<Platform::Rigidbody>()->SetIsKinematic(true);
      MeleeCtr* rivalsWeapon = Swing(holder->gameObject());
      row_objects.push_back(holder->gameObject());
      playerFrom = rivalsWeapon->transform()->position();
      MeleeCtr* playersWeapon = Swing(avatar);
      // The avatar's blade has its head at z = 1, so a rival at 0.8 stands within reach.
      rival->transform()->SetPosition({0.0f, 0.0f, 0.8f});
      rivalFrom = avatar->transform()->position();
      Step(2);
      (void)playersWeapon;
    } else {
      StandInRival* owner = Rival({0.0f, 0.0f, -20.0f}, "Owner");
      row_objects.push_back(owner->gameObject());
      playerFrom = {0.0f, 1.0f, -3.0f};
      Bullet(owner->gameObject(), playerFrom, {0.0f, 0.0f, 1.0f});
      // For a bullet the rival's push is also expected from the point where it left, here z = 37,
      // and not from the avatar that owns it at the origin.
      rivalFrom = {0.0f, 1.0f, 37.0f};
      Bullet(avatar, rivalFrom, {0.0f, 0.0f, 1.0f});
      Seconds(0.5f);
    }
    // These stop the test on an empty list, since front() on one is undefined.
    ASSERT_FALSE(playerSpy.attacks.empty());
    ASSERT_FALSE(rival->knocks.empty());
    const Knock& p = playerSpy.attacks.front();
    const Knock& r = rival->knocks.front();
    EXPECT_EQ(std::make_tuple(p.isPush, p.enableBox), std::make_tuple(row.player.isPush, row.player.enableBox));
    EXPECT_EQ(std::make_tuple(r.isPush, r.enableBox, r.isHouse),
              std::make_tuple(row.rival.isPush, row.rival.enableBox, row.rival.isHouse));
    // 5 cm is tight enough to tell a weapon from its holder, whose origins lie about 0.78 m apart.
    EXPECT_LT(Vector3::Distance(p.source, playerFrom), 0.05f);
    EXPECT_LT(Vector3::Distance(r.source, rivalFrom), 0.05f);
    for (GameObject* go : row_objects) Platform::Object::Destroy(go);
    // Three seconds let the removed objects and running effects go before the next source starts.
    Seconds(3.0f);
  }
}

TEST_F(StrikeTest, OneSwingHitsEveryRivalItTouches) {
  GameObject* avatar = Avatar({0.0f, 0.0f, 0.0f});
  avatar->GetComponent<Platform::Rigidbody>()->SetIsKinematic(true);
  // The rivals stand 0.35 m to either side of the blade's line, so one swing can touch both within
  // the same two frames.
  StandInRival* left = Rival({-0.35f, 0.0f, 0.8f}, "Left");
  StandInRival* right = Rival({0.35f, 0.0f, 0.8f}, "Right");
  Step();
  Swing(avatar);
  Step(2);
  // Each collider of a rival the blade touches is a contact of its own (body and trigger): at least one hit each.
  EXPECT_GE(left->knocks.size(), 1u);
  EXPECT_GE(right->knocks.size(), 1u);
  EXPECT_TRUE(playerSpy.attacks.empty()) << "the holder is never hit by its own weapon";
}

}  // namespace
}  // namespace ItemsTest
