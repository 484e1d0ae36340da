/*
 * Builds a small world in code for tests of houses, slots and bots, and writes down what the game
 * tells its services instead of playing it. SetUp puts the player state, bot definitions,
 * templates and spy in place, and TearDown takes the shared globals back out. In between, a test
 * makes a house, seats or sends bots, and reads the outcome from the player's slot entries, the
 * saves and the spy's lists. The house and bot helpers build from templates by name, so they need
 * SetUp to have registered them.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/GameLayers.h"
#include "scenes/BotBodyTemplate.h"
#include "scenes/SlotTemplate.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "tests/support/StateFixture.h"
#include "world/BotController.h"
#include "world/HouseController.h"
#include "world/IFlyAnim.h"
#include "world/IGameAudio.h"
#include "world/IGameView.h"
#include "world/IPlayerCharacter.h"
#include "world/ItemController.h"
#include "world/SlotController.h"

namespace HousesTest {

using Ombrel::Bot::BotController;
using Ombrel::Building::HouseController;
using Ombrel::Building::Slot_state;
using Ombrel::Building::SlotController;
using Ombrel::Controller::ItemController;
using Ombrel::Data::BotDataSO;
using Ombrel::Data::ColorType;
using Ombrel::Data::RarityType;
using Platform::GameObject;
using Platform::Vector3;

// Stands in for the HUD, the fly effect, the audio service and the player's controller, and counts what they hear.
struct ServiceSpy : Ombrel::IGameAudio, Ombrel::IFlyAnim, Ombrel::IGameView, Ombrel::IPlayerCharacter {
  // Both sound calls land in one list, so Count adds up a channel's plays from either; the other
  // arguments are not kept.
  void SFX(const std::string& channel, ServiceClip, float, bool) override { sounds.push_back(channel); }
  void PlaySFX(const std::string& channel, const Ombrel::Data::SoundRef&, float, bool, bool) override {
    sounds.push_back(channel);
  }
  void PlayAnimationToMoneyBox(Vector3, bool, int amount) override { flights.push_back(amount); }
  void ShowAlertPanelAndMess(const std::string& mes) override { alerts.push_back(mes); }
  void ShowTextAlert(const std::string& mes) override { alerts.push_back(mes); }
  void OnSetEquipItem(const Ombrel::Data::ItemDataSO*) override {}
  void OnSetShieldOn(float, bool) override {}
  // EXPECT_FALSE marks the test failed and lets the call go on, so an attack sent with either flag
  // set fails the test even if it never looks at the list.
  void OnGetAttacked(Vector3 source, bool isPush, bool enableBox) override {
    attacks.push_back(source);
    EXPECT_FALSE(isPush);
    EXPECT_FALSE(enableBox);
  }
  void CheckShowBtnMergeSlot() override { ++mergeChecks; }
  int Count(const std::string& channel) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), channel)); }

  std::vector<std::string> sounds;
  std::vector<int> flights;
  std::vector<std::string> alerts;
  std::vector<Vector3> attacks;
  int mergeChecks = 0;
};

// A player state, a registry holding the fixture's bot definitions (its own start never runs, so the test owns the
// player state), the slot and bot templates, the layers, the service spies and a floor to stand on. Houses are built
// in code: a row of slots per floor, gates, and a free and a rewarded lock item per floor.
class HouseFixture : public StateTest::StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    Hoardmania::Scenes::GameLayers::Install();
    player = std::make_shared<Ombrel::PlayerData>("hoardmania");
    Ombrel::PlayerData::player_data = player;
    registry = GameObject::Create("GameData")->AddComponent<Ombrel::GameData>();
    registry->SetEnabled(false);
    // Body writes only the template's name into the definition, so this can come before test_bot
    // is registered below; it must be registered before a bot is built.
    cat = Body(Bot("normal_cat", RarityType::Common, ColorType::Normal, 100, 5));
    dog = Body(Bot("normal_dog", RarityType::Common, ColorType::Normal, 150, 8));
    goldenCat = Body(Bot("golden_cat", RarityType::Common, ColorType::Golden, 250, 12));
    rainbowCat = Body(Bot("rainbow_cat", RarityType::Common, ColorType::Rainbow, 1500, 75));
    registry->botDataSOs = {cat, dog, goldenCat, rainbowCat};
    Platform::TemplateRegistry::Register("test_bot", [] {
      return Hoardmania::Scenes::BotBodyTemplate::Build("test_bot", Hoardmania::Scenes::BotBodyTemplate::Settings{});
    });
    Hoardmania::Scenes::SlotTemplate::Register();
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 m high and centred at y = -0.5, so its top is at y = 0, the height of the slots
    // in a house placed at y = 0. It reaches 100 m from the origin each way along x and z.
    floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<Platform::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
    Ombrel::IGameAudio::Set(&spy);
    Ombrel::IFlyAnim::Set(&spy);
    Ombrel::IGameView::Set(&spy);
    Ombrel::IPlayerCharacter::Set(&spy);
  }
  void TearDown() override {
    // The globals point at spy, a member of this fixture, so they are cleared while it still
    // exists; a later test could otherwise call into a destroyed object.
    Ombrel::IGameAudio::Set(nullptr);
    Ombrel::IFlyAnim::Set(nullptr);
    Ombrel::IGameView::Set(nullptr);
    Ombrel::IPlayerCharacter::Set(nullptr);
    StateFixture::TearDown();
    Platform::TemplateRegistry::Clear();
  }

  // Looks up the writable element of bots by its address, since the pointer passed in is const,
  // and returns the same pointer so that the call can wrap Bot. The fixture holds on to these
  // pointers, so the elements of bots must stay where they are.
  const BotDataSO* Body(const BotDataSO* bot) {
    for (BotDataSO& kept : bots)
      if (&kept == bot) kept.bodyTemplate = Platform::Template{"test_bot"};
    return bot;
  }

  // Slots 1.. on the first floor along +x at z = 0, then the second floor's along +x at z = 10, 2 m apart.
  HouseController* MakeHouse(bool isPlayer, int firstFloor, int secondFloor, Vector3 at = {}) {
    GameObject* root = GameObject::Create(isPlayer ? "PlayerHouse" : "RivalHouse");
    root->transform()->SetPosition(at);
    auto* house = root->AddComponent<HouseController>();
    house->IsPlayerHouse = isPlayer;
    int order = 1;
    for (int floor = 1; floor <= 2; ++floor) {
      // The order runs on from floor to floor. MakeHouse(true, 3, 2) gives slots 1, 2, 3 at x = 0,
      // 2, 4 and z = 0, then slots 4 and 5 at x = 0, 2 and z = 10, measured from the house.
      for (int i = 0; i < (floor == 1 ? firstFloor : secondFloor); ++i, ++order) {
        GameObject* object = Platform::Instantiate(Platform::Template{"Slot"}, root->transform());
        object->transform()->SetLocalPosition({2.0f * i, 0.0f, floor == 1 ? 0.0f : 10.0f});
        auto* slot = object->GetComponent<SlotController>();
        slot->order = order;
        (floor == 1 ? house->slots : house->slots2ndFloor).emplace_back(slot);
      }
    }
    house->objGateLock = Gate(root, "GateLock");
    house->objGateLock2ndFloor = Gate(root, "GateLock2ndFloor");
    house->itemLockFree = Item(root, "lock_free", 0, 60.0f);
    house->itemLockReward = Item(root, "lock_reward", 1, 180.0f);
    house->itemLockFreeFloor2 = Item(root, "lock_free", 0, 60.0f);
    house->itemLockRewardFloor2 = Item(root, "lock_reward", 1, 180.0f);
    // The second floor's lock items start hidden. Both floors use the same ids, so tell the items
    // apart by the house's fields.
    house->itemLockFreeFloor2->gameObject()->SetActive(false);
    house->itemLockRewardFloor2->gameObject()->SetActive(false);
    return house;
  }
  static GameObject* Gate(GameObject* root, const char* name) {
    GameObject* gate = GameObject::Create(name, root->transform());
    gate->AddComponent<Platform::BoxCollider>();
    gate->SetActive(false);
    return gate;
  }
  static ItemController* Item(GameObject* root, const char* id, int rewardTarget, float countdown) {
    auto* item = GameObject::Create(id, root->transform())->AddComponent<ItemController>();
    item->id = id;
    item->rewardTarget = rewardTarget;
    item->timeCountdown = countdown;
    item->txtCanvas = GameObject::Create("label", item->transform())->AddComponent<Platform::Text>();
    return item;
  }

  // A bot seated at once, as a restore would.
  BotController* Seat(SlotController* slot, const BotDataSO* bot) {
    GameObject* object = Platform::Instantiate(bot->bodyTemplate, slot->transform()->position(), {});
    auto* controller = object->GetComponent<BotController>();
    controller->InitSaveSlot(slot, bot);
    return controller;
  }
  // A street bot standing next to a slot, not registered anywhere.
  BotController* StreetBot(const BotDataSO* bot, Vector3 position) {
    GameObject* object = Platform::Instantiate(bot->bodyTemplate, position, {});
    auto* controller = object->GetComponent<BotController>();
    controller->dataSO = bot;
    return controller;
  }
  // The player's claim as the controls make it: reserve, send the bot, pay.
  void Claim(SlotController* slot, BotController* bot) {
    // The slot is reserved before the bot sets off. The price goes in as a negative amount, so a
    // cost of 100 adds -100 coins; dataSO must be set, as StreetBot does.
    slot->SetWaitBotMove();
    bot->MoveToSlot(slot);
    player->OnAddCoin(-bot->dataSO->cost, false);
  }
  // Gives an empty string both for a slot without an entry and for an entry that holds no bot; a
  // test that must tell these apart has to read dictSlotBot itself.
  std::string Entry(const SlotController* slot) const {
    auto it = player->dictSlotBot->find(slot->GetSlotIdOrder());
    return it == player->dictSlotBot->end() ? "" : it->second.value_or("");
  }
  int Saves() const { return static_cast<int>(store.saves.size()); }

  std::shared_ptr<Ombrel::PlayerData> player;
  Ombrel::GameData* registry = nullptr;
  const BotDataSO* cat = nullptr;
  const BotDataSO* dog = nullptr;
  const BotDataSO* goldenCat = nullptr;
  const BotDataSO* rainbowCat = nullptr;
  ServiceSpy spy;
};

}  // namespace HousesTest
