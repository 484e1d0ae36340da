#pragma once
// One seat in a house for one bot. A seated bot earns once per incomeInterval of game time into totalIncome (one tick
// per interval however long the frame); a player slot adds the income scaled by the player's bonuses and shows the
// total, a rival slot adds the plain income for its owner to collect. Amounts are 64-bit coins throughout: income
// ticks and sale prices are worked out in single precision, rounded half to even, and clamped to the 64-bit range.
//
// A player slot records its bot in the player state under "slot_{order}" (GetSlotIdOrder): when a claimed bot starts
// walking here (so a quit or crash during the walk keeps the bot the player paid for), and whenever a bot is seated,
// stolen or evolved into it; a changed entry saves the game at once. A reservation whose bot never arrives is not kept
// for ever: when the reserved bot is gone, the slot seats a new bot of the same definition (the claim was paid); when
// it walks elsewhere, or no bot ever set out, the slot is free again.
//
// Operations return without effect when their preconditions fail. Main thread only.
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"
#include "state/BotDataSO.h"
#include "world/BotController.h"
#include "world/InteractObject.h"
#include "world/Slot_state.h"

namespace Ombrel::Building {

class SlotController : public Controller::InteractObject {
 public:
  int32_t order = 0;
  const Data::BotDataSO* data = nullptr;
  Slot_state slotState = Slot_state::Free;
  bool playerSlot = false;
  Platform::Handle<Platform::Transform> container;
  Platform::Handle<Platform::GameObject> uiCanvas;
  Platform::Handle<Platform::Text> txtIncome;
  Platform::Handle<Bot::BotController> botAtSlot;
  Platform::Handle<Platform::GameObject> vfxMerge;
  float incomeTimer = 0.0f;
  float incomeInterval = 1.0f;
  int64_t totalIncome = 0;

  bool CanStealBot() const;
  bool CanSellBot() const { return CanStealBot(); }
  bool IsFreeSlot() const { return slotState == Slot_state::Free; }
  std::string GetSlotIdOrder() const { return "slot_" + std::to_string(order); }

  // One income tick of a player slot: income x bonusReward, then bonusIncome x that tick added, each rounded.
  static int64_t PlayerIncomeTick(int64_t income, float bonusReward, float bonusIncome);
  // What selling a bot of that cost pays: half of it, rounded.
  static int64_t SaleAmount(int64_t cost);

  void SetWaitBotMove();
  // Called by a claimed bot as it sets out for this slot.
  void OnBotWalkingIn(Bot::BotController* bot);
  void SetDataByPaid(Bot::BotController* bot);
  void SetModel();
  void SetSlotEvolution(const Data::BotDataSO* botEvolution);
  void SetEmpty(bool saveData);
  Platform::GameObject* GetBotToSteal();
  void SetSlotStealing() { slotState = Slot_state::Stealing; }
  void SetDataSteal(SlotController* slotSteal);
  void SetSlotRestore();
  Bot::BotController* GetBotToMerge();
  void SetSlotMerging() { slotState = Slot_state::Merging; }
  Bot::BotController* GetBotAtSlot() const;
  int64_t GetTotalInCome();
  void OnCollectIncome();
  void OnSellSlot();

  void Start() override;
  void Update() override;

 private:
  void EarnIncome();
  void CheckReservation();
  void ReleaseReservation();
  void ForgetWalker();
  void SeatNewBot(const Data::BotDataSO* definition);
  void ShowIncome(const std::string& text);
  void ShowPanel(bool show);

  Platform::Handle<Bot::BotController> walkingBot_;  // the claimed bot on its way here
  const Data::BotDataSO* walkingData_ = nullptr;     // its definition, kept for when it never arrives
  bool walkingRecorded_ = false;                     // the player state holds the claim under this slot's key
};

}  // namespace Ombrel::Building
