#pragma once
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "player/GameInputView.h"
#include "scenes/HudCanvas.h"
#include "tests/support/HouseFixture.h"
#include "tests/player/ControlsFixture.h"

namespace PlayerTest {

using Ombrel::Controller::GameInputView;

// The house fixture's city pieces, the stand-in popups, an empty voxel world and the main scene's HUD on the default
// 1280 x 720 screen. Build() makes the HUD; the test sets the registry's switches before.
class PlayerHudFixture : public HousesTest::HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    Ombrel::IPopupView::Set(&popups);
    env = Platform::GameObject::Create("Environment")->AddComponent<Platform::CubelaneEnvironment>();
    Hoardmania::Scenes::HudCanvas::Register();
  }
  void TearDown() override {
    HouseFixture::TearDown();
    Ombrel::IPopupView::Set(nullptr);
  }
  GameInputView* Build() {
    view = Hoardmania::Scenes::HudCanvas::Build(env);
    Step();
    return view;
  }
  Platform::InputSystem& input() { return engine->GetSystem<Platform::InputSystem>(); }
  // A HUD object by name, active or not.
  Platform::GameObject* Part(const std::string& name) const {
    for (Platform::GameObject* go : engine->AllObjects())
      if (go->name() == name) return go;
    return nullptr;
  }
  bool Shown(const std::string& name) const {
    Platform::GameObject* go = Part(name);
    return go != nullptr && go->activeInHierarchy();
  }
  // The centre of a HUD element on the screen.
  Vector2 CentreOf(const std::string& name) const {
    Platform::Vector3 corners[4];
    Part(name)->GetComponent<Platform::RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }

  StandInPopups popups;
  Platform::CubelaneEnvironment* env = nullptr;
  GameInputView* view = nullptr;
};

}  // namespace PlayerTest
