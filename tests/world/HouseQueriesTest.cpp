/*
 * Checks how houses choose slots for free places, thefts and merges, restore bots from the save,
 * register under ids and treat intruders. Tests make houses with MakeHouse, run Step, and then
 * query them; a save to be restored is filled before the house is made. The intruder tests at the
 * end put a Rival component on tagged characters. Pushes from a house are counted there, while
 * alerts and knocks on the avatar are read from the fixture's spy.
 */
#include "npc/behavior_tree/NPCBlackboard.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "tests/support/HouseFixture.h"
#include "tests/support/FileTextLines.h"
#include "world/INpcKnockback.h"

namespace HousesTest {
namespace {

using HouseQueriesTest = HouseFixture;

TEST_F(HouseQueriesTest, FreeSlotsTakeTheSecondFloorOnlyWhenItIsOpen) {
  HouseController* home = MakeHouse(true, 2, 2);
  Step();
  Seat(home->slots[0].get(), cat);
  EXPECT_EQ(home->GetSlotFree(false), home->slots[1].get());
  Seat(home->slots[1].get(), cat);
  EXPECT_EQ(home->GetSlotFree(false), nullptr) << "full first floor, closed second floor";
  // The argument true lets the search reach the second floor while it is still closed; after
  // SetUnlock2ndFloor the same slot is found with false as well.
  EXPECT_EQ(home->GetSlotFree(true), home->slots2ndFloor[0].get());
  home->SetUnlock2ndFloor();
  EXPECT_EQ(home->GetSlotFree(false), home->slots2ndFloor[0].get());
}

// Slots 0 to 2 hold cat, dog, dog, and the closed second floor holds a rainbow cat. With true the
// pick is slot 1, the first of the two dogs; with false it is slot 0, the cat.
TEST_F(HouseQueriesTest, StealTakesTheRichestEarlierSlotAndTheSecondFloorLast) {
  HouseController* rival = MakeHouse(false, 3, 1);
  Step();
  HouseController::SlotList& first = rival->slots;
  Seat(first[0].get(), cat);
  Seat(first[1].get(), dog);
  Seat(first[2].get(), dog);
  Seat(rival->slots2ndFloor[0].get(), rainbowCat);
  EXPECT_EQ(rival->GetSlotSteal(true), first[1].get()) << "equal best incomes: the earlier slot";
  EXPECT_EQ(rival->GetSlotSteal(false), first[0].get());
  // A slot already being stolen from is no candidate, so marking all three leaves the first floor
  // with nothing to offer.
  for (auto& slot : first) slot->SetSlotStealing();
  EXPECT_EQ(rival->GetSlotSteal(true), nullptr) << "the second floor is closed";
  rival->isUnlock2ndFloor = true;
  EXPECT_EQ(rival->GetSlotSteal(true), rival->slots2ndFloor[0].get());
}

TEST_F(HouseQueriesTest, MergeGroupsFollowTheirFirstSlotAndSkipRainbowAndBusySlots) {
  HouseController* home = MakeHouse(true, 8, 0);
  Step();
  // Orders run one above the index. The dogs at indexes 0 and 2 give {1, 3}, and the cats at 1, 4
  // and 6 give {2, 5, 7}. The dog group comes first because its first slot does. The two rainbow
  // cats match each other and still form no group.
  const BotDataSO* seats[] = {dog, cat, dog, rainbowCat, cat, rainbowCat, cat, dog};
  for (size_t i = 0; i < 8; ++i) Seat(home->slots[i].get(), seats[i]);
  home->slots[7]->SetSlotMerging();  // busy: takes no part
  const std::vector<Ombrel::Building::SlotMerge> groups = home->GetSlotMerge();
  ASSERT_EQ(groups.size(), 2u);
  const auto orders = [](const Ombrel::Building::SlotMerge& group) {
    std::vector<int> out;
    for (const auto& slot : group.slotSameData) out.push_back(slot->order);
    return out;
  };
  EXPECT_EQ(orders(groups[0]), (std::vector<int>{1, 3}));
  EXPECT_EQ(orders(groups[1]), (std::vector<int>{2, 5, 7}));
}

// A key no slot carries, and an id without definition, are passed over; the rest is restored and nothing saved.
TEST_F(HouseQueriesTest, RestoreSkipsWhatItCannotSeatAndGoesOn) {
  (*player->dictSlotBot)["slot_0"] = "normal_cat";
  (*player->dictSlotBot)["slot_1"] = "normal_cat";
  (*player->dictSlotBot)["slot_2"] = "no_such_bot";
  (*player->dictSlotBot)["slot_3"] = "normal_dog";
  // Saved keys count from 1: slot_1 fills slots[0] and slot_3 fills slots[2]. slot_2 names an
  // unknown bot, so slots[1] stays free, and slot_0 matches no slot. The entries must be in the
  // save before this point, because the restore runs while the house is made and stepped.
  HouseController* home = MakeHouse(true, 3, 0);
  Step();
  EXPECT_EQ(home->slots[0]->data, cat);
  EXPECT_EQ(home->slots[0]->slotState, Slot_state::Incoming);
  EXPECT_TRUE(home->slots[0]->playerSlot);
  EXPECT_EQ(home->slots[1]->slotState, Slot_state::Free);
  EXPECT_EQ(home->slots[2]->data, dog);
  EXPECT_EQ(Saves(), 0);
  EXPECT_EQ(player->dictSlotBot->size(), 4u) << "entries it could not restore stay in the save";
}

// A save is a file: the slot keys and bot ids it holds reach the restore's log lines escaped and cut.
TEST_F(HouseQueriesTest, SavedKeysAndIdsReachTheLogEscapedAndCut) {
  const std::string forged = "slot_9\n[House] forged\r\x1b[2J";
  (*player->dictSlotBot)[forged + std::string(100000, 'A')] = forged + std::string(100000, 'A');
  std::vector<std::string> texts;
  // The listener holds a reference to texts, so it has to be removed before that vector goes out
  // of scope.
  const Platform::EventToken token = Platform::Log::messageReceived().Add(
      [&](const std::string& text, const std::string&, Platform::LogType) { texts.push_back(text); });
  Platform::Log::SetEchoToStderr(false);
  MakeHouse(true, 3, 0);
  Step();
  Platform::Log::SetEchoToStderr(true);
  Platform::Log::messageReceived().Remove(token);
  for (const std::string& text : texts) TestSupport::ExpectOneShortLine(text);
  // In the raw string the backslashes are ordinary characters, so the expected text is the escaped
  // spelling and not real control characters.
  EXPECT_TRUE(TestSupport::SomeTextShowsEscapedAndCut(texts, R"(slot_9\n[House] forged\r\x1b[2J)"));
}

// Two draws of the same id: the second house draws again and both stay reachable.
TEST_F(HouseQueriesTest, HousesRegisterUnderUniqueIdsEvenWhenADrawRepeats) {
  Platform::Random::InitState(99);
  HouseController* first = MakeHouse(true, 0, 0);
  Step();
  // Seeding with the same number again makes the second house's first draw equal the first house's
  // id, which forces the collision.
  Platform::Random::InitState(99);
  HouseController* second = MakeHouse(false, 0, 0);
  Step();
  EXPECT_NE(first->id, second->id);
  EXPECT_EQ(HouseController::GetHouseById(first->id), first);
  EXPECT_EQ(HouseController::GetHouseById(second->id), second);
  EXPECT_EQ(HouseController::GetPlayerHouse(), first);
  EXPECT_EQ(HouseController::GetAllHouse(false), (std::vector<HouseController*>{second}));
  EXPECT_EQ(second->gameObject()->layer(), Platform::LayerMask::NameToLayer("House1"));
}

// Stands in for a character a house can push. It counts the pushes and checks that each one
// carries the flags of a house push: isHouse set, isPush and enableBox clear.
class Rival : public Platform::Behaviour, public Ombrel::INpcKnockback {
 public:
  void OnGetKnockbackOrPush(Vector3, bool isPush, bool enableBox, bool isHouse) override {
    ++pushes;
    EXPECT_FALSE(isPush);
    EXPECT_FALSE(enableBox);
    EXPECT_TRUE(isHouse);
  }
  int pushes = 0;
};

Rival* MakeCharacter(const char* tag) {
  GameObject* object = GameObject::Create(tag);
  object->SetTag(tag);
  return object->AddComponent<Rival>();
}

TEST_F(HouseQueriesTest, TheOwnersHouseListsIntrudersAndThePlayersHouseRaisesTheAlertOnce) {
  HouseController* home = MakeHouse(true, 0, 0);
  HouseController* rival = MakeHouse(false, 0, 0, {0, 0, 30});
  HouseController* ownerless = MakeHouse(false, 0, 0, {0, 0, 60});
  Step();
  Rival* owner = MakeCharacter("Npc");
  Rival* visitor = MakeCharacter("Npc");
  auto blackboard = std::make_shared<KT52::NPC::NPCBlackboard>();
  rival->SetOwnerNPC(owner);
  rival->SetupBlackboard(blackboard);

  // The visitor is reported twice, yet a single alert is expected: an intruder already listed
  // raises no new one.
  home->DetectInvader(visitor->transform());
  home->DetectInvader(visitor->transform());
  EXPECT_EQ(spy.alerts, (std::vector<std::string>{"Someone is entering your house."}));
  rival->DetectInvader(owner->transform());
  rival->DetectInvader(visitor->transform());
  // A house that is neither the player's nor owned by an NPC keeps its list empty.
  ownerless->DetectInvader(visitor->transform());
  EXPECT_EQ(rival->intrudersInArea->size(), 1u);
  // This compares the pointers, not the contents: house and blackboard share one list, so the
  // removal through the house below also empties the blackboard's view.
  EXPECT_EQ(blackboard->intrudersInArea, rival->intrudersInArea) << "the blackboard sees the house's own list";
  EXPECT_TRUE(blackboard->isChasing);
  EXPECT_TRUE(ownerless->intrudersInArea->empty());
  rival->RemoveInvader(visitor->transform());
  EXPECT_TRUE(blackboard->intrudersInArea->empty());
}

// Every 0.5 s while locked each live intruder is knocked back; one destroyed on the way never shields the others.
TEST_F(HouseQueriesTest, ALockedHousePushesOutEveryLiveIntruder) {
  HouseController* home = MakeHouse(true, 0, 0);
  Step();
  Rival* gone = MakeCharacter("Npc");
  Rival* rival = MakeCharacter("Npc");
  Rival* avatar = MakeCharacter("Player");
  // The character to be destroyed is listed first, so a pass that stopped at a dead entry would
  // miss the two behind it.
  for (Rival* who : {gone, rival, avatar}) home->DetectInvader(who->transform());
  Platform::Object::Destroy(gone->gameObject());
  Step(2, 0.5f);
  EXPECT_EQ(rival->pushes, 0) << "nothing while unlocked";
  home->SetLocked(true);
  // Four steps of 0.5 s give four pushes to each live intruder. The rival's arrive at its own
  // component, the avatar's at the spy.
  Step(4, 0.5f);
  EXPECT_EQ(rival->pushes, 4);
  EXPECT_EQ(spy.attacks.size(), 4u);
  EXPECT_EQ(home->intrudersInArea->size(), 2u) << "the destroyed entry is dropped";
}

}  // namespace
}  // namespace HousesTest
