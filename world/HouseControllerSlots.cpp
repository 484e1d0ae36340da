// The slot queries of a house: free, stealable, by save key, merge groups, and the rival's income collection.
#include <algorithm>
#include <map>

#include "platform/engine/Random.h"
#include "world/BotController.h"
#include "world/HouseController.h"
#include "world/SlotController.h"

namespace Ombrel::Building {

using Platform::Handle;

namespace {

SlotController* FirstFree(const HouseController::SlotList& floor) {
  for (const Handle<SlotController>& slot : floor)
    if (slot && slot->IsFreeSlot()) return slot.get();
  return nullptr;
}

// The earliest stealable slot, or with `richest` the one whose bot earns most (the earlier one on a tie).
SlotController* Stealable(const HouseController::SlotList& floor, bool richest) {
  SlotController* best = nullptr;
  for (const Handle<SlotController>& slot : floor) {
    if (!slot || !slot->CanStealBot() || slot->data == nullptr) continue;
    if (!richest) return slot.get();
    // The strict comparison keeps the earlier slot on equal income: for 5, 9, 9 the second slot
    // wins.
    if (best == nullptr || slot->data->income > best->data->income) best = slot.get();
  }
  return best;
}

// Only a slot with bot data that may be sold and is not Rainbow can join a merge group.
bool TakesPartInMerge(const SlotController& slot) {
  return slot.data != nullptr && slot.CanSellBot() && slot.data->colorType != Data::ColorType::Rainbow;
}

}  // namespace

SlotController* HouseController::GetSlotFree(bool isSkipUnlockFloor) const {
  if (SlotController* slot = FirstFree(slots)) return slot;
  // A true argument skips the unlock check, not the floor: the upper slots are then searched even
  // while that floor is closed.
  if (isSkipUnlockFloor || isUnlock2ndFloor) return FirstFree(slots2ndFloor);
  return nullptr;
}

SlotController* HouseController::GetSlotSteal(bool sort) const {
  // The ground floor takes precedence, so the richest bot is chosen per floor: one earning 5 below
  // is returned before one earning 50 above.
  if (SlotController* slot = Stealable(slots, sort)) return slot;
  return isUnlock2ndFloor ? Stealable(slots2ndFloor, sort) : nullptr;
}

// Matches by key alone; the slot may be occupied, and the upper floor is searched whether or not
// it is unlocked.
SlotController* HouseController::GetSlotFreeByOrder(const std::string& key) const {
  for (const SlotList* floor : {&slots, &slots2ndFloor})
    for (const Handle<SlotController>& slot : *floor)
      if (slot && slot->GetSlotIdOrder() == key) return slot.get();
  return nullptr;
}

std::vector<SlotMerge> HouseController::GetSlotMerge() const {
  std::vector<SlotMerge> groups;
  std::map<std::string, size_t> groupOf;
  std::vector<const SlotList*> floors{&slots};
  if (isUnlock2ndFloor) floors.push_back(&slots2ndFloor);
  for (const SlotList* floor : floors) {
    for (const Handle<SlotController>& slot : *floor) {
      if (!slot || !TakesPartInMerge(*slot)) continue;
      // The index offered is the size before the new group is appended, so it points at that
      // group; a known id keeps its old index. For ids A, B, A the first and third slots share
      // group 0 and B gets group 1.
      auto [it, added] = groupOf.emplace(slot->data->GetId(), groups.size());
      if (added) groups.emplace_back();
      groups[it->second].slotSameData.push_back(slot);
    }
  }
  // Single-slot groups are removed only after filling, since erasing earlier would shift the
  // indices held in groupOf. In the example only A remains.
  std::erase_if(groups, [](const SlotMerge& group) { return group.slotSameData.size() < 2; });
  return groups;
}

SlotController* HouseController::GetForceSlotFree() const {
  if (SlotController* slot = GetSlotFree(false)) return slot;
  if (slots.empty()) return nullptr;
  // With nothing free, the draw may return an occupied ground-floor slot, so the caller must be
  // ready to replace a bot. The result is null if the drawn handle is dead.
  return slots[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(slots.size())))].get();
}

int64_t HouseController::AutoColectIncomeNPC() {
  if (IsPlayerHouse) return 0;
  int64_t total = 0;
  for (const Handle<SlotController>& slot : slots) {
    if (!slot) continue;
    total += slot->totalIncome;
    // Reading and clearing together ensure that income is handed over once: slots holding 30 and
    // 12 yield 42, and an immediate second call yields 0.
    slot->totalIncome = 0;
  }
  return total;
}

// Slots without a bot go last, in their order.
void HouseController::SortSlotIncome() {
  const auto byIncome = [](const Handle<SlotController>& a, const Handle<SlotController>& b) {
    const bool aHas = a && a->data != nullptr && a->botAtSlot;
    const bool bHas = b && b->data != nullptr && b->botAtSlot;
    // Two slots without bots compare as equal, which keeps the ordering consistent and lets the
    // stable sort preserve their order. Incomes 4, none, 9 become 9, 4, none.
    if (aHas != bHas) return aHas;
    return aHas && a->data->income > b->data->income;
  };
  // Each floor is sorted by itself, so no slot changes floor, but later first-match searches
  // follow the new order.
  std::stable_sort(slots.begin(), slots.end(), byIncome);
  std::stable_sort(slots2ndFloor.begin(), slots2ndFloor.end(), byIncome);
}

}  // namespace Ombrel::Building
