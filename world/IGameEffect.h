#pragma once
// The bot effects service: the rarity effect under a bot's effect parent and the colour-grade effect of each model.
// The caller passes the effect it holds from the last call (or nullptr) and keeps the answer for the next one; the
// service replaces, keeps or deactivates it. It installs itself with Set; until then every call answers the effect it
// was given, untouched. The pointer is not owned. Main thread only.
#include "state/ColorType.h"
#include "state/RarityType.h"
#include "platform/engine/ServiceSlot.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Ombrel {

class IGameEffect : public Platform::ServiceSlot<IGameEffect> {
 public:
  virtual ~IGameEffect() = default;
  virtual Platform::GameObject* CreateRarityEffectBody(Data::RarityType rarity, Platform::Transform* parent,
                                                       Platform::GameObject* oldCreated) = 0;
  virtual Platform::GameObject* CreateColorEffect(Data::ColorType colorType, Platform::Transform* parent,
                                                  Platform::GameObject* oldCreated) = 0;

  static IGameEffect& Fallback();
};

}  // namespace Ombrel
