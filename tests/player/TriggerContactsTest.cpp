/*
 * Calls the avatar's trigger handlers directly with different objects and checks what each contact
 * offers: the claim and sell buttons, collected income, the remembered interact object, a house's
 * intruder list and the way home. The test bodies step no frames themselves, so the effects have
 * to be there when a handler returns. The fixture supplies the avatar, its trigger, the HUD and
 * the two houses.
 */
#include <algorithm>
#include <functional>

#include "npc/behavior_tree/NPCBlackboard.h"
#include "tests/player/ControlsOnAvatarFixture.h"

namespace PlayerTest {
namespace {

using TriggerContactsTest = ControlsOnAvatarFixture;

TEST_F(TriggerContactsTest, EachContactOffersWhatItsTagSays) {
  SlotController* own = home->slots[0].get();
  SlotController* ownEmpty = home->slots[1].get();
  SlotController* robbable = rival->slots[0].get();
  Seat(own, cat);
  Seat(robbable, dog);
  // One contact and what entering it must do. The contact is a function so that its object and any
  // special state are made when its row runs, not when the table is built.
  struct Row {
    const char* name;
    std::function<GameObject*()> contact;
    bool claim;
    bool sell;
    // Coins gained by the entry itself, such as the 50 set as income on the own slot.
    int64_t collected;
  };
  const std::vector<Row> rows = {
      {"a free street bot", [&] { return StreetBot(cat, {3.0f, 0.0f, -8.0f})->gameObject(); }, true, false, 0},
      {"an own earning slot", [&] { own->totalIncome = 50; return own->gameObject(); }, false, true, 50},
      {"an own empty slot", [&] { return ownEmpty->gameObject(); }, false, false, 0},
      {"a rival slot that can be robbed", [&] { return robbable->gameObject(); }, true, false, 0},
      {"a rival slot while carrying a bot",
       [&] {
         avatar->slotStealing = own;
         return robbable->gameObject();
       },
       false, false, 0},
      {"an object of another tag", [&] { return GameObject::Create("Lamp"); }, false, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Must come before contact(), because the carrying row sets this field there; clearing it
    // later would turn that row into an ordinary robbery.
    avatar->slotStealing.Reset();
    GameObject* other = row.contact();
    // Read after the contact is prepared and before the entry, so the difference holds only what
    // the entry paid out.
    const int64_t coins = player->user_coin;
    trigger->HanderTriggerEnter(other);
    EXPECT_EQ(Shown("BtnClaim"), row.claim);
    EXPECT_EQ(Shown("BtnSell"), row.sell);
    EXPECT_EQ(player->user_coin - coins, row.collected);
    // Taken from the object instead of the table: the trigger must remember exactly those contacts
    // that carry the component. The lamp has none, so nothing may be remembered for it.
    const bool interactive = other->GetComponent<Ombrel::Controller::InteractObject>() != nullptr;
    EXPECT_EQ(trigger->GetInteractObject() != nullptr, interactive);
    trigger->HanderTriggerExit(other);
    EXPECT_FALSE(Shown("BtnClaim") || Shown("BtnSell"));
    EXPECT_EQ(trigger->GetInteractObject(), nullptr);
  }
}

// The bot is entered but never left, so its button can only disappear through the slot's exit.
TEST_F(TriggerContactsTest, LeavingAnyContactHidesBothButtonsEvenAnother) {
  SlotController* own = home->slots[1].get();
  Seat(own, dog);
  GameObject* bot = StreetBot(cat, {3.0f, 0.0f, -8.0f})->gameObject();
  trigger->HanderTriggerEnter(bot);
  trigger->HanderTriggerEnter(own->gameObject());
  // Both buttons must be up before the exit, or the checks after it would pass without proving
  // anything.
  ASSERT_TRUE(Shown("BtnClaim")) << "the street bot offers its claim";
  ASSERT_TRUE(Shown("BtnSell")) << "the own earning slot offers its sale";
  trigger->HanderTriggerExit(own->gameObject());
  EXPECT_FALSE(Shown("BtnSell"));
  EXPECT_FALSE(Shown("BtnClaim")) << "the bot's button went with the slot";
}

TEST_F(TriggerContactsTest, HousesCountIntrudersAndTheOwnHouseShowsTheWayHome) {
  // Looks the list up again on each call, so the same check works before and after an exit.
  const auto intruding = [&](HouseController* house) {
    const auto& list = *house->intrudersInArea;
    return std::any_of(list.begin(), list.end(), [&](const auto& t) { return t.get() == avatar->transform(); });
  };
  // The rival house has its blackboard and an owner before the avatar enters; a plain Behaviour is
  // enough as owner for this count.
  rival->blackboard = std::make_shared<KT52::NPC::NPCBlackboard>();
  rival->SetOwnerNPC(GameObject::Create("Rival")->AddComponent<Platform::Behaviour>());
  trigger->HanderTriggerEnter(rival->gameObject());
  EXPECT_TRUE(intruding(rival));
  trigger->HanderTriggerExit(rival->gameObject());
  EXPECT_FALSE(intruding(rival));

  // Hidden first, so that finding the button afterwards shows that the entry brought it up. After
  // the exit only the in-house flag is checked, not the button.
  view->HideButtonBackHouse();
  trigger->HanderTriggerEnter(home->gameObject());
  EXPECT_TRUE(Shown("BtnBackHouse"));
  EXPECT_TRUE(avatar->isPlayerInHouse);
  trigger->HanderTriggerExit(home->gameObject());
  EXPECT_FALSE(avatar->isPlayerInHouse);
}

}  // namespace
}  // namespace PlayerTest
