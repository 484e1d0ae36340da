/*
 * Fills a catalogue card from a bot definition and switches it between its locked and unlocked
 * looks. Setup picks the look by asking IsUnlocked, which reads the player's unlock list afresh on
 * each call; OnUnclockItem can also be called later to turn a locked card without repeating the
 * setup.
 */
#include "ui/popups/ItemCategoryView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/SpriteAtlas.h"
#include "state/GameUtils.h"
#include "state/PlayerData.h"

namespace Ombrel::Popup {

using Platform::Color;
using Platform::SpriteAtlas;

namespace {

Platform::SpriteRef SpriteOf(const Data::SpriteRef& sprite) {
  return sprite.empty() ? nullptr : SpriteAtlas::Find(sprite.name);
}

}  // namespace

std::string ItemCategoryView::IncomeText(int64_t income) {
  return "$" + Utils::GameUtils::ConvertCurrencyToString(income) + "/s";
}

bool ItemCategoryView::IsUnlocked(const std::string& idBot) {
  const PlayerData* player = PlayerData::Get();
  // With no player or no list yet, every bot counts as locked.
  if (player == nullptr || !player->lstCategoryUnlock) return false;
  const auto& unlocked = *player->lstCategoryUnlock;
  return std::find(unlocked.begin(), unlocked.end(), idBot) != unlocked.end();
}

void ItemCategoryView::Setup(const Data::BotDataSO* data, Platform::SpriteRef spriteBoder,
                             Platform::SpriteRef spriteHeader) {
  botData = data;
  if (botData == nullptr) return;
  // CategoryPopup resolves this name back to the bot when it filters, so it must stay the plain
  // id.
  gameObject()->SetName(botData->GetId());
  if (txtName) txtName->SetText(botData->bot_name);
  if (txtIncome) txtIncome->SetText(IncomeText(botData->income));
  if (imgHeader) imgHeader->SetSprite(std::move(spriteHeader));
  if (imgBoder) imgBoder->SetSprite(std::move(spriteBoder));
  if (IsUnlocked(botData->GetId())) {
    OnUnclockItem();
    return;
  }
  // Switched off explicitly, since the card may come from an unlocked state or a template with the
  // image on.
  if (imgIconRainbow) imgIconRainbow->gameObject()->SetActive(false);
  if (imgIcon) {
    imgIcon->SetSprite(SpriteOf(botData->spriteIconLock));
    imgIcon->SetColor(Color{0.0f, 0.0f, 0.0f, 1.0f});
  }
}

void ItemCategoryView::OnUnclockItem() {
  if (botData == nullptr) return;
  if (imgIcon) {
    imgIcon->SetSprite(SpriteOf(botData->spriteIcon));
    // White undoes the black tint that Setup gives a locked icon.
    imgIcon->SetColor(Color::white());
  }
  if (!imgIconRainbow) return;
  imgIconRainbow->gameObject()->SetActive(false);
  if (botData->colorType != Data::ColorType::Rainbow) return;
  imgIconRainbow->gameObject()->SetActive(true);
  imgIconRainbow->SetSprite(SpriteOf(botData->spriteIcon));
}

}  // namespace Ombrel::Popup
