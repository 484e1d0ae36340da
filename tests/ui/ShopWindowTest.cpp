// The defensive shop in the real window: the avatar walks into the shop's stand in the city, the shop opens, a coin
// purchase goes to the defensive bar, closing the shop ends the shield a moment later, and the stand's clock and the
// open shop never both run one round.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "player/CubelaneThirdPersonController.h"
#include "state/PlayerData.h"
#include "tests/support/WindowCityTest.h"
#include "ui/PopupView.h"
#include "ui/popups/ItemDefensiveChildView.h"
#include "ui/popups/PopupShop.h"
#include "world/ShopController.h"

namespace {

using Ombrel::Building::ShopController;
using Ombrel::Popup::PopupShop;
using Platform::Vector3;
using WindowTest::GameWindowDriver;
using WindowTest::Key;

Ombrel::Character::CubelaneThirdPersonController& Avatar() { return GameWindowDriver::Avatar(); }

class ShopWindow : public WindowTest::WindowCityTest {
 protected:
  void SetUp() override {
    WindowCityTest::SetUp();
    if (!Ready()) return;
    Platform::GameObject* standObject = Platform::GameObject::Find("ShopDefensive");
    ASSERT_NE(standObject, nullptr) << "the city has a shop stand";
    stand = standObject->GetComponent<ShopController>();
    ASSERT_NE(stand, nullptr);
  }

  PopupShop* Shop() const {
    auto* view = Ombrel::UI::PopupView::Get();
    return view != nullptr ? dynamic_cast<PopupShop*>(view->popupDefensive.get()) : nullptr;
  }
  bool ShopOpen() const { return Shop() != nullptr && Shop()->IsActive(); }

  // The avatar stands a few steps from the stand, with the stand straight ahead of the camera, and walks in with W.
  bool WalkIntoStand() {
    const Vector3 standAt = stand->transform()->position();
    Vector3 ahead = Avatar().m_Camera->transform()->forward();
    ahead.y = 0.0f;
    Avatar().transform()->SetPosition(standAt - ahead.normalized() * 3.0f);
    game->Run(1.0);
    if (ShopOpen()) return false;  // opened before the walk
    game->KeyDown(Key::W);
    const bool opened = game->RunUntil([&] { return ShopOpen(); }, 4.0);
    game->KeyUp(Key::W);
    game->Run(0.5);
    return opened;
  }
  void LeaveStand() {
    Avatar().transform()->SetPosition(stand->transform()->position() + Vector3{6.0f, 0.0f, 0.0f});
    game->Run(0.5);
  }
  bool CloseShop() {
    if (!game->Click("BtnClose", Shop()->gameObject()->name())) return false;
    return game->RunUntil([&] { return !Shop()->gameObject()->activeInHierarchy(); }, 2.0);
  }

  ShopController* stand = nullptr;
};

TEST_F(ShopWindow, WalkingIntoTheStandOpensTheShopWhereCoinsBuyForTheDefensiveBar) {
  Ombrel::PlayerData* player = Ombrel::PlayerData::Get();
  player->OnAddCoin(1'000'000, false);
  ASSERT_TRUE(WalkIntoStand()) << "the shop opens at the stand";
  EXPECT_TRUE(Avatar().IsShielded()) << "the player is shielded while the shop is open";

  Ombrel::Popup::Item::ItemDefensiveChildView* row = Shop()->lstItemDefensive.front().get();
  row->inStock = 2;  // the run's first rounds have not come yet
  row->UpdateTxtStock();
  const std::string id = row->GetData().idItem;
  const auto Owned = [&] {
    return player->userDefensiveData && player->userDefensiveData->count(id) ? player->userDefensiveData->at(id) : 0;
  };
  const int owned = Owned();
  const int64_t coins = player->user_coin;
  ASSERT_TRUE(game->Click("BtnBuy", row->gameObject()->name()));
  EXPECT_EQ(Owned(), owned + 1) << "one more " << id << " on the defensive bar";
  EXPECT_EQ(player->user_coin, coins - row->GetData().priceItem);
  EXPECT_EQ(row->inStock, 1);

  ASSERT_TRUE(CloseShop());
  EXPECT_TRUE(game->RunUntil([] { return !Avatar().IsShielded(); }, 1.0)) << "the shield ends soon after closing";
}

TEST_F(ShopWindow, ARoundTheOpenShopRanIsNotHandedOverAgainAtTheNextOpening) {
  ASSERT_TRUE(WalkIntoStand());
  EXPECT_EQ(stand->restockCount, 0) << "the first opening took the stand's rounds";
  const float standLeft = stand->GetTimeRestock();
  game->Skip(170.0);
  EXPECT_EQ(stand->restockCount, 0) << "170 s open: the shop ran that round itself";
  EXPECT_FLOAT_EQ(stand->GetTimeRestock(), standLeft);
  ASSERT_TRUE(ShopOpen());
  ASSERT_TRUE(CloseShop());
  LeaveStand();
  EXPECT_EQ(stand->restockCount, 0);
  ASSERT_TRUE(WalkIntoStand()) << "the shop opens again";
  EXPECT_EQ(stand->restockCount, 0);
}

}  // namespace
