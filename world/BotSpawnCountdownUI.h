#pragma once
// A HUD label with the seconds left until the next forced Legendary and Mythic street bots, refreshed once a second
// of game time; an overdue spawn shows 0.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace Ombrel::Helper {

class BotSpawnCountdownUI : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::Text> countdownText;
  float nextUpdateTime = 0.0f;

  void Update() override;
  static std::string CountdownText(float legendarySeconds, float mythicSeconds);
};

}  // namespace Ombrel::Helper
