/*
 * Checks how an avatar's outfit follows the player's profile: the saved model id, the pet and the
 * fashion pieces on one side, the model object, income bonus and visible attachments on the other.
 * Tests write the model id before SpawnAvatar where the start outfit matters, then change clothes
 * through OnSetEquipItem or the onUserFashionChange event. The results sit largely in
 * id_character_model and bonus_income, which belong to player and so outlast a destroyed avatar.
 * The bonus tests put a wrong value in bonus_income first, so a leftover cannot pass for a fresh
 * result.
 */
#include <algorithm>

#include "player/AttachFashion.h"
#include "scenes/ItemTemplates.h"
#include "state/GameData.h"
#include "tests/player/PlayerFixture.h"
#include "world/ItemCtr.h"

namespace PlayerTest {
namespace {

using Ombrel::Character::Attach_slot;
using Ombrel::Data::Fashion_slot;

class FashionTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    Hoardmania::Scenes::ItemTemplates::Register();
  }
  static const Ombrel::Data::ItemDataSO* Def(const std::string& id) { return Ombrel::GameData::GetItemDataById(id); }
  // Reads the profile anew on every call, so it shows what the avatar has written back and not
  // what the test set.
  std::string ModelId() const { return player->userInfo->id_character_model; }
};

// A new profile draws one of the two default models and keeps it; a saved one is made again, with its bonus.
TEST_F(FashionTest, ANewProfileGetsADefaultModelAndASavedModelComesBackWithItsBonus) {
  // An empty model id is what makes this profile count as new.
  player->userInfo->id_character_model.clear();
  CubelaneThirdPersonController* avatar = SpawnAvatar();
  EXPECT_TRUE(ModelId() == "item_candy" || ModelId() == "item_quokka") << ModelId();
  const std::string drawn = ModelId();
  EXPECT_EQ(avatar->fashion->currentData->GetId(), drawn);
  // rfind with position 0 looks at the start of the name alone, so the result is 0 exactly when
  // the name begins with "model_".
  EXPECT_EQ(avatar->fashion->GetCurrentModel()->gameObject()->name().rfind("model_", 0), 0u);
  Platform::Object::Destroy(avatar->gameObject());
  Step();
  EXPECT_EQ(ModelId(), drawn) << "kept";

  player->userInfo->id_character_model = "item_robot";
  // Zeroed so that the bonus checked below has to come from SpawnAvatar itself.
  player->bonus_income = 0.0f;
  const float robot = BonusOf("item_robot", Ombrel::Data::TypeBonus::Income);
  ASSERT_GT(robot, 0.0f) << "a model with an income bonus";
  avatar = SpawnAvatar();
  EXPECT_EQ(avatar->fashion->currentData->GetId(), "item_robot");
  EXPECT_FLOAT_EQ(player->bonus_income, robot) << "the saved model's bonus counts from the start";
}

// Changing the model: the new one stands in the old one's place, the held weapon in its right hand, the stun mark
// of a knock-down on its head, and "Ride" as the vehicle says; the same model again changes nothing.
TEST_F(FashionTest, AModelChangeKeepsTheWeaponTheStunMarkAndTheRide) {
  player->userInfo->id_character_model = "item_candy";
  CubelaneThirdPersonController* avatar = SpawnAvatar();
  // Mounted before the model change, because the new model's animator has to take "Ride" over from
  // a vehicle that is already set.
  avatar->OnSetVehicle(Def("vehicle_skateboard"));
  Ombrel::Item::ItemCtr* weapon = avatar->GetCurrentEquip();
  ASSERT_NE(weapon, nullptr);
  avatar->OnGetAttacked(avatar->transform()->position() + Vector3{1, 0, 0}, false, true);
  // Kept for comparing addresses: the same item must leave this object in place, another item must
  // replace it.
  GameObject* oldModel = avatar->fashion->currentModel.get();
  const float ninja = BonusOf("item_ninja", Ombrel::Data::TypeBonus::Income);
  ASSERT_GT(ninja, 0.0f) << "a model with an income bonus";
  // Half the ninja bonus tells the outcomes apart: left alone it stays at 0.5 times the bonus,
  // added to it becomes 1.5 times, and the check further down accepts just 1.0.
  player->bonus_income = ninja / 2.0f;

  avatar->OnSetEquipItem(Def("item_candy"));
  EXPECT_EQ(avatar->fashion->currentModel.get(), oldModel) << "the same model again";

  avatar->OnSetEquipItem(Def("item_ninja"));
  Step();
  EXPECT_EQ(ModelId(), "item_ninja");
  GameObject* model = avatar->fashion->currentModel.get();
  ASSERT_NE(model, nullptr);
  EXPECT_NE(model, oldModel);
  EXPECT_EQ(avatar->GetCurrentEquip(), weapon);
  EXPECT_EQ(weapon->transform()->parent(), avatar->equipment->GetTransformAttach(Attach_slot::Hand_R));
  EXPECT_TRUE(weapon->transform()->IsChildOf(model->transform()));
  EXPECT_TRUE(avatar->effectStun->IsChildOf(model->transform()));
  EXPECT_TRUE(avatar->effectStun->gameObject()->activeInHierarchy());
  EXPECT_FLOAT_EQ(player->bonus_income, ninja);
  // The animator is read after a short run, not right after the change, and must belong to the new
  // model.
  RunSeconds(0.3f);
  EXPECT_TRUE(avatar->GetAnimatorModel()->GetBool("Ride"));
  EXPECT_EQ(avatar->GetAnimatorModel()->gameObject(), model);
  // Together with the time already run this passes the 3 s knock-down, so the stun mark has left
  // the model's head again.
  RunSeconds(3.0f);
  EXPECT_EQ(avatar->effectStun->parent(), avatar->transform()) << "the recovery finds it and puts it back";
}

