#pragma once
// A receiver of the trigger contacts a TriggerCtr relays: traps, melee weapons and the player's trigger. The object
// handed over is alive for the call; keep a Handle to hold on to it.
namespace Platform {
class GameObject;
}

namespace Ombrel::Utils {

class ICharactorHanderTrigger {
 public:
  virtual ~ICharactorHanderTrigger() = default;
  virtual void HanderTriggerEnter(Platform::GameObject* otherGo) = 0;
  virtual void HanderTriggerExit(Platform::GameObject* otherGo) = 0;
};

}  // namespace Ombrel::Utils
