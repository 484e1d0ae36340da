/*
 * Registers a builder for each character model the content lists and assembles the model when it
 * is asked for. RegisterAll pairs an item's template name with its colours; Build then makes the
 * box body, gives it the shared animator controller and adds the fashion attach points. The
 * content library has to be loaded before RegisterAll runs, since the names come from it.
 */
#include "scenes/CharacterModelTemplate.h"

#include <utility>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/Template.h"
#include "platform/render/BoxModelBuilder.h"
#include "player/AttachFashion.h"
#include "scenes/TemplateParts.h"
#include "state/ContentLibrary.h"

namespace Hoardmania::Scenes {

using namespace Platform;
using Ombrel::Data::Fashion_slot;

namespace {

// Colours by model template; an unknown template gets the rig's own.
HumanoidRig::Colours ColoursOf(const std::string& name) {
  // Built once, at the first call. Names are compared exactly, so "model_Robot" would not find
  // "model_robot".
  static const std::vector<std::pair<std::string, HumanoidRig::Colours>> known = {
      {"model_candy", {{1.0f, 0.8f, 0.65f, 1}, {0.95f, 0.35f, 0.6f, 1}, {0.55f, 0.25f, 0.55f, 1}, {0.95f, 0.95f, 0.95f, 1}}},
      {"model_quokka", {{0.72f, 0.52f, 0.36f, 1}, {0.55f, 0.38f, 0.25f, 1}, {0.4f, 0.3f, 0.2f, 1}, {0.2f, 0.15f, 0.1f, 1}}},
      {"model_robot", {{0.75f, 0.78f, 0.82f, 1}, {0.5f, 0.55f, 0.62f, 1}, {0.35f, 0.38f, 0.45f, 1}, {0.2f, 0.2f, 0.25f, 1}}},
      {"model_ninja", {{0.95f, 0.78f, 0.6f, 1}, {0.12f, 0.12f, 0.15f, 1}, {0.1f, 0.1f, 0.12f, 1}, {0.75f, 0.1f, 0.1f, 1}}},
  };
  for (const auto& [model, colours] : known)
    if (model == name) return colours;
  return {};
}

// Build makes one attach point per entry, so a slot missing here has no place on any model. The
// enum's number becomes part of the point's name, "Attach_" and the number.
constexpr Fashion_slot kSlots[] = {Fashion_slot::Hat,      Fashion_slot::Face,   Fashion_slot::Hair,
                                   Fashion_slot::Pant,     Fashion_slot::Shirt,  Fashion_slot::Backpack,
                                   Fashion_slot::Boot_L,   Fashion_slot::Boot_R, Fashion_slot::Model,
                                   Fashion_slot::Tail};

}  // namespace

// Built at the first call and then shared by all models; it is handed out as const, so one model
// cannot change it for the others.
std::shared_ptr<const AnimatorController> CharacterModelTemplate::Controller() {
  static std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("Character");
    for (const char* name : {"Forward", "Turn", "Jump", "JumpLeg"}) c->AddFloat(name);
    // Starts at 1 so that an attack runs at its normal speed before anything writes the parameter.
    c->AddFloat("AttackSpeed", 1.0f);
    for (const char* name : {"Crouch", "OnGround", "Stealing", "Attacking", "KnockbackFall", "Ride"}) c->AddBool(name);
    const int body = c->AddLayer("Base Layer");
    c->AddState(body, AnimatorController::State("Grounded").Length(0.7f).RootMotion(kWalkSpeed, "Forward"));
    c->AddState(body, AnimatorController::State("Jump").Length(0.8f).PlayOnce("Grounded"));
    c->AddState(body, AnimatorController::State("KnockbackFall").Length(3.0f).PlayOnce("Grounded"));
    // At weight 0 this layer leaves the pose untouched, so the weight has to be raised for an
    // attack to show.
    const int upper = c->AddLayer("Upper Body", 0.0f);
    c->AddState(upper, AnimatorController::State("Empty"));
    c->AddState(upper, AnimatorController::State("Attack").Length(1.0f).SpeedFrom("AttackSpeed").PlayOnce("Empty"));
    return c;
  }();
  return controller;
}

// Items of another kind and items without a template are passed over.
void CharacterModelTemplate::RegisterAll() {
  for (const auto& item : Ombrel::ContentLibrary::Get().items) {
    if (item->itemType != Ombrel::Data::ItemType::Fashion || item->itemTemplate.empty()) continue;
    // The builder captures its own copy of the name, because it may run long after this loop has
    // ended.
    const std::string name = item->itemTemplate.name;
    TemplateRegistry::Register(name, [name] { return Build(name, ColoursOf(name)); });
  }
}

// Can be called directly with any name and colours. The attach points take the root's layer, so
// they are handled like the body.
GameObject* CharacterModelTemplate::Build(const std::string& name, const HumanoidRig::Colours& colours) {
  GameObject* root = GameObject::Create(name);
  root->SetLayer(TemplateParts::Layer("Body"));
  SkinnedMeshRenderer* body = BoxModelBuilder::Build(HumanoidRig::Describe(name, colours), root->transform());
  root->AddComponent<Animator>()->SetController(Controller());
  GameObject* attaches = GameObject::Create("FashionAttach", root->transform());
  attaches->SetLayer(root->layer());
  for (Fashion_slot slot : kSlots) {
    GameObject* point = GameObject::Create("Attach_" + std::to_string(static_cast<int>(slot)), attaches->transform());
    point->SetLayer(root->layer());
    auto* lender = point->AddComponent<SkinnedMeshRenderer>();
    // Without a body the attach points are still made, but their renderers have no bones to lend.
    if (body != nullptr) {
      lender->SetBones(body->bones());
      lender->SetRootBone(body->rootBone());
    }
    auto* attach = point->AddComponent<Ombrel::Fashion::AttachFashion>();
    attach->fashion_Slot = slot;
    attach->originMeshRenderer = lender;
  }
  return root;
}

}  // namespace Hoardmania::Scenes
