#pragma once
// Tuning numbers of the user interface: the loading sequence, the catalogue, the items popup and the shop.
namespace Ombrel::UI::Tuning {

// Loading screen: the bar's length in game seconds at factor 1, and the factors a held launch interstitial and
// creative mode set. The launch-interstitial wait looks every second, first after two.
inline constexpr float kLoadingSeconds = 15.0f;
inline constexpr float kLoadingSpeedInterstitial = 15.0f;
inline constexpr float kLoadingSpeedCreative = 30.0f;
inline constexpr float kInterstitialWaitStep = 1.0f;

// Bot catalogue: the HUD counter refreshes once per this many game seconds.
inline constexpr float kCategoryCountRefresh = 1.0f;

// Items popup: the equip follows a click, and the close button comes back after a show, by these real seconds.
inline constexpr float kItemEquipDelay = 0.1f;
inline constexpr float kItemCloseLockSeconds = 0.6f;

// Shop: the restock period in game seconds, the roll's range (0 to 99), the shield while open and after closing.
inline constexpr float kShopRestockSeconds = 160.0f;
inline constexpr int kShopRollRange = 100;
inline constexpr float kShopShieldWhileOpen = 1.0f;
inline constexpr float kShopShieldAfterClose = 0.1f;

}  // namespace Ombrel::UI::Tuning
