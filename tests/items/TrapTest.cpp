/*
 * Places real traps from their templates and checks them against the clock: when they arm, how
 * often they spring and when they are gone. The fixture equips, unequips and sets a trap up in one
 * call, then steps the engine in fixed frames, so each expectation is a window between two
 * moments. Rivals that record their knocks show whether a trap has struck.
 */
#include "platform/engine/Template.h"
#include "scenes/ItemTemplates.h"
#include "tests/items/ItemsFixture.h"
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
    GameObject* go = Platform::Instantiate(Platform::Template{name});
    auto* trap = go->GetComponent<TrapCtr>();
    // One frame runs between creating the trap and using it. The user is set after the unequip and
    // before SetupItem.
    Step();
    trap->EquipItem(owner, nullptr);
    trap->UnequipItem(nullptr);
    trap->user = owner;
    go->transform()->SetPosition(at);
    trap->SetupItem();
    return trap;
  }
  // Sixty steps make a second; the added half rounds to the nearest step, so 0.15 s is 9 steps
  // even if the product falls just short of 9.
  void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(TrapTest, ArmsAfterScalingInAndSinkingItsStrikingPart) {
  GameObject* owner = Avatar({-20.0f, 0.0f, 0.0f});
  TrapCtr* trap = Place("trap_spike", owner, {0.0f, 0.0f, 0.0f});
  Seconds(0.6f);
  EXPECT_FALSE(trap->trap_inited);
  Seconds(0.2f);
  EXPECT_TRUE(trap->trap_inited);

  // With no striking part to sink, the same trap arms between 0.15 and 0.25 s, against 0.6 to 0.8
  // s above.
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
  // The handle turns false once the trap is destroyed, which the raw pointer could not show.
  Platform::Handle<TrapCtr> kept(trap);
  std::vector<std::pair<int, int>> shown;
  trap->eventShowNumberBullet.Add([&](int left, int all) { shown.push_back({left, all}); });
  Seconds(1.0f);
  StandInRival* rival = Rival({0.0f, 0.0f, 0.0f});
  Seconds(0.3f);
  ASSERT_EQ(rival->knocks.size(), 1u);
  EXPECT_EQ(trap->currentUsing, 1);
  EXPECT_TRUE(trap->trap_inited);
  // The rival has to leave and come back for the second use, and its knock speed is cleared so
  // that it stays where it is put.
  rival->gameObject()->transform()->SetPosition({5.0f, 0.0f, 0.0f});
  rival->GetComponent<Platform::Rigidbody>()->SetVelocity(Vector3::zero());
  Seconds(0.2f);
  rival->gameObject()->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  Seconds(0.15f);
  EXPECT_EQ(rival->knocks.size(), 2u);
  EXPECT_TRUE(kept);
  Seconds(0.25f);
  EXPECT_FALSE(kept);
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 2}, {0, 2}}));
}

}  // namespace ItemsTest
