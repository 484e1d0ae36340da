/*
 * Steps a real engine in sixtieths of a second and checks what a coin label shows after the
 * variable it watches changes. The fixture ties one variable, one text and one label together; its
 * tests write the variable, let time pass and read the label and text back. The rarity text test
 * at the end builds its own engine instead.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "state/GameUtils.h"
#include "state/RuntimeLongVariable.h"

using namespace Platform;
using Ombrel::Data::RuntimeLongVariableSO;
using Ombrel::UI::RuntimeLongVariable;

namespace {

class CoinLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Engine>();
    coins = std::make_shared<RuntimeLongVariableSO>();
    GameObject* go = GameObject::Create("coin label");
    text = go->AddComponent<Text>();
    label = go->AddComponent<RuntimeLongVariable>();
    label->variableSO = coins;
    label->variableTxt = text;
    label->SetEnabled(false);  // re-enable so the subscription sees the value set above
    label->SetEnabled(true);
  }
  void TearDown() override { engine.reset(); }
  // Adding 0.5 before the cast rounds to the nearest whole frame, so 0.3 s gives 18 steps even if
  // the float product lands just under 18.
  void Seconds(float s) { engine->Step(1.0f / 60.0f, static_cast<int>(s * 60.0f + 0.5f)); }

  std::unique_ptr<Engine> engine;
  std::shared_ptr<RuntimeLongVariableSO> coins;
  Text* text = nullptr;
  RuntimeLongVariable* label = nullptr;
};

TEST_F(CoinLabelTest, CountsToTheNewTotalOnRealTimeEvenWhilePaused) {
  Seconds(0.1f);
  Time::SetTimeScale(0.0f);
  coins->SetRuntimeValue(2000);
  Seconds(0.5f);
  // After 30 frames the count must be strictly between the old and new totals; after 66 frames,
  // 1.1 s in all, it must have arrived.
  EXPECT_GT(label->currentValue, 0);
  EXPECT_LT(label->currentValue, 2000);
  Seconds(0.6f);
  EXPECT_EQ(label->currentValue, 2000);
  EXPECT_EQ(text->text(), "2K");
}

TEST_F(CoinLabelTest, TwoChangesWithinASecondEndOnTheLaterTotal) {
  coins->SetRuntimeValue(500);
  Seconds(0.3f);
  // Arrives 18 frames into the first count, so that one is still running when the target moves.
  coins->SetRuntimeValue(1500);
  Seconds(1.5f);
  EXPECT_EQ(label->currentValue, 1500);
  EXPECT_EQ(text->text(), "1.5K");
}

TEST_F(CoinLabelTest, ALabelWithoutTextIgnoresChangesAndADestroyedOneStopsListening) {
  label->variableTxt.Reset();
  coins->SetRuntimeValue(900);
  Seconds(1.2f);
  EXPECT_EQ(label->currentValue, 0);

  Object::Destroy(label->gameObject());
  // The destroy needs engine steps to take effect before the listener list is checked.
  Seconds(0.1f);
  EXPECT_TRUE(coins->valueChanged.empty());
  coins->SetRuntimeValue(10);  // must not reach the freed label
}

TEST(RarityTextTest, NamesAndColours) {
  Engine engine;
  auto* text = GameObject::Create("t")->AddComponent<Text>();
  Ombrel::Utils::GameUtils::SetRarityText(Ombrel::Data::RarityType::Mythic, text);
  EXPECT_EQ(text->text(), "Mythic");
  EXPECT_EQ(text->color(), (Color{0.6f, 0.2f, 1.0f, 1.0f}));
  Ombrel::Utils::GameUtils::SetRarityText(Ombrel::Data::RarityType::Godly, text);
  EXPECT_EQ(text->text(), "Mythic");  // unchanged
}

}  // namespace
