#pragma once
// The floating label and speech bubble of a bot, as the bot fills it. The label component implements it; a bot finds
// it among its children with GetComponentInChildren<IBotLabel>(true) and does without when there is none.
#include <string>

#include "platform/engine/Color.h"

namespace Ombrel::Data {
class BotDataSO;
}

namespace Ombrel {

class IBotLabel {
 public:
  virtual ~IBotLabel() = default;
  // Fills the label from the definition, or empties it for nullptr.
  virtual void SetUIView(const Data::BotDataSO* data) = 0;
  // Shows the bubble with the text in the colour for a while.
  virtual void OnShowTalk(const std::string& talk, Platform::Color color) = 0;
};

}  // namespace Ombrel
