#pragma once
// The attach points of the current character model, shared by the player and the rivals. InitModel rebuilds them
// from the bones below this component (itself included) whose names contain the hand and head name parts; for the
// player it also moves the rest of the body from layer "Body" to "NoneBody", so the first-person camera can leave
// it out. Equip parents an item to the first attach point of a slot (EquipItem also tracks it there); Unequip only
// forgets the tracked item, which stays where it is. Missing points make every call do nothing. Main thread only.
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "world/AttachEquipItem.h"
#include "world/Attach_slot.h"

namespace Ombrel::Character {

class PlayerCharacterEquipment : public Platform::Behaviour {
 public:
  std::string hand_left_name = "Wrist_L";
  std::string hand_right_name = "Wrist_R";
  std::string head_name = "Head_M";
  std::string hand_geometry_name = "tay";
  std::vector<Platform::Handle<AttachEquipItem>> lstAttach;

  void InitModel(bool is_player);
  void EquipItem(Item::ItemCtr* item, Attach_slot slot);
  void EquipNoneItem(Platform::Transform* item, Attach_slot slot);
  void UnequipItem(Attach_slot slot);
  Platform::Transform* GetTransformAttach(Attach_slot slot) const;

 private:
  AttachEquipItem* FirstAttach(Attach_slot slot) const;
  void AddAttach(Platform::Transform* bone, Attach_slot slot);
};

}  // namespace Ombrel::Character
