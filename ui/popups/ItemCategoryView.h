#pragma once
// One card of the bot catalogue: the bot's name, its income per second, its icon, and a border and header by rarity.
// Locked (the bot never seated in the player's house) it shows the locked icon in black; unlocked, the icon in white,
// and for a Rainbow bot the rainbow image over it. The card's object is named with the bot's id.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "state/BotDataSO.h"

namespace Ombrel::Popup {

class ItemCategoryView : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::Text> txtName;
  Platform::Handle<Platform::Text> txtIncome;
  Platform::Handle<Platform::Image> imgIcon;
  Platform::Handle<Platform::Image> imgHeader;
  Platform::Handle<Platform::Image> imgBoder;
  Platform::Handle<Platform::Image> imgIconRainbow;
  const Data::BotDataSO* botData = nullptr;

  void Setup(const Data::BotDataSO* botData, Platform::SpriteRef spriteBoder, Platform::SpriteRef spriteHeader);
  void OnUnclockItem();

  // "$" + the income in currency text + "/s".
  static std::string IncomeText(int64_t income);
  static bool IsUnlocked(const std::string& idBot);
};

}  // namespace Ombrel::Popup
