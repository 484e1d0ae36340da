/*
 * Moves one slot between free, reserved, earning, stealing and merging, and books what its bot
 * earns. A claim reserves the slot through SetWaitBotMove and OnBotWalkingIn and is completed by
 * SetDataByPaid; each Update first settles the reservation, then lets EarnIncome add to
 * totalIncome. SetDataByPaid, SetDataSteal and SetSlotRestore all go through SetModel, which
 * places the body and sets Incoming, the one state that earns and can be sold from. Lending a bot
 * to a steal or merge keeps botAtSlot and data, so SetSlotRestore can undo it until SetEmpty
 * clears them.
 */
#include "world/SlotController.h"

#include <cmath>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "state/GameUtils.h"
#include "state/PlayerData.h"
#include "world/WorldTuning.h"
#include "world/BotController.h"
#include "world/IFlyAnim.h"
#include "world/IGameAudio.h"
#include "world/IPlayerCharacter.h"

namespace Ombrel::Building {

using Utils::GameUtils;

namespace {

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  // A sum can overflow only when both operands have the same sign, so the sign of b alone tells
  // which limit was passed.
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return sum;
}

}  // namespace

int64_t SlotController::PlayerIncomeTick(int64_t income, float bonusReward, float bonusIncome) {
  // The first rounding feeds the second step: income 5 with bonusReward 1.5 gives 7.5, rounded to
  // 8; bonusIncome 0.25 then adds 2, for a tick of 10.
  const int64_t tick = Platform::Mathf::RoundToInt64(static_cast<float>(income) * bonusReward);
  return SaturatingAdd(tick, Platform::Mathf::RoundToInt64(bonusIncome * static_cast<float>(tick)));
}

int64_t SlotController::SaleAmount(int64_t cost) {
  // Ties go to the even number: a cost of 5 pays 2 (from 2.5), a cost of 7 pays 4 (from 3.5).
  // Single precision holds whole numbers exactly only up to 16,777,216, so larger costs may be
  // rounded before they are halved.
  return Platform::Mathf::RoundToInt64(static_cast<float>(cost) * Tuning::kSaleShare);
}

bool SlotController::CanStealBot() const { return slotState == Slot_state::Incoming && botAtSlot; }

void SlotController::Start() {
  LoadComponent();
  id = GameUtils::GenerateUniqueID(7, 11);
}

void SlotController::Update() {
  CheckReservation();
  EarnIncome();
}

void SlotController::EarnIncome() {
  // The timer stands still, without being reset, while the bot is being stolen or merged; a
  // restored bot goes on from where it stopped.
  if (!botAtSlot || data == nullptr || slotState != Slot_state::Incoming) return;
  incomeTimer += Platform::Time::deltaTime();
  if (incomeTimer < incomeInterval) return;
  incomeTimer = 0.0f;
  if (!playerSlot) {
    totalIncome = SaturatingAdd(totalIncome, data->income);
    return;
  }
  PlayerData* player = PlayerData::Get();
  // Without a player state the factors 1 and 0 leave the plain income.
  const float bonusReward = player != nullptr ? player->GetBonusReward() : 1.0f;
  const float bonusIncome = player != nullptr ? player->bonus_income : 0.0f;
  totalIncome = SaturatingAdd(totalIncome, PlayerIncomeTick(data->income, bonusReward, bonusIncome));
  std::string text = "$";
  text += GameUtils::ConvertCurrencyToString(totalIncome);
  ShowIncome(text);
}

// Only reserves. Unless a bot has reported through OnBotWalkingIn and is moving towards this slot
// by the next Update, CheckReservation frees the slot again.
void SlotController::SetWaitBotMove() { slotState = Slot_state::WaitBot; }

// The claim is recorded as the bot sets out and saved once, after the claimer's own steps of this frame: the file
// then holds the paid coins and the bot together, and a kill at any moment keeps both or neither.
void SlotController::OnBotWalkingIn(Bot::BotController* bot) {
  if (bot == nullptr || botAtSlot) return;
  if (slotState != Slot_state::Free && slotState != Slot_state::WaitBot) return;
  // The first live walker keeps the slot; the same bot may report again, and another one is
  // accepted only once the first is gone.
  if (walkingBot_.IsUsable() && walkingBot_.get() != bot) return;
  walkingBot_ = bot;
  // The definition is kept apart from the bot, because ReleaseReservation needs it exactly when
  // the bot no longer exists.
  walkingData_ = bot->dataSO;
  PlayerData* player = PlayerData::Get();
  walkingRecorded_ = playerSlot && player != nullptr && walkingData_ != nullptr;
  // walkingRecorded_ stays true whatever RecordBotToSlot answers, so a failed walk still removes
  // the entry; the answer only decides whether a save is scheduled.
  if (!walkingRecorded_ || !player->RecordBotToSlot(GetSlotIdOrder(), walkingData_->GetId())) return;
  // Drops a save still pending under this name, so repeated reports end in one write.
  CancelInvoke("SaveClaim");
  Invoke("SaveClaim", 0.0f, [] {
    if (PlayerData* current = PlayerData::Get()) current->Save();
  });
}

