#pragma once
// Tuning numbers of the user interface: the loading sequence, the catalogue, the items popup and the shop, the panel
// fades, the audio channels, the fly-to-counter effect and the HUD's timers.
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

// Panels fade in and out over this many seconds of real time.
inline constexpr float kPanelFadeSeconds = 0.3f;

// Audio: every channel's source priority, and the channels the service itself plays.
inline constexpr int kChannelPriority = 128;
inline constexpr const char* kChannelButtonClick = "button_click";
inline constexpr float kVolumeButtonClick = 0.4f;
inline constexpr const char* kChannelBgMusic = "bg_music";
inline constexpr float kVolumeBgMusic = 0.3f;

// Fly-to-counter: icons per kind made at start, the icon's size, and the flight.
inline constexpr int kFlyPoolSizePerType = 10;
inline constexpr float kFlyIconSize = 125.0f;
inline constexpr int kFlyMaxIcons = 3;
inline constexpr float kFlyScatter = 100.0f;
inline constexpr float kFlyCurveOffset = 150.0f;
inline constexpr float kFlyStartScale = 0.5f;
inline constexpr float kFlyEndScale = 0.7f;
inline constexpr float kFlySeconds = 0.5f;
inline constexpr float kFlyStagger = 0.05f;
inline constexpr int kFlyPathResolution = 10;
inline constexpr float kFlySoundVolume = 0.8f;
inline constexpr const char* kChannelClaimCoin = "claimCoin";
inline constexpr const char* kChannelClaimGem = "claimGem";
inline constexpr float kPulseScale = 1.2f;
inline constexpr float kPulseSeconds = 0.1f;


// HUD: the bot label's speech bubble (real time), the merge cooldowns by the grade made, the income bonus.
inline constexpr float kTalkSeconds = 2.0f;
inline constexpr float kMergeCooldown = 10.0f;
inline constexpr float kMergeCooldownDiamond = 20.0f;
inline constexpr float kMergeCooldownRainbow = 40.0f;
inline constexpr float kRewardSeconds = 120.0f;
inline constexpr float kRewardBonus = 1.0f;

// Controls keep this many screen pixels away from what covers the screen; nothing laid out around the cover shrinks
// below this scale.
inline constexpr float kCoverGapPixels = 8.0f;
inline constexpr float kCoverMinScale = 0.25f;

}  // namespace Ombrel::UI::Tuning
