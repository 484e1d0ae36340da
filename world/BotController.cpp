/*
 * Drives one bot body through its walks and keeps state_ and walkingTo_ in step with them. A walk
 * hands EntityMovement a target and an arrival callback, and the callback takes the next step: the
 * second leg, the return to the pool, the seat in a slot or the merge's follow-up. dataSO has to
 * be set before the look is applied, since SetEffect and SetMatColor return without it. Bodies are
 * reused, so SetData clears the state and slot of an earlier use.
 */
#include "world/BotController.h"

#include "platform/engine/Log.h"
#include "platform/engine/ObjectCopy.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "state/GameData.h"
#include "state/GamePool.h"
#include "world/WorldTuning.h"
#include "world/BotsManager.h"
#include "world/IBotClaims.h"
#include "world/IGameAudio.h"
#include "world/IGameEffect.h"
#include "world/NamedMaterials.h"
#include "world/SlotController.h"

namespace Ombrel::Bot {

using Building::SlotController;

namespace {

void Unregister(const std::string& id) {
  if (Controller::BotsManager* spawner = Controller::BotsManager::Get()) spawner->UnregisterBot(id);
}

}  // namespace

void BotController::Start() { LoadComponent(); }

// Repeated calls are expected: a reference already set is kept and only missing ones are looked
// up, so methods that may run before Start call this themselves.
void BotController::LoadComponent() {
  InteractObject::LoadComponent();
  if (!movement) movement = GetComponent<NPC::EntityMovement>();
  if (animators.empty())
    for (Platform::Animator* animator : gameObject()->GetComponentsInChildren<Platform::Animator>(true))
      animators.emplace_back(animator);
  if (!rigid) rigid = GetComponent<Platform::Rigidbody>();
  if (!uiCanvas) uiCanvas = InterfaceRef<IBotLabel>(gameObject()->GetComponentInChildren<IBotLabel>(true));
  if (!colorRainbow)
    colorRainbow = InterfaceRef<IColorOverlay>(gameObject()->GetComponentInChildren<IColorOverlay>(true));
}

// A merge walk is Moving too but clears walkingTo_, so it gives nullptr here.
SlotController* BotController::WalkingTo() const { return state_ == BotState::Moving ? walkingTo_.get() : nullptr; }

void BotController::Release() { GamePool::Release(templatePool_, gameObject()); }

void BotController::InitMoveEnd(const Data::BotDataSO* data, Platform::GameObject* gateEnd,
                                Platform::Transform* posCenter) {
  // A fresh body is set up before its first frame, so its label and overlay are looked up here.
  LoadComponent();
  dataSO = data;
  endGate = gateEnd;
  SetData();
  SetEffect();
  SetMatColor();
  MoveToEndGate(posCenter);
}

void BotController::SetData() {
  // A reused body may still hold another state, and CanCollectBot is true only for Free.
  state_ = BotState::Free;
  walkingTo_.Reset();
  if (uiCanvas) uiCanvas->SetUIView(dataSO);
}

void BotController::SetEffect() {
  const GameData* registry = GameData::Get();
  if ((registry != nullptr && registry->hide_canvas_info_bot) || dataSO == nullptr) return;
  IGameEffect& effects = IGameEffect::Current();
  objVFXRarityBody = effects.CreateRarityEffectBody(dataSO->rarityType, effectBody.get(), objVFXRarityBody.get());
  for (const Platform::Handle<Platform::Animator>& animator : animators) {
    if (!animator) continue;
    Platform::Handle<Platform::Transform> key = animator->transform();
    // The map is keyed by the animator's transform, so each model has its own effect. A model met
    // for the first time gets an empty entry from operator[], and nullptr is passed as its earlier
    // effect.
    Platform::GameObject* effect = effects.CreateColorEffect(dataSO->colorType, transform(), colorEffects[key].get());
    colorEffects[key] = effect;
    if (effect != nullptr) effect->transform()->SetLocalPosition(animator->transform()->localPosition());
  }
}

void BotController::SetMatColor() {
  if (dataSO == nullptr || !modelContainer) return;
  if (colorRainbow) colorRainbow->SetOverlayActive(dataSO->colorType == Data::ColorType::Rainbow);
  Platform::MaterialRef material = NamedMaterials::Get(dataSO->matColorType.name);
  // The overlay copy keeps its own material: the grade material on it would take a re-applied Rainbow bot's glow.
  for (Platform::Renderer* renderer : modelContainer->GetComponentsInChildren<Platform::Renderer>(true))
    if (!colorRainbow || !colorRainbow->IsOverlayRender(renderer)) renderer->SetSharedMaterial(material);
}

void BotController::MoveToEndGate(Platform::Transform* centerPos) {
  LoadComponent();
  if (!movement || !endGate || centerPos == nullptr) return;
  movement->moveSpeed = speedMove;
  // The walk to the gate starts only on arrival at the centre. Both handles are tested again there
  // because either object may be gone by then.
  movement->MoveTo(centerPos->position(), [this] {
    if (!endGate || !movement) return;
    movement->MoveTo(endGate->transform()->position(), [this] { OnDestinationEndGate(); });
  });
  SetAnimMoving();
  SetTrigger(true);
}

void BotController::OnDestinationEndGate() {
  IBotClaims::Current().ReleaseBot(*this);  // a rival's claim must not follow the body into the pool
  if (Controller::BotsManager* spawner = Controller::BotsManager::Get()) {
    // The spawner is told while the body still belongs to this bot; once released to the pool, it
    // can be handed out again.
    spawner->UnregisterBot(id);
    spawner->OnBotReturned();
  }
  GamePool::Release(templatePool_, gameObject());
}

void BotController::MoveToSlot(SlotController* slot) {
  LoadComponent();
  if (slot == nullptr || !movement) return;
  Unregister(id);
  if (slot->playerSlot && dataSO != nullptr)
    IGameAudio::Current().PlaySFX("bot_sound", dataSO->audioClip, Tuning::kBotSoundVolume, true, false);
  // State and slot are set before the slot is told, so a WalkingTo call made from OnBotWalkingIn
  // already gives this slot.
  state_ = BotState::Moving;
  walkingTo_ = slot;
  slot->OnBotWalkingIn(this);
  movement->moveSpeed = speedMove;
  // The slot is held by handle during the walk: if it is destroyed meanwhile, OnDestinationSlot
  // gets nullptr, skips SetDataByPaid and still stops the bot.
  Platform::Handle<SlotController> target = slot;
  movement->MoveTo(slot->transform()->position(), [this, target] { OnDestinationSlot(target.get()); });
  SetAnimMoving();
  SetTrigger(false);
  SetHighlightObject(false);
}

void BotController::OnDestinationSlot(SlotController* slot) {
  SetAnimIdle();
  state_ = BotState::InSlot;
  walkingTo_.Reset();
  if (slot != nullptr) slot->SetDataByPaid(this);
  // The leftover walking speed is cleared and the body made kinematic, so collisions do not push a
  // seated bot.
  if (rigid) {
    rigid->SetVelocity(Platform::Vector3::zero());
    rigid->SetIsKinematic(true);
  }
  IBotClaims::Current().ReleaseBot(*this);
  SetTrigger(false);
}

void BotController::InitSaveSlot(SlotController* slot, const Data::BotDataSO* data) {
  LoadComponent();
  // dataSO is set before OnDestinationSlot, which hands this bot to the slot. No walk takes place,
  // so the arrival step is called directly.
  dataSO = data;
  if (uiCanvas) uiCanvas->SetUIView(dataSO);
  OnDestinationSlot(slot);
  if (movement) movement->moveSpeed = 0.0f;
  SetEffect();
  SetMatColor();
  SetHighlightObject(false);
}

void BotController::InitOnPreview(const Data::BotDataSO* data) {
  dataSO = data;
  SetEffect();
  SetMatColor();
  SetHighlightObject(false);
}

void BotController::MoveToMergeSlot(SlotController* slot, std::function<void()> onMoveDone) {
  LoadComponent();
  if (slot == nullptr || !movement) return;
  if (slot->playerSlot && dataSO != nullptr)
    IGameAudio::Current().PlaySFX("bot_sound", dataSO->audioClip, Tuning::kBotSoundVolume, true, false);
  state_ = BotState::Moving;
  walkingTo_.Reset();
  // Sitting down made the body kinematic in OnDestinationSlot; that is undone for the walk and set
  // again on arrival.
  if (rigid) rigid->SetIsKinematic(false);
  movement->moveSpeed = speedMove * Tuning::kMergeWalkSpeedFactor;
  const Platform::Vector3 target = slot->transform()->position();
  Platform::Log::Info("move to slot 1 (" + std::to_string(target.x) + ", " + std::to_string(target.y) + ", " +
                      std::to_string(target.z) + ")");
  // Arrival here does not go through OnDestinationSlot: state_ stays Moving and no slot is filled,
  // so what follows is up to onMoveDone, which may be empty.
  movement->MoveTo(target, [this, done = std::move(onMoveDone)] {
    if (rigid) {
      rigid->SetVelocity(Platform::Vector3::zero());
      rigid->SetIsKinematic(true);
    }
    if (done) done();
  });
  SetAnimMoving();
  SetTrigger(false);
  SetHighlightObject(false);
}

void BotController::OnShowTalk(const std::string& talk, Platform::Color color) {
  if (uiCanvas) uiCanvas->OnShowTalk(talk, color);
}

void BotController::SetAnimatorsMoving(bool moving) {
  for (const Platform::Handle<Platform::Animator>& animator : animators)
    if (animator) animator->SetBool(kAnimMoving, moving);
}

void BotController::SetTrigger(bool enabled) {
  if (colliderTrigger) colliderTrigger->SetEnabled(enabled);
}

void BotController::CreativeMode() {
  const GameData* registry = GameData::Get();
  if (registry == nullptr || !registry->creative_mode) return;
  if (animators.empty()) LoadComponent();
  // More than one animator is taken to mean that the copies exist: a model with one animator and
  // its two copies make three.
  if (animators.size() > 1) return;
  if (!modelContainer) {
    Platform::Log::Warning("Model container not assigned!");
    return;
  }
  if (animators.empty() || !animators.front()) return;
  Platform::GameObject* model = animators.front()->gameObject();
  const Platform::Vector3 home = model->transform()->localPosition();
  model->transform()->SetLocalPosition(home + Platform::Vector3::forward() * Tuning::kCreativeModelForward);
  const float side = posDuplicateModel * Tuning::kCreativeCopySide;
  const Platform::Vector3 back = Platform::Vector3::back() * Tuning::kCreativeCopyBack;
  // The copies are placed from home, the model's position before its step forward, so that step
  // does not shift them.
  for (const Platform::Vector3& offset : {Platform::Vector3::left() * side, Platform::Vector3::right() * side}) {
    Platform::GameObject* copy = Platform::InstantiateCopy(*model, modelContainer->transform());
    if (copy != nullptr) copy->transform()->SetLocalPosition(home + offset + back);
  }
  // The list is rebuilt so that SetAnimMoving and SetAnimIdle reach the copies too.
  animators.clear();
  for (Platform::Animator* animator : gameObject()->GetComponentsInChildren<Platform::Animator>(true))
    animators.emplace_back(animator);
}

}  // namespace Ombrel::Bot
