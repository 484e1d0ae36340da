/*
 * Follows a pick-up from the avatar's touch through the hold, the ads it owes and the delayed
 * grant. PickUp builds an item, Visit plays touches and scripted ad answers against it, and Action
 * turns what the spies recorded into one string to compare. A table covers the item kinds and ways
 * to pay; the remaining tests cover stock, label, gauge, and ads that overlap, go unanswered or
 * outlive their item. The player, the ads and the spies are shared fixture state, so a test that
 * runs several cases must reset them between cases.
 */
#include "tests/world/ItemsFixture.h"
#include "world/ItemController.h"

namespace ItemsTest {
namespace {

using Ombrel::Controller::Item_type;
using Ombrel::Controller::ItemController;
using Ombrel::Data::ItemType;

constexpr float kHold = 0.55f;  // a little over the 0.5 s hold
// An earned ad grants a moment after its answer, so tests wait this long before looking for the
// result.
constexpr float kActDelay = 0.15f;

class ItemClaimTest : public ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    FreshPlayer();
    // Weapons are registered in dictItem and fashion items in the character model list.
    // "item_none" is in neither, which is what makes it the unknown id in the table.
    for (const auto* item : {Definition("item_sword", ItemType::Weapon), Definition("item_trap_spike", ItemType::Weapon, false)})
      registry->dictItem[item->GetId()] = item;
    registry->lstModelCharacter = {Definition("item_candy", ItemType::Fashion), Definition("item_robot", ItemType::Fashion)};
  }

  // The fixture and PlayerData::player_data share one object, so the checks read the same save the
  // item changes. The defensive stock starts present but empty.
  void FreshPlayer() {
    player = std::make_shared<Ombrel::PlayerData>("hoardmania");
    player->userDefensiveData.emplace();
    Ombrel::PlayerData::player_data = player;
  }
  // Both base fixtures have a function named Item, so the calls here and in PickUp name the class
  // they mean.
  const Ombrel::Data::ItemDataSO* Definition(const std::string& id, ItemType type, bool showInPopup = true) {
    return StateFixture::Item(id, type, showInPopup);
  }
  // Kind and ad group are set before the first step, so the item has them from its first frame.
  // imgWaitReward stays unset; a test that wants the gauge adds it afterwards.
  ItemController* PickUp(Item_type kind, const std::string& id, int rewardTarget) {
    GameObject* root = GameObject::Create("Pickups");
    ItemController* item = HouseFixture::Item(root, id.c_str(), rewardTarget, 30.0f);
    item->itemType = kind;
    item->groupAds = GameObject::Create("GroupAds", item->transform());
    Step();
    return item;
  }
  // Converts seconds to steps at 60 a second, rounded to the nearest: 0.55 s is 33 steps and 0.15
  // s is 9. At least one step runs, however short the time.
  void Seconds(float s) { Step(std::max(1, static_cast<int>(s * 60.0f + 0.5f))); }

  // The avatar steps on the item and stays for the hold; each scripted answer goes to the ad it asks for.
  void Visit(ItemController* item, const std::vector<bool>& answers, bool leaveEarly) {
    // Leaves after 0.3 s of the 0.5 s hold, then waits another second so that an ad asked for too
    // late would still be counted.
    if (leaveEarly) {
      item->OnClaimItem();
      Seconds(0.3f);
      item->OnPlayerExit();
      Seconds(1.0f);
      return;
    }
    size_t next = 0;
    int visits = 0;
    // The body runs once even without answers, which covers items that need no ad. Otherwise each
    // visit uses at most one answer, so three answers take three visits. If no ad is asked for,
    // next stands still, and the visit limit ends the loop.
    do {
      ASSERT_LT(++visits, 10) << "no ad was asked for";
      item->OnClaimItem();
      Seconds(kHold);
      if (!ads.pending.empty() && next < answers.size()) ads.Answer(answers[next++]);
      Seconds(kActDelay);
      item->OnPlayerExit();
    } while (next < answers.size());
  }

  // Entries are grouped as equips, shields, selections, so the string shows what happened but not
  // the order between the groups.
  std::string Action() const {
    std::string out;
    for (const std::string& id : playerSpy.equips) out += "equip " + id + ";";
    for (const auto& [time, autoOff] : playerSpy.shields)
      out += "shield " + std::to_string(static_cast<int>(time)) + (autoOff ? " auto;" : ";");
    for (const std::string& id : inputView.selections) out += "select " + id + ";";
    return out;
  }
};

