#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/GameLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"
#include "scenes/BotBodyTemplate.h"
#include "scenes/CategoryPopupTemplate.h"
#include "scenes/ItemsPopupTemplate.h"
#include "scenes/ShopPopupTemplate.h"
#include "state/GameData.h"
#include "state/IRewardAds.h"
#include "state/PlayerData.h"
#include "tests/support/StateFixture.h"
#include "ui/IPopupPlayer.h"
#include "ui/UIPopup.h"

namespace ScreensTest {

// Answers rewarded-ad requests from a script (true, false, or no answer at all); an empty script answers false.
class ScriptedRewardAds : public Ombrel::IRewardAds {
 public:
  enum class Answer { Reward, NoAd, Silent };
  ScriptedRewardAds() { Ombrel::IRewardAds::Set(this); }
  ~ScriptedRewardAds() override { Ombrel::IRewardAds::Set(nullptr); }
  void ShowRewardAds(std::function<void(bool)> callback) override {
    ++requests;
    Answer answer = script.empty() ? Answer::NoAd : script.front();
    if (!script.empty()) script.pop_front();
    if (answer != Answer::Silent && callback) callback(answer == Answer::Reward);
  }
  std::deque<Answer> script;
  int requests = 0;
};

// Records what the popups ask of the player's character, with the real time of each call.
class PlayerSpy : public Ombrel::UI::IPopupPlayer {
 public:
  struct Shield {
    float time;
    bool autoOff;
  };
  PlayerSpy() { Ombrel::UI::IPopupPlayer::Set(this); }
  ~PlayerSpy() override { Ombrel::UI::IPopupPlayer::Set(nullptr); }
  void OnSetEquipItem(const Ombrel::Data::ItemDataSO* item) override {
    equipped.push_back(item);
    equipTimes.push_back(Platform::Time::realtimeSinceStartup());
    if (onEquip) onEquip(item);
  }
  void OnEnableCameraFace(bool enable) override { cameraFace.push_back(enable); }
  void OnSetShieldOn(float time, bool autoOff) override { shields.push_back({time, autoOff}); }
  std::vector<const Ombrel::Data::ItemDataSO*> equipped;
  std::vector<double> equipTimes;
  std::vector<bool> cameraFace;
  std::vector<Shield> shields;
  std::function<void(const Ombrel::Data::ItemDataSO*)> onEquip;
};

// A player state the test owns, a registry holding the fixture's definitions (its own start never runs), the three
// popup templates and a bot body, and an overlay canvas the popups are opened under.
class PopupScreensFixture : public StateTest::StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    Hoardmania::Scenes::GameLayers::Install();
    player = std::make_shared<Ombrel::PlayerData>("hoardmania");
    Ombrel::PlayerData::player_data = player;
    registry = Platform::GameObject::Create("GameData")->AddComponent<Ombrel::GameData>();
    registry->SetEnabled(false);
    Platform::TemplateRegistry::Register("test_bot", [] {
      return Hoardmania::Scenes::BotBodyTemplate::Build("test_bot", Hoardmania::Scenes::BotBodyTemplate::Settings{});
    });
    Hoardmania::Scenes::CategoryPopupTemplate::Register();
    Hoardmania::Scenes::ItemsPopupTemplate::Register();
    Hoardmania::Scenes::ShopPopupTemplate::Register();
    Platform::GameObject* canvas = Platform::GameObject::Create("Canvas");
    canvasRect = Platform::RectTransform::Ensure(canvas);
    canvas->AddComponent<Platform::Canvas>()->SetRenderMode(Platform::Canvas::RenderMode::ScreenSpaceOverlay);
  }
  void TearDown() override {
    StateFixture::TearDown();
    Platform::TemplateRegistry::Clear();
  }

  // A bot definition with a body the preview can copy.
  const Ombrel::Data::BotDataSO* BodyBot(const std::string& id, const std::string& name,
                                         Ombrel::Data::RarityType rarity, Ombrel::Data::ColorType color,
                                         int64_t income = 10) {
    const Ombrel::Data::BotDataSO* bot = Bot(id, rarity, color, 100, income);
    for (auto& kept : bots)
      if (&kept == bot) {
        kept.bot_name = name;
        kept.bodyTemplate = Platform::Template{"test_bot"};
        kept.spriteIcon = {"icon_" + id};
        kept.spriteIconLock = {"lock_" + id};
        for (const std::string& sprite : {kept.spriteIcon.name, kept.spriteIconLock.name}) {
          Platform::Sprite plain;
          plain.name = sprite;
          Platform::SpriteAtlas::Add(plain);
        }
      }
    return bot;
  }
  void Index() { registry->IndexDefinitions(); }

  // Creates a popup from its template under the canvas and shows it at once; its first frame follows.
  template <class T>
  T* Open(const char* templateName) {
    Platform::GameObject* object = Platform::Instantiate(Platform::Template{templateName}, canvasRect->transform());
    T* popup = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (popup != nullptr) popup->Show(true);
    Step();
    return popup;
  }

  std::shared_ptr<Ombrel::PlayerData> player;
  Ombrel::GameData* registry = nullptr;
  Platform::RectTransform* canvasRect = nullptr;
  ScriptedRewardAds ads;
  PlayerSpy character;
};

}  // namespace ScreensTest
