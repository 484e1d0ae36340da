#pragma once
// The HUD counter of the bot catalogue, "{unlocked}/{all}", rewritten once per second of game time (first after one
// second). Only ids the registry knows count, each once, so a save with unknown or repeated ids never reads above
// the total; the total is the number of distinct bot ids.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace Ombrel::UI {

class CategoryCountUI : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::Text> txtCount;
  float refeshTime = 0.0f;

  void Update() override;
  void UpdateCountCategory();
};

}  // namespace Ombrel::UI
