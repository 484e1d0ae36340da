#pragma once
// The floating label over a bot: its name in the colour of its grade, rarity, "$" cost and income per second, the
// Rainbow text effect and tag for Rainbow bots, and a speech bubble shown for 2 s of real time. A label without data
// is emptied; with the game data's hide_canvas_info_bot switch on, no label is shown whatever it holds. The bubble
// starts hidden. Main thread only.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"
#include "ui/RainbowScrollText.h"
#include "world/IBotLabel.h"

namespace Ombrel::UI {

class UICanvasInfo : public Platform::Behaviour, public IBotLabel {
 public:
  Platform::Handle<Platform::Text> txtName;
  Platform::Handle<Platform::Text> txtRarity;
  Platform::Handle<Platform::Text> txtIncome;
  Platform::Handle<Platform::Text> txtCost;
  Platform::Handle<Platform::Text> txtRainbow;
  Platform::Handle<Helper::RainbowScrollText> rainbowEffect;
  Platform::Handle<Platform::GameObject> boxTalk;
  Platform::Handle<Platform::Text> txtTalk;

  void SetUIView(const Data::BotDataSO* data) override;
  void OnShowTalk(const std::string& talk, Platform::Color color) override;

  void Start() override;
};

}  // namespace Ombrel::UI
