/*
 * Builds turrets and the bullets they fire from two tables and registers a template for each row.
 * A turret is a chain of nested objects, foot, turning base, tilting head and fire point, whose
 * transforms are handed to MachenicCtr, while MachineRotate gets a pointer to that controller.
 * Turret and bullet are tied together only by the bullet's template name.
 */
#include "scenes/TurretTemplate.h"

#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ItemTemplates.h"
#include "scenes/TemplateParts.h"
#include "state/GameData.h"
#include "world/MachenicCtr.h"
#include "world/MachineBullet.h"
#include "world/MachineRotate.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

// After the item id come the bullet's template name, the range, the fire rate, the bullet count
// and the colour. The bullet name has to match a row of kBullets exactly, since nothing here
// checks it.
const TurretTemplate::Settings kTurrets[] = {
    {"turret_cannon", "item_turret_cannon", "bullet_cannon", 10.0f, 1.0f, 5, {0.35f, 0.45f, 0.35f, 1.0f}},
    {"turret_laser", "item_turret_laser", "bullet_laser", 12.0f, 0.5f, 8, {0.3f, 0.35f, 0.6f, 1.0f}},
};

const TurretTemplate::BulletSettings kBullets[] = {
    {"bullet_cannon", 15.0f, 0.3f, {0.15f, 0.15f, 0.15f, 1.0f}},
    {"bullet_laser", 25.0f, 0.25f, {1.0f, 0.2f, 0.2f, 1.0f}},
};

// Sets one bit per named layer: if two names were layers 8 and 9, the result would be 256 | 512 =
// 768. An unknown name counts as layer 0 and so adds bit 0 to the mask.
int32_t Mask(std::initializer_list<const char*> layers) {
  int32_t mask = 0;
  for (const char* layer : layers) mask |= 1 << TemplateParts::Layer(layer);
  return mask;
}

}  // namespace

void TurretTemplate::Register() {
  // The order of the two loops does not matter, because a turret refers to its bullet by name and
  // only when it is built.
  for (const Settings& turret : kTurrets) TemplateRegistry::Register(turret.name, [turret] { return Build(turret); });
  for (const BulletSettings& bullet : kBullets)
    TemplateRegistry::Register(bullet.name, [bullet] { return BuildBullet(bullet); });
}

GameObject* TurretTemplate::Build(const Settings& settings) {
  GameObject* root = GameObject::Create(settings.name);
  Transform* t = root->transform();
  auto* body = root->AddComponent<BoxCollider>();
  body->SetCenter({0.0f, 0.3f, 0.0f});
  body->SetSize({0.8f, 0.6f, 0.8f});
  TemplateParts::Box(t, "Foot", {0.0f, 0.3f, 0.0f}, {0.8f, 0.6f, 0.8f}, settings.color, false);
  // The base sits on top of the foot, which is 0.6 high. The head hangs under it, so turning the
  // base carries the barrel and fire point along, while tilting the head leaves the base still.
  GameObject* base = GameObject::Create("Center", t);
  base->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
  TemplateParts::Box(base->transform(), "Turn", {0.0f, 0.15f, 0.0f}, {0.6f, 0.3f, 0.6f}, settings.color, false);
  GameObject* head = GameObject::Create("Head", base->transform());
  head->transform()->SetLocalPosition({0.0f, 0.4f, 0.0f});
  TemplateParts::Box(head->transform(), "Barrel", {0.0f, 0.0f, 0.4f}, {0.15f, 0.15f, 0.8f}, {0.2f, 0.2f, 0.2f, 1.0f},
                     false);
  GameObject* fire = GameObject::Create("FirePoint", head->transform());
  // The barrel runs from 0 to 0.8 along the head's Z axis, so bullets start 0.1 beyond its end. At
  // rest the fire point is 0.6 + 0.4 = 1.0 above the ground.
  fire->transform()->SetLocalPosition({0.0f, 0.0f, 0.9f});

  auto* turret = root->AddComponent<Ombrel::Item::MachenicCtr>();
  turret->ID = settings.name;
  turret->data = Ombrel::GameData::GetItemDataById(settings.itemId);
  // The same box is both the turret's solid body and the collider handed to the controller, so
  // whatever the controller does to colliderDetect also affects whether the turret blocks
  // movement.
  turret->colliderDetect = body;
  turret->bulletTemplate = Template{settings.bullet};
  turret->center = base->transform();
  turret->head = head->transform();
  turret->firePoint = fire->transform();
  turret->layerTarget = Mask({"Player", "Npc"});
  turret->rangeMax = settings.rangeMax;
  turret->fireRate = settings.fireRate;
  turret->numberBullet = settings.numberBullet;
  GameObject* grip = GameObject::Create("PosHandle", t);
  turret->posHandle = grip->transform();
  auto* rotate = root->AddComponent<Ombrel::Item::MachineRotate>();
  rotate->ctr = turret;
  return root;
}

// The bullet has no collider of its own. The radius and the layer mask are all it is given for
// finding contacts, so a layer left out of the mask is one it is not told to hit.
GameObject* TurretTemplate::BuildBullet(const BulletSettings& settings) {
  GameObject* root = GameObject::Create(settings.name);
  TemplateParts::Box(root->transform(), "Shell", Vector3::zero(), {0.15f, 0.15f, 0.3f}, settings.color, false);
  auto* bullet = root->AddComponent<Ombrel::Item::MachineBullet>();
  bullet->speed = settings.speed;
  bullet->radiusCheck = settings.radius;
  bullet->layerContact = Mask({"Player", "Npc", "Voxel"});
  bullet->effectHit = Template{ItemTemplates::kHitEffect};
  return root;
}

}  // namespace Hoardmania::Scenes
