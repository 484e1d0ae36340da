/*
 * Tests the small HUD parts one at a time: the merge button, the income bonus, the bot label with
 * its talk bubble, and the alert banner. Each fixture builds its component by hand on the shared
 * HUD state and wires in the texts and objects it drives; the test then calls the component as the
 * game would and reads those objects back. Time moves through Step: a plain step is a sixtieth of
 * a second, while a second argument of 1.0f makes each step a whole second. Tests that set the
 * time scale to 0 separate real time from game time and put the scale back to 1 at their end.
 */
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameUtils.h"
#include "tests/ui/HudFixture.h"
#include "ui/ButtonMergeView.h"
#include "ui/GameView.h"
#include "ui/HideAfterShown.h"
#include "ui/RewardBonusUI.h"
#include "ui/UICanvasInfo.h"
#include "world/BotController.h"
#include "world/IPlayerCharacter.h"
#include "world/SlotController.h"

namespace {

using Ombrel::Building::SlotMerge;
using Platform::GameObject;

// Takes the player's place for the merge button and notes which grade each merge asked for. The
// other calls of the interface do nothing.
class MergeRecorder : public Ombrel::IPlayerCharacter {
 public:
  void OnGetAttacked(Platform::Vector3, bool, bool) override {}
  void CheckShowBtnMergeSlot() override {}
  void OnSetEquipItem(const Ombrel::Data::ItemDataSO*) override {}
  void OnSetShieldOn(float, bool) override {}
  bool OnMergeSlot(Ombrel::Building::SlotMerge*, const Ombrel::Data::BotDataSO* evolution) override {
    // The request is noted before the answer is given, so the list counts refused merges as well
    // as accepted ones.
    merges.push_back(evolution);
    return !refuse;
  }
  std::vector<const Ombrel::Data::BotDataSO*> merges;
  bool refuse = false;
};

class MergeButtonTest : public HudTest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    Ombrel::IPlayerCharacter::Set(&player);
    button = GameObject::Create("ButtonMerge")->AddComponent<Ombrel::View::ButtonMergeView>();
    button->txtCost = GameObject::Create("Cost", button->transform())->AddComponent<Platform::Text>();
  }
  // The recorder is a member of this fixture, so the global player pointer must not outlast it.
  void TearDown() override {
    Ombrel::IPlayerCharacter::Set(nullptr);
    HudFixture::TearDown();
  }
  // Builds a mergeable pair: two new slots, each holding a new bot of the given grade. Every call
  // makes fresh objects, so groups never share a slot.
  SlotMerge Group(const Ombrel::Data::BotDataSO* data) {
    SlotMerge merge;
    for (int i = 0; i < 2; ++i) {
      auto* slot = GameObject::Create("Slot")->AddComponent<Ombrel::Building::SlotController>();
      auto* bot = GameObject::Create("Bot")->AddComponent<Ombrel::Bot::BotController>();
      bot->dataSO = data;
      slot->botAtSlot = bot;
      merge.slotSameData.push_back(slot);
    }
    return merge;
  }
  bool Shown() const { return button->gameObject()->activeSelf(); }

  MergeRecorder player;
  Ombrel::View::ButtonMergeView* button = nullptr;
};