// One row of the table: the set-up, the scripted ad answers, and the expected outcome. count is
// the item's rewardCount afterwards, asked covers answered and waiting ads, and shown tells
// whether the item is still active.
struct Case {
  const char* name;
  Item_type kind;
  const char* id;
  int rewardTarget;
  bool owned;
  bool creative;
  std::vector<bool> answers;
  bool leaveEarly;
  const char* action;
  int count;
  const char* label;
  int asked;
  bool shown;
};

TEST_F(ItemClaimTest, EachKindActsAfterTheAdsItOwes) {
  // An item that owes several ads counts the earned ones: true, false, true ends at 2 of 3 with no
  // action, while three earned act and return the count to 0. Items owing one ad or none have an
  // empty label.
  const Case cases[] = {
      {"free item acts on touch", Item_type::Item, "item_sword", 0, false, false, {}, false, "equip item_sword;", 0, "", 0,
       false},
      {"one ad earned", Item_type::Item, "item_sword", 1, false, false, {true}, false, "equip item_sword;", 0, "", 1,
       false},
      {"one ad failed", Item_type::Item, "item_sword", 1, false, false, {false}, false, "", 0, "", 1, true},
      {"three ads earned", Item_type::Item, "item_sword", 3, false, false, {true, true, true}, false,
       "equip item_sword;", 0, "0/3", 3, false},
      {"a failed ad keeps the count", Item_type::Item, "item_sword", 3, false, false, {true, false, true}, false, "", 2,
       "2/3", 3, true},
      {"owned: no ad", Item_type::Item, "item_sword", 3, true, false, {}, false, "equip item_sword;", 0, "0/3", 0, false},
      {"creative: no ad", Item_type::Item, "item_sword", 3, false, true, {}, false, "equip item_sword;", 0, "0/3", 0,
       false},
      {"leaving within the hold", Item_type::Item, "item_sword", 1, false, false, {}, true, "", 0, "", 0, true},
      {"unknown item spends its ad", Item_type::Item, "item_none", 1, false, false, {true}, false, "", 0, "", 1, true},
      {"fashion", Item_type::Fashion, "item_robot", 1, false, false, {true}, false, "equip item_robot;", 0, "", 1, false},
      {"fashion no model has", Item_type::Fashion, "item_none", 0, false, false, {}, false, "", 0, "", 0, true},
      {"shield stays", Item_type::Shield, "shield", 3, false, false, {true, true, true}, false, "shield 30 auto;", 0,
       "0/3", 3, true},
      {"defensive", Item_type::Defensive, "item_trap_spike", 1, false, false, {true}, false,
       "equip item_trap_spike;select item_trap_spike;", 0, "", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new player for each row, or item_sword unlocked in one row would count as owned in the
    // next and ask for no ad.
    FreshPlayer();
    playerSpy = {};
    inputView.selections.clear();
    ads.asked = 0;
    ads.pending.clear();
    registry->creative_mode = c.creative;
    ItemController* item = PickUp(c.kind, c.id, c.rewardTarget);
    // Ownership arrives after the item's first step, so the item has to look it up when it is
    // claimed.
    if (c.owned) player->OnAddIapItem(c.id);
    Visit(item, c.answers, c.leaveEarly);
    EXPECT_EQ(Action(), c.action);
    EXPECT_EQ(item->rewardCount, c.count);
    EXPECT_EQ(item->txtCanvas->text(), c.label);
    EXPECT_EQ(ads.Asked(), c.asked);
    EXPECT_EQ(item->gameObject()->activeSelf(), c.shown);
    // The whole table runs without a gauge, so holding and claiming must work while imgWaitReward
    // is null.
    EXPECT_EQ(item->imgWaitReward.get(), nullptr);
    // A defensive item is equipped too, but it goes into the stock and is not unlocked, so its row
    // is left out here.
    const bool granted = std::string(c.action).find("equip") == 0 && c.kind != Item_type::Defensive;
    EXPECT_EQ(player->IsUnlockItem(c.id), granted || c.owned);
  }
}

TEST_F(ItemClaimTest, ADefensivePickUpAddsOneToThePlayersStock) {
  // With a reward target of 0 each touch acts at once, so two touches without leaving add two to
  // an empty stock.
  ItemController* item = PickUp(Item_type::Defensive, "item_trap_spike", 0);
  item->OnClaimItem();
  item->OnClaimItem();
  EXPECT_EQ(player->userDefensiveData->at("item_trap_spike"), 2);
}

TEST_F(ItemClaimTest, ThreeAdsShowTheirCountOnTheLabel) {
  ItemController* item = PickUp(Item_type::Item, "item_sword", 3);
  EXPECT_EQ(item->txtCanvas->text(), "0/3");
  EXPECT_TRUE(item->groupAds->activeSelf());
  std::vector<std::string> labels;
  for (int i = 0; i < 3; ++i) {
    Visit(item, {true}, false);
    labels.push_back(item->txtCanvas->text());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"1/3", "2/3", "0/3"}));
}

