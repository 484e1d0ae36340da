#pragma once
// Scene queries and the global physics settings. Queries see every collider in the world, triggers included, at the
// poses of the last physics step (a collider that entered since is at the pose it entered with); a collider is never
// reported from inside (a ray starting inside a box does not hit it). Every query takes a layer mask (bit n for
// layer n). Main thread only.
//
// The layer matrix is symmetric and global: by default every layer touches every layer; LayerTable::Install sets
// a table of them. A change re-filters the pairs of the running world before its next step. Beside the matrix, the
// layers unheard by triggers hold solids that never form a pair with a trigger (see Collider.h); the game names
// there only geometry that no trigger handler reads.
#include <cstdint>
#include <vector>

#include "platform/engine/Mathf.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {

class Collider;

class Physics {
 public:
  static constexpr int32_t AllLayers = -1;
  static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
  static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;

  // The nearest hit along the ray within maxDistance; false for a zero direction or a non-positive distance.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int32_t layerMask = DefaultRaycastLayers);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int32_t layerMask = DefaultRaycastLayers);
  // The first collider a sphere of `radius` meets when it is swept from `origin` along `direction` for maxDistance;
  // hit.distance is how far its centre travelled, hit.point and hit.normal are the contact. A sphere that already
  // touches a collider where it starts reports it at distance 0. False for a zero direction, a non-positive
  // distance or a non-positive radius. With asLayer at 0 or above the sphere only meets what a solid collider on
  // that layer would touch: pairs the layer matrix ignores, and colliders whose excluded layers hold asLayer, are
  // passed through.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide, int asLayer = -1);
  // Every collider touching or inside the sphere, each once, ordered by instance id (creation order).
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int32_t layerMask = AllLayers);

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static void ResetLayerCollisions();  // every layer touches every layer again, and triggers hear every layer
  // Solids on these layers (bit n for layer n) and triggers never pair; a change re-filters like the matrix.
  static void SetLayersUnheardByTriggers(int32_t layerMask);
  static int32_t layersUnheardByTriggers();
  static uint32_t layerMatrixVersion();

  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
};

}  // namespace Platform
