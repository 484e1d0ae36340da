#pragma once
// One card of the items popup: the item's icon, its bonuses (the i-th child of `bonus` shows the i-th bonus with its
// icon and a percentage), the equipped mark, and for a locked item the rewarded-ad badge "watched/needed". A click on
// a locked card asks for one rewarded ad; the ad that completes the count equips the item. The watched count lives
// in the card only: it lasts for the run (popups are kept) and starts from 0 at the next start of the game.
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/DataBonus.h"
#include "state/ItemDataSO.h"

namespace Ombrel::UI {

class ItemViewUI : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::Button> bt;
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::GameObject> ads;
  Platform::Handle<Platform::Text> textAds;
  Platform::Handle<Platform::GameObject> bonus;
  Platform::Handle<Platform::GameObject> checkEquip;
  std::function<void(ItemViewUI*)> clickAction;
  const Data::ItemDataSO* data = nullptr;
  int32_t numberAdsWatched = 0;

  void OnEnable() override;
  void Start() override;

  void Init(const Data::ItemDataSO* itemData, std::function<void(ItemViewUI*)> actionClick, bool equip);
  void OnClickButton();
  void WatchAds();
  void SetNumberAds();
  void SetBonus();
  void SetCheckEquip(bool equip);
  const Data::ItemDataSO* GetData() const { return data; }

  // The percentage a bonus reads: Income amount x 100, any other (amount - 1) x 100, as "{0}%" with the number in
  // seven significant digits at most (0.25 reads "25%", a speed factor 1.5 "50%", 1.1 "10%").
  static std::string BonusText(const Data::DataBonus& bonus);

 private:
  bool Unlocked() const;
};

}  // namespace Ombrel::UI
