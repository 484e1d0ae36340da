#pragma once
// Traps: a flat pad that can be walked over (the item's own collider, off while held, solid once placed; the trigger
// colliders characters carry spring it), and a striking part that rises when the trap springs. "trap_spike" knocks down (two uses),
// "trap_bear" locks its owner's house (one use).
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "world/TrapAction.h"

namespace Hoardmania::Scenes {

class TrapTemplate {
 public:
  struct Settings {
    std::string name;
    std::string itemId;
    Ombrel::Item::TrapAction action = Ombrel::Item::TrapAction::Attack;
    int uses = 1;
    Platform::Color color;
  };
  static void Register();
  static Platform::GameObject* Build(const Settings& settings);
};

}  // namespace Hoardmania::Scenes
