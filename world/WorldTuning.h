#pragma once
// Tuning numbers of the city: bots and slots, held and placed items.
namespace Ombrel::Tuning {

// Trap: the placed trap scales in, then its striking part sinks; the strike follows the contact on real time.
constexpr float kTrapScaleInSeconds = 0.2f;
constexpr float kTrapSinkSeconds = 0.5f;
constexpr float kTrapRiseSeconds = 0.2f;
constexpr float kTrapStrikeDelay = 0.1f;
constexpr float kTrapDestroyDelay = 0.2f;

// Hit effects appear this far above the character they mark, and go after this long.
constexpr float kHitEffectRaise = 1.0f;
constexpr float kHitEffectLifetime = 2.0f;

// Turret: it goes this long after its last shot; it counts as aimed within this angle.
constexpr float kTurretDestroyDelay = 2.0f;
constexpr float kTurretAimDegrees = 5.0f;
constexpr float kTurretHeadRaise = 0.5f;

// A bullet that cannot travel its maximum distance (speed 0) still goes after this long.
constexpr float kBulletLifetime = 10.0f;

// Pick-ups: the hold before the ad, and the pause before a rewarded item acts.
constexpr float kHoldSeconds = 0.5f;
constexpr float kRewardActDelay = 0.1f;
// An ad closed early never answers; after this much real time the pick-up takes its ad as unanswered.
constexpr float kRewardAnswerSeconds = 60.0f;

// Creative model copies: the first model steps this far forward, the copies stand back and to its sides.
constexpr float kCreativeModelForward = 0.5f;
constexpr float kCreativeCopySide = 0.6f;  // times the bot's posDuplicateModel
constexpr float kCreativeCopyBack = 1.2f;

// Bots and slots.
constexpr float kBotSoundVolume = 0.7f;        // "bot_sound" when a bot is claimed, seated or evolved
constexpr float kCollectSoundVolume = 0.8f;    // "colect_coin_slot"
constexpr float kMergeWalkSpeedFactor = 1.5f;  // a bot walking to its merge partner, times its street speed
constexpr float kSaleShare = 0.5f;             // a sold bot pays this share of its cost
constexpr float kSecondGateDelay = 0.5f;       // the second gate pair starts this share of a period later

// Game controller: the intro effect shows this long after the hand-over, on real time.
constexpr float kIntroEffectDelay = 0.2f;

}  // namespace Ombrel::Tuning
