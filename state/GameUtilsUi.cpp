// GameUtils: the helpers that touch UI labels and rectangles.
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameUtils.h"

namespace Ombrel::Utils {

using Data::RarityType;

// The gradient goes off before the rarity is looked at, so a rarity outside the switch still loses
// its gradient while its wording and colour stay.
void GameUtils::SetRarityText(RarityType rarity, Platform::Text* text) {
  if (text == nullptr) return;
  text->SetEnableVertexGradient(false);
  const char* name = nullptr;
  switch (rarity) {
    case RarityType::Common: name = "Common"; break;
    case RarityType::Rare: name = "Rare"; break;
    case RarityType::Epic: name = "Epic"; break;
    case RarityType::Legendary: name = "Legendary"; break;
    case RarityType::Mythic: name = "Mythic"; break;
    case RarityType::Secret: name = "Secret"; break;
    default: return;
  }
  text->SetText(name);
  text->SetColor(GetColorRarity(rarity));
}

// Rebuilds within this call, so sizes can be read right after it instead of after the next layout
// pass.
void GameUtils::ForceBuildLayout(Platform::RectTransform* rect) {
  if (rect == nullptr) return;
  Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// Leaves the destroying to the Transform overload and hands back the rectangle it was given, null
// included, so calls can be chained.
Platform::RectTransform* GameUtils::ClearAllChild(Platform::RectTransform* rect) {
  if (rect != nullptr) ClearAllChild(rect->transform());
  return rect;
}

// A text refused here is dropped, not queued: a label that is switched on later still shows its
// earlier text.
void GameUtils::SafeSetText(Platform::Text* text, const std::string& value) {
  if (text == nullptr || !text->isActiveAndEnabled()) {
    Platform::Log::Warning("[GameUtils] Tried to set text on a null or inactive Text component.");
    return;
  }
  text->SetText(value);
}

}  // namespace Ombrel::Utils
