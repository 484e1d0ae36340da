/*
 * Registers one template per row of a table of vehicles, each just a coloured box with a mount
 * point on top. The boxes have no collider, so a vehicle does not block or touch anything by
 * itself.
 */
#include "scenes/VehicleTemplate.h"

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "scenes/TemplateParts.h"
#include "world/VehicleController.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

struct Vehicle {
  const char* name;
  Vector3 size;
  Color color;
};

const Vehicle kVehicles[] = {
    {"vehicle_skateboard", {0.3f, 0.08f, 0.9f}, {0.9f, 0.5f, 0.1f, 1.0f}},
    {"vehicle_scooter", {0.3f, 0.1f, 1.0f}, {0.2f, 0.7f, 0.9f, 1.0f}},
    {"vehicle_bike", {0.25f, 0.6f, 1.3f}, {0.8f, 0.15f, 0.15f, 1.0f}},
    {"vehicle_dragon", {0.9f, 0.7f, 2.0f}, {0.3f, 0.75f, 0.3f, 1.0f}},
};

// The body is raised by half its height so that it rests on the root's origin, and the mount goes
// at its top. For the bike, 0.6 high, the body is centred at 0.3 and the mount is at 0.6.
GameObject* Build(const Vehicle& vehicle) {
  GameObject* root = GameObject::Create(vehicle.name);
  TemplateParts::Box(root->transform(), "Body", {0.0f, vehicle.size.y * 0.5f, 0.0f}, vehicle.size, vehicle.color, false);
  GameObject* mount = GameObject::Create("PosHandle", root->transform());
  mount->transform()->SetLocalPosition({0.0f, vehicle.size.y, 0.0f});
  root->AddComponent<Ombrel::Item::VehicleController>()->trsPosHandle = mount->transform();
  return root;
}

}  // namespace

void VehicleTemplate::Register() {
  // The lambda holds its own copy of the row, so the builder does not depend on the loop variable.
  for (const Vehicle& vehicle : kVehicles) TemplateRegistry::Register(vehicle.name, [vehicle] { return Build(vehicle); });
}

}  // namespace Hoardmania::Scenes
