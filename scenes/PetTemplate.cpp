/*
 * Makes one template per pet name, each a small box figure that follows by navigation. RegisterAll
 * binds every distinct name to a builder, and Build uses that name for the object and its colour,
 * so pets differ by name and share shape, physics and animator. The collider ignores characters
 * and house layers, while the navigation agent and the mover carry the pet along.
 */
#include "scenes/PetTemplate.h"

#include <functional>
#include <memory>
#include <set>

#include "world/EntityMovement.h"
#include "world/PetController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Template.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/TemplateParts.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

// Created once at the first call and shared by the pets. It declares a single float, which
// PetController names, and one idle state.
std::shared_ptr<const AnimatorController> PetAnimator() {
  static std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("Pet");
    c->AddFloat(Ombrel::NPC::PetController::kAnimForward);
    const int body = c->AddLayer("Base Layer");
    c->AddState(body, AnimatorController::State("Idle"));
    return c;
  }();
  return controller;
}

// Picks the colour from the name, so a pet keeps it for the whole run without storing it. A hash
// of 10 gives 10 % 4 = 2, the green entry; different names can land on the same colour.
Color PetColor(const std::string& name) {
  static const Color palette[] = {{0.85f, 0.65f, 0.45f, 1}, {0.95f, 0.95f, 0.9f, 1}, {0.3f, 0.8f, 0.4f, 1},
                                  {0.95f, 0.75f, 0.85f, 1}};
  return palette[std::hash<std::string>{}(name) % std::size(palette)];
}

// A pet walks through everyone and every gate: it only follows, it never blocks or is shut out.
int32_t PassedLayers() {
  // Layers are listed by name, so a new house layer would stop pets until it is added here.
  return LayerMask::GetMask({"Player", "Npc", "Bot", "Pet", "House", "House1", "House2", "House3", "House4", "House5",
                             "House6", "House7", "House8"});
}

}  // namespace

void PetTemplate::RegisterAll(const std::vector<std::string>& names) {
  // The set removes repeats: "cat", "", "cat" leads to a single registration, as the empty name is
  // skipped.
  for (const std::string& name : std::set<std::string>(names.begin(), names.end())) {
    if (name.empty()) continue;
    // The name is captured by value, because the set it comes from is gone when the loop ends and
    // the builder runs later.
    TemplateRegistry::Register(name, [name] { return Build(name); });
  }
}

GameObject* PetTemplate::Build(const std::string& name) {
  GameObject* root = GameObject::Create(name);
  root->SetLayer(TemplateParts::Layer("Pet"));
  // Frozen rotation keeps collisions from tipping the pet over.
  root->AddComponent<Rigidbody>()->SetFreezeRotation(true);
  auto* capsule = root->AddComponent<CapsuleCollider>();
  capsule->SetRadius(kRadius);
  capsule->SetHeight(kHeight);
  // Half the height up, so the capsule stands on the root's origin and the pet's position is at
  // its feet.
  capsule->SetCenter({0.0f, kHeight * 0.5f, 0.0f});
  // The exclusion applies to this collider alone; layers outside the list, such as the floor,
  // still hold the pet up.
  capsule->SetExcludeLayers(PassedLayers());
  root->AddComponent<NavMeshAgent>()->obstacleAvoidanceType = ObstacleAvoidanceType::NoObstacleAvoidance;
  root->AddComponent<Ombrel::NPC::EntityMovement>();

  GameObject* model = GameObject::Create("Model", root->transform());
  model->SetLayer(root->layer());
  const Color color = PetColor(name);
  GameObject* torso =
      TemplateParts::Box(model->transform(), "Body", {0.0f, 0.2f, 0.0f}, {0.35f, 0.3f, 0.5f}, color, false);
  TemplateParts::Box(torso->transform(), "Head", {0.0f, 0.2f, 0.25f}, {0.25f, 0.25f, 0.25f}, color, false);
  torso->AddComponent<Animator>()->SetController(PetAnimator());

  // Added last, when the body, the agent and the mover are already on the object.
  root->AddComponent<Ombrel::NPC::PetController>();
  return root;
}

}  // namespace Hoardmania::Scenes
