#pragma once
// content/ui.json: the audio service's clips by sound name, the fly-to-counter icons' colours and sounds, and the bot
// effect rows (a particle effect per rarity and per colour grade). A broken file is reported; what could not be read
// keeps the defaults below (no effects).
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "state/ColorType.h"
#include "state/RarityType.h"

namespace Hoardmania::Scenes {

class UiContent {
 public:
  struct Audio {
    std::string clickSound = "click", soundColectCoin = "coin", soundAttack = "attack", soundAttacked = "attacked",
                soundColectBot = "claim", soundColectItem = "colect_item";
    std::vector<std::string> musicBG;
  };
  struct Fly {
    Platform::Color coinColor{1.0f, 0.78f, 0.12f, 1.0f};
    Platform::Color gemColor{0.24f, 0.9f, 1.0f, 1.0f};
    std::string claimCoinSound = "claim_coin", claimGemSound = "claim_gem";
  };
  struct Effect {
    int value = 0;  // the rarity or the colour grade
    Platform::Color color = Platform::Color::white();
    float rate = 6.0f;
    bool randomColor = false;
  };
  struct Layout {
    Audio audio;
    Fly fly;
    std::vector<Effect> rarityBody;
    std::vector<Effect> colorGrade;
  };

  static constexpr const char* kFile = "ui.json";
  static Layout Read(const std::string& path);
  // The shipped file, read once.
  static const Layout& Get();
};

}  // namespace Hoardmania::Scenes
