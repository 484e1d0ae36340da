/*
 * Gives bots their rarity and colour effects from lists of templates. Each public Create method
 * picks its list, FindRow finds the template in it, and Apply reuses, hides or replaces the effect
 * the caller holds. The registry keeps no record of the effects it hands out, so a caller must
 * store the returned pointer and pass it in again next time.
 */
#include "ui/GameEffect.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/Template.h"

namespace Ombrel {

using Platform::GameObject;
using Platform::Template;
using Platform::Transform;

Platform::Handle<GameEffect> GameEffect::instance;

GameEffect* GameEffect::Get() { return instance.get(); }

void GameEffect::Awake() {
  instance = this;
  IGameEffect::Set(&seam_);
}

void GameEffect::OnDestroy() {
  if (instance.get() == this) instance.Reset();
  if (&IGameEffect::Current() == &seam_) IGameEffect::Set(nullptr);
}

namespace {
// The key field comes in as a member pointer, so one search serves rarity and colour rows. The
// result points into the list itself and holds only while that list is unchanged; the callers use
// it at once.
template <class Row, class Key, class Field>
const Template* FindRow(const std::vector<Row>& rows, Key key, Field field) {
  for (const Row& row : rows)
    if (row.*field == key) return &row.effect;
  return nullptr;
}
}  // namespace

GameObject* GameEffect::CreateRarityEffectBody(Data::RarityType rarity, Transform* parent, GameObject* oldCreated) {
  GameEffect* registry = Get();
  // Without a registry the held effect comes back untouched, whereas a missing row makes Apply
  // hide it.
  if (registry == nullptr) return oldCreated;
  return Apply(FindRow(registry->rarityEffectsBody, rarity, &RarityEffect::rarityType), parent, oldCreated);
}

GameObject* GameEffect::CreateRarityEffectTitle(Data::RarityType rarity, Transform* parent, GameObject* oldCreated) {
  GameEffect* registry = Get();
  if (registry == nullptr) return oldCreated;
  return Apply(FindRow(registry->rarityEffectsTitle, rarity, &RarityEffect::rarityType), parent, oldCreated);
}

GameObject* GameEffect::CreateColorEffect(Data::ColorType colorType, Transform* parent, GameObject* oldCreated) {
  GameEffect* registry = Get();
  if (registry == nullptr) return oldCreated;
  return Apply(FindRow(registry->colorEffects, colorType, &ColorEffect::colorType), parent, oldCreated);
}

// A kept effect is shown again: a pooled bot that went Golden -> Normal -> Golden must not keep its hidden glow.
GameObject* GameEffect::Apply(const Template* row, Transform* parent, GameObject* oldCreated) {
  if (row == nullptr) {
    if (oldCreated != nullptr) oldCreated->SetActive(false);
    return oldCreated;
  }
  // The object's name tells which template it came from: holding "A" and asking for "A" keeps it,
  // asking for "B" replaces it.
  if (oldCreated != nullptr && oldCreated->name() == row->name) {
    oldCreated->SetActive(true);
    return oldCreated;
  }
  if (oldCreated != nullptr) Platform::Object::Destroy(oldCreated);
  GameObject* created = Platform::Instantiate(*row, parent);
  // The old effect is already destroyed here, so the caller must take the null in its place.
  if (created == nullptr) return nullptr;
  created->transform()->SetLocalPosition(Platform::Vector3::zero());
  created->transform()->SetLocalRotation(Platform::Quaternion::identity());
  // Without this name the comparison above would not recognise the effect on the next call, and it
  // would be rebuilt each time.
  created->SetName(row->name);
  return created;
}

}  // namespace Ombrel
