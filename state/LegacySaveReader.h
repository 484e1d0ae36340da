#pragma once
// Reads a save written by older versions of the game: a .NET binary object graph whose root is an
// Ombrel.PlayerData with members named as the save keys, nested Ombrel.UserInfoData and Ombrel.UserFashionData
// records, generic lists and dictionaries, and enums stored by value. Members an old file lacks keep their bare
// values. Anything else (another root class, a member of an unexpected kind, a damaged stream) throws
// Platform::Serial::SerialError.
//
// A small stream can stand for far more memory (a run of nulls for thousands of elements, one string referred to
// from many places), so everything reading holds on the heap at once is counted against one budget of kBudgetFactor
// times the input, at least kMinBudget bytes: the decoded record graph (every string read, node, member and array
// element, class record and index entry; see NrbfReader) and the player state built from it (every text copied,
// list slot, map entry and object), each charged before it is allocated. Past the budget the file is refused as
// damaged (SerialError "NRBF: at offset N: the stream would grow past B bytes when read; ...") instead of turning a
// small file into gigabytes (and, once rewritten, into a save of that size). The budget's last
// NrbfBudget::kHeadroom bytes are for the refusal itself and are never charged.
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
