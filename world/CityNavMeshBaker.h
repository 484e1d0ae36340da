#pragma once
// Builds the city's navigation mesh once the voxel world is painted and the scene's static objects stand: every
// exposed voxel face (walkable where it is the top of a walkable voxel), and every static box collider of an active
// object. A box on the "Floor" layer is a surface to walk on (its six faces, the top walkable); any other box is an
// obstacle. Triggers, colliders of a rigid body and house gates (tag "Gate", open or shut at run time) are left out.
// Walkers keep kAgentRadius clear of walls: walkers cut a path corner by up to their stopping distance, so the mesh
// keeps them farther from walls than a body's own radius. The mesh replaces the current one (Platform::NavMesh). It
// bakes in its Start when the world is painted by then, otherwise when the environment raises OnInitialized; once only.
// Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/nav/NavMeshBuildInput.h"
#include "platform/voxel/CubelaneEnvironment.h"

namespace Ombrel::Map {

class CityNavMeshBaker : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::CubelaneEnvironment> environment;  // the environment instance when not set
  bool baked = false;

  static constexpr float kAgentRadius = 0.45f;  // m

  void Start() override;
  void OnDestroy() override;
  void Bake();
  static Platform::NavMeshBuildInput CollectInput(const Platform::CubelaneEnvironment* env);

 private:
  Platform::EventToken initializedToken_ = 0;
};

}  // namespace Ombrel::Map