// The cooldown is set by the grade made and ends by game time, with or without the fill image.
TEST_F(MergeButtonTest, CooldownByTheGradeMade) {
  const struct {
    const Ombrel::Data::BotDataSO** from;
    const Ombrel::Data::BotDataSO** to;
    float cooldown;
    bool fill;
  } cases[] = {{&normal, &golden, 10, true}, {&golden, &diamond, 20, false}, {&diamond, &rainbow, 40, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cooldown);
    // The middle case runs without an image, which shows that the cooldown keeps its own time and
    // does not depend on the picture.
    button->cooldownFillImage = c.fill ? GameObject::Create("Fill")->AddComponent<Platform::Image>() : nullptr;
    player.merges.clear();
    button->SetData(Group(*c.from));
    ASSERT_TRUE(Shown());
    button->OnClickMergeButton();
    EXPECT_FALSE(Shown());
    ASSERT_EQ(player.merges, std::vector<const Ombrel::Data::BotDataSO*>{*c.to});
    button->SetData(Group(*c.from));  // the house shows it again during the cooldown
    // Stops one second short of the end. For the 10 s case nine steps leave 1 of 10 seconds, so
    // the fill reads about 0.1; for the 40 s case it reads about 0.025.
    Step(static_cast<int>(c.cooldown) - 1, 1.0f);
    if (c.fill) {
      EXPECT_NEAR(button->cooldownFillImage->fillAmount(), 1.0f / c.cooldown, 0.02f);
    }
    button->OnClickMergeButton();
    EXPECT_EQ(player.merges.size(), 1u) << "a click during the cooldown does nothing";
    // Two more seconds carry the clock past the end, 11 s for a cooldown of 10, so the next click
    // must merge again.
    Step(2, 1.0f);
    EXPECT_FALSE(button->isCoolingDown);
    button->OnClickMergeButton();
    EXPECT_EQ(player.merges.size(), 2u);
    // The click just made began another cooldown. Fifty seconds outlast even the longest one, 40
    // s, so the next case starts with a free button.
    Step(50, 1.0f);
  }
}

// A refused merge starts no cooldown and leaves the button up: the next press asks again at once.
TEST_F(MergeButtonTest, ARefusedMergeLeavesTheButtonToPressAgain) {
  button->SetData(Group(golden));
  player.refuse = true;
  button->OnClickMergeButton();
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(button->isCoolingDown);
  player.refuse = false;
  button->OnClickMergeButton();
  // Two requests reached the player, the refused one and the accepted one, with no waiting between
  // them.
  EXPECT_EQ(player.merges.size(), 2u);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(button->isCoolingDown);
}

TEST_F(MergeButtonTest, NothingToMergeHidesTheButton) {
  const auto shownFor = [this](const std::optional<SlotMerge>& merge) {
    // The button is switched on before each try, so a hidden result comes from this SetData call
    // and not from the one before.
    button->gameObject()->SetActive(true);
    button->SetData(merge);
    return Shown();
  };
  SlotMerge emptyFirst = Group(normal);
  // The list still has two entries and the second slot is filled; an empty first slot alone is
  // enough to hide the button.
  emptyFirst.slotSameData.front() = nullptr;
  EXPECT_FALSE(shownFor(std::nullopt));
  EXPECT_FALSE(shownFor(SlotMerge{}));
  EXPECT_FALSE(shownFor(emptyFirst));
  EXPECT_FALSE(shownFor(Group(rainbow))) << "nothing to evolve into";
  EXPECT_TRUE(shownFor(Group(golden)));
}

TEST_F(MergeButtonTest, TheCostTurnsGreenExactlyAtTheCost) {
  const int64_t cost = Ombrel::Utils::GameUtils::CostMergeBotByColor(golden);
  // One coin short, exact and one over: the boundary itself must count as affordable.
  for (int64_t coins : {cost - 1, cost, cost + 1}) {
    SCOPED_TRACE(coins);
    Ombrel::PlayerData::Get()->user_coin = coins;
    button->SetData(Group(golden));
    EXPECT_EQ(button->txtCost->text(), "$" + Ombrel::Utils::GameUtils::ConvertCurrencyToString(cost));
    // Green is read from the colour's g component, 1 when the coins reach the cost and 0 below it.
    // The text stays the same in all three cases.
    EXPECT_EQ(button->txtCost->color().g, coins >= cost ? 1.0f : 0.0f);
  }
}

class IncomeBonusTest : public HudTest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    bonus = GameObject::Create("RewardBonus")->AddComponent<Ombrel::UI::RewardBonusUI>();
    bonus->objIconReward = GameObject::Create("Icon", bonus->transform());
    bonus->txtCount = GameObject::Create("Count", bonus->transform())->AddComponent<Platform::Text>();
    // The step comes after the icon and the count text are wired, so the component's first frame
    // finds both.
    Step();
  }
  float Multiplier() const { return Ombrel::PlayerData::Get()->GetBonusReward(); }

  Ombrel::UI::RewardBonusUI* bonus = nullptr;
};

