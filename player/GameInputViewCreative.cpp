#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Template.h"
#include "player/GameInputView.h"
#include "player/IRivalTools.h"
#include "state/GameData.h"
#include "world/BotController.h"
#include "world/HouseController.h"
#include "world/SlotController.h"

namespace Ombrel::Controller {

namespace {

// A slot whose bot is being carried off, walked to or merged is busy: the tool leaves it alone.
bool CanTakeSpecialBot(const Building::SlotController& slot) {
  return slot.slotState == Building::Slot_state::Free || slot.slotState == Building::Slot_state::Incoming;
}

void SeatSpecialBot(Building::SlotController& slot, const Data::BotDataSO& definition) {
  slot.SetEmpty(true);
  Platform::Transform* parent = slot.container ? slot.container.get() : slot.transform();
  Platform::GameObject* object =
      Platform::Instantiate(definition.bodyTemplate, parent->position(), Platform::Quaternion::identity(), parent);
  auto* bot = object == nullptr ? nullptr : object->GetComponent<Bot::BotController>();
  if (bot == nullptr) {
    Platform::Log::Error("[GameInputView] template '" + definition.bodyTemplate.name + "' makes no bot");
    if (object != nullptr) Platform::Object::Destroy(object);
    return;
  }
  bot->InitSaveSlot(&slot, &definition);
}

}  // namespace

void GameInputView::OnClickChangeAttackMode() {
  const int mode = IRivalTools::Current().OnChangeModeRuntime();
  if (txtMode) txtMode->SetText("Atk mode " + std::to_string(mode));
}

void GameInputView::OnClickDragonNpcAtk() { IRivalTools::Current().OnDragonNpcAttackPlayer(); }

// The draw comes before the slot is emptied: a draw that gives nothing ends the tool and leaves that house as it was.
void GameInputView::OnClickBotSpecialAtSlotHouse(int startId) {
  GameData* data = GameData::Get();
  if (data == nullptr) return;
  for (Building::HouseController* house : Building::HouseController::GetAllHouse(false)) {
    Building::SlotController* slot = house->GetForceSlotFree();
    if (slot == nullptr || !CanTakeSpecialBot(*slot)) continue;
    const Data::BotDataSO* definition = data->GetRandomSpecialBot(startId);
    if (definition == nullptr) return;
    SeatSpecialBot(*slot, *definition);
  }
}

}  // namespace Ombrel::Controller
