/*
 * Assembles a bot's game object from code: physics, navigation and mover on the root, with the box
 * model, the effect anchor and the label as children. Read turns a data node into Settings,
 * RegisterAll binds those settings to one builder per body name, and Build does the work when a
 * builder runs. Sizes and offsets are derived from the height, so one setting scales the whole
 * figure. The bots share a single animator controller, while the colour follows from the body
 * name.
 */
#include "scenes/BotBodyTemplate.h"

#include <functional>
#include <memory>
#include <set>

#include "world/EntityMovement.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Template.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/HighlightEffect.h"
#include "scenes/BotLabelTemplate.h"
#include "scenes/TemplateParts.h"
#include "state/TagName.h"
#include "ui/ColorOverlayController.h"
#include "world/BotController.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

// Built on the first call and then shared by every bot, which is why it is handed out as const: a
// change to it would reach them all.
std::shared_ptr<const AnimatorController> BotAnimator() {
  static std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("Bot");
    c->AddBool(Ombrel::Bot::BotController::kAnimMoving);
    const int body = c->AddLayer("Base Layer");
    c->AddState(body, AnimatorController::State("Idle"));
    c->AddState(body, AnimatorController::State("Walk").Length(0.6f));
    return c;
  }();
  return controller;
}

// A colour per body name, so different kinds look different.
Color BodyColor(const std::string& name) {
  static const Color palette[] = {{0.95f, 0.6f, 0.2f, 1}, {0.4f, 0.7f, 0.95f, 1}, {0.55f, 0.85f, 0.4f, 1},
                                  {0.9f, 0.4f, 0.6f, 1},  {0.7f, 0.5f, 0.9f, 1},  {0.95f, 0.85f, 0.3f, 1}};
  // The remainder picks one of six colours, so a hash of 20 gives index 2. A name keeps its colour
  // throughout a run, but two names can share one, so the colour does not identify a body.
  return palette[std::hash<std::string>{}(name) % std::size(palette)];
}

// The gates of every house and the other bots: a claimed bot walks in whatever the lock, and bots never queue.
int32_t PassedLayers() {
  return LayerMask::GetMask(
      {"Bot", "House", "House1", "House2", "House3", "House4", "House5", "House6", "House7", "House8"});
}

}  // namespace

// The fresh Settings supplies the fallbacks, so an entry missing from the node keeps the default
// from the header.
BotBodyTemplate::Settings BotBodyTemplate::Read(const DataNode& node) {
  Settings s;
  s.speedMove = node["speedMove"].Float(s.speedMove);
  s.radius = node["radius"].Float(s.radius);
  s.height = node["height"].Float(s.height);
  s.triggerRadius = node["triggerRadius"].Float(s.triggerRadius);
  s.stoppingDistance = node["stoppingDistance"].Float(s.stoppingDistance);
  return s;
}

void BotBodyTemplate::RegisterAll(const std::vector<std::string>& names, const Settings& settings) {
  // The set drops repeated names, so each is registered once, in sorted order rather than in the
  // caller's.
  for (const std::string& name : std::set<std::string>(names.begin(), names.end())) {
    // The name is the key in the registry, so a definition without a body name gets no template.
    if (name.empty()) continue;
    TemplateRegistry::Register(name, [name, settings] { return Build(name, settings); });
  }
}

GameObject* BotBodyTemplate::Build(const std::string& name, const Settings& settings) {
  GameObject* root = GameObject::Create(name);
  root->SetTag(Ombrel::Utils::TagName::Tag_Bot);
  root->SetLayer(TemplateParts::Layer("Bot"));
  Rigidbody* body = root->AddComponent<Rigidbody>();
  // Contacts may push the body but not tip it over; turning is left to code.
  body->SetFreezeRotation(true);
  auto* capsule = root->AddComponent<CapsuleCollider>();
  capsule->SetRadius(settings.radius);
  capsule->SetHeight(settings.height);
  // Raising the centre by half the height puts the capsule's foot at the object's origin: a height
  // of 1 gives a centre at 0.5 and a span from 0 to 1.
  capsule->SetCenter({0.0f, settings.height * 0.5f, 0.0f});
  capsule->SetExcludeLayers(PassedLayers());
  auto* trigger = root->AddComponent<SphereCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetRadius(settings.triggerRadius);
  trigger->SetCenter({0.0f, settings.height * 0.5f, 0.0f});
  // Only bots are excluded here, unlike on the capsule, so the trigger does not ignore the house
  // layers.
  trigger->SetExcludeLayers(LayerMask::GetMask({"Bot"}));
  // Agents would otherwise steer round one another, which goes against letting bots pass through
  // each other.
  root->AddComponent<NavMeshAgent>()->obstacleAvoidanceType = ObstacleAvoidanceType::NoObstacleAvoidance;
  root->AddComponent<Ombrel::NPC::EntityMovement>()->stoppingDistance = settings.stoppingDistance;
  root->AddComponent<HighlightEffect>();

  GameObject* model = GameObject::Create("Model", root->transform());
  model->SetLayer(root->layer());
  const Color color = BodyColor(name);
  // The proportions are written for a height of 1 and multiplied by the real one: at height 2 the
  // body's edge is 1.2 and its centre lies at 0.7.
  GameObject* torso = TemplateParts::Box(model->transform(), "Body", {0.0f, settings.height * 0.35f, 0.0f},
                                         Vector3{0.6f, 0.6f, 0.6f} * (settings.height / 1.0f), color, false);
  TemplateParts::Box(torso->transform(), "Head", {0.0f, settings.height * 0.5f, 0.1f},
                     Vector3{0.4f, 0.4f, 0.4f} * (settings.height / 1.0f), color, false);
  // The animator sits on the torso, not on the root, so a search for it from the bot has to
  // include children.
  torso->AddComponent<Animator>()->SetController(BotAnimator());
  model->AddComponent<Ombrel::Helpers::ColorOverlayController>();

  GameObject* effects = GameObject::Create("EffectBody", root->transform());
  effects->transform()->SetLocalPosition({0.0f, settings.height * 0.5f, 0.0f});
  GameObject* label = GameObject::Create("CanvasInfo", root->transform());
  // Keeps the label half a unit above the top of the capsule, at 1.5 for a height of 1.
  label->transform()->SetLocalPosition({0.0f, settings.height + 0.5f, 0.0f});
  BotLabelTemplate::Build(label->transform());

  // Added last, so the collider, agent, mover and child containers already exist if the controller
  // looks for them as it is added. The fields below are set only after that.
  auto* bot = root->AddComponent<Ombrel::Bot::BotController>();
  bot->colliderTrigger = trigger;
  bot->speedMove = settings.speedMove;
  bot->modelContainer = model;
  bot->effectBody = effects->transform();
  return root;
}

}  // namespace Hoardmania::Scenes
