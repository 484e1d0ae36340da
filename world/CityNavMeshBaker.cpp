/*
 * Gathers voxel faces and box colliders into one build input, builds a navigation mesh from it and
 * installs the result. Start either bakes at once or subscribes to the environment's event, and
 * OnDestroy withdraws that subscription. CollectInput reads the scene as it stands at that moment,
 * so objects added or moved later are not reflected in the mesh.
 */
#include "world/CityNavMeshBaker.h"

#include <array>

#include "platform/engine/Engine.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "state/LayerName.h"
#include "state/TagName.h"

namespace Ombrel::Map {

using Platform::NavMeshBuildInput;
using Platform::Vector3;

namespace {

bool IsStaticSolid(const Platform::BoxCollider& box) {
  return box.enabled() && !box.isTrigger() && box.attachedRigidbody() == nullptr &&
         !box.CompareTag(Utils::TagName::Tag_Gate_House);
}

// The six faces of a box as triangles wound outwards; only the top may be walkable.
void AddBoxSurface(NavMeshBuildInput& input, const Platform::BoxCollider& box) {
  const Platform::Transform* t = box.transform();
  const Vector3 half = box.size() * 0.5f;
  // The signs pick a corner in the box's local space before it goes to world space: for size (2,
  // 4, 2) centred on 0, signs (1, 1, -1) give (1, 2, -1).
  const auto corner = [&](float sx, float sy, float sz) {
    return t->TransformPoint(box.center() + Vector3{sx * half.x, sy * half.y, sz * half.z});
  };
  struct Face {
    Vector3 normal;
    std::array<Vector3, 4> signs;
  };
  const std::array<Face, 6> faces{{
      {{0, 1, 0}, {{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}}},
      {{0, -1, 0}, {{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}}},
      {{1, 0, 0}, {{{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}}},
      {{-1, 0, 0}, {{{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}}},
      {{0, 0, 1}, {{{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}}},
      {{0, 0, -1}, {{{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}}},
  }};
  for (const Face& face : faces) {
    std::array<Vector3, 4> p;
    for (size_t i = 0; i < 4; ++i) p[i] = corner(face.signs[i].x, face.signs[i].y, face.signs[i].z);
    const Vector3 outward = t->TransformDirection(face.normal);
    // A mirroring scale turns the corner order inside out. Swapping the second and fourth corners
    // reverses the winding while keeping the same quad.
    if (Vector3::Dot(Vector3::Cross(p[1] - p[0], p[2] - p[0]), outward) < 0.0f) std::swap(p[1], p[3]);
    // The local normal decides, so the walkable face is the box's own top however the object is
    // rotated.
    const uint8_t area = face.normal.y > 0.5f ? NavMeshBuildInput::kWalkable : NavMeshBuildInput::kNotWalkable;
    input.AddQuad(p[0], p[1], p[2], p[3], area);
  }
}

void AddObstacle(NavMeshBuildInput& input, const Platform::BoxCollider& box) {
  const Platform::Transform* t = box.transform();
  // The obstacle takes its rotation separately, so the half extents carry only the scale: size (2,
  // 1, 4) with scale (2, 1, 1) gives (2, 0.5, 2).
  input.AddObstacle(t->TransformPoint(box.center()), Vector3::Scale(box.size(), t->lossyScale()) * 0.5f, t->rotation());
}

}  // namespace

void CityNavMeshBaker::Start() {
  if (!environment) environment = Platform::CubelaneEnvironment::instance();
  if (!environment) {
    Platform::Log::Error("[CityNavMesh] no voxel environment; the city has no navigation mesh");
    return;
  }
  // Existing chunks also count as ready, since waiting for an event that has already been raised
  // would leave the city without a mesh.
  if (environment->initialized() || environment->chunkCount() > 0) {
    Bake();
    return;
  }
  // The callback holds a handle instead of a bare this, so it does nothing once the component is
  // gone.
  Platform::Handle<CityNavMeshBaker> self = this;
  initializedToken_ = environment->OnInitialized.Add([self] {
    if (self) self->Bake();
  });
}

void CityNavMeshBaker::OnDestroy() {
  // A token of 0 means that Start never subscribed.
  if (environment && initializedToken_ != 0) environment->OnInitialized.Remove(initializedToken_);
}

void CityNavMeshBaker::Bake() {
  if (baked) return;
  // Set before the build, so a failed build is not repeated by a later call either.
  baked = true;
  const NavMeshBuildInput input = CollectInput(environment.get());
  Platform::NavMeshBuildSettings settings;
  settings.agentRadius = kAgentRadius;
  std::unique_ptr<Platform::NavMeshData> mesh = Platform::NavMeshBuilder::Build(input, settings);
  if (!mesh) {
    Platform::Log::Error("[CityNavMesh] the navigation mesh could not be built");
    return;
  }
  Platform::Log::Info("[CityNavMesh] " + std::to_string(mesh->polygonCount()) + " polygons in " +
                      std::to_string(mesh->tileCount()) + " tiles from " + std::to_string(input.triangleCount()) +
                      " triangles and " + std::to_string(input.obstacles.size()) + " obstacles");
  Platform::NavMesh::SetNavMeshData(std::move(mesh));
}

NavMeshBuildInput CityNavMeshBaker::CollectInput(const Platform::CubelaneEnvironment* env) {
  NavMeshBuildInput input;
  if (env != nullptr) {
    Platform::VoxelTriangles voxels;
    env->CollectTriangles(voxels);
    // This replaces the vertex list, so the voxels have to go in before any box is appended. A
    // null environment skips the step and leaves only the boxes.
    input.vertices = std::move(voxels.vertices);
    input.indices.assign(voxels.indices.begin(), voxels.indices.end());
    input.areas.reserve(voxels.walkable.size());
    for (uint8_t walkable : voxels.walkable)
      input.areas.push_back(walkable != 0 ? NavMeshBuildInput::kWalkable : NavMeshBuildInput::kNotWalkable);
  }
  const int floorLayer = Platform::LayerMask::NameToLayer(Utils::LayerName::LAYER_FLOOR);
  for (Platform::BoxCollider* box : Platform::FindObjectsOfType<Platform::BoxCollider>()) {
    if (!IsStaticSolid(*box)) continue;
    // A negative layer means the name is not defined; every static box then becomes an obstacle.
    if (floorLayer >= 0 && box->gameObject()->layer() == floorLayer)
      AddBoxSurface(input, *box);
    else
      AddObstacle(input, *box);
  }
  return input;
}

}  // namespace Ombrel::Map
