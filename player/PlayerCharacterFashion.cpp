/*
 * Builds the player's model and decides which of its attach points are visible. Init fixes the
 * order: the model first, then the table of its attach points, then the profile callback and the
 * first visibility pass, each step using what the one before left. Later profile changes come in
 * through OnFashionChange and repeat only the visibility pass.
 */
#include "player/PlayerCharacterFashion.h"

#include <set>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "player/PlayerTuning.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace Ombrel::Character {

using Platform::GameObject;

void PlayerCharacterFashion::Init() {
  InitModel();
  LoadAttach();
  OnInitFashion();
  Platform::Log::Info("init fashion done");
}

void PlayerCharacterFashion::InitModel() {
  PlayerData* player = PlayerData::Get();
  std::string id = player != nullptr && player->userInfo ? player->userInfo->id_character_model : "";
  if (id.empty()) {
    // With a chance of 0.5, a draw of 0.7 takes model A and a draw of 0.5 takes model B. Without
    // player data a model is still drawn, but the choice is not recorded.
    id = Platform::Random::value() > Tuning::kDefaultModelChance ? kDefaultModelA : kDefaultModelB;
    if (player != nullptr) player->UpdateCharacterFashion(id);
  }
  const Data::ItemDataSO* model = GameData::GetCharacterModelById(id);
  // An unknown id returns before the old model is touched, so the current body stays.
  if (model == nullptr) return;
  if (currentData != nullptr && currentData->GetId() == model->GetId()) return;
  if (GameObject* old = currentModel.get()) {
    old->SetActive(false);
    Platform::Object::Destroy(old);
  }
  currentData = model;
  GameObject* instance = Platform::Instantiate(model->itemTemplate, transform());
  currentModel = instance;
  // Cleared so that GetAnimator cannot answer with the old body's animator. The lookup below
  // covers the model's root only; GetAnimator searches the children later if this finds nothing.
  modelAnimator.Reset();
  if (instance != nullptr) {
    instance->transform()->SetLocalPosition(Platform::Vector3::zero());
    instance->transform()->SetLocalRotation(Platform::Quaternion::identity());
    instance->transform()->SetAsFirstSibling();
    modelAnimator = instance->GetComponent<Platform::Animator>();
  }
  // During Init this runs before LoadAttach, so a handler must not rely on dictAttach describing
  // the new model yet.
  if (onInitModelDone) onInitModelDone();
}

void PlayerCharacterFashion::LoadAttach() {
  dictAttach.clear();
  GameObject* model = currentModel.get();
  if (model == nullptr) return;
  // Inactive children are included, so hidden attach points can be shown again later. If two share
  // a slot, the last one found is kept.
  for (Fashion::AttachFashion* attach : model->GetComponentsInChildren<Fashion::AttachFashion>(true))
    dictAttach[attach->fashion_Slot] = attach;
}

void PlayerCharacterFashion::OnInitFashion() {
  lstFashionEquip.clear();
  if (PlayerData* player = PlayerData::Get()) {
    Platform::Handle<PlayerCharacterFashion> self(this);
    // Assigned, not added, so running Init again replaces the callback instead of stacking a
    // second one.
    player->onUserFashionChange = [self](const std::string& id) {
      if (PlayerCharacterFashion* fashion = self.get()) fashion->OnFashionChange(id);
    };
  }
  if (GameObject* model = currentModel.get()) {
    model->transform()->SetLocalPosition(Platform::Vector3::zero());
    model->transform()->SetLocalRotation(Platform::Quaternion::identity());
  }
  CheckShowOrHideFashionAttach();
}

void PlayerCharacterFashion::CheckShowOrHideFashionAttach() {
  // The hidden slots of all equipped pieces are joined: if one piece hides slot X and another
  // hides X and Y, both are hidden and the rest are shown. With nothing equipped, every attach
  // point is shown.
  std::set<Data::Fashion_slot> hidden;
  for (const auto& [type, piece] : lstFashionEquip)
    if (piece != nullptr) hidden.insert(piece->hideSlotWhenEquip.begin(), piece->hideSlotWhenEquip.end());
  for (const auto& [slot, attach] : dictAttach)
    if (attach) attach->SetShowHideAttach(!hidden.contains(slot));
}

void PlayerCharacterFashion::OnFashionChange(const std::string& /*id*/) {
  if (IsDestroying() || !gameObject()->activeInHierarchy()) return;
  CheckShowOrHideFashionAttach();
}

Platform::Animator* PlayerCharacterFashion::GetAnimator() {
  if (!modelAnimator && currentModel) modelAnimator = currentModel->GetComponentInChildren<Platform::Animator>(true);
  return modelAnimator.get();
}

Platform::Transform* PlayerCharacterFashion::GetCurrentModel() const {
  GameObject* model = currentModel.get();
  return model != nullptr ? model->transform() : nullptr;
}

}  // namespace Ombrel::Character