// Two bonuses in one run each last 120 ticks and give the multiplier back; clicks while one runs are ignored, and a
// grant that arrives during a bonus only restarts the count.
TEST_F(IncomeBonusTest, TwoBonusesEachRunTheirCountAndGiveTheMultiplierBack) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    // Clearing the list makes indexes 0 and 1 mean this run's two requests again.
    ads.pending.clear();
    bonus->OnClickRewardBonus();
    bonus->OnClickRewardBonus();  // a second tap before the first ad answered
    ASSERT_EQ(ads.pending.size(), 2u);
    ads.Answer(0, true);
    // The count of 120 has already lost its first tick when the text is written, so it shows 119
    // seconds, 01:59.
    EXPECT_EQ(bonus->txtCount->text(), "01:59");
    EXPECT_FALSE(bonus->objIconReward->activeSelf());
    EXPECT_FLOAT_EQ(Multiplier(), 2.0f);
    bonus->OnClickRewardBonus();
    EXPECT_EQ(ads.pending.size(), 2u) << "no ad while a bonus runs";
    Step(30, 1.0f);
    ads.Answer(1, true);  // late: the count starts again, the multiplier stays
    EXPECT_EQ(bonus->txtCount->text(), "01:59");
    // Applying the grant a second time on top of the first would have doubled 2 to 4.
    EXPECT_FLOAT_EQ(Multiplier(), 2.0f);
    // The restart left 119 on the count. After 118 one-second steps 1 remains, and the next step
    // ends the bonus, empties the text and brings the icon back.
    Step(118, 1.0f);
    EXPECT_EQ(bonus->txtCount->text(), "00:01");
    Step(1, 1.0f);
    EXPECT_EQ(bonus->txtCount->text(), "");
    EXPECT_TRUE(bonus->objIconReward->activeSelf());
    EXPECT_FLOAT_EQ(Multiplier(), 1.0f);
  }
}

TEST_F(IncomeBonusTest, CreativeModeGrantsWithoutAnAdAndAFailedAdGrantsNothing) {
  bonus->OnClickRewardBonus();
  ads.Answer(0, false);
  EXPECT_FALSE(bonus->isReward);
  registry->creative_mode = true;
  bonus->OnClickRewardBonus();
  EXPECT_TRUE(bonus->isReward);
  // The single entry is the failed request from before, so the creative-mode click granted the
  // bonus without asking for an ad.
  EXPECT_EQ(ads.pending.size(), 1u);
  Platform::Time::SetTimeScale(0.0f);
  Step(200);
  EXPECT_EQ(bonus->txtCount->text(), "01:59") << "the count pauses with the game";
  Platform::Time::SetTimeScale(1.0f);
}

class BotLabelTest : public HudTest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    GameObject* root = GameObject::Create("CanvasInfo");
    label = root->AddComponent<Ombrel::UI::UICanvasInfo>();
    const auto text = [root](const char* name) {
      return GameObject::Create(name, root->transform())->AddComponent<Platform::Text>();
    };
    label->txtName = text("Name");
    label->txtRarity = text("Rarity");
    label->txtIncome = text("Income");
    label->txtCost = text("Cost");
    label->txtRainbow = text("Rainbow");
    // The rainbow effect sits on the name's own object, so the tests check that it is enabled or
    // disabled, while the separate rainbow text is shown or hidden as a whole object.
    label->rainbowEffect = label->txtName->gameObject()->AddComponent<Ombrel::Helper::RainbowScrollText>();
    label->boxTalk = GameObject::Create("BoxTalk", root->transform());
    label->txtTalk = GameObject::Create("Talk", label->boxTalk->transform())->AddComponent<Platform::Text>();
    Step();
  }
  Ombrel::UI::UICanvasInfo* label = nullptr;
};

