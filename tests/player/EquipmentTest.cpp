#include "platform/physics/Collider.h"
#include "scenes/ItemTemplates.h"
#include "state/GameData.h"
#include "tests/player/PlayerFixture.h"
#include "world/ItemCtr.h"
#include "world/TrapCtr.h"

namespace PlayerTest {
namespace {

using Ombrel::Character::Attach_slot;
using Ombrel::Data::ItemDataSO;
using Ombrel::Data::ItemType;

class EquipmentTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    Hoardmania::Scenes::ItemTemplates::Register();
    // Pets come with the rivals' templates; a plain one stands in.
    Platform::TemplateRegistry::Register("pet_puppy", [] { return GameObject::Create("pet_puppy"); });
  }
  static const ItemDataSO* Def(const std::string& id) { return Ombrel::GameData::GetItemDataById(id); }
  static std::string Held(CubelaneThirdPersonController* avatar) {
    auto* item = avatar->GetCurrentEquip();
    return item != nullptr ? item->gameObject()->name() : "";
  }
  static Platform::Transform* RightHand(CubelaneThirdPersonController* avatar) {
    return avatar->equipment->GetTransformAttach(Attach_slot::Hand_R);
  }
};

// What the save records comes back at start; a new game holds the baseball bat.
TEST_F(EquipmentTest, TheSavedWeaponPetAndVehicleAreEquippedAtStart) {
  struct Row {
    const char* what;
    std::vector<std::string> saved;
    std::string weapon, pet, vehicle;
  };
  const Row rows[] = {
      {"a new game", {}, "item_baseball", "", ""},
      {"a saved weapon, pet and vehicle", {"item_hammer", "pet_puppy", "vehicle_bike"}, "item_hammer", "pet_puppy",
       "vehicle_bike"},
      {"ids without definitions", {"no_such_pet"}, "item_baseball", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    player->dictItemEquip = Ombrel::PlayerData::ItemEquipMap{};
    for (const std::string& id : row.saved) {
      if (const ItemDataSO* item = Def(id))
        player->SaveItemEquip(item);
      else
        (*player->dictItemEquip)[ItemType::Pet] = id;
    }
    CubelaneThirdPersonController* avatar = SpawnAvatar();
    EXPECT_EQ(Held(avatar), row.weapon);
    ASSERT_NE(avatar->GetCurrentEquip(), nullptr);
    EXPECT_EQ(avatar->GetCurrentEquip()->transform()->parent(), RightHand(avatar));
    EXPECT_EQ(avatar->petObject ? avatar->petObject->name() : "", row.pet);
    EXPECT_EQ(avatar->vehicleObject ? avatar->vehicleObject->name() : "", row.vehicle);
    EXPECT_EQ(avatar->GetAnimatorModel()->GetBool("Ride"), !row.vehicle.empty());
    const float speed = row.vehicle.empty() ? 1.0f : BonusOf(row.vehicle, Ombrel::Data::TypeBonus::Speed);
    if (!row.vehicle.empty()) {
      ASSERT_GT(speed, 1.0f) << "a vehicle that speeds its rider up";
    }
    EXPECT_FLOAT_EQ(avatar->moveSpeedMultiplier, avatar->originMoveSpeed * speed);
    EXPECT_EQ(avatar->smokeFootStep->activeSelf(), row.vehicle.empty());
    for (auto* object : {avatar->gameObject(), avatar->petObject.get(), avatar->vehicleObject.get()})
      if (object != nullptr) Platform::Object::Destroy(object);
    Step();
  }
}

// Equipping by kind: the held weapon is kept when chosen again; a listed item is recorded and unlocked, a trap only
// held; a trap brings the set-up button, a weapon after it takes it away again.
TEST_F(EquipmentTest, EquippingByKindRecordsListedItemsAndTheSetupButtonFollowsTheHeldItem) {
  CubelaneThirdPersonController* avatar = SpawnAvatar();
  Ombrel::Item::ItemCtr* bat = avatar->GetCurrentEquip();
  avatar->OnSetEquipItem(Def("item_baseball"));
  Step();
  EXPECT_EQ(avatar->GetCurrentEquip(), bat) << "the same weapon is not made again";

  avatar->OnSetEquipItem(Def("item_trap_spike"));
  Step();
  EXPECT_EQ(Held(avatar), "item_trap_spike");
  EXPECT_EQ(buttons.setupShown, std::optional<bool>(true));
  EXPECT_EQ(player->GetItemEquipByType(ItemType::Weapon), "item_baseball") << "a trap is not recorded";

  avatar->OnSetEquipItem(Def("item_sword"));
  EXPECT_EQ(Held(avatar), "item_sword");
  EXPECT_EQ(buttons.setupShown, std::optional<bool>(false));
  EXPECT_EQ(player->GetItemEquipByType(ItemType::Weapon), "item_sword");
  EXPECT_TRUE(player->IsUnlockItem("item_sword"));
  EXPECT_EQ(spy.Count("colect_item"), 3);
}

// A vehicle's Speed bonus multiplies the walking speed; one without a bonus leaves the speed as it is.
TEST_F(EquipmentTest, AVehicleMultipliesTheWalkingSpeedByItsBonusOrLeavesItWithout) {
  CubelaneThirdPersonController* avatar = SpawnAvatar();
  const ItemDataSO* fast = StateFixture::Item("vehicle_fast", ItemType::Vehicle);
  items.back().itemTemplate = Platform::Template{"vehicle_scooter"};
  items.back().bonus = {{Ombrel::Data::TypeBonus::Speed, 1.35f}};
  avatar->OnSetVehicle(fast);
  EXPECT_FLOAT_EQ(avatar->moveSpeedMultiplier, avatar->originMoveSpeed * 1.35f);
  const ItemDataSO* plain = StateFixture::Item("vehicle_plain", ItemType::Vehicle);
  items.back().itemTemplate = Platform::Template{"vehicle_skateboard"};
  avatar->OnSetVehicle(plain);
  EXPECT_FLOAT_EQ(avatar->moveSpeedMultiplier, avatar->originMoveSpeed);
  EXPECT_TRUE(avatar->GetAnimatorModel()->GetBool("Ride"));
}

// Placing a trap: the last one gives the weapon back and takes the button away; one of several puts the next in the
// hand; an empty stock stays at 0. Only a trap or turret is placed, and only while idle.
TEST_F(EquipmentTest, PlacingADefensiveItemUsesTheStockAndRefusesWhatCannotBePlaced) {
  CubelaneThirdPersonController* avatar = SpawnAvatar();
  const ItemDataSO* spike = Def("item_trap_spike");
  struct Row {
    const char* what;
    int stock;
    Character_Action action;
    bool placed;
    const char* heldAfter;
    int stockAfter;
  };
  const Row rows[] = {
      {"one of two", 2, Character_Action::Idle, true, "item_trap_spike", 1},
      {"the last one", 1, Character_Action::Idle, true, "item_baseball", 0},
      {"none left", 0, Character_Action::Idle, true, "item_baseball", 0},
      {"while carrying", 1, Character_Action::Stealing, false, "item_trap_spike", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    (*player->userDefensiveData)[spike->GetId()] = row.stock;
    avatar->OnSetEquipItem(spike);
    Step();
    Ombrel::Item::ItemCtr* trap = avatar->GetCurrentEquip();
    ASSERT_NE(dynamic_cast<Ombrel::Item::TrapCtr*>(trap), nullptr);
    avatar->characterAction = row.action;
    const Vector3 expected = avatar->transform()->position() + avatar->transform()->forward() * 1.5f;
    avatar->OnSetupDefensive();
    Step();
    avatar->characterAction = Character_Action::Idle;
    EXPECT_EQ(Held(avatar), row.heldAfter);
    EXPECT_EQ((*player->userDefensiveData)[spike->GetId()], row.stockAfter);
    if (row.placed) {
      EXPECT_EQ(trap->transform()->parent(), nullptr);
      EXPECT_TRUE(trap->gameObject()->activeInHierarchy());
      EXPECT_NEAR((trap->transform()->position() - expected).magnitude(), 0.0f, 0.05f);
      EXPECT_EQ(buttons.setupShown, std::optional<bool>(row.stockAfter >= 1));
    }
    avatar->OnSetEquipItem(Def("item_baseball"));
    Step();
  }
  avatar->OnSetupDefensive();  // a weapon in the hand: nothing to place
  EXPECT_EQ(Held(avatar), "item_baseball");
  EXPECT_EQ(buttons.setupShown, std::optional<bool>(false));
}

// A swing lasts 1 / S s of real time with the collider on from the start to 0.8 / S; a speed of 0 counts as 1; a
// knock-down during the swing keeps its own recovery.
TEST_F(EquipmentTest, TheSwingFollowsItsSpeedAndEndsOnlyItself) {
  CubelaneThirdPersonController* avatar = SpawnAvatar();
  struct Row {
    const char* what;
    float speed;
    float end;
    bool knockedDown;
  };
  const Row rows[] = {{"double speed", 2.0f, 0.5f, false}, {"speed 0", 0.0f, 1.0f, false},
                      {"knocked down mid-swing", 1.0f, 1.0f, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Ombrel::Item::ItemCtr* weapon = avatar->GetCurrentEquip();
    ASSERT_NE(weapon, nullptr);
    weapon->anim_speed_multi = row.speed;
    avatar->OnAttackSingle();
    EXPECT_EQ(avatar->characterAction, Character_Action::Attacking);
    EXPECT_TRUE(weapon->colliderDetect->enabled());
    if (row.knockedDown) avatar->OnGetAttacked(avatar->transform()->position() + Vector3{1, 0, 0}, false, true);
    RunSeconds(row.end * 0.75f);
    EXPECT_TRUE(weapon->colliderDetect->enabled()) << "on until 0.8 of the swing";
    RunSeconds(row.end * 0.15f);
    EXPECT_FALSE(weapon->colliderDetect->enabled());
    EXPECT_NE(avatar->characterAction, Character_Action::Idle);
    RunSeconds(row.end * 0.15f);
    EXPECT_EQ(avatar->characterAction, row.knockedDown ? Character_Action::Falling : Character_Action::Idle);
    EXPECT_FALSE(avatar->GetAnimatorModel()->GetBool("Attacking"));
    RunSeconds(3.0f);
    EXPECT_EQ(avatar->characterAction, Character_Action::Idle);
  }
}

}  // namespace
}  // namespace PlayerTest
