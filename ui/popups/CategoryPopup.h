#pragma once
// The bot catalogue: a card per bot definition, grouped by colour grade behind four filter toggles (Normal first), and
// a 3D preview of the chosen unlocked bot drawn by its own camera. Cards are built once at the popup's first frame,
// ordered by grade keeping the registry's order within a grade; a second definition of an id already carded is
// skipped with a log line. Unlocks turn their card at once through the player state's onCategoryUnlock.
//
// The preview is a copy of the bot's body, kept still and out of the game: its rigid body kinematic, its street
// trigger and mover off, every part on the preview layer. A copy is matched by display name, so another grade of the
// same bot reuses the body and is only set up again.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "state/BotDataSO.h"
#include "ui/UIPopup.h"
#include "world/BotController.h"

namespace Ombrel::UI {

class CategoryPopup : public UIPopup {
 public:
  static constexpr const char* kPreviewLayer = "Preview";

  Platform::Handle<Platform::Button> btnClose;
  Platform::Handle<Platform::Toggle> btnNormal;
  Platform::Handle<Platform::Toggle> btnRainbow;
  Platform::Handle<Platform::Toggle> btnGold;
  Platform::Handle<Platform::Toggle> btnDiamond;
  Platform::Handle<Platform::GameObject> contentCategory;
  Platform::Template contentItem;
  Platform::Handle<Platform::Transform> containerBot;
  std::vector<Platform::SpriteRef> boderSprites;
  std::vector<Platform::SpriteRef> headerSprites;
  Platform::Handle<Bot::BotController> cloneBot;
  std::map<std::string, Platform::Handle<Platform::GameObject>> spawnedItems;

  void Start() override;
  void Show(bool instance) override;
  void OnClickClose();

  void InitializeItems();
  void ClearItems();
  void UpdateItemUI(Platform::GameObject* card, const Data::BotDataSO* bot);
  void FilterItemsByCategory(Data::ColorType colorType);
  void OnItemClicked(bool value, const Data::BotDataSO* bot);
  void OnUnlockCategory(const std::string& idBot);
  void OnClickNormal(bool value);
  void OnClickGold(bool value);
  void OnClickDiamond(bool value);
  void OnClickRainbow(bool value);

 private:
  void ShowPreview(const Data::BotDataSO* bot);
  static void MakeStill(Bot::BotController* preview);
};

}  // namespace Ombrel::UI
