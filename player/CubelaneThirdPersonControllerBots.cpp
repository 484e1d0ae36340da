// The controller's bot actions: claim a street bot, steal from a rival slot, drop at home, sell, merge.
#include <algorithm>

#include "platform/engine/Color.h"
#include "platform/engine/Log.h"
#include "platform/engine/Quaternion.h"
#include "player/CubelaneThirdPersonController.h"
#include "player/PlayerTuning.h"
#include "state/GameData.h"
#include "state/GameUtils.h"
#include "state/PlayerData.h"
#include "world/HouseController.h"
#include "world/IGameAudio.h"
#include "world/IGameInputView.h"
#include "world/IGameView.h"

namespace Ombrel::Character {

using Bot::BotController;
using Building::HouseController;
using Building::SlotController;
using Platform::Handle;

namespace {
constexpr Platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Every sound here plays at the one Tuning volume, so callers choose just a channel and a clip.
// Claiming a bot and dropping a stolen one pass the same pair and sound alike.
void PlaySound(const char* channel, IGameAudio::ServiceClip clip) {
  IGameAudio::Current().SFX(channel, clip, Tuning::kSoundVolume, false);
}
}  // namespace

// The contact's runtime type picks the action: a bot is claimed, a slot is robbed. A null contact
// fails both casts, so nothing happens and callers need no check of their own.
void CubelaneThirdPersonController::OnClaimContact(Controller::InteractObject* contact) {
  if (auto* bot = dynamic_cast<BotController*>(contact)) {
    OnClaimBot(bot);
    return;
  }
  if (auto* slot = dynamic_cast<SlotController*>(contact)) OnStealBot(slot);
}

// Only the player's own slots are sold: the button may still be up when the contact is already a rival's slot.
void CubelaneThirdPersonController::OnSellContact(Controller::InteractObject* contact) {
  auto* slot = dynamic_cast<SlotController*>(contact);
  if (slot == nullptr) return;
  if (slot->playerSlot) slot->OnSellSlot();
  PlaySound("sell", IGameAudio::ServiceClip::soundColectCoin);
  CheckShowBtnMergeSlot();
}

// Every refusal comes before the slot is marked and the coins are taken, so a claim that fails
// costs nothing and leaves no slot waiting. The price is tested and charged from the same field: a
// bot with cost 250 needs CanUseCurrency to accept 250 and then adds -250 coins.
void CubelaneThirdPersonController::OnClaimBot(BotController* bot) {
  if (bot == nullptr || bot->IsDestroying() || bot->dataSO == nullptr) return;
  if (!bot->CanCollectBot()) return;  // claimed by someone else since the button came up
  PlayerData* player = PlayerData::Get();
  if (player == nullptr) return;
  if (!player->CanUseCurrency(false, bot->dataSO->cost)) {
    bot->OnShowTalk("Not enough money", kRed);
    return;
  }
  HouseController* home = HouseController::GetPlayerHouse();
  if (home == nullptr) return;
  SlotController* slot = home->GetSlotFree(false);
  if (slot == nullptr) {
    Platform::Log::Info("Full slot in house");
    bot->OnShowTalk("Full slot in your house", kRed);
    return;
  }
  slot->SetWaitBotMove();
  bot->MoveToSlot(slot);
  player->OnAddCoin(-bot->dataSO->cost, false);
  PlaySound("claim", IGameAudio::ServiceClip::soundColectBot);
}

// Starts a carry that OnDropBotSteal ends at home. The rival's slot is marked as being robbed but
// not emptied here; that happens at the drop, which lets a knock-down give the bot back.
void CubelaneThirdPersonController::OnStealBot(SlotController* slot) {
  if (slot == nullptr || slot->IsDestroying()) return;
  HouseController* home = HouseController::GetPlayerHouse();
  if (home == nullptr) return;
  // What the button promised may have changed since it came up.
  if (slot->playerSlot || !slot->CanStealBot() || !CanStealSlot()) return;
  // This tests for room but reserves nothing. OnDropBotSteal asks for a free slot again, because
  // the house may have filled up during the walk home.
  if (home->GetSlotFree(false) == nullptr) {
    Platform::Log::Info("Full slot in house");
    IGameView::Current().ShowTextAlert("Full slot in house");
    return;
  }
  // From here CanStealSlot is false, so a second robbery is refused until the carry ends. The
  // handle also tells OnDropBotSteal which slot to empty.
  slotStealing = slot;
  slot->SetSlotStealing();
  IGameInputView::Current().HideButtonBackHouse();
  if (Platform::GameObject* bot = slot->GetBotToSteal(); bot != nullptr && stealContainer) {
    // The bot is parented without keeping its world position, then its local position and rotation
    // are set outright, so where it stood in the rival's slot has no effect on how it sits in the
    // container.
    bot->transform()->SetParent(stealContainer.get(), false);
    bot->transform()->SetLocalPosition(Platform::Vector3::zero());
    bot->transform()->SetLocalRotation(Platform::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  }
  characterAction = Character_Action::Stealing;
  SetWeightAnimator(1.0f);
  SetBoolAnimator("Stealing", true);
}

// Does nothing unless a bot is being carried. With no house or no free slot it returns before
// changing anything, so the player goes on carrying and the drop can be tried again.
void CubelaneThirdPersonController::OnDropBotSteal() {
  SlotController* carried = slotStealing.get();
  if (carried == nullptr) return;
  HouseController* home = HouseController::GetPlayerHouse();
  if (home == nullptr) return;
  SlotController* free = home->GetSlotFree(false);
  if (free == nullptr) return;
  slotStealing.Reset();
  // The new slot takes its data from the robbed one, so this has to come before SetEmpty clears
  // that slot.
  free->SetDataSteal(carried);
  carried->SetEmpty(true);
  characterAction = Character_Action::Idle;
  SetWeightAnimator(0.0f);
  SetBoolAnimator("Stealing", false);
  Platform::Log::Info("OnDropBotSteal 5");
  PlaySound("claim", IGameAudio::ServiceClip::soundColectBot);
}

// A null data accepts a slot with any definition; otherwise the slot must hold that very
// definition object, compared by pointer and not by id. OnMergeSlot uses the first form to find
// the group's definition and the second to gather the slots that share it.
bool CubelaneThirdPersonController::MergeableWith(const SlotController* slot, const Data::BotDataSO* data) {
  return slot != nullptr && !slot->IsDestroying() && slot->playerSlot && slot->CanSellBot() && slot->data != nullptr &&
         (data == nullptr || slot->data == data);
}

// The group was found when the button came up: a sale or a merge since then may have broken it, so it is checked
// again before anything is paid, and the button shows the house as it is now.
bool CubelaneThirdPersonController::OnMergeSlot(Building::SlotMerge* slotMerge, const Data::BotDataSO* evolutionData) {
  // Returns true once the coins are taken and the merge has been handed on; each false return
  // comes before payment.
  if (slotMerge == nullptr || slotMerge->slotSameData.size() < 2 || evolutionData == nullptr) return false;
  const Data::BotDataSO* data = nullptr;
  for (const Handle<SlotController>& slot : slotMerge->slotSameData)
    if (MergeableWith(slot.get(), nullptr)) {
      data = slot->data;
      break;
    }
  std::vector<Handle<SlotController>> kept;
  for (const Handle<SlotController>& slot : slotMerge->slotSameData)
    if (MergeableWith(slot.get(), data)) kept.push_back(slot);
  const Data::BotDataSO* expected = data != nullptr ? GameData::GetEvolutionDataById(data) : nullptr;
  // If no slot qualified, data is null and kept is empty, so the size test returns before the cost
  // is worked out from data. A definition for which no evolution is found skips the comparison and
  // goes on with the one passed in.
  if (kept.size() < 2 || (expected != nullptr && expected != evolutionData)) {
    CheckShowBtnMergeSlot();
    return false;
  }
  PlayerData* player = PlayerData::Get();
  if (player == nullptr) return false;
  const int64_t cost = Utils::GameUtils::CostMergeBotByColor(data);
  if (player->user_coin < cost) {
    IGameView::Current().ShowTextAlert("Not enough money");
    return false;
  }
  player->OnAddCoin(-cost, false);
  // Sorting by order makes the choice predictable: the lowest slot receives and the next one
  // gives. With orders 5, 2 and 3, slot 2 receives, slot 3 gives and slot 5 is left alone.
  std::stable_sort(kept.begin(), kept.end(), [](const Handle<SlotController>& a, const Handle<SlotController>& b) {
    return a->order < b->order;
  });
  slotMerge->slotSameData = kept;
  OnStartMergeSlot(kept[0].get(), kept[1].get(), evolutionData);
  return true;
}

// The giving slot's bot walks to the receiving slot, which then takes on the evolution. The house
// and the walker are looked up before either slot is marked as merging, so an early return leaves
// both slots as they were.
void CubelaneThirdPersonController::OnStartMergeSlot(SlotController* receiving, SlotController* giving,
                                                     const Data::BotDataSO* evolutionData) {
  if (receiving == nullptr || giving == nullptr) return;
  HouseController* home = HouseController::GetPlayerHouse();
  if (home == nullptr) {
    Platform::Log::Info("PlayerHouse is NULL");
    return;
  }
  BotController* walker = giving->GetBotToMerge();
  if (walker == nullptr) {
    Platform::Log::Info("BotMove is NULL");
    return;
  }
  receiving->SetSlotMerging();
  giving->SetSlotMerging();
  Platform::Log::Info("2 slot " + receiving->GetSlotIdOrder() + " ---> " + giving->GetSlotIdOrder());
  // The save holds the merge's outcome from now on: a quit during the walk must not lose what was paid for.
  if (PlayerData* player = PlayerData::Get(); player != nullptr && evolutionData != nullptr) {
    // The save gets the evolved id under the receiving slot and loses the giving slot's entry,
    // while the slots in the world change only when the walk ends.
    if (giving->playerSlot) player->RemoveBotAtSlot(giving->GetSlotIdOrder());
    if (receiving->playerSlot) player->AddBotToSlot(receiving->GetSlotIdOrder(), evolutionData->GetId());
  }
  const Platform::Vector3 house = home->transform()->position();
  // The walk starts at the middle of the house but at the receiving slot's height. A house at (10,
  // 0, 20) and a slot at height 3 put the walker at (10, 3, 20).
  walker->transform()->SetPosition({house.x, receiving->transform()->position().y, house.z});
  Handle<SlotController> receiver(receiving);
  Handle<SlotController> giver(giving);
  // The callback runs later, so it holds handles and looks each slot up again: one destroyed
  // during the walk is skipped and the other is still updated. The definition is held as a plain
  // pointer and must stay loaded until then.
  walker->MoveToMergeSlot(receiving, [receiver, giver, evolutionData] {
    if (SlotController* slot = giver.get()) slot->SetEmpty(true);
    if (SlotController* slot = receiver.get()) {
      slot->SetEmpty(false);
      slot->SetSlotEvolution(evolutionData);
    }
  });
}

// Works out the button afresh from the house, so it can be called after any change to the slots.
// Only the first group is offered; outside the house, or with no group, the button gets none.
void CubelaneThirdPersonController::CheckShowBtnMergeSlot() {
  HouseController* home = isPlayerInHouse ? HouseController::GetPlayerHouse() : nullptr;
  if (home != nullptr) {
    std::vector<Building::SlotMerge> groups = home->GetSlotMerge();
    if (!groups.empty()) {
      IGameInputView::Current().ShowButtonMerge(groups.front());
      return;
    }
  }
  IGameInputView::Current().ShowButtonMerge(std::nullopt);
}

}  // namespace Ombrel::Character
