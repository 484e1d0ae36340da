#pragma once
// The collectible creature. As a street bot it walks from its start gate through the city centre to its far gate and
// goes back to the pool there; claimed, it walks into its reserved slot and sits there; it can also be created
// straight into a slot (restore, evolution) or walk to its merge partner. Every walk goes through the EntityMovement
// on the same object; a new walk replaces the one under way, so a claimed street bot never reaches its far gate.
//
// The street trigger (colliderTrigger) is on only while the bot walks the street, so only free street bots can be
// touched. The label (IBotLabel) and the Rainbow overlay (IColorOverlay) are optional children; effects come from
// IGameEffect, sounds from IGameAudio. Arrival callbacks come from the mover's fixed step. Main thread only.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "world/EntityMovement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "state/BotDataSO.h"
#include "state/IPooled.h"
#include "world/IBotLabel.h"
#include "world/IColorOverlay.h"
#include "world/InteractObject.h"
#include "world/InterfaceRef.h"

namespace Ombrel::Building {
class SlotController;
}

namespace Ombrel::Bot {

class BotController : public Controller::InteractObject, public IPooled {
 public:
  enum class BotState : int32_t { Free = 0, Moving = 1, InSlot = 2 };

  static constexpr const char* kAnimMoving = "moving";

  Platform::Handle<Platform::Collider> colliderTrigger;
  const Data::BotDataSO* dataSO = nullptr;
  InterfaceRef<IBotLabel> uiCanvas;
  Platform::Handle<NPC::EntityMovement> movement;
  Platform::Handle<Platform::Transform> effectBody;
  Platform::Handle<Platform::GameObject> modelContainer;
  InterfaceRef<IColorOverlay> colorRainbow;
  float speedMove = 2.5f;
  std::vector<Platform::Handle<Platform::Animator>> animators;
  Platform::Handle<Platform::Rigidbody> rigid;
  Platform::Handle<Platform::GameObject> objVFXRarityBody;
  Platform::Handle<Platform::GameObject> endGate;
  float posDuplicateModel = 2.0f;
  std::unordered_map<Platform::Handle<Platform::Transform>, Platform::Handle<Platform::GameObject>> colorEffects;

  BotState State() const { return state_; }
  void SetState(BotState state) { state_ = state; }
  bool CanCollectBot() const { return state_ == BotState::Free; }
  // The slot a claimed bot is walking to; nullptr otherwise.
  Building::SlotController* WalkingTo() const;

  void LoadComponent() override;
  const Platform::Template& TemplatePool() const override { return templatePool_; }
  void SetTemplatePool(const Platform::Template& templatePool) override { templatePool_ = templatePool; }
  void Release() override;

  void InitMoveEnd(const Data::BotDataSO* data, Platform::GameObject* gateEnd, Platform::Transform* posCenter);
  void SetData();
  void SetEffect();
  void SetMatColor();
  void MoveToEndGate(Platform::Transform* centerPos);
  void MoveToSlot(Building::SlotController* slot);
  void OnDestinationSlot(Building::SlotController* slot);
  void InitSaveSlot(Building::SlotController* slot, const Data::BotDataSO* data);
  void InitOnPreview(const Data::BotDataSO* data);
  void MoveToMergeSlot(Building::SlotController* slot, std::function<void()> onMoveDone);
  void OnDestinationEndGate();
  void SetAnimMoving() { SetAnimatorsMoving(true); }
  void SetAnimIdle() { SetAnimatorsMoving(false); }
  void OnShowTalk(const std::string& talk, Platform::Color color);
  // Creative mode only: the bot's model stands in front of two copies of itself; once per bot.
  void CreativeMode();

  void Start() override;

 private:
  void SetAnimatorsMoving(bool moving);
  void SetTrigger(bool enabled);

  BotState state_ = BotState::Free;
  Platform::Template templatePool_;
  Platform::Handle<Building::SlotController> walkingTo_;
};

}  // namespace Ombrel::Bot