// The income bonus is that of what is worn now, the better of the model's and the pet's, whatever was worn before
// and after a restart in the same outfit alike.
TEST_F(FashionTest, TheIncomeBonusIsThatOfWhatIsWornNow) {
  Platform::TemplateRegistry::Register("pet_kitten", [] { return GameObject::Create("pet_kitten"); });
  // A null id stands for "nothing worn" and gives 0, so std::max can take model and pet without a
  // special case.
  const auto income = [](const char* id) {
    return id != nullptr ? BonusOf(id, Ombrel::Data::TypeBonus::Income) : 0.0f;
  };
  // The steps below need this order, ninja above kitten above candy at 0; with equal bonuses a
  // wrong choice would not show.
  ASSERT_GT(income("item_ninja"), income("pet_kitten"));
  ASSERT_GT(income("pet_kitten"), 0.0f);
  ASSERT_EQ(income("item_candy"), 0.0f);

  player->userInfo->id_character_model = "item_candy";
  // A stale bonus that the start must overwrite with 0, not just leave when the model has none.
  player->bonus_income = 0.3f;
  CubelaneThirdPersonController* avatar = SpawnAvatar();
  EXPECT_FLOAT_EQ(player->bonus_income, 0.0f) << "a model without a bonus at start";
  struct Wear {
    const char* wear;
    const char* model;
    const char* pet;
  };
  // Each row puts on one item and names the outfit that should result, since a model leaves the
  // pet on and a pet leaves the model. In the last row the ninja goes while the kitten stays, so
  // the bonus must fall from the ninja's to the kitten's.
  const Wear steps[] = {{"item_ninja", "item_ninja", nullptr},
                        {"item_candy", "item_candy", nullptr},
                        {"pet_kitten", "item_candy", "pet_kitten"},
                        {"item_ninja", "item_ninja", "pet_kitten"},
                        {"item_candy", "item_candy", "pet_kitten"}};
  for (const Wear& step : steps) {
    SCOPED_TRACE(step.wear);
    avatar->OnSetEquipItem(Def(step.wear));
    EXPECT_FLOAT_EQ(player->bonus_income, std::max(income(step.model), income(step.pet)));
  }
  const float worn = player->bonus_income;
  // The pet is reached through the avatar, so it is destroyed first; the one asserted after the
  // respawn is then a new object made from the profile.
  Platform::Object::Destroy(avatar->petObject.get());
  Platform::Object::Destroy(avatar->gameObject());
  Step();
  player->bonus_income = 0.0f;
  avatar = SpawnAvatar();
  ASSERT_TRUE(avatar->petObject);
  EXPECT_FLOAT_EQ(player->bonus_income, worn) << "the same outfit after a restart";
}

// With nothing listed as worn every attached piece shows; a listed piece hides the slots it covers.
TEST_F(FashionTest, WornPiecesHideTheSlotsTheyCover) {
  CubelaneThirdPersonController* avatar = SpawnAvatar();
  Ombrel::Character::PlayerCharacterFashion* fashion = avatar->fashion.get();
  // Without a Hair slot the last loop would expect every piece to show and would prove nothing
  // about hiding.
  ASSERT_TRUE(fashion->dictAttach.contains(Fashion_slot::Hair));
  std::vector<GameObject*> pieces;
  for (auto& [slot, attach] : fashion->dictAttach) {
    GameObject* piece = GameObject::Create("piece", attach->transform());
    // Starts hidden, so a visible piece later means that CheckShowOrHideFashionAttach switched it
    // on.
    piece->SetActive(false);
    attach->objAttach = piece;
    pieces.push_back(piece);
  }
  fashion->CheckShowOrHideFashionAttach();
  for (GameObject* piece : pieces) EXPECT_TRUE(piece->activeSelf());
  Ombrel::Data::FashionDataSO helmet;
  helmet.hideSlotWhenEquip = {Fashion_slot::Hair};
  fashion->lstFashionEquip[Ombrel::Fashion_type::Hat] = &helmet;
  // This time the refresh is reached through the event, not by a direct call, which also proves
  // that the fashion component listens to it.
  player->onUserFashionChange("hat_helmet");
  for (auto& [slot, attach] : fashion->dictAttach) EXPECT_EQ(attach->objAttach->activeSelf(), slot != Fashion_slot::Hair);
}

}  // namespace
}  // namespace PlayerTest
