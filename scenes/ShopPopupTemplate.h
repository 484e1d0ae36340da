#pragma once
// The defensive-item shop's templates: the popup ("PopupDefensive", built inactive) with its rows for sale read from
// content/shop.json, the restock timer, the restock-by-ad and close buttons; and its row ("ShopRow": background, icon,
// rarity badge, name, price, stock, the coin button and the ad button). A broken file is reported and leaves out what
// could not be read; a row's restock range is checked again when the shop creates its rows.
#include <string>
#include <vector>

#include "platform/content/DataIssue.h"
#include "ui/popups/ItemDefensiveData.h"

namespace Hoardmania::Scenes {

class ShopPopupTemplate {
 public:
  static constexpr const char* kFile = "shop.json";
  static constexpr const char* kRow = "ShopRow";

  struct Stock {
    float timeRequireRestock = 160.0f;
    bool enbleRestockEpic = false;
    std::vector<Ombrel::Popup::ItemDefensiveData> rows;
    std::vector<Platform::DataIssue> issues;
  };

  static Stock Read(const std::string& path);
  static void Register();
};

}  // namespace Hoardmania::Scenes
