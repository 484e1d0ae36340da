#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Time.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "platform/voxel/CubelaneInputController.h"
#include "player/CubelaneThirdPersonController.h"
#include "scenes/CharacterModelTemplate.h"
#include "scenes/PlayerAvatarTemplate.h"
#include "state/ContentLibrary.h"
#include "state/GameData.h"
#include "tests/support/HouseFixture.h"
#include "world/IBotLabel.h"
#include "world/SilentInputView.h"

namespace PlayerTest {

using HousesTest::BotController;
using HousesTest::HouseController;
using HousesTest::Slot_state;
using HousesTest::SlotController;
using Ombrel::Character::Character_Action;
using Ombrel::Character::CubelaneThirdPersonController;
using Platform::GameObject;
using Platform::Vector3;

// Input as a test steers it: axes and camera deltas as set, the Jump button down for the one frame after Jump().
class ScriptedInput : public Platform::CubelaneInputController {
 public:
  void Jump() { jumpPending_ = true; }
  void UpdateInputState() override {
    auto& jump = button(Platform::InputButtonNames::Jump);
    jump.pressState = jumpPending_ ? Platform::InputButtonPressState::Down : Platform::InputButtonPressState::Idle;
    jumpPending_ = false;
  }

 private:
  bool jumpPending_ = false;
};

// The HUD's button panel, recording what the controller asks of it.
struct ButtonSpy : Ombrel::SilentInputView {
  void ShowButtonBackHouse() override { ++backShown; }
  void HideButtonBackHouse() override { ++backHidden; }
  void ShowButtonMerge(const std::optional<Ombrel::Building::SlotMerge>& group) override {
    ++mergeRefreshes;
    mergeShown = group.has_value();
  }
  void OnShowHideButtonSetupDefensive(bool enable) override { setupShown = enable; }
  int backShown = 0, backHidden = 0, mergeRefreshes = 0;
  bool mergeShown = false;
  std::optional<bool> setupShown;
};

// A bot's speech bubble, remembering what it was told.
class TalkSpy : public Platform::Behaviour, public Ombrel::IBotLabel {
 public:
  void SetUIView(const Ombrel::Data::BotDataSO*) override {}
  void OnShowTalk(const std::string& talk, Platform::Color) override { talks.push_back(talk); }
  std::vector<std::string> talks;
};

// The houses' small scene with a voxel environment, the shipped item definitions in the registry, the avatar and its
// character models, a scripted input and the button spy. The floor is on the layer "Floor", so the avatar stands.
class PlayerFixture : public HousesTest::HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    GameObject::Find("Floor")->SetLayer(Platform::LayerMask::NameToLayer("Floor"));
    const Ombrel::GameContent& content = Ombrel::ContentLibrary::Get();
    for (const auto& item : content.items) registry->itemDataSOs.push_back(item.get());
    registry->lstModelCharacter = content.lstModelCharacter;
    registry->IndexDefinitions();
    Hoardmania::Scenes::CharacterModelTemplate::RegisterAll();
    Hoardmania::Scenes::PlayerAvatarTemplate::Register();
    Ombrel::IGameInputView::Set(&buttons);
    GameObject* world = GameObject::Create("Environment");
    env = world->AddComponent<Platform::CubelaneEnvironment>();
    input = world->AddComponent<ScriptedInput>();
    env->SetInputController(input);
  }
  void TearDown() override {
    Ombrel::IGameInputView::Set(nullptr);
    Platform::Time::SetTimeScale(1.0f);
    HouseFixture::TearDown();
  }

  // The avatar at `at`, after its start-up ran.
  CubelaneThirdPersonController* SpawnAvatar(Vector3 at = {0.0f, 0.0f, -5.0f}) {
    GameObject* avatar = Hoardmania::Scenes::PlayerAvatarTemplate::Spawn(at, 0.0f);
    Step(3);
    return avatar->GetComponent<CubelaneThirdPersonController>();
  }
  TalkSpy* Talk(BotController* bot) {
    auto* talk = bot->gameObject()->AddComponent<TalkSpy>();
    bot->uiCanvas = Ombrel::InterfaceRef<Ombrel::IBotLabel>(talk);
    return talk;
  }
  void RunSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // The loaded definition's bonus of that kind (its last entry; 0 without one or without the definition), so a
  // balance change in the content leaves the tests' expectations right.
  static float BonusOf(const std::string& id, Ombrel::Data::TypeBonus type) {
    const Ombrel::Data::ItemDataSO* item = Ombrel::GameData::GetItemDataById(id);
    float bonus = 0.0f;
    if (item != nullptr)
      for (const Ombrel::Data::DataBonus& entry : item->bonus)
        if (entry.type == type) bonus = entry.bonus;
    return bonus;
  }

  Platform::CubelaneEnvironment* env = nullptr;
  ScriptedInput* input = nullptr;
  ButtonSpy buttons;
};

}  // namespace PlayerTest