TEST_F(BotLabelTest, TheLabelFollowsItsDefinitionAndTheHideSwitch) {
  label->SetUIView(rainbow);
  EXPECT_EQ(label->txtCost->text(), "$800");
  EXPECT_EQ(label->txtIncome->text(), "40/s");
  EXPECT_TRUE(label->rainbowEffect->enabled());
  EXPECT_TRUE(label->txtRainbow->gameObject()->activeSelf());
  // Going from rainbow to golden on the same label proves that the special effects are switched
  // off again and not just left unset.
  label->SetUIView(golden);
  EXPECT_EQ(label->txtName->color(), Ombrel::Utils::GameUtils::GetColorByColorType(golden->colorType));
  EXPECT_FALSE(label->rainbowEffect->enabled());
  EXPECT_FALSE(label->txtRainbow->gameObject()->activeSelf());
  label->SetUIView(nullptr);
  EXPECT_TRUE(label->gameObject()->activeSelf()) << "shown with empty texts while the switch is off";
  EXPECT_EQ(label->txtCost->text(), "");
  registry->hide_canvas_info_bot = true;
  label->SetUIView(golden);
  EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(BotLabelTest, TheBubbleShowsForTwoSecondsOfRealTime) {
  EXPECT_FALSE(label->boxTalk->activeSelf());
  // Game time stands still from here on, so the bubble can end by real time alone. 119 steps are
  // about 1.98 s, still inside the two seconds; two more make 2.02 s.
  Platform::Time::SetTimeScale(0.0f);
  label->OnShowTalk("Not enough money", Platform::Color::red());
  EXPECT_TRUE(label->boxTalk->activeSelf());
  EXPECT_EQ(label->txtTalk->text(), "Not enough money");
  Step(119);
  EXPECT_TRUE(label->boxTalk->activeSelf());
  Step(2);
  EXPECT_FALSE(label->boxTalk->activeSelf());
  // An empty message must not open the bubble again.
  label->OnShowTalk("", Platform::Color::red());
  EXPECT_FALSE(label->boxTalk->activeSelf());
  Platform::Time::SetTimeScale(1.0f);
}

// The alert banner and text hide 3 s of real time after their last showing: a second alert 2 s after the first
// keeps them up until 3 s after the second.
class AlertTest : public HudTest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    view = GameObject::Create("GameView")->AddComponent<Ombrel::GameView>();
    GameObject* banner = GameObject::Create("PanelAlertRed");
    view->panelAlertRed = banner;
    view->txtAlert = GameObject::Create("TxtAlert")->AddComponent<Platform::Text>();
    for (GameObject* shown : {banner, view->txtAlert->gameObject()}) {
      // Banner and text each carry their own timer and begin hidden, so the first alert really
      // switches them on.
      shown->AddComponent<Ombrel::UI::HideAfterShown>()->seconds = 3.0f;
      shown->SetActive(false);
    }
    Step();
  }
  bool BannerShown() const { return view->panelAlertRed->activeSelf(); }
  bool TextShown() const { return view->txtAlert->gameObject()->activeSelf(); }
  Ombrel::GameView* view = nullptr;
};

TEST_F(AlertTest, ASecondShowingWhileShownStartsTheWaitAgain) {
  struct Case {
    const char* what;
    bool withBanner;
  };
  Platform::Time::SetTimeScale(0.0f);
  for (const Case& c : {Case{"banner and text", true}, Case{"text only", false}}) {
    SCOPED_TRACE(c.what);
    const auto show = [&] {
      if (c.withBanner)
        view->ShowAlertPanelAndMess("Someone is entering your house.");
      else
        view->ShowTextAlert("Full slot in house");
    };
    show();
    // 120 steps are 2 s and 150 are 2.5 s. Without a fresh start the text would have gone 3 s
    // after the first showing, halfway through the second wait. The last 40 steps bring it to
    // about 3.2 s after the second showing.
    Step(120);
    show();
    Step(150);
    EXPECT_TRUE(TextShown()) << "4.5 s after the first, 2.5 s after the second";
    // In the text-only case the banner must stay hidden all along, so the expected value follows
    // the case.
    EXPECT_EQ(BannerShown(), c.withBanner);
    Step(40);
    EXPECT_FALSE(TextShown());
    EXPECT_FALSE(BannerShown());
  }
  Platform::Time::SetTimeScale(1.0f);
}

}  // namespace
