#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/voxel/CubelanePlayer.h"
#include "state/GameUtils.h"
#include "state/IRewardAds.h"
#include "state/TagName.h"
#include "tests/support/HouseFixture.h"
#include "world/SilentInputView.h"
#include "world/INpcKnockback.h"
#include "world/IPlayerCharacter.h"

namespace ItemsTest {

using Platform::GameObject;
using Platform::Vector3;
using Ombrel::Building::HouseController;

struct Knock {
  Vector3 source;
  bool isPush = false;
  bool enableBox = false;
  bool isHouse = false;
};

// The player's controller as the city calls it: records knock-downs, equips and shields.
struct RecordingPlayer : Ombrel::IPlayerCharacter {
  void OnGetAttacked(Vector3 source, bool isPush, bool enableBox) override {
    attacks.push_back({source, isPush, enableBox, false});
  }
  void CheckShowBtnMergeSlot() override {}
  void OnSetEquipItem(const Ombrel::Data::ItemDataSO* item) override { equips.push_back(item ? item->GetId() : ""); }
  void OnSetShieldOn(float time, bool autoOff) override { shields.push_back({time, autoOff}); }

  std::vector<Knock> attacks;
  std::vector<std::string> equips;
  std::vector<std::pair<float, bool>> shields;
};

// The ads layer, scripted: every request waits until the test answers it.
struct ScriptedRewardAds : Ombrel::IRewardAds {
  void ShowRewardAds(std::function<void(bool)> callback) override { pending.push_back(std::move(callback)); }
  void Answer(bool success) {
    ASSERT_FALSE(pending.empty());
    auto callback = std::move(pending.front());
    pending.pop_front();
    ++asked;
    if (callback) callback(success);
  }
  int Asked() const { return asked + static_cast<int>(pending.size()); }

  std::deque<std::function<void(bool)>> pending;
  int asked = 0;
};

// The HUD's defensive bar: records which item it was told to select.
struct RecordingInputView : Ombrel::SilentInputView {
  void OnSelectCurrentItem(const std::string& id, bool selected) override {
    selections.push_back(selected ? id : "-" + id);
  }
  std::vector<std::string> selections;
};

// A rival's body as the items reach it: records each knock-back and applies its impulse, as the rival will.
class StandInRival : public Platform::Behaviour, public Ombrel::INpcKnockback {
 public:
  void OnGetKnockbackOrPush(Vector3 source, bool isPush, bool enableBox, bool isHouse) override {
    knocks.push_back({source, isPush, enableBox, isHouse});
    auto* rb = GetComponent<Platform::Rigidbody>();
    if (rb != nullptr) Ombrel::Utils::GameUtils::ForceKnockback(rb, transform()->position(), source, isPush, 10.0f);
  }
  std::vector<Knock> knocks;
};

// A character body as the city sees one: tagged and layered, a solid capsule and a slightly larger trigger.
inline GameObject* MakeCharacter(const char* name, const char* tag, Vector3 at) {
  GameObject* go = GameObject::Create(name);
  go->SetTag(tag);
  const int layer = Platform::LayerMask::NameToLayer(tag);
  if (layer >= 0) go->SetLayer(layer);
  go->transform()->SetPosition(at);
  auto* rb = go->AddComponent<Platform::Rigidbody>();
  rb->SetFreezeRotation(true);
  auto* capsule = go->AddComponent<Platform::CapsuleCollider>();
  capsule->SetCenter({0.0f, 0.9f, 0.0f});
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.8f);
  auto* feel = go->AddComponent<Platform::CapsuleCollider>();
  feel->SetIsTrigger(true);
  feel->SetCenter({0.0f, 0.9f, 0.0f});
  feel->SetRadius(0.4f);
  feel->SetHeight(2.0f);
  return go;
}

// Houses from the house fixture, plus the recording player, the scripted ads and HUD, and characters to walk on items.
class ItemsFixture : public HousesTest::HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    Ombrel::IPlayerCharacter::Set(&playerSpy);
    Ombrel::IRewardAds::Set(&ads);
    Ombrel::IGameInputView::Set(&inputView);
  }
  void TearDown() override {
    Ombrel::IRewardAds::Set(nullptr);
    Ombrel::IGameInputView::Set(nullptr);
    HouseFixture::TearDown();
  }

  // A character body tagged `tag` on its layer, standing at `at`, with a dynamic body, a solid capsule and, as the
  // avatar and rivals carry, a trigger capsule reaching to the ground.
  static GameObject* Character(const char* name, const char* tag, Vector3 at) { return MakeCharacter(name, tag, at); }
  static GameObject* Avatar(Vector3 at) {
    GameObject* go = Character("Avatar", Ombrel::Utils::TagName::Tag_Player, at);
    go->AddComponent<Platform::CubelanePlayer>();
    return go;
  }
  static StandInRival* Rival(Vector3 at, const char* name = "Rival") {
    return Character(name, Ombrel::Utils::TagName::Tag_Npc, at)->AddComponent<StandInRival>();
  }

  RecordingPlayer playerSpy;
  ScriptedRewardAds ads;
  RecordingInputView inputView;
};

}  // namespace ItemsTest
