#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ScreenBox.h"

namespace UiTest {

using Platform::Rect;
using Platform::Vector2;

// One engine per case on the default 1280 x 720 screen; overlay canvases without a scaler, so canvas units are
// pixels and boxes can be placed by their screen rectangles.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override { engine.reset(); }
  void Restart() {
    engine.reset();
    engine = std::make_unique<Platform::Engine>();
  }
  void Step(int frames = 1) { engine->Step(1.0f / 60.0f, frames); }
  Platform::InputSystem& input() { return engine->GetSystem<Platform::InputSystem>(); }
  Platform::EventSystem& events() { return engine->GetSystem<Platform::EventSystem>(); }

  Platform::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* canvas = Platform::GameObject::Create(name)->AddComponent<Platform::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }

  // An element whose rectangle covers `r` on the screen (pixels from the bottom left).
  static Platform::RectTransform* Box(const std::string& name, Platform::Component* parent, Rect r) {
    return TestSupport::ScreenBox(name, parent, r);
  }
  static Platform::Image* ImageBox(const std::string& name, Platform::Component* parent, Rect r) {
    return Box(name, parent, r)->gameObject()->AddComponent<Platform::Image>();
  }
  Platform::Button* ButtonBox(const std::string& name, Platform::Component* parent, Rect r) {
    Platform::Image* image = ImageBox(name, parent, r);
    auto* button = image->gameObject()->AddComponent<Platform::Button>();
    button->SetTargetGraphic(image);
    button->onClick.Add([this, name] { journal.push_back(name + ".click"); });
    return button;
  }

  std::string HitAt(Vector2 p) {
    Platform::RaycastResult hit = events().Raycast(p);
    return hit.isValid() ? hit.gameObject->name() : "none";
  }
  // A finger down and up at p over two frames.
  void Tap(Vector2 p, int finger = 0) {
    input().PressFinger(finger, p);
    Step();
    input().ReleaseFinger(finger, p);
    Step();
  }

  std::unique_ptr<Platform::Engine> engine;
  std::vector<std::string> journal;
};

}  // namespace UiTest
