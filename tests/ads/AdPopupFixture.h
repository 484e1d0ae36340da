/*
 * Extends the ads fixture with what a popup needs to open: templates, a new game's player data, a
 * canvas with two popup layers, and a fake player that records shield requests. SetUp starts the
 * ads services first and the scheduler last. The accessors fetch the popups from the PopupView
 * registry on each call, so a case can ask before one exists.
 */
#pragma once
#include "ads/PopupInterBonus.h"
#include "ads/PopupNativeOverlay.h"
#include "platform/engine/Template.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/java/OverlayPlugin.h"
#include "platform/ui/Canvas.h"
#include "scenes/AdPopupTemplates.h"
#include "state/PlayerData.h"
#include "tests/ads/AdsFixture.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupView.h"
#include "world/IPlayerCharacter.h"

namespace AdsTest {

// Records the shield requests of the popups.
class FakePlayer : public Ombrel::IPlayerCharacter {
 public:
  // As a member of the fixture it registers before SetUp and unregisters after TearDown, so it is
  // in place for all frames of a case.
  FakePlayer() { Ombrel::IPlayerCharacter::Set(this); }
  ~FakePlayer() override { Ombrel::IPlayerCharacter::Set(nullptr); }
  void OnGetAttacked(Platform::Vector3, bool, bool) override {}
  void CheckShowBtnMergeSlot() override {}
  void OnSetEquipItem(const Ombrel::Data::ItemDataSO*) override {}
  void OnSetShieldOn(float time, bool autoOff) override { shields.push_back({time, autoOff}); }
  std::vector<std::pair<float, bool>> shields;
};

// The ads services started, the game's two ad popup templates, a registry with two layers and a plain popup on the
// higher one (under the settings popup's name) to stand in the way.
class AdPopupFixture : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    Platform::TemplateRegistry::Clear();
    Hoardmania::Scenes::AdPopupTemplates::Register();
    // The callback builds the object when the template is asked for, not here; it comes back
    // switched off, with layerPopup 1 for the second of the two layers below.
    Platform::TemplateRegistry::Register(Ombrel::UI::PopupTemplates::kSetting, [] {
      auto* object = Platform::RectTransform::Create("Higher", static_cast<Platform::Transform*>(nullptr))->gameObject();
      object->AddComponent<Ombrel::UI::UIPopup>()->layerPopup = 1;
      object->SetActive(false);
      return object;
    });
    Ombrel::PlayerData::NewGame("ads-popup-test");
    canvas = Platform::GameObject::Create("Canvas");
    Platform::RectTransform::Ensure(canvas)->gameObject()->AddComponent<Platform::Canvas>();
    auto* registry = Platform::GameObject::Create("PopupView", canvas->transform())->AddComponent<Ombrel::UI::PopupView>();
    for (int i = 0; i < 2; ++i)
      registry->lstContainer.push_back(Platform::RectTransform::Create("Layer" + std::to_string(i), canvas->transform()));
    // The launch sequence runs before the native ids are set, and the scheduler is built after it,
    // so its counters start without those seven seconds.
    ads = BuildStarted();
    ads->_adNativeOverlayId = "native-overlay";
    ads->_adInterForceNativeId = "native-full";
    scheduler = BuildScheduler();
  }
  // The base ends the engine first, so the templates and the player data outlive it.
  void TearDown() override {
    AdsFixture::TearDown();
    Platform::TemplateRegistry::Clear();
    Ombrel::PlayerData::Unload();
  }
  Ombrel::UI::PopupInterBonus* InterBonus() {
    // Gives nullptr without a registry or before the popup exists; dynamic_cast passes a null
    // pointer through.
    Ombrel::UI::PopupView* view = Ombrel::UI::PopupView::Get();
    return view ? dynamic_cast<Ombrel::UI::PopupInterBonus*>(view->popupInterBonus.get()) : nullptr;
  }
  Ombrel::Popup::PopupNativeOverlay* NativePopup() {
    Ombrel::UI::PopupView* view = Ombrel::UI::PopupView::Get();
    return view ? dynamic_cast<Ombrel::Popup::PopupNativeOverlay*>(view->popupNativeOverlay.get()) : nullptr;
  }
  bool InterBonusOpen() {
    Ombrel::UI::PopupInterBonus* p = InterBonus();
    return p != nullptr && p->IsActive();
  }
  int64_t Coins() { return Ombrel::PlayerData::Get()->user_coin; }

  Platform::GameObject* canvas = nullptr;
  Ombrel::Controller::GameAds* ads = nullptr;
  Ombrel::Ads::AdsActionManager* scheduler = nullptr;
  FakePlayer player;
};

}  // namespace AdsTest