// The gauge fills over the half second of the hold and drops to 0 when it ends or the avatar leaves.
TEST_F(ItemClaimTest, TheGaugeFillsOverTheHold) {
  ItemController* item = PickUp(Item_type::Item, "item_sword", 1);
  item->imgWaitReward = GameObject::Create("Gauge")->AddComponent<Platform::Image>();
  item->OnClaimItem();
  Seconds(0.25f);
  // 0.25 s of a 0.5 s hold is half the gauge. One step moves it by about 0.033, so the tolerance
  // allows for being one step off.
  EXPECT_NEAR(item->imgWaitReward->fillAmount(), 0.5f, 0.05f);
  item->OnPlayerExit();
  EXPECT_EQ(item->imgWaitReward->fillAmount(), 0.0f);
  item->OnClaimItem();
  Seconds(kHold);
  EXPECT_EQ(item->imgWaitReward->fillAmount(), 0.0f);
  // The touch that ended at 0.25 s asked for nothing; the one ad belongs to the full hold.
  EXPECT_EQ(ads.Asked(), 1);
}

// Stepping off and on again while the ad shows must not ask for a second ad and grant twice.
TEST_F(ItemClaimTest, OneAdAtATimePerItem) {
  ItemController* item = PickUp(Item_type::Item, "item_sword", 1);
  item->OnClaimItem();
  Seconds(kHold);
  item->OnPlayerExit();
  item->OnClaimItem();
  Seconds(kHold);
  EXPECT_EQ(ads.pending.size(), 1u);
  ads.Answer(true);
  Seconds(kActDelay);
  EXPECT_EQ(playerSpy.equips.size(), 1u);
}

// An ad closed early never answers; the item takes it as unanswered after a while and can be tried again.
TEST_F(ItemClaimTest, AnUnansweredAdDoesNotBlockTheItemForEver) {
  ItemController* item = PickUp(Item_type::Item, "item_sword", 1);
  item->OnClaimItem();
  Seconds(kHold);
  // Clearing the queue drops the callback without calling it, as an ad that never answers would.
  // The 61 s that follow outlast the item's wait.
  ads.pending.clear();
  Step(61, 1.0f);
  item->OnClaimItem();
  Seconds(kHold);
  EXPECT_EQ(ads.pending.size(), 1u);
}

TEST_F(ItemClaimTest, AnswersAndTheDelayedGrantThatFindTheItemGoneDoNothing) {
  // The first item is destroyed while its ad is pending, so the answer itself arrives too late.
  // The second is destroyed after the answer but within the delay before the grant. The spy is not
  // reset in between, so the last check covers both.
  ItemController* first = PickUp(Item_type::Item, "item_sword", 1);
  first->OnClaimItem();
  Seconds(kHold);
  Platform::Object::Destroy(first->gameObject());
  Step();
  ads.Answer(true);
  Seconds(kActDelay);

  ItemController* second = PickUp(Item_type::Item, "item_sword", 1);
  second->OnClaimItem();
  Seconds(kHold);
  ads.Answer(true);
  Platform::Object::Destroy(second->gameObject());
  Seconds(kActDelay);
  EXPECT_TRUE(playerSpy.equips.empty());
}

}  // namespace
}  // namespace ItemsTest
