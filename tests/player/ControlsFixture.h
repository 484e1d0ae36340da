#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ScreenBox.h"
#include "world/IPopupView.h"

namespace PlayerTest {

using Platform::Rect;
using Platform::Vector2;

// A popup registry that only answers the three block flags, switched by the test.
class StandInPopups : public Ombrel::IPopupView {
 public:
  bool blockTouchScreen = false;
  bool blockAction = false;
  bool blockMenu = false;
  std::vector<std::string> opened;
  bool AnyPopupShowBlockTouchScreen() override { return blockTouchScreen; }
  bool AnyPopupShowBlockAction() override { return blockAction; }
  bool AnyPopupShowBlockMenu() override { return blockMenu; }
  void ShowPopupSetting() override { opened.push_back("Setting"); }
  void ShowPopupInternetWarning() override { opened.push_back("InternetWarning"); }
  void ShowPopupCategoryBot() override { opened.push_back("CategoryBot"); }
  void ShowPopupItems() override { opened.push_back("Items"); }
  void ShowPopupDefensive(float, int) override { opened.push_back("Defensive"); }
};

// One engine per case on a 1000 x 2000 portrait screen, the stand-in popups installed, and an overlay canvas without
// a scaler, so canvas units are screen pixels and areas are placed by their screen rectangles.
class ControlsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    input().SetScreenSize(1000, 2000);
    Ombrel::IPopupView::Set(&popups);
    canvas = Platform::GameObject::Create("Canvas")->AddComponent<Platform::Canvas>();
  }
  void TearDown() override {
    engine.reset();
    Ombrel::IPopupView::Set(nullptr);
  }
  void Step(int frames = 1, float dt = 1.0f / 60.0f) { engine->Step(dt, frames); }
  Platform::InputSystem& input() { return engine->GetSystem<Platform::InputSystem>(); }

  // An element whose rectangle covers `r` on the screen (pixels from the bottom left).
  static Platform::RectTransform* Box(const std::string& name, Platform::Component* parent, Rect r) {
    return TestSupport::ScreenBox(name, parent, r);
  }

  std::unique_ptr<Platform::Engine> engine;
  StandInPopups popups;
  Platform::Canvas* canvas = nullptr;
  std::vector<std::string> journal;
};

}  // namespace PlayerTest
