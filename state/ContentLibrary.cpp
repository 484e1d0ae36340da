/*
 * Keeps each loaded content set in one static list whose last entry is the current one, and hands
 * that set and one shared coin observable to a registry.
 */
#include "state/ContentLibrary.h"

#include <vector>

#include "platform/content/ContentLocation.h"
#include "state/GameContentLoader.h"
#include "state/GameData.h"

namespace Ombrel {

namespace {
std::vector<std::unique_ptr<GameContent>>& loaded() {
  static std::vector<std::unique_ptr<GameContent>> contents;
  return contents;
}
}  // namespace

const GameContent& ContentLibrary::Get() {
  if (loaded().empty()) return Reload(Platform::ContentLocation::Directory());
  return *loaded().back();
}

// Appends instead of replacing: the vector may move its unique_ptrs as it grows, but the
// GameContent each one owns stays at its address.
const GameContent& ContentLibrary::Reload(const std::string& directory) {
  loaded().push_back(GameContentLoader::Load(directory));
  return *loaded().back();
}

std::shared_ptr<Data::RuntimeLongVariableSO> ContentLibrary::CoinValue() {
  static std::shared_ptr<Data::RuntimeLongVariableSO> coins = [] {
    auto value = std::make_shared<Data::RuntimeLongVariableSO>();
    value->value_Type = Data::Value_type::Coin;
    return value;
  }();
  return coins;
}

void ContentLibrary::Configure(GameData& data) {
  Get().ApplyTo(data);
  data.coinRuntime = CoinValue();
}

}  // namespace Ombrel
