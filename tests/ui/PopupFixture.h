/*
 * Gives popup tests a running engine, a canvas and a popup registry with two layer containers. A
 * case registers the templates it needs with Popup, calls an opener, which looks its template up
 * by name, and moves time on with Step. The fixture owns the engine alone; canvas and view are
 * plain pointers into its scene, not to be used once TearDown has reset it.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/StateFixture.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupView.h"
#include "ui/UIPopup.h"

namespace PopupTest {

using Ombrel::UI::PopupView;
using Ombrel::UI::UIPopup;
namespace Names = Ombrel::UI::PopupTemplates;

// {} means layer 0 and blocking, {2} layer 2 and blocking, {0, false} layer 0 and blocking
// nothing.
struct PopupSpec {
  int layer = 0;
  bool blocks = true;  // all three flags
};

// One engine per case with an overlay canvas, and a registry with two layer containers. Templates are registered per
// case with Popup(name, spec); each builds an inactive popup object, as the game's templates do.
class PopupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Templates left by an earlier case go first, and the engine is made before the first object.
    Platform::TemplateRegistry::Clear();
    engine = std::make_unique<Platform::Engine>();
    canvas = Platform::GameObject::Create("Canvas");
    Platform::RectTransform::Ensure(canvas)->gameObject()->AddComponent<Platform::Canvas>();
    view = MakeRegistry("PopupView", 2);
  }
  void TearDown() override {
    engine.reset();
    Platform::TemplateRegistry::Clear();
  }
  void Step(int frames = 1, float dt = 1.0f / 60.0f) { engine->Step(dt, frames); }

  // The containers hang under the canvas, not under the registry's object, so destroying that
  // object leaves them standing. A registry made later takes over as the current one.
  PopupView* MakeRegistry(const std::string& name, int containers) {
    auto* registry = Platform::GameObject::Create(name, canvas->transform())->AddComponent<PopupView>();
    for (int i = 0; i < containers; ++i)
      registry->lstContainer.push_back(
          Platform::RectTransform::Create(name + "/Layer" + std::to_string(i), canvas->transform()));
    return registry;
  }

  static void Popup(const std::string& name, PopupSpec spec) {
    // The builder keeps its own copies of name and spec, since it runs after this call has
    // returned.
    Platform::TemplateRegistry::Register(name, [name, spec] {
      auto* object = Platform::RectTransform::Create(name, static_cast<Platform::Transform*>(nullptr))->gameObject();
      auto* popup = object->AddComponent<UIPopup>();
      popup->layerPopup = spec.layer;
      popup->block_btn_menu = popup->block_btn_action = popup->block_touch_screen = spec.blocks;
      object->SetActive(false);
      return object;
    });
  }

  std::string ContainerName(UIPopup* popup) const { return popup->transform()->parent()->gameObject()->name(); }
  // Not the opposite of NoneBlocked: with a single flag raised both are false, so expecting either
  // one checks all three flags.
  static bool AllBlocked() {
    return PopupView::AnyPopupShowBlockTouchScreen() && PopupView::AnyPopupShowBlockAction() &&
           PopupView::AnyPopupShowBlockMenu();
  }
  static bool NoneBlocked() {
    return !PopupView::AnyPopupShowBlockTouchScreen() && !PopupView::AnyPopupShowBlockAction() &&
           !PopupView::AnyPopupShowBlockMenu();
  }

  std::unique_ptr<Platform::Engine> engine;
  Platform::GameObject* canvas = nullptr;
  PopupView* view = nullptr;
};

}  // namespace PopupTest
