#pragma once
// The bot effects of content/ui.json: one particle-effect template per listed rarity ("fx_rarity_" + name) and per
// listed colour grade ("fx_color_" + name), and the main scene's effects registry holding them as its rows.
namespace Hoardmania::Scenes {

class BotEffectTemplates {
 public:
  static void Register();
  static void Build();
};

}  // namespace Hoardmania::Scenes
