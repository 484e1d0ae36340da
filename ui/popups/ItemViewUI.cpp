/*
 * Runs one item card, from its ad-gated locked state to the click that equips it. Init stores the
 * item and the click action, and OnClickButton either asks for an ad or passes the card to that
 * action. An ad that completes the count re-enters OnClickButton, so both routes end in the same
 * place. The lock state is read from the player each time, while the ad count is kept here.
 */
#include "ui/popups/ItemViewUI.h"

#include <cstdio>

#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"
#include "state/GameData.h"
#include "state/GameUtils.h"
#include "state/IRewardAds.h"
#include "state/PlayerData.h"

namespace Ombrel::UI {

using Platform::Handle;

std::string ItemViewUI::BonusText(const Data::DataBonus& bonus) {
  const float value = bonus.type == Data::TypeBonus::Income ? bonus.bonus * 100.0f : (bonus.bonus - 1.0f) * 100.0f;
  char text[32];
  // Seven digits hide float noise: a factor of 1.1 computes to slightly more than 10 and still
  // prints "10%". Adding 0.0 turns a negative zero into plain zero, so "-0%" cannot appear.
  std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(value) + 0.0);
  return text;
}

bool ItemViewUI::Unlocked() const {
  const PlayerData* player = PlayerData::Get();
  return data != nullptr && player != nullptr && player->IsUnlockItem(data->GetId());
}

void ItemViewUI::OnEnable() {
  // An enable that comes before Init finds no data and does nothing. Later ones catch an item
  // unlocked since Init and drop its ad badge.
  if (data == nullptr || !Unlocked()) return;
  if (ads) ads->SetActive(false);
  numberAdsWatched = data->numberAds;
}

void ItemViewUI::Start() {
  if (!bt) bt = GetComponent<Platform::Button>();
  Handle<ItemViewUI> self(this);
  if (bt) bt->onClick.Add([self] { if (self) self->OnClickButton(); });
}

void ItemViewUI::Init(const Data::ItemDataSO* itemData, std::function<void(ItemViewUI*)> actionClick, bool equip) {
  data = itemData;
  clickAction = std::move(actionClick);
  if (data == nullptr) return;
  if (ads) ads->SetActive(data->numberAds > 0);
  const GameData* registry = GameData::Get();
  if (Unlocked() || (registry != nullptr && registry->creative_mode)) {
    if (ads) ads->SetActive(false);
    // A full count lets the click through without an ad, which is what opens locked items in
    // creative mode.
    numberAdsWatched = data->numberAds;
  }
  if (icon) icon->SetSprite(data->icon.empty() ? nullptr : Platform::SpriteAtlas::Find(data->icon.name));
  SetCheckEquip(equip);
  SetNumberAds();
  SetBonus();
}

void ItemViewUI::OnClickButton() {
  if (data == nullptr) return;
  // An item that needs 0 ads passes straight away, as 0 < 0 is false.
  if (!Unlocked() && numberAdsWatched < data->numberAds) {
    WatchAds();
    return;
  }
  if (ads) ads->SetActive(false);
  if (clickAction) clickAction(this);
}

void ItemViewUI::WatchAds() {
  Handle<ItemViewUI> self(this);
  IRewardAds::Current().ShowRewardAds([self](bool rewarded) {
    if (!rewarded || !self || self->data == nullptr) return;
    // Only a rewarded ad counts. With 2 needed, the first shows "1/2" and stops; the second shows
    // "2/2" and goes on to the click action.
    ++self->numberAdsWatched;
    self->SetNumberAds();
    if (self->numberAdsWatched >= self->data->numberAds) self->OnClickButton();
  });
}

void ItemViewUI::SetNumberAds() {
  if (textAds && data != nullptr)
    textAds->SetText(std::to_string(numberAdsWatched) + "/" + std::to_string(data->numberAds));
}

void ItemViewUI::SetBonus() {
  const GameData* registry = GameData::Get();
  if (data == nullptr || !bonus || registry == nullptr) return;
  const auto& children = bonus->transform()->children();
  for (size_t i = 0; i < data->bonus.size(); ++i) {
    Data::SpriteRef iconBonus = registry->GetIconBonus(data->bonus[i].type);
    // A bonus without an icon, or beyond the last child, is skipped; the index still advances, so
    // later bonuses keep their own child.
    if (iconBonus.empty() || i >= children.size()) continue;
    Platform::GameObject* child = children[i]->gameObject();
    child->SetActive(true);
    if (auto* label = child->GetComponentInChildren<Platform::Text>(true)) label->SetText(BonusText(data->bonus[i]));
    if (auto* image = child->GetComponentInChildren<Platform::Image>(true))
      image->SetSprite(Platform::SpriteAtlas::Find(iconBonus.name));
    if (auto* rect = child->GetComponent<Platform::RectTransform>()) Utils::GameUtils::ForceBuildLayout(rect);
  }
  // The container is laid out after its children, once their new texts and icons are in place.
  if (auto* rect = bonus->GetComponent<Platform::RectTransform>()) Utils::GameUtils::ForceBuildLayout(rect);
}

void ItemViewUI::SetCheckEquip(bool equip) {
  if (checkEquip) checkEquip->SetActive(equip);
}

}  // namespace Ombrel::UI
