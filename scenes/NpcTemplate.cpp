/*
 * Assembles a rival from physics, navigation, a simple box figure and its behaviour components,
 * and registers that builder under the manager's template name. The solid sphere and the trigger
 * capsule share the root, whose origin is at the feet. NPCController is the hub: it receives
 * pointers to the equipment, label, stun effect, blocking sphere, model, animation and trigger.
 * The animator contract is a separate function, so code that supplies other models can ask for the
 * same parameters and states.
 */
#include "scenes/NpcTemplate.h"

#include "world/EntityMovement.h"
#include "npc/NPCBehaviorTree.h"
#include "npc/NPCController.h"
#include "npc/NPCManager.h"
#include "npc/NpcAnimation.h"
#include "npc/NpcConstants.h"
#include "npc/NpcTrigger.h"
#include "platform/anim/Animator.h"
#include "world/PlayerCharacterEquipment.h"
#include "platform/engine/Template.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/TemplateParts.h"
#include "state/TagName.h"

namespace Hoardmania::Scenes {

using namespace Platform;
using Ombrel::NPC::NpcAnimation;

// Built at the first call and then shared, so the rivals made here use one read-only controller.
std::shared_ptr<const AnimatorController> NpcTemplate::Animator() {
  static std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("Npc");
    c->AddFloat(NpcAnimation::moveSpeedParam);
    c->AddFloat(NpcAnimation::attack_speed);
    c->AddBool(NpcAnimation::isStealingParam);
    c->AddBool(NpcAnimation::knockbackState);
    c->AddBool(NpcAnimation::anim_ride);
    c->AddBool(NpcAnimation::anim_attack);
    const int body = c->AddLayer("Base Layer");
    c->AddState(body, AnimatorController::State("Grounded"));
    // The same name serves as the bool parameter above and as this state. The state lasts 2
    // seconds and plays once instead of looping.
    c->AddState(body, AnimatorController::State(NpcAnimation::knockbackState).Length(2.0f).PlayOnce());
    // The layer starts at weight 0, so its attack state does not affect the pose until the weight
    // is raised.
    const int upper = c->AddLayer("UpperBody", 0.0f);
    c->AddState(upper, AnimatorController::State("Empty"));
    c->AddState(upper, AnimatorController::State(NpcAnimation::attackAnimationState).Length(1.2f).PlayOnce());
    return c;
  }();
  return controller;
}

void NpcTemplate::Register() {
  TemplateRegistry::Register(Ombrel::NPC::NPCManager::kTemplateName, [] { return Build(); });
}

GameObject* NpcTemplate::Build() {
  GameObject* root = GameObject::Create(Ombrel::NPC::NPCManager::kTemplateName);
  root->SetTag(Ombrel::Utils::TagName::Tag_Npc);
  root->SetLayer(TemplateParts::Layer("Npc"));
  auto* rigidbody = root->AddComponent<Rigidbody>();
  rigidbody->SetMass(Ombrel::NPC::Tuning::kBodyMass);
  rigidbody->SetFreezeRotation(true);
  auto* sphere = root->AddComponent<SphereCollider>();
  sphere->SetRadius(kRadius);
  // Lifted by its own radius, the sphere rests on the root's origin and spans y = 0 to 0.8, so the
  // root's position is ground level.
  sphere->SetCenter({0.0f, kRadius, 0.0f});
  auto* trigger = root->AddComponent<CapsuleCollider>();
  trigger->SetIsTrigger(true);
  // A trigger reports overlaps without pushing, so blocking is left to the sphere. Centred at half
  // its height, the capsule spans the whole body from 0 to 1.6.
  trigger->SetRadius(kRadius);
  trigger->SetHeight(kHeight);
  trigger->SetCenter({0.0f, kHeight * 0.5f, 0.0f});
  // Agents do not steer around each other.
  root->AddComponent<NavMeshAgent>()->obstacleAvoidanceType = ObstacleAvoidanceType::NoObstacleAvoidance;
  root->AddComponent<Ombrel::NPC::EntityMovement>();

  GameObject* model = GameObject::Create("Model", root->transform());
  // The layer is copied explicitly, since being a child does not pass it on.
  model->SetLayer(root->layer());
  const Color skin{0.85f, 0.3f, 0.3f, 1.0f};
  GameObject* torso = TemplateParts::Box(model->transform(), "Body", {0.0f, 0.7f, 0.0f}, {0.6f, 0.8f, 0.35f}, skin, false);
  TemplateParts::Box(torso->transform(), "Head", {0.0f, 0.65f, 0.0f}, {0.45f, 0.45f, 0.45f}, skin, false);
  // The animator sits on the model and not on the root, so it goes with the figure it moves.
  model->AddComponent<Platform::Animator>()->SetController(Animator());

  GameObject* stun = TemplateParts::Box(root->transform(), "EffectStun", {0.0f, kHeight + 0.25f, 0.0f},
                                        {0.5f, 0.08f, 0.5f}, {1.0f, 0.9f, 0.2f, 1.0f}, false);
  // Hidden until a stun switches it on. It sits at y = 1.85, and the name label at 2.2 stays clear
  // above it.
  stun->SetActive(false);

  // The attach points: filled from the character model's bones at the rival's first frame.
  auto* equipment = root->AddComponent<Ombrel::Character::PlayerCharacterEquipment>();
  // Added after the equipment, the stun effect and the model, because its fields point to them.
  auto* body = root->AddComponent<Ombrel::NPC::NPCController>();
  body->equipment = equipment;
  body->txtName = TemplateParts::WorldLabel(root->transform(), "TxtName", {0.0f, kHeight + 0.6f, 0.0f}, "", 24.0f);
  body->effectStun = stun;
  // The solid sphere and not the trigger capsule: this is the collider that blocks others.
  body->blockColider = sphere;
  body->modelCharacter = model;
  root->AddComponent<KT52::NPC::NPCBehaviorTree>();
  // The animation and trigger components are created last and stored in the controller in the same
  // step, so the finished body refers to both.
  body->npcAnimation = root->AddComponent<NpcAnimation>();
  body->npcTrigger = root->AddComponent<Ombrel::NPC::NpcTrigger>();
  return root;
}

}  // namespace Hoardmania::Scenes