void SlotController::CheckReservation() {
  if (slotState != Slot_state::WaitBot) return;
  Bot::BotController* bot = walkingBot_.get();
  // All four conditions must hold for the reservation to last: the bot exists, is not being
  // destroyed, is still walking, and is walking to this slot.
  if (bot != nullptr && !bot->IsDestroying() && bot->State() == Bot::BotController::BotState::Moving &&
      bot->WalkingTo() == this)
    return;
  ReleaseReservation();
}

// A walker that vanished was paid for: a new bot of its kind takes the seat, as a restart would restore it. A walker
// that went elsewhere, or a reservation no bot set out for, leaves the slot free.
void SlotController::ReleaseReservation() {
  // A reservation no bot set out for also has an unusable handle, but its walkingData_ is null, so
  // nothing is seated for it.
  const Data::BotDataSO* paidFor = walkingBot_.IsUsable() ? nullptr : walkingData_;
  const bool recorded = walkingRecorded_;
  // Clears the fields just copied into the locals; reading them after this call would lose both
  // the paid definition and the recorded flag.
  ForgetWalker();
  slotState = Slot_state::Free;
  if (paidFor != nullptr) {
    Platform::Log::Warning("[Slot] the bot walking to " + GetSlotIdOrder() + " is gone; seating a new " +
                           paidFor->GetId());
    SeatNewBot(paidFor);
    // SeatNewBot returns no result, so the filled seat is the test. If it is still empty, the
    // recorded claim is removed below.
    if (botAtSlot) return;
  }
  PlayerData* player = PlayerData::Get();
  if (recorded && player != nullptr) player->RemoveBotAtSlot(GetSlotIdOrder());
}

void SlotController::ForgetWalker() {
  walkingBot_.Reset();
  walkingData_ = nullptr;
  walkingRecorded_ = false;
}

void SlotController::SetDataByPaid(Bot::BotController* bot) {
  // An occupied slot refuses the newcomer, so a seated bot is not overwritten.
  if (bot == nullptr || botAtSlot) return;
  botAtSlot = bot;
  data = bot->dataSO;
  // The walk is over: the claim must not outlive it, or a later reservation could seat a second
  // bot for it.
  ForgetWalker();
  SetModel();
  slotState = Slot_state::Incoming;
  if (!playerSlot) return;
  PlayerData* player = PlayerData::Get();
  if (player != nullptr && data != nullptr) player->AddBotToSlot(GetSlotIdOrder(), data->GetId());
  ShowPanel(true);
  IPlayerCharacter::Current().CheckShowBtnMergeSlot();
}

void SlotController::SetModel() {
  Bot::BotController* bot = botAtSlot.get();
  if (bot == nullptr) return;
  Platform::Transform* parent = container ? container.get() : transform();
  // Parented first, because the local rotation and position set next are relative to the new
  // parent; the bot ends up exactly on the container, or on the slot itself when there is none.
  bot->transform()->SetParent(parent, false);
  bot->transform()->SetLocalRotation(Platform::Quaternion::identity());
  bot->transform()->SetLocalPosition(Platform::Vector3::zero());
  slotState = Slot_state::Incoming;
  ReinitializeHighlight();
}

// Puts the result of a merge into this slot and has the merge button checked again, since the slot
// now holds another definition. A null definition changes nothing.
void SlotController::SetSlotEvolution(const Data::BotDataSO* botEvolution) {
  if (botEvolution == nullptr) return;
  SeatNewBot(botEvolution);
  if (vfxMerge) vfxMerge->SetActive(true);
  if (!playerSlot) return;
  PlayerData* player = PlayerData::Get();
  if (player != nullptr) player->AddBotToSlot(GetSlotIdOrder(), botEvolution->GetId());
  IPlayerCharacter::Current().CheckShowBtnMergeSlot();
}

// A new body from the definition's template, seated at once (a player slot records it).
void SlotController::SeatNewBot(const Data::BotDataSO* definition) {
  Platform::Transform* parent = container ? container.get() : transform();
  Platform::GameObject* object =
      Platform::Instantiate(definition->bodyTemplate, parent->position(), Platform::Quaternion::identity(), parent);
  if (object == nullptr) return;
  Bot::BotController* bot = object->GetComponent<Bot::BotController>();
  if (bot == nullptr) {
    Platform::Log::Error("[Slot] template '" + definition->bodyTemplate.name + "' has no BotController");
    // A body without a controller could not be seated, so it is removed instead of being left
    // standing in the slot.
    Platform::Object::Destroy(object);
    return;
  }
  bot->InitSaveSlot(this, definition);
}

