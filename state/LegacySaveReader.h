#pragma once
// Reads a save written by older versions of the game: a .NET binary object graph whose root is an
// Ombrel.PlayerData with members named as the save keys, nested Ombrel.UserInfoData and Ombrel.UserFashionData
// records, generic lists and dictionaries, and enums stored by value. Members an old file lacks keep their bare
// values. Anything else (another root class, a member of an unexpected kind, a damaged stream) throws
// Platform::Serial::SerialError.
//
// The stream may refer to one string from many places, so what the reader builds is counted against a budget of
// kBudgetFactor times the input (at least kMinBudget bytes): past it the file is refused as damaged instead of
// turning a small file into gigabytes (and, once rewritten, into a save of that size).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace Ombrel {

class PlayerData;

class LegacySaveReader {
 public:
  static constexpr std::size_t kBudgetFactor = 8;
  static constexpr std::size_t kMinBudget = 1u << 20;

  static std::shared_ptr<PlayerData> Read(std::span<const uint8_t> bytes);
};

}  // namespace Ombrel
