#pragma once
#include <string>

#include "player/GameInputView.h"
#include "player/PlayerCharacterCamera.h"
#include "player/PlayerCharacterTrigger.h"
#include "scenes/HudCanvas.h"
#include "scenes/ItemTemplates.h"
#include "state/TagName.h"
#include "tests/player/ControlsFixture.h"
#include "tests/player/PlayerFixture.h"

namespace PlayerTest {

// The avatar's small scene with the main scene's HUD over it (its touch controller left out: the test steers the
// input itself), the item templates, a player house of two slots and a rival house of one, both tagged as houses.
class ControlsOnAvatarFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    Ombrel::IPopupView::Set(&popups);
    Hoardmania::Scenes::HudCanvas::Register();
    Hoardmania::Scenes::ItemTemplates::Register();
    view = Hoardmania::Scenes::HudCanvas::Build(nullptr);
    home = MakeHouse(true, 2, 0);
    rival = MakeHouse(false, 1, 0, {20.0f, 0.0f, 0.0f});
    for (HouseController* house : {home, rival}) house->gameObject()->SetTag(Ombrel::Utils::TagName::Tag_House);
    avatar = SpawnAvatar();
    trigger = avatar->trigger.get();
    ASSERT_NE(trigger, nullptr);
  }
  void TearDown() override {
    PlayerFixture::TearDown();
    Ombrel::IPopupView::Set(nullptr);
  }
  bool Shown(const std::string& name) const {
    for (GameObject* go : engine->AllObjects())
      if (go->name() == name) return go->activeInHierarchy();
    return false;
  }

  StandInPopups popups;
  Ombrel::Controller::GameInputView* view = nullptr;
  HouseController* home = nullptr;
  HouseController* rival = nullptr;
  CubelaneThirdPersonController* avatar = nullptr;
  Ombrel::Character::PlayerCharacterTrigger* trigger = nullptr;
};

}  // namespace PlayerTest
