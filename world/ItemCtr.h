#pragma once
// Base of every item a character holds or places: melee weapons, traps, turrets. Held items keep their contact
// collider off and as a trigger (the swing switches it on); dropped and placed items have it on and solid. `user` is
// the character that equipped the item and stays set once the item is placed, so traps and turrets know their owner.
// The first frame runs Init unless SpawnItem or the equipment already did. Main thread only.
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Collider.h"
#include "state/AssetRef.h"
#include "state/ItemDataSO.h"

namespace Ombrel::Character {
class PlayerCharacterEquipment;
}

namespace Ombrel::Item {

class ItemCtr : public Platform::Behaviour {
 public:
  std::string ID;
  const Data::ItemDataSO* data = nullptr;
  Platform::Handle<Platform::GameObject> user;
  Platform::Handle<Platform::Collider> colliderDetect;
  std::string nameAnim;
  float anim_speed_multi = 1.0f;
  Platform::Handle<Platform::Transform> posHandle;
  Platform::Vector3 eulerHandle;
  Platform::Vector3 scale_drop = Platform::Vector3::one();
  Data::SoundRef itemSound;
  float forceShakeCam = 0.0f;
  bool canSelect = true;
  bool equiped = false;
  bool isDrop = false;
  bool inited = false;
  float durability = 100.0f;
  float max_durability = 0.0f;
  std::function<void()> actionStartHandle;

  bool IsEquiped() const { return equiped; }

  void Start() override;
  virtual void Init();
  virtual void EquipItem(Platform::GameObject* newUser, Character::PlayerCharacterEquipment* equipment);
  virtual void UnequipItem(Character::PlayerCharacterEquipment* equipment);
  virtual void SetupItem();

  void LoadComponent();
  void Drop();
  void SetIsKinematic(bool isKinematic);
  void OnOffCollider(bool isOn);
  void PreviewItem();

 protected:
  // Where the item strikes from for a rival: its owner's position, or its own when the owner is gone.
  Platform::Vector3 UserPosition() const;
  // True when `other` is the owner or belongs to the owner's hierarchy (a ridden vehicle, a held weapon).
  bool IsUserOrPart(const Platform::GameObject* other) const;

 private:
  void SetCollider(bool on, bool trigger);
};

}  // namespace Ombrel::Item
