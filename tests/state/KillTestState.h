#pragma once
// State n of the kill test, written by the saving child and checked by the test.
#include <cstdint>
#include <string>

#include "state/PlayerData.h"
#include "state/UserInfoData.h"

namespace SaveTest {

inline void FillKillTestState(Ombrel::PlayerData& data, long long n) {
  data.user_coin = n * 1000 + 7;
  data.user_gem = static_cast<int32_t>(n % 100000);
  data.music_volume = static_cast<float>(n % 100) / 100.0f;
  // A size that changes with n, so a torn file cannot pass for a whole one of another length.
  data.userInfo = std::make_shared<Ombrel::UserInfoData>();
  data.userInfo->user_name = "state-" + std::to_string(n) + std::string(static_cast<size_t>(n % 300), 'x');
  data.dictSlotBot.emplace();
  for (long long i = 0; i < n % 12; ++i) (*data.dictSlotBot)["slot_" + std::to_string(i)] = "bot_" + std::to_string(n);
}

// The n a loaded state was written as, or -1 when its fields do not all agree.
inline long long KillTestStateNumber(const Ombrel::PlayerData& data) {
  if (data.user_coin < 1007 || (data.user_coin - 7) % 1000 != 0) return -1;
  const long long n = (data.user_coin - 7) / 1000;
  Ombrel::PlayerData expected(Ombrel::PlayerData::kDefaultSaveName);
  FillKillTestState(expected, n);
  if (data.user_gem != expected.user_gem || data.music_volume != expected.music_volume) return -1;
  if (!data.userInfo || data.userInfo->user_name != expected.userInfo->user_name) return -1;
  if (data.dictSlotBot != expected.dictSlotBot) return -1;
  return n;
}

}  // namespace SaveTest
