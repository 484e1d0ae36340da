#pragma once
// Sprite lists indexed by rarity (card borders and headers, shop badges). A rarity outside the list gives no sprite
// and a log line naming the list, so a short list in the scene shows a plain image instead of reading past its end.
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"
#include "state/RarityType.h"

namespace Ombrel::UI {

class RaritySprites {
 public:
  static Platform::SpriteRef GetSpriteByRarity(Data::RarityType rarity, const std::vector<Platform::SpriteRef>& sprites,
                                               const std::string& listName);
};

}  // namespace Ombrel::UI
