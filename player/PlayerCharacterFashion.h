#pragma once
// The player's visible body: creates the chosen character model (the profile's id_character_model, drawn between
// the two default models for a new profile) under this component, keeps the model's animator for the controller and
// shows or hides the model's fashion attach points. Init runs at the controller's start-up and at every model
// change; choosing the model already shown changes nothing and raises nothing. onInitModelDone is raised when a new
// model was created. Main thread only.
#include <functional>
#include <map>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "player/AttachFashion.h"
#include "state/FashionDataSO.h"
#include "state/Fashion_type.h"
#include "state/ItemDataSO.h"

namespace Ombrel::Character {

class PlayerCharacterFashion : public Platform::Behaviour {
 public:
  static constexpr const char* kDefaultModelA = "item_candy";
  static constexpr const char* kDefaultModelB = "item_quokka";

  Platform::Handle<Platform::GameObject> currentModel;
  Platform::Handle<Platform::Animator> modelAnimator;
  std::map<Data::Fashion_slot, Platform::Handle<Fashion::AttachFashion>> dictAttach;
  std::map<Fashion_type, const Data::FashionDataSO*> lstFashionEquip;
  std::function<void()> onInitModelDone;
  const Data::ItemDataSO* currentData = nullptr;

  void Init();
  void InitModel();
  void LoadAttach();
  void OnInitFashion();
  void CheckShowOrHideFashionAttach();
  void OnFashionChange(const std::string& id);
  Platform::Animator* GetAnimator();
  Platform::Transform* GetCurrentModel() const;
  void EquipFashion(const std::string& /*id*/) {}
};

}  // namespace Ombrel::Character
