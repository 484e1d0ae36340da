/*
 * Builds a card per bot definition, shows the cards of one colour grade at a time and keeps a
 * single 3D copy of the chosen bot. Start binds the toggles, builds the cards and applies the
 * first filter; after that, toggle events and the unlock callback drive the popup. A card's object
 * name carries the bot id: ItemCategoryView::Setup writes it and the filter reads it back, while
 * spawnedItems leads from an id to its card.
 */
#include "ui/popups/CategoryPopup.h"

#include <algorithm>

#include "world/EntityMovement.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/ToggleGroup.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "ui/popups/ItemCategoryView.h"
#include "ui/popups/RaritySprites.h"

namespace Ombrel::UI {

using Data::BotDataSO;
using Data::ColorType;
using Platform::GameObject;
using Platform::Handle;

void CategoryPopup::Start() {
  Handle<CategoryPopup> self(this);
  if (btnClose) btnClose->onClick.Add([self] { if (self) self->OnClickClose(); });
  auto bind = [self](Platform::Toggle* toggle, void (CategoryPopup::*handler)(bool)) {
    if (toggle == nullptr) return;
    toggle->onValueChanged.Add([self, handler](bool value) { if (self) (self.get()->*handler)(value); });
  };
  bind(btnNormal.get(), &CategoryPopup::OnClickNormal);
  bind(btnGold.get(), &CategoryPopup::OnClickGold);
  bind(btnDiamond.get(), &CategoryPopup::OnClickDiamond);
  bind(btnRainbow.get(), &CategoryPopup::OnClickRainbow);
  InitializeItems();
  // Must follow InitializeItems: every card is made active when built, so without this filter all
  // grades would show together.
  FilterItemsByCategory(ColorType::Normal);
  if (PlayerData* player = PlayerData::Get())
    player->onCategoryUnlock = [self](const std::string& idBot) { if (self) self->OnUnlockCategory(idBot); };
}

void CategoryPopup::Show(bool instance) { UIPopup::Show(instance); }

void CategoryPopup::OnClickClose() { Hide(false); }

void CategoryPopup::ClearItems() {
  for (auto& [id, card] : spawnedItems)
    if (card) Platform::Object::Destroy(card.get());
  spawnedItems.clear();
}

void CategoryPopup::InitializeItems() {
  // Starting from an empty map lets a repeated call rebuild the catalogue instead of skipping
  // every id as a duplicate.
  ClearItems();
  GameData* data = GameData::Get();
  if (data == nullptr || data->botDataSOs.empty() || !contentCategory) return;
  // The sort works on a copy so that the registry keeps its own order, and nulls are erased
  // beforehand because the comparison dereferences both pointers.
  std::vector<const BotDataSO*> bots = data->botDataSOs;
  std::erase(bots, nullptr);
  std::stable_sort(bots.begin(), bots.end(), [](const BotDataSO* a, const BotDataSO* b) {
    return static_cast<int>(a->colorType) < static_cast<int>(b->colorType);
  });
  for (const BotDataSO* bot : bots) {
    // A card's name finds its bot again, so a second definition of an id would be a card no filter can place.
    if (spawnedItems.contains(bot->GetId())) {
      Platform::Log::Warning("CategoryPopup: a second bot definition with the id '" + bot->GetId() +
                             "' is left out of the catalogue");
      continue;
    }
    GameObject* card = Platform::Instantiate(contentItem, contentCategory->transform());
    if (card == nullptr) return;
    card->SetActive(true);
    UpdateItemUI(card, bot);
    spawnedItems[bot->GetId()] = card;
  }
}

void CategoryPopup::UpdateItemUI(GameObject* card, const BotDataSO* bot) {
  auto* toggle = card->GetComponent<Platform::Toggle>();
  if (toggle == nullptr) return;
  // Earlier listeners are dropped first, so setting a card up again does not make one click report
  // twice.
  toggle->onValueChanged.Clear();
  // Cards join the scene's group on their parent, when it has one, so that one card is chosen at a time.
  if (auto* group = contentCategory ? contentCategory->GetComponent<Platform::ToggleGroup>() : nullptr)
    toggle->SetGroup(group);
  Handle<CategoryPopup> self(this);
  // The listener keeps the plain bot pointer, so the definition has to outlive the card.
  toggle->onValueChanged.Add([self, bot](bool value) { if (self) self->OnItemClicked(value, bot); });
  auto* view = card->GetComponent<Popup::ItemCategoryView>();
  if (view == nullptr) return;
  view->Setup(bot, RaritySprites::GetSpriteByRarity(bot->rarityType, boderSprites, "CategoryPopup boderSprites"),
              RaritySprites::GetSpriteByRarity(bot->rarityType, headerSprites, "CategoryPopup headerSprites"));
}

void CategoryPopup::FilterItemsByCategory(ColorType colorType) {
  for (auto& [id, card] : spawnedItems) {
    if (!card) continue;
    const BotDataSO* bot = GameData::GetBotDataById(card->name());
    card->SetActive(bot != nullptr && bot->colorType == colorType);
  }
}

void CategoryPopup::OnItemClicked(bool value, const BotDataSO* bot) {
  // Choosing a card in a toggle group also reports false for the card it replaces; only the newly
  // chosen one counts.
  if (!value || bot == nullptr) return;
  if (Popup::ItemCategoryView::IsUnlocked(bot->GetId())) {
    ShowPreview(bot);
    return;
  }
  // A locked bot only hides the copy, so choosing the previous bot again needs no new body.
  if (cloneBot) cloneBot->gameObject()->SetActive(false);
}

void CategoryPopup::ShowPreview(const BotDataSO* bot) {
  if (cloneBot && cloneBot->gameObject()->name() == bot->bot_name) {
    cloneBot->InitOnPreview(bot);
    cloneBot->gameObject()->SetActive(true);
    return;
  }
  if (cloneBot) Platform::Object::Destroy(cloneBot->gameObject());
  // Emptied at once, so that a failed instantiation below leaves no handle to the destroyed copy.
  cloneBot.Reset();
  GameObject* copy = Platform::Instantiate(bot->bodyTemplate, containerBot.get());
  if (copy == nullptr) return;
  auto* preview = copy->GetComponent<Bot::BotController>();
  if (preview == nullptr) {
    Platform::Object::Destroy(copy);
    return;
  }
  // The copy is stilled before it is set up, and named last because the name is what the next call
  // compares for reuse.
  MakeStill(preview);
  cloneBot = preview;
  preview->InitOnPreview(bot);
  copy->SetName(bot->bot_name);
}

void CategoryPopup::MakeStill(Bot::BotController* preview) {
  preview->LoadComponent();
  if (preview->rigid) {
    preview->rigid->SetVelocity({0.0f, 0.0f, 0.0f});
    preview->rigid->SetIsKinematic(true);
  }
  if (preview->colliderTrigger) preview->colliderTrigger->SetEnabled(false);
  if (preview->movement) {
    preview->movement->StopMoving();
    preview->movement->SetEnabled(false);
  }
  const int layer = Platform::LayerMask::NameToLayer(kPreviewLayer);
  if (layer < 0) return;
  // Setting an object's layer does not reach its children, so the whole hierarchy is walked with
  // an explicit stack; the visiting order does not matter.
  std::vector<Platform::Transform*> open{preview->transform()};
  while (!open.empty()) {
    Platform::Transform* t = open.back();
    open.pop_back();
    t->gameObject()->SetLayer(layer);
    for (Platform::Transform* child : t->children()) open.push_back(child);
  }
}

void CategoryPopup::OnUnlockCategory(const std::string& idBot) {
  auto it = spawnedItems.find(idBot);
  // An id without a card or a definition is ignored. Otherwise the card takes its unlocked look
  // directly, and the preview stays as it is until a card is clicked.
  if (it == spawnedItems.end() || !it->second || GameData::GetBotDataById(idBot) == nullptr) return;
  if (auto* view = it->second->GetComponent<Popup::ItemCategoryView>()) view->OnUnclockItem();
}

// The four filter handlers act on true only: going from Normal to Gold also raises false on
// Normal, and filtering on that could bring the old grade back.
void CategoryPopup::OnClickNormal(bool value) {
  if (value) FilterItemsByCategory(ColorType::Normal);
}
void CategoryPopup::OnClickGold(bool value) {
  if (value) FilterItemsByCategory(ColorType::Golden);
}
void CategoryPopup::OnClickDiamond(bool value) {
  if (value) FilterItemsByCategory(ColorType::Diamond);
}
void CategoryPopup::OnClickRainbow(bool value) {
  if (value) FilterItemsByCategory(ColorType::Rainbow);
}

}  // namespace Ombrel::UI
