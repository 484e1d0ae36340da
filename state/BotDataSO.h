#pragma once
// One bot kind. Ids carry the colour grade as a word ("normal", "golden", "diamond", "rainbow"); the evolved form of
// a bot is found from that word (GameData::GetEvolutionDataById).
#include <cstdint>
#include <string>

#include "platform/engine/Template.h"
#include "state/AssetRef.h"
#include "state/ColorType.h"
#include "state/ItemID.h"
#include "state/RarityType.h"

namespace Ombrel::Data {

class BotDataSO : public ItemID {
 public:
  std::string bot_name;
  Platform::Template bodyTemplate;
  RarityType rarityType = RarityType::Common;
  ColorType colorType = ColorType::Normal;
  int64_t cost = 0;    // coins to claim; a sale pays half
  int64_t income = 0;  // coins per second while seated
  SpriteRef spriteIcon;
  SpriteRef spriteIconLock;
  SoundRef audioClip;
  MaterialRef matColorType;
};

}  // namespace Ombrel::Data
