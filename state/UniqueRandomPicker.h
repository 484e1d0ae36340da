#pragma once
// Deals the elements of a list in random order without repeats, one round after another, per list name. An empty
// list, or a remembered index that no longer fits a list that shrank, gives a default value instead of failing.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Random.h"

namespace Ombrel::Utils {

class UniqueRandomPicker {
 public:
  template <class T>
  static T GetItem(const std::vector<T>& list, const std::string& listId) {
    std::vector<int>& remaining = indexMap()[listId];
    if (remaining.empty())
      for (int i = 0; i < static_cast<int>(list.size()); ++i) remaining.push_back(i);
    if (remaining.empty()) return T{};
    int pick = Platform::Random::Range(0, static_cast<int>(remaining.size()));
    int index = remaining[static_cast<size_t>(pick)];
    remaining.erase(remaining.begin() + pick);
    if (index >= static_cast<int>(list.size())) return T{};
    return list[static_cast<size_t>(index)];
  }

  static std::map<std::string, std::vector<int>>& indexMap() {
    static std::map<std::string, std::vector<int>> map;
    return map;
  }
};

}  // namespace Ombrel::Utils
