#pragma once
// The bodies street and seated bots are made from, one template per body name the bot definitions use
// (BotDataSO::bodyTemplate). A body: a rigid body with frozen rotation and a solid capsule that passes other bots and
// every house gate, a street trigger sphere for the avatar and the rivals (it passes other bots, whose objects hear
// no trigger), a navigation agent and the shared mover, the BotController, an outline,
// and the containers "Model" (an animated box model whose animator has the bool "moving"), "EffectBody" and
// "CanvasInfo" (where the floating label goes). On the layer "Bot", tagged "Bot".
#include <string>
#include <vector>

#include "platform/content/DataNode.h"
#include "platform/engine/GameObject.h"

namespace Hoardmania::Scenes {

class BotBodyTemplate {
 public:
  struct Settings {
    float speedMove = 2.5f;
    float radius = 0.3f;
    float height = 1.0f;
    float triggerRadius = 0.8f;
    float stoppingDistance = 0.25f;  // the mover's corner distance: small, so a bot cuts no corner into a wall
  };

  static Settings Read(const Platform::DataNode& node);
  // Registers a template for every body name in `names` (duplicates once).
  static void RegisterAll(const std::vector<std::string>& names, const Settings& settings);
  static Platform::GameObject* Build(const std::string& name, const Settings& settings);
};

}  // namespace Hoardmania::Scenes