// Income not yet collected is discarded. With saveData false the player's entry survives, so only
// the slot in the scene is emptied.
void SlotController::SetEmpty(bool saveData) {
  PlayerData* player = PlayerData::Get();
  if (playerSlot && saveData && player != nullptr) player->RemoveBotAtSlot(GetSlotIdOrder());
  botAtSlot.Reset();
  data = nullptr;
  ForgetWalker();
  slotState = Slot_state::Free;
  totalIncome = 0;
  ShowIncome("");
  ShowPanel(false);
  if (container) GameUtils::ClearAllChild(container.get());
  incomeTimer = 0.0f;
}

// Leaves botAtSlot and data in place, so a repeated call returns the same object and
// SetSlotRestore can bring the bot back; the uncollected income is gone either way.
Platform::GameObject* SlotController::GetBotToSteal() {
  Bot::BotController* bot = botAtSlot.get();
  if (bot == nullptr) return nullptr;
  totalIncome = 0;
  slotState = Slot_state::Stealing;
  return bot->gameObject();
}

void SlotController::SetDataSteal(SlotController* slotSteal) {
  // The first GetBotToSteal call already switches the source to Stealing; the second, below, only
  // fetches the same object again. Nothing here empties the source slot.
  if (slotSteal == nullptr || slotSteal->GetBotToSteal() == nullptr) return;
  data = slotSteal->data;
  botAtSlot = slotSteal->GetBotToSteal()->GetComponent<Bot::BotController>();
  SetModel();
  slotState = Slot_state::Incoming;
  if (!playerSlot) return;
  ShowPanel(true);
  PlayerData* player = PlayerData::Get();
  if (player != nullptr && data != nullptr) player->AddBotToSlot(GetSlotIdOrder(), data->GetId());
  if (data != nullptr) {
    IGameAudio::Current().PlaySFX("bot_sound", data->audioClip, Tuning::kBotSoundVolume, true, false);
  }
}

// Ends a steal or merge that did not go through; it relies on the references those left behind and
// does nothing on an emptied slot.
void SlotController::SetSlotRestore() {
  if (data == nullptr || !botAtSlot) return;
  SetModel();
  slotState = Slot_state::Incoming;
  if (playerSlot) ShowPanel(true);
}

Bot::BotController* SlotController::GetBotToMerge() {
  Bot::BotController* bot = botAtSlot.get();
  if (bot == nullptr) return nullptr;
  totalIncome = 0;
  slotState = Slot_state::Merging;
  return bot;
}

Bot::BotController* SlotController::GetBotAtSlot() const { return botAtSlot.get(); }

// Reading empties the total, so the caller must book the returned amount: a second call gives 0
// until the next tick.
int64_t SlotController::GetTotalInCome() {
  const int64_t total = totalIncome;
  totalIncome = 0;
  return total;
}

void SlotController::OnCollectIncome() {
  if (!playerSlot || !botAtSlot || data == nullptr) return;
  // Collecting nothing is silent, though the animation still plays.
  if (totalIncome > 0)
    IGameAudio::Current().SFX("colect_coin_slot", IGameAudio::ServiceClip::soundColectCoin,
                              Tuning::kCollectSoundVolume, false);
  if (PlayerData* player = PlayerData::Get()) player->OnAddCoin(totalIncome, false);
  IFlyAnim::Current().PlayAnimationToMoneyBox(botAtSlot->transform()->position(), true, 3);
  totalIncome = 0;
  ShowIncome(GameUtils::ConvertCurrencyToString(0));
}

// A rival slot's key would name the player's slot of the same order, so only a player slot drops its entry.
void SlotController::OnSellSlot() {
  if (data == nullptr || slotState != Slot_state::Incoming) return;
  PlayerData* player = PlayerData::Get();
  if (player != nullptr) {
    player->OnAddCoin(SaleAmount(data->cost), false);
    if (playerSlot) player->RemoveBotAtSlot(GetSlotIdOrder());
  }
  IGameAudio::Current().PlaySFX("bot_sound", data->audioClip, Tuning::kBotSoundVolume, true, false);
  // Comes last because it sets data to null, and both the price and the sound are read from data.
  SetEmpty(true);
}

void SlotController::ShowIncome(const std::string& text) {
  if (txtIncome) txtIncome->SetText(text);
}

void SlotController::ShowPanel(bool show) {
  if (uiCanvas) uiCanvas->SetActive(show);
}

}  // namespace Ombrel::Building
