/*
 * Forwards scene queries to the running engine's PhysicsWorld and keeps the layer rules and
 * gravity in one static Settings. That state belongs to the process, not to a world, so it can be
 * set before an engine runs and stays when one ends. Changes to the layer rules raise a version
 * number, which PhysicsWorld makes part of the key for its remembered sphere casts.
 */
#include "platform/physics/Physics.h"

#include <array>

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

namespace {

struct Settings {
  std::array<uint32_t, 32> ignored{};  // bit b of ignored[a]: layers a and b never touch
  int32_t unheardByTriggers = 0;
  uint32_t version = 1;
  Vector3 gravity{0.0f, -9.81f, 0.0f};
};

Settings& settings() {
  static Settings s;
  return s;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask) {
  return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask) {
  // The null hit marks a yes-or-no ray, for which the world may stop at any hit instead of finding
  // the nearest.
  return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction triggers, int asLayer) {
  return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, {layerMask, triggers, asLayer}, hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int32_t layerMask) {
  return PhysicsWorld::Get().OverlapSphere(position, radius, layerMask);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
  auto& m = settings().ignored;
  // One row is enough to notice a change, since both are written together: ignoring 3 and 5 sets
  // bit 5 of row 3 and bit 3 of row 5.
  const uint32_t before = m[layer1];
  if (ignore) {
    m[layer1] |= 1u << layer2;
    m[layer2] |= 1u << layer1;
  } else {
    m[layer1] &= ~(1u << layer2);
    m[layer2] &= ~(1u << layer1);
  }
  if (m[layer1] != before) ++settings().version;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  return (settings().ignored[layer1] & (1u << layer2)) != 0;
}

void Physics::ResetLayerCollisions() {
  settings().ignored.fill(0);
  settings().unheardByTriggers = 0;
  ++settings().version;
}

void Physics::SetLayersUnheardByTriggers(int32_t layerMask) {
  if (settings().unheardByTriggers == layerMask) return;
  settings().unheardByTriggers = layerMask;
  ++settings().version;
}

int32_t Physics::layersUnheardByTriggers() { return settings().unheardByTriggers; }

uint32_t Physics::layerMatrixVersion() { return settings().version; }

Vector3 Physics::gravity() { return settings().gravity; }
// Leaves version alone, as gravity has no say in which layers pair.
void Physics::SetGravity(Vector3 gravity) { settings().gravity = gravity; }

}  // namespace Platform
