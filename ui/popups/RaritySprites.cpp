/*
 * Uses the rarity's number as the list index, checked as a signed value so that a negative one is
 * caught too: with 3 sprites, rarity 2 gives the last one and rarity 3 gives nullptr.
 */
#include "ui/popups/RaritySprites.h"

#include "platform/engine/Log.h"

namespace Ombrel::UI {

Platform::SpriteRef RaritySprites::GetSpriteByRarity(Data::RarityType rarity,
                                                     const std::vector<Platform::SpriteRef>& sprites,
                                                     const std::string& listName) {
  const auto index = static_cast<int64_t>(rarity);
  if (index >= 0 && index < static_cast<int64_t>(sprites.size())) return sprites[static_cast<size_t>(index)];
  Platform::Log::Warning(listName + " has no sprite for rarity " + std::to_string(index) + " (" +
                         std::to_string(sprites.size()) + " given)");
  return nullptr;
}

}  // namespace Ombrel::UI
