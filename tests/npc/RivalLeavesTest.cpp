/*
 * Ticks single leaves of the rivals' behaviour tree against a live city and checks what they leave
 * behind on the blackboard, in the house slots and in the list of claimed bots. The fixture has
 * already stopped the rival's own tree, so a leaf moves only when a test ticks it, while the
 * engine steps in between let bodies walk. A collection needs its bot claimed for the blackboard
 * and set as target before the first tick. Where a knock-down has to cut a leaf short, that leaf
 * is first made the root of the rival's tree.
 */
#include "npc/behavior_tree/BTCanUpgrade.h"
#include "npc/behavior_tree/BTCollectBot.h"
#include "npc/behavior_tree/BTDeleteCheapestBot.h"
#include "npc/behavior_tree/BTDetectAvailableBot.h"
#include "npc/behavior_tree/BTDetectHomeIntruder.h"
#include "npc/behavior_tree/BTChaseIntruder.h"
#include "npc/behavior_tree/BTFindHouseToStealBot.h"
#include "npc/behavior_tree/BTHomeNeedsLocking.h"
#include "npc/behavior_tree/BTProtectHome.h"
#include "npc/behavior_tree/BTStealBot.h"
#include "tests/npc/RivalFixture.h"

namespace RivalsTest {
namespace {

using namespace KT52::NPC::BehaviorTree;
using Ombrel::NPC::NPCBotTargetManager;
using S = NodeStatus;

class RivalLeavesTest : public RivalFixture {
 protected:
  // The order matters: Settle needs the rival that the base SetUp spawns, and it runs the game for
  // 1.1 s, so the rival is switched off only after that.
  void SetUp() override {
    RivalFixture::SetUp();
    Settle();
    rival->SetEnabled(false);  // no house income on top of what the leaves pay and earn
  }
  // A street spawner that sends nothing by itself; bots are listed by the test.
  BotsManager* Spawner() {
    auto* spawner = GameObject::Create("BotsManager")->AddComponent<BotsManager>();
    spawner->SetEnabled(false);
    return spawner;
  }
  // Gives the bot its id before it is registered, so the spawner already finds it there. Claims
  // depend on the id too: a reused body with a new id counts as another bot.
  BotController* Listed(BotsManager* spawner, const BotDataSO* data, Vector3 at, const std::string& id) {
    BotController* bot = StreetBot(data, at);
    bot->id = id;
    spawner->RegisterBot(bot);
    return bot;
  }
  // Steps the engine one frame after each tick, the finishing one included, and does not tick a
  // leaf again once it is done. At 50 frames a second the default 20 ticks cover 0.4 s. Running as
  // the answer means the ticks ran out.
  template <class Leaf>
  S TickUntilDone(Leaf& leaf, int ticks = 20) {
    S status = S::Running;
    for (int i = 0; i < ticks && status == S::Running; ++i) {
      status = leaf.Tick();
      engine->Step(kFrame);
    }
    return status;
  }
};

// The rival pays a quarter of the full 64-bit cost at home, once, also when the house filled up after the bot was
// sent (here the bot takes the last free slot).
TEST_F(RivalLeavesTest, ACollectionPaysAQuarterOfTheCostOnceAtHome) {
  struct Case {
    int64_t cost, money, paid;
  };
  // The second case goes past 32 bits twice: both the cost and its quarter, 2,500,000,000, are
  // above 2,147,483,647, so a narrower type anywhere in the sum would show.
  for (const Case& c : {Case{10'000, 10'000, 2'500}, Case{10'000'000'000, 20'000'000'000, 2'500'000'000}}) {
    SCOPED_TRACE(c.cost);
    Seat(home->slots[0].get(), cat);
    Seat(home->slots[1].get(), cat);
    BotsManager* spawner = Spawner();
    BotController* bot = Listed(spawner, Body(Bot("pricey", RarityType::Epic, ColorType::Normal, c.cost, 50)),
                                {1.0f, 0.0f, 0.0f}, "pricey" + std::to_string(c.cost));
    Board().currentMoney = c.money;
    // The claim has to come first, because the leaf refuses a target its rival has not claimed.
    ASSERT_TRUE(NPCBotTargetManager::TryClaimBot(bot, &Board()));
    Board().targetBot = bot;
    BTCollectBot collect(rival->npcBlackboard);
    EXPECT_EQ(TickUntilDone(collect), S::Success);
    EXPECT_EQ(Board().currentMoney, c.money - c.paid);
    EXPECT_FALSE(NPCBotTargetManager::IsBotTargeted(bot));
    EXPECT_EQ(home->slots[2]->slotState, Slot_state::WaitBot) << "the bot walks in by itself";
    // The leaf is finished by now and only the bot still walks; its arrival in the slot must not
    // charge again.
    Run(3.0f);
    EXPECT_EQ(home->slots[2]->botAtSlot.get(), bot);
    EXPECT_EQ(Board().currentMoney, c.money - c.paid) << "no second charge";
    // Both cases use the same house, so it is emptied and the spawner removed before the next one
    // brings its own.
    for (const auto& slot : home->slots) slot->SetEmpty(false);
    Object::Destroy(spawner->gameObject());
    engine->Step(kFrame);
  }
}

TEST_F(RivalLeavesTest, AKnockDownAfterTheBotWasSentStillChargesItOnce) {
  BotsManager* spawner = Spawner();
  BotController* bot = Listed(spawner, cat, {1.0f, 0.0f, 0.0f}, "cat1");
  Board().currentMoney = 1'000;
  NPCBotTargetManager::TryClaimBot(bot, &Board());
  Board().targetBot = bot;
  auto collect = std::make_shared<BTCollectBot>(rival->npcBlackboard);
  // Far from home, about 42 m, so the bot is still on its way when the knock-down comes, and a
  // metre from the bot, so a single tick is enough to send it.
  Place({30.0f, 0.0f, 30.0f});
  bot->transform()->SetPosition({31.0f, 0.0f, 30.0f});
  ASSERT_EQ(collect->Tick(), S::Running);
  ASSERT_EQ(collect->state, BTCollectBot::CollectionState::BringingToHouse);
  // The knock-down goes to the rival, not to the leaf; as the root of its tree the leaf is within
  // reach of the interruption.
  Tree().rootNode = collect;
  rival->OnGetKnockbackOrPush({29.0f, 0.0f, 30.0f}, true, true, false);
  // 25 is a quarter of the cat's cost. It is paid by the time the knock-down returns, and the four
  // seconds after it, with the rival up again, add nothing.
  EXPECT_EQ(Board().currentMoney, 1'000 - 25);
  Run(4.0f);
  EXPECT_EQ(Board().currentMoney, 1'000 - 25);
}

// A rival whose state was restored to CollectingBot after a knock-down starts its next collection like any other.
TEST_F(RivalLeavesTest, ACollectionStartedInTheCollectingStateRaisesItsFlag) {
  BotsManager* spawner = Spawner();
  BotController* bot = Listed(spawner, cat, {2.0f, 0.0f, 0.0f}, "cat2");
  Board().currentMoney = 1'000;
  NPCBotTargetManager::TryClaimBot(bot, &Board());
  Board().targetBot = bot;
  // Set before the first tick, so the leaf finds the state already there and cannot rely on the
  // change of state to raise its flag.
  Board().currentState = State::CollectingBot;
  // Four metres from the bot, so the first tick has to answer Running and the flag can be seen
  // during the approach.
  Place({-2.0f, 0.0f, 0.0f});
  BTCollectBot collect(rival->npcBlackboard);
  EXPECT_EQ(collect.Tick(), S::Running);
  EXPECT_TRUE(Board().isCollectingBot);
  EXPECT_EQ(TickUntilDone(collect, 60), S::Success) << "the bot is sent and paid for, not cancelled";
  EXPECT_EQ(Board().currentMoney, 1'000 - 25);
}

TEST_F(RivalLeavesTest, TheScanTakesTheDearestAffordableUnclaimedBot) {
  BotsManager* spawner = Spawner();
  const BotDataSO* exact = Body(Bot("exact", RarityType::Rare, ColorType::Normal, 10'000, 40));
  // One coin more than the rival will have, next to one that costs exactly its money: the limit is
  // inclusive, and the cheap cat shows that price decides among the affordable ones.
  const BotDataSO* over = Body(Bot("over", RarityType::Rare, ColorType::Normal, 10'001, 40));
  BotController* overBot = Listed(spawner, over, {3, 0, 3}, "over");
  BotController* exactBot = Listed(spawner, exact, {4, 0, 4}, "exact");
  BotController* cheap = Listed(spawner, cat, {5, 0, 5}, "cheap");
  Board().currentMoney = 10'000;
  BTDetectAvailableBot detect(rival->npcBlackboard, 3.0f);
  // Three seconds pass first, the same figure the leaf is given. The second leaf is made after
  // that time and is ticked without a wait.
  Run(3.0f);
  EXPECT_EQ(detect.Tick(), S::Success);
  EXPECT_EQ(Board().targetBot.get(), exactBot) << "10,001 is beyond the rival's money";
  (void)overBot;
  NPCController* other = Spawn(MakeHouse(false, 3, 0, {-20.0f, 0.0f, 0.0f}));
  other->npcBlackboard->currentMoney = 10'000;
  BTDetectAvailableBot second(other->npcBlackboard, 3.0f);
  EXPECT_EQ(second.Tick(), S::Success);
  EXPECT_EQ(other->npcBlackboard->targetBot.get(), cheap) << "the first rival's claim is skipped";
  // A fresh leaf for the same rival answers Success at once, from the target already claimed.
  EXPECT_EQ(BTDetectAvailableBot(other->npcBlackboard, 3.0f).Tick(), S::Success) << "a kept claim needs no scan";
}

TEST_F(RivalLeavesTest, AClaimHoldsForOneRivalAndOnlyWhileTheBotIsTheStreetBotClaimed) {
  BotsManager* spawner = Spawner();
  BotController* bot = Listed(spawner, cat, {1, 0, 1}, "walker");
  // Any address will do as a second claimant, since a claim only compares its owner.
  int otherRival = 0;
  EXPECT_TRUE(NPCBotTargetManager::TryClaimBot(bot, &Board()));
  EXPECT_FALSE(NPCBotTargetManager::TryClaimBot(bot, &otherRival)) << "twice";
  NPCBotTargetManager::ReleaseBot(bot, &otherRival);
  EXPECT_TRUE(NPCBotTargetManager::IsClaimedBy(bot, &Board())) << "another's release frees nothing";
  // Out by the far gate: the body goes back to the pool and may walk again under a new id.
  bot->OnDestinationEndGate();
  EXPECT_FALSE(NPCBotTargetManager::IsBotTargeted(bot));
  bot->id = "reborn";
  spawner->RegisterBot(bot);
  EXPECT_FALSE(NPCBotTargetManager::IsBotTargeted(bot)) << "the reused body is a new street bot";
  // The rival still points at the body it once claimed, which now walks as another bot. The leaf
  // must check the claim and not just that the target exists.
  Board().targetBot = bot;
  BTCollectBot collect(rival->npcBlackboard);
  EXPECT_EQ(collect.Tick(), S::Failure) << "the old claim does not send the new bot";
  EXPECT_EQ(bot->State(), BotController::BotState::Free);
  EXPECT_TRUE(NPCBotTargetManager::TryClaimBot(bot, &otherRival));
  // The order to guard against: a new owner claims the reused body, then the old one lets go late.
  // Only the present owner's release counts.
  NPCBotTargetManager::ReleaseBot(bot, &Board());
  EXPECT_TRUE(NPCBotTargetManager::IsClaimedBy(bot, &otherRival)) << "a late release of the old claim frees nothing";
}

TEST_F(RivalLeavesTest, TheTargetHouseIsTheKeptOneElseThePlayersElseTheNearest) {
  HouseController* near = MakeHouse(false, 2, 0, {5.0f, 0.0f, 0.0f});
  engine->Step(kFrame);
  // At first this is the only one of the two houses with a bot in it, so the player's empty house
  // is passed over.
  Seat(near->slots[0].get(), cat);
  BTFindHouseToStealBot find(rival->npcBlackboard);
  EXPECT_EQ(find.Tick(), S::Success);
  EXPECT_EQ(Board().targetHouseToRob.get(), near->transform());
  Seat(playerHouse->slots[0].get(), dog);
  EXPECT_EQ(find.Tick(), S::Success);
  EXPECT_EQ(Board().targetHouseToRob.get(), near->transform()) << "a robbable target is kept";
  // Only without a kept target does the choice start again, and then the player's house at 20 m
  // wins over this one at 5 m.
  Board().targetHouseToRob.Reset();
  EXPECT_EQ(find.Tick(), S::Success);
  EXPECT_EQ(Board().targetHouseToRob.get(), playerHouse->transform()) << "the player's house, though farther";
  // Locking both also covers the kept target: the player's house was chosen just before and is
  // given up once it is locked.
  playerHouse->SetLocked(true);
  near->SetLocked(true);
  EXPECT_EQ(find.Tick(), S::Failure);
}

// Ends of a steal after the take: the hand-over at home moves the best earner; a house that filled up mid-carry, or a
// knock-down while carrying, puts it back; the steal after that starts from the beginning.
TEST_F(RivalLeavesTest, AStolenBotIsHandedOverAtHomeOrPutBack) {
  enum class End { HandOver, HouseFull, KnockedDown };
  // The three endings share one city, so each must leave the rival, the leaf's flags and both
  // houses ready for the next.
  for (End end : {End::HandOver, End::HouseFull, End::KnockedDown}) {
    SCOPED_TRACE(static_cast<int>(end));
    Seat(playerHouse->slots[0].get(), cat);
    BotController* best = Seat(playerHouse->slots[1].get(), dog);
    auto steal = std::make_shared<BTStealBot>(rival->npcBlackboard);
    Tree().rootNode = steal;
    // The target is set by hand and the rival put at the house, so the first tick already takes
    // the bot, without a search or a walk.
    Board().targetHouseToRob = playerHouse->transform();
    Place(playerHouse->transform()->position());
    ASSERT_EQ(steal->Tick(), S::Running);
    ASSERT_TRUE(steal->hasAcquiredBot);
    EXPECT_EQ(best->transform()->parent(), rival->transform());
    ASSERT_EQ(steal->Tick(), S::Running);
    EXPECT_EQ(playerHouse->slots[1]->slotState, Slot_state::Stealing);
    if (end == End::HouseFull) {
      // Filled only after the take: the rival set out with room at home and finds none while
      // carrying.
      for (const auto& slot : home->slots) Seat(slot.get(), cat);
      EXPECT_EQ(steal->Tick(), S::Failure);
    } else if (end == End::KnockedDown) {
      rival->OnGetKnockbackOrPush(playerHouse->transform()->position(), true, true, false);
    } else {
      Place(home->transform()->position());
      EXPECT_EQ(TickUntilDone(*steal), S::Success);
    }
    const bool moved = end == End::HandOver;
    EXPECT_EQ(playerHouse->slots[1]->botAtSlot.get() == best, !moved);
    // A bot put back is Incoming, not yet seated, since it still has to settle into its old slot;
    // after a hand-over the slot is Free and its entry empty.
    EXPECT_EQ(playerHouse->slots[1]->slotState, moved ? Slot_state::Free : Slot_state::Incoming);
    EXPECT_EQ(Entry(playerHouse->slots[1].get()).empty(), moved);
    EXPECT_EQ(home->slots[0]->botAtSlot.get() == best, moved);
    EXPECT_EQ(steal->state, BTStealBot::StealState::MovingToHouse) << "the next steal starts afresh";
    EXPECT_FALSE(Board().isStealing);
    // Long enough for the knocked-down rival, 2 s down and 1 s more, to be up again before the
    // houses are emptied for the next ending.
    Run(3.5f);
    for (HouseController* house : {home, playerHouse})
      for (const auto& slot : house->slots) slot->SetEmpty(true);
  }
}

TEST_F(RivalLeavesTest, TheRivalSellsItsLowestFirstFloorEarnerForItsFullCost) {
  Seat(home->slots[0].get(), dog);
  Seat(home->slots[1].get(), cat);
  Seat(home->slots[2].get(), cat);
  // From zero, the balance afterwards is exactly the price of the sale: the full cost, where a
  // collection pays a quarter.
  Board().currentMoney = 0;
  Place(home->transform()->position());
  BTDeleteCheapestBot sell(rival->npcBlackboard);
  EXPECT_EQ(TickUntilDone(sell), S::Success);
  EXPECT_EQ(Board().currentMoney, cat->cost);
  EXPECT_FALSE(home->slots[1]->botAtSlot) << "the first of the equal lowest earners";
  EXPECT_TRUE(home->slots[2]->botAtSlot);
  EXPECT_TRUE(home->slots[0]->botAtSlot);
}

// Intruders count within 4.5 m of home; the house keeps its whole list (the push-out needs it).
TEST_F(RivalLeavesTest, OnlyIntrudersWithinFourAndAHalfMetresAreChased) {
  // Home is at the origin, so the x coordinate is the distance. 4.5 m still counts, 4.6 m does
  // not.
  for (const auto& [distance, chased] : std::vector<std::pair<float, bool>>{{4.5f, true}, {4.6f, false}}) {
    SCOPED_TRACE(distance);
    Board().ResetChasing();
    GameObject* visitor = GameObject::Create("Visitor");
    visitor->transform()->SetPosition({distance, 0.0f, 0.0f});
    // The visitor of the case before still exists, so the list is cleared to hold just this one.
    home->intrudersInArea->clear();
    home->intrudersInArea->emplace_back(visitor->transform());
    BTDetectHomeIntruder detect(rival->npcBlackboard);
    EXPECT_EQ(detect.Tick(), chased ? S::Success : S::Failure);
    EXPECT_EQ(Board().currentIntruder.get() == visitor->transform(), chased);
    EXPECT_EQ(home->intrudersInArea->size(), 1u);
  }
}

// Alone in the city with no player: the chase fails and leaves no flag behind to block the bot branches.
TEST_F(RivalLeavesTest, AChaseWithNobodyToChaseFailsAndClearsItsFlags) {
  // Raised by hand, as if left over from an earlier chase, so the test sees the leaf lower it and
  // not merely leave it alone.
  Board().isChasing = true;
  BTDetectHomeIntruder detect(rival->npcBlackboard);
  EXPECT_EQ(detect.Tick(), S::Failure);
  EXPECT_FALSE(Board().isChasing);
  Board().isChasing = true;
  BTChaseIntruder chase(rival->npcBlackboard, 6.0f, 2.0f);
  EXPECT_EQ(chase.Tick(), S::Failure);
  EXPECT_FALSE(Board().isChasing);
  // The other rival belongs to a house 20 m away and is on no intruder list, yet the same leaf now
  // succeeds.
  NPCController* other = Spawn(MakeHouse(false, 1, 0, {-20.0f, 0.0f, 0.0f}));
  EXPECT_EQ(detect.Tick(), S::Success);
  EXPECT_EQ(Board().currentIntruder.get(), other->transform()) << "with another rival, it is the target";
}

// Swings come within 1.5 m, at most one per 2 s, and the fight ends 6 s after the first.
TEST_F(RivalLeavesTest, AFightSwingsEveryTwoSecondsAndEndsSixSecondsAfterTheFirst) {
  NPCController* target = Spawn(MakeHouse(false, 1, 0, {-20.0f, 0.0f, 0.0f}));
  engine->Step(kFrame);
  Board().currentIntruder = target->transform();
  Board().isChasing = true;
  // Far beyond the length of the test, so the chase limit cannot end the fight before the six
  // seconds do.
  Board().chaseTimeout = 100.0f;
  BTChaseIntruder chase(rival->npcBlackboard, 6.0f, 2.0f);
  std::vector<float> swings;
  S status = S::Running;
  const float start = Platform::Time::time();
  for (int tick = 0; tick < 40 && status == S::Running; ++tick) {
    // Put back a metre away before each tick, inside the 1.5 m reach, so only the wait between
    // swings decides when one comes. At most 40 ticks of half a second, 20 s, are allowed.
    target->transform()->SetPosition(rival->transform()->position() + Vector3{1.0f, 0.0f, 0.0f});
    const float before = chase.attackDelayTime;
    status = chase.Tick();
    // A swing shows as a change of this time stamp, so no animation has to be watched.
    if (chase.attackDelayTime != before) swings.push_back(chase.attackDelayTime - start);
    Run(0.5f);
  }
  EXPECT_EQ(status, S::Failure);
  ASSERT_GE(swings.size(), 3u);
  // The wait must be exceeded, not just met. With ticks half a second apart the swings fall at
  // about 0, 2.5 and 5 s, and one at 7.5 s would be past the end, hence at least three above.
  for (size_t i = 1; i < swings.size(); ++i) EXPECT_GT(swings[i] - swings[i - 1], 2.0f);
  EXPECT_LE(swings.back() - swings.front(), 6.0f);
  EXPECT_FALSE(Board().isChasing);
}

// The leaves no tree uses answer by the blackboard alone.
TEST_F(RivalLeavesTest, TheUnattachedLeavesAnswerByTheBlackboard) {
  BTHomeNeedsLocking needsLocking(rival->npcBlackboard);
  BTCanUpgrade canUpgrade(rival->npcBlackboard);
  BTProtectHome protect(rival->npcBlackboard);
  Board().isHomeLocked = false;
  EXPECT_EQ(needsLocking.Tick(), S::Success);
  Board().isHomeLocked = true;
  EXPECT_EQ(needsLocking.Tick(), S::Failure);
  // An upgrade needs 100: 99 fails and 100 is enough.
  Board().currentMoney = 99;
  EXPECT_EQ(canUpgrade.Tick(), S::Failure);
  Board().currentMoney = 100;
  EXPECT_EQ(canUpgrade.Tick(), S::Success);
  EXPECT_EQ(protect.Tick(), S::Success) << "no enemy: nothing to protect against";
  // The state is set even though there was no one to fight.
  EXPECT_EQ(Board().currentState, NPCBlackboard::NPCState::ProtectingHome);
  GameObject* enemy = GameObject::Create("enemy");
  // About 7 m from home, so the rival cannot be done with the enemy in one tick.
  enemy->transform()->SetPosition({5.0f, 0.0f, 5.0f});
  Board().currentEnemy = enemy->transform();
  EXPECT_EQ(protect.Tick(), S::Running);
}

}  // namespace
}  // namespace RivalsTest
