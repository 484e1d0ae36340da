/*
 * Assembles the avatar from code and makes it available under a template name. Register ties kName
 * to Build with default Settings, and Spawn instantiates that name, so Register has to run before
 * Spawn. Build adds the physics parts and companions first and the controller after them, because
 * the controller is wired by plain pointers to the parts already made. The trigger and camera
 * companions come last and are then handed to the controller too.
 */
#include "scenes/PlayerAvatarTemplate.h"

#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Template.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/voxel/CubelanePlayer.h"
#include "player/CubelaneThirdPersonController.h"
#include "player/PlayerCharacterCamera.h"
#include "world/PlayerCharacterEquipment.h"
#include "player/PlayerCharacterFashion.h"
#include "player/PlayerCharacterTrigger.h"
#include "scenes/CharacterModelTemplate.h"
#include "scenes/GameLayers.h"
#include "scenes/TemplateParts.h"
#include "state/TagName.h"
#include "world/TriggerCtr.h"

namespace Hoardmania::Scenes {

using namespace Platform;
using Ombrel::Character::CubelaneThirdPersonController;

namespace {

GameObject* Marker(Transform* parent, const char* name, Vector3 localPosition, bool active = true) {
  GameObject* marker = GameObject::Create(name, parent);
  // The layer is copied from the parent at this moment and does not follow later changes, so Build
  // sets the root's layer before it makes any marker.
  marker->SetLayer(parent->gameObject()->layer());
  marker->transform()->SetLocalPosition(localPosition);
  marker->SetActive(active);
  return marker;
}

// What the orbit camera stops in front of: the city's walls, floors and voxels and every house's gates. Characters
// (the avatar, rivals, bots, pets) are on none of these layers, so the camera looks through them.
int32_t CameraWalls() {
  int32_t mask = LayerMask::GetMask({"Default", "Voxel", "Floor"});
  // rfind with position 0 is a prefix test: a layer named "House3" passes, one named "OldHouse"
  // does not. Each match sets the bit of its index, so index 9 adds 512. A new house layer joins
  // the mask by its name alone.
  for (const Platform::LayerTable::Layer& layer : GameLayers::layers)
    if (std::string_view(layer.name).rfind("House", 0) == 0) mask |= int32_t(1) << layer.index;
  return mask;
}

Camera* OrbitCamera(Transform* parent) {
  GameObject* go = GameObject::Create("Main Camera", parent);
  go->SetTag("MainCamera");
  auto* camera = go->AddComponent<Camera>();
  camera->SetFieldOfView(60.0f);
  camera->SetNearClipPlane(0.1f);  // a short reach past the eye lets the camera come close to walls without cutting them
  camera->SetFarClipPlane(300.0f);
  return camera;
}

}  // namespace

void PlayerAvatarTemplate::Register() {
  // The template is built with the default Settings; other sizes or speeds need a direct call of
  // Build.
  TemplateRegistry::Register(kName, [] { return Build(Settings{}); });
}

GameObject* PlayerAvatarTemplate::Spawn(Vector3 position, float heading) {
  // The heading is the middle angle, the turn about y, so the avatar is placed upright whatever
  // value is passed.
  return Instantiate(Template{kName}, position, Quaternion::Euler(0.0f, heading, 0.0f));
}

GameObject* PlayerAvatarTemplate::Build(const Settings& s) {
  GameObject* root = GameObject::Create(kName);
  root->SetTag(Ombrel::Utils::TagName::Tag_Player);
  root->SetLayer(TemplateParts::Layer("Player"));
  Transform* t = root->transform();
  auto* body = root->AddComponent<Rigidbody>();
  body->SetMass(s.mass);
  body->SetFreezeRotation(true);
  auto* capsule = root->AddComponent<CapsuleCollider>();
  capsule->SetRadius(s.radius);
  capsule->SetHeight(s.height);
  // Half the height as centre puts the capsule's bottom at the root's origin: with a height of 1.8
  // the centre is 0.9 and the body spans 0 to 1.8. A spawn position is therefore where the feet
  // stand.
  capsule->SetCenter({0.0f, s.height * 0.5f, 0.0f});
  auto* trigger = root->AddComponent<SphereCollider>();
  trigger->SetIsTrigger(true);
  // With the defaults this sphere reaches 0.7 from the axis against the capsule's 0.35, so
  // contacts are noticed before the solid body touches.
  trigger->SetRadius(s.triggerRadius);
  trigger->SetCenter({0.0f, s.height * 0.5f, 0.0f});
  auto* animator = root->AddComponent<Animator>();
  animator->SetController(CharacterModelTemplate::Controller());
  root->AddComponent<CubelanePlayer>();
  auto* fashion = root->AddComponent<Ombrel::Character::PlayerCharacterFashion>();
  auto* equipment = root->AddComponent<Ombrel::Character::PlayerCharacterEquipment>();

  // The box is 0.3 taller than the body and shares its centre, so at a height of 1.8 it spans
  // -0.15 to 1.95 and encloses the capsule at both ends.
  GameObject* shield = TemplateParts::Box(t, "EffectShield", {0.0f, s.height * 0.5f, 0.0f},
                                          {1.3f, s.height + 0.3f, 1.3f}, {0.35f, 0.8f, 1.0f, 0.35f}, false);
  shield->SetActive(false);
  GameObject* stun =
      TemplateParts::Box(t, "EffectStun", {0.0f, s.height + 0.35f, 0.0f}, {0.3f, 0.08f, 0.3f}, {1.0f, 0.9f, 0.1f, 1}, false);
  stun->SetActive(false);
  GameObject* carry = Marker(t, "StealContainer", {0.0f, s.height + 0.15f, 0.35f});
  // This pose stands 1.6 in front of the avatar and is turned half round to look back at it. Its
  // height of 1.55, like the 1.2 of "AttackAim", is fixed, whereas the effects and the carry point
  // follow s.height; a different height in Settings needs these two adjusted by hand.
  GameObject* face = Marker(t, "CameraFace", {0.0f, 1.55f, 1.6f});
  face->transform()->SetLocalRotation(Quaternion::Euler(5.0f, 180.0f, 0.0f));
  GameObject* smoke = Marker(t, "SmokeFootStep", {0.0f, 0.05f, -0.2f});

  // The shield and the stun mark are already inactive here, so the controller needs these pointers
  // to switch them on.
  auto* controller = root->AddComponent<CubelaneThirdPersonController>();
  controller->rb = body;
  controller->capsule = capsule;
  controller->animatorVoxel = animator;
  controller->fashion = fashion;
  controller->equipment = equipment;
  controller->effectShield = shield;
  controller->effectStun = stun->transform();
  controller->stealContainer = carry->transform();
  controller->cameraFaceObj = face;
  controller->smokeFootStep = smoke;
  controller->moveSpeedMultiplier = s.moveSpeedMultiplier;
  controller->movingTurnSpeed = 720.0f;
  controller->stationaryTurnSpeed = 540.0f;
  controller->cameraDistance = s.cameraDistance;
  controller->cameraPitch = s.cameraPitch;
  controller->cameraBlockingLayers = CameraWalls();
  controller->jumpSound = Ombrel::Data::SoundRef{"jump"};
  controller->m_Camera = OrbitCamera(t);

  auto* contacts = root->AddComponent<Ombrel::Character::PlayerCharacterTrigger>();
  // TriggerCtr sits on the root, on the same object as the sphere trigger above.
  contacts->triggerCtr = root->AddComponent<Ombrel::Utils::TriggerCtr>();
  controller->trigger = contacts;
  auto* companion = root->AddComponent<Ombrel::Character::PlayerCharacterCamera>();
  companion->cameraRotateAtk = Marker(t, "AttackAim", {0.0f, 1.2f, 0.0f})->transform();
  companion->inputAtk = Ombrel::ScriptableObjects::InputChannelSO::Asset(
      Ombrel::ScriptableObjects::InputChannelSO::kAttackChannel);
  controller->playerCamera = companion;
  return root;
}

}  // namespace Hoardmania::Scenes
