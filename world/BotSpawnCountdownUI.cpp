/*
 * Formats the two forced-spawn times from GameData into a two-line label, at most once a second.
 */
#include "world/BotSpawnCountdownUI.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "state/GameData.h"

namespace Ombrel::Helper {

namespace {

// Rounds up, so 0.2 s left shows 1 and 0 appears only when the time is up; a negative time is
// clamped to 0 first.
std::string Seconds(float left) { return std::to_string(static_cast<long long>(std::ceil(std::max(0.0f, left)))); }

}  // namespace

std::string BotSpawnCountdownUI::CountdownText(float legendarySeconds, float mythicSeconds) {
  return "Legendary Boost: " + Seconds(legendarySeconds) + "s\n" + "Mythic Boost: " + Seconds(mythicSeconds) + "s\n";
}

void BotSpawnCountdownUI::Update() {
  const float now = Platform::Time::time();
  if (now < nextUpdateTime) return;
  nextUpdateTime = now + 1.0f;
  if (!countdownText) return;
  countdownText->SetText(CountdownText(GameData::GetRemainingTime(Data::RarityType::Legendary),
                                       GameData::GetRemainingTime(Data::RarityType::Mythic)));
}

}  // namespace Ombrel::Helper
