#include "tests/player/PlayerHudFixture.h"

namespace PlayerTest {
namespace {

using CreativeToolsTest = PlayerHudFixture;

// The special-bot tool draws before it empties a slot, and leaves slots that are busy with a robbery, a walk-in or a
// merge alone.
TEST_F(CreativeToolsTest, SpecialBotsReplaceRivalBotsOnlyWhenADrawGivesOne) {
  registry->specialBot = {rainbowCat, rainbowCat, rainbowCat, rainbowCat};
  HousesTest::HouseController* robbed = MakeHouse(false, 1, 0, {0.0f, 0.0f, 0.0f});
  HousesTest::HouseController* open = MakeHouse(false, 1, 0, {20.0f, 0.0f, 0.0f});
  Build();
  Seat(robbed->slots[0].get(), cat)->gameObject();
  robbed->slots[0]->SetSlotStealing();
  Seat(open->slots[0].get(), dog);

  view->OnClickBotSpecialAtSlotHouse(100);  // past the list: every draw gives nothing
  Step();
  EXPECT_EQ(open->slots[0]->data, dog) << "an empty draw leaves the bot where it was";
  ASSERT_TRUE(open->slots[0]->botAtSlot);

  view->OnClickBotSpecialAtSlotHouse(0);
  Step();
  EXPECT_EQ(robbed->slots[0]->data, cat) << "a slot being robbed is skipped";
  EXPECT_EQ(open->slots[0]->data, rainbowCat);
  ASSERT_TRUE(open->slots[0]->botAtSlot);
  EXPECT_EQ(open->slots[0]->botAtSlot->dataSO, rainbowCat);
}

}  // namespace
}  // namespace PlayerTest
