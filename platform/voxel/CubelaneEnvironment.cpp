/*
 * Holds the voxel world: a table of voxel definitions and a map of chunks, which the terrain
 * generator paints once at Start. Painting stores the chunks first and then meshes each into
 * geometry and a collider, because a chunk's mesh depends on its neighbours. Queries floor a world
 * position to a voxel, find its chunk and then the index inside it. Update refreshes the input
 * controller and, on its first run, raises OnInitialized for those waiting on the environment. A
 * voxel's type index is the one-based place of its definition in the table, so the order of adding
 * decides the numbers stored in chunks.
 */
#include "platform/voxel/CubelaneEnvironment.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"
#include "platform/physics/MeshCollider.h"
#include "platform/voxel/ChunkMesher.h"
#include "platform/voxel/VoxelDefinitionFile.h"

namespace Platform {

namespace {

Handle<CubelaneEnvironment>& current() {
  static Handle<CubelaneEnvironment> h;
  return h;
}

Vector3Int VoxelOf(Vector3 p) {
  // Floor, not a plain cast: -0.3 belongs to voxel -1, while a cast would round it towards zero
  // into voxel 0.
  return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), static_cast<int>(std::floor(p.z))};
}

std::string ChunkName(Vector3Int c) {
  return "Chunk " + std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z);
}

}  // namespace

CubelaneEnvironment* CubelaneEnvironment::instance() { return current().get(); }

void CubelaneEnvironment::Awake() {
  if (current() && current().get() != this) {
    Log::Warning("A second CubelaneEnvironment was ignored");
    return;
  }
  current() = Handle<CubelaneEnvironment>(this);
}

void CubelaneEnvironment::OnDestroy() {
  // An environment that was ignored at Awake must not clear the registration of the one in use.
  if (current().get() == this) current().Reset();
  // The generator holds a plain pointer back, which would dangle if the generator outlived this
  // object.
  if (terrainGenerator && terrainGenerator->env == this) terrainGenerator->env = nullptr;
}

void CubelaneEnvironment::Start() { PaintWorld(); }

void CubelaneEnvironment::Update() {
  if (CubelaneInputController* in = input_.get(); in != nullptr && in->isActiveAndEnabled()) in->UpdateInputState();
  if (initialized_) return;
  // Set before the event, so a controller that starts inside a listener sees initialized() as true
  // and does not wait for an event that is not raised again.
  initialized_ = true;
  OnInitialized.Invoke();
}

void CubelaneEnvironment::SetInputController(CubelaneInputController* controller) {
  input_ = controller;
  if (controller != nullptr) controller->Initialize();
}

// ---------------------------------------------------------------- definitions

VoxelDefinition* CubelaneEnvironment::AddVoxelDefinition(const VoxelDefinition& definition) {
  // The name is looked up before copying, so a duplicate costs no copy and logs no warning.
  if (VoxelDefinition* known = GetVoxelDefinition(definition.name)) return known;
  // Each copy has its own allocation, so the raw pointers in definitions_ stay valid when this
  // vector grows.
  ownedDefinitions_.push_back(std::make_unique<VoxelDefinition>(definition));
  return AddVoxelDefinition(ownedDefinitions_.back().get());
}

// Stores the pointer itself, so the definition must outlive its use in the table. The result may
// differ from the argument: on a name clash it is the earlier definition, and when the table is
// full it is null.
VoxelDefinition* CubelaneEnvironment::AddVoxelDefinition(VoxelDefinition* definition) {
  if (definition == nullptr) return nullptr;
  for (VoxelDefinition* d : definitions_)
    if (d == definition) return d;
  if (VoxelDefinition* known = GetVoxelDefinition(definition->name)) {
    Log::Warning("Voxel definition '" + LogText::Escape(definition->name) +
                 "' is already in the table; the first one is used");
    return known;
  }
  // The index is the size after adding, so the highest one given out is 65534, which still fits in
  // uint16_t.
  if (definitions_.size() >= 0xFFFE) {
    Log::Error("Too many voxel definitions; '" + LogText::Escape(definition->name) + "' was not added");
    return nullptr;
  }
  definitions_.push_back(definition);
  // Taken after the push, so the first definition gets 1; FillPadded uses 0 where there is no
  // voxel.
  definition->index = static_cast<uint16_t>(definitions_.size());
  table_ = VoxelTypeTable(definitions_);
  return definition;
}

VoxelDefinition* CubelaneEnvironment::GetVoxelDefinition(const std::string& name) const {
  for (VoxelDefinition* d : definitions_)
    if (d->name == name) return d;
  return nullptr;
}

bool CubelaneEnvironment::LoadVoxelDefinitions(const std::string& path) {
  VoxelWorldData data;
  // Nothing is added when loading fails. Afterwards the result is true even if some definitions
  // were already known or refused.
  if (!VoxelDefinitionFile::Load(path, data)) return false;
  for (const VoxelDefinition& d : data.definitions) AddVoxelDefinition(d);
  return true;
}

// ---------------------------------------------------------------- chunks

VoxelChunk* CubelaneEnvironment::GetChunk(Vector3Int c) const {
  // The key runs y, z, x, as PaintWorld stores it; both places must keep the same order.
  auto it = chunks_.find({c.y, c.z, c.x});
  return it == chunks_.end() ? nullptr : it->second.get();
}

VoxelChunk* CubelaneEnvironment::GetChunkAt(Vector3 position) const {
  return GetChunk(VoxelChunk::CoordsOf(VoxelOf(position)));
}

// On failure chunk is null and voxelIndex is left as it was, so the index may be used only after a
// true result.
bool CubelaneEnvironment::GetVoxelIndex(Vector3 position, VoxelChunk*& chunk, int& voxelIndex) const {
  const Vector3Int v = VoxelOf(position);
  chunk = GetChunk(VoxelChunk::CoordsOf(v));
  if (chunk == nullptr) return false;
  const Vector3Int o = chunk->originVoxel();
  voxelIndex = VoxelChunk::VoxelIndex(v.x - o.x, v.y - o.y, v.z - o.z);
  return true;
}

Voxel CubelaneEnvironment::GetVoxel(Vector3 position) const {
  VoxelChunk* chunk = nullptr;
  int index = 0;
  return GetVoxelIndex(position, chunk, index) ? chunk->voxels[index] : Voxel{};
}

std::vector<VoxelChunk*> CubelaneEnvironment::chunks() const {
  std::vector<VoxelChunk*> out;
  out.reserve(chunks_.size());
  // The map keeps ownership; the pointers last only as long as their chunks stay in it.
  for (const auto& [key, c] : chunks_) out.push_back(c.get());
  return out;
}

size_t CubelaneEnvironment::triangleCount() const {
  size_t n = 0;
  for (const auto& [key, c] : chunks_) n += c->geometry.triangleCount();
  return n;
}

void CubelaneEnvironment::PaintWorld() {
  if (painted_) return;
  // Set before the checks, so a call that ends early for want of a generator or bounds is not
  // repeated.
  painted_ = true;
  if (!terrainGenerator) {
    Log::Warning("CubelaneEnvironment has no terrain generator; the world stays empty");
    return;
  }
  CubelaneTerrainGenerator& gen = *terrainGenerator;
  gen.env = this;
  gen.Init();
  std::vector<VoxelDefinition*> extra;
  gen.GetTerrainVoxelDefinitions(&extra);
  // Definitions enter the table before any chunk is painted, since only then do they have the
  // index that voxels refer to.
  for (VoxelDefinition* d : extra) AddVoxelDefinition(d);
  const VoxelBounds bounds = gen.GetPaintBounds();
  if (bounds.empty()) {
    Log::Warning("The terrain generator covers no voxel; the world stays empty");
    return;
  }
  const Vector3Int lo = VoxelChunk::CoordsOf(bounds.min);
  const Vector3Int hi = VoxelChunk::CoordsOf(bounds.max);
  for (int y = lo.y; y <= hi.y; ++y)
    for (int z = lo.z; z <= hi.z; ++z)
      for (int x = lo.x; x <= hi.x; ++x) {
        auto chunk = std::make_unique<VoxelChunk>(Vector3Int{x, y, z});
        // A chunk the generator declines is freed at the end of the iteration, so empty regions
        // take no place in the map.
        if (gen.PaintChunk(chunk.get())) chunks_[{y, z, x}] = std::move(chunk);
      }
  // Meshing waits until the whole map is filled; inside the loop above, neighbours not yet painted
  // would count as empty.
  for (const auto& [key, c] : chunks_) ChunkRedraw(c.get());
  Log::Info("Voxel world painted: " + std::to_string(chunks_.size()) + " chunks, " + std::to_string(triangleCount()) +
            " triangles");
}

// Fills the chunk's own cells at 0 to N-1 and a border at -1 and N from the six face neighbours.
// Border edges and corners are not written.
void CubelaneEnvironment::FillPadded(const VoxelChunk& chunk, PaddedVoxels& out) const {
  constexpr int N = VoxelChunk::kSize;
  for (int y = 0; y < N; ++y)
    for (int z = 0; z < N; ++z)
      for (int x = 0; x < N; ++x) out.set(x, y, z, chunk.voxels[VoxelChunk::VoxelIndex(x, y, z)].typeIndex);
  const Vector3Int c = chunk.coords();
  // Each face-adjacent neighbour lends the slab of voxels that touches this chunk.
  auto lend = [&](Vector3Int step) {
    const VoxelChunk* n = GetChunk({c.x + step.x, c.y + step.y, c.z + step.z});
    for (int a = 0; a < N; ++a)
      for (int b = 0; b < N; ++b) {
        Vector3Int mine{a, b, 0}, theirs{a, b, 0};
        // For a step of +1 in x, the neighbour's column 0 lands at N; for -1, its column N-1 lands
        // at -1. The other two axes work alike.
        if (step.x != 0) mine = {step.x > 0 ? N : -1, a, b}, theirs = {step.x > 0 ? 0 : N - 1, a, b};
        if (step.y != 0) mine = {a, step.y > 0 ? N : -1, b}, theirs = {a, step.y > 0 ? 0 : N - 1, b};
        if (step.z != 0) mine = {a, b, step.z > 0 ? N : -1}, theirs = {a, b, step.z > 0 ? 0 : N - 1};
        // A missing neighbour lends type 0, so the world's rim is meshed as if it bordered on
        // empty space.
        const uint16_t type =
            n == nullptr ? 0 : n->voxels[VoxelChunk::VoxelIndex(theirs.x, theirs.y, theirs.z)].typeIndex;
        out.set(mine.x, mine.y, mine.z, type);
      }
  };
  for (Vector3Int step : {Vector3Int{1, 0, 0}, Vector3Int{-1, 0, 0}, Vector3Int{0, 1, 0}, Vector3Int{0, -1, 0},
                          Vector3Int{0, 0, 1}, Vector3Int{0, 0, -1}})
    lend(step);
}

// Rebuilds this chunk only. A change to voxels on its border also alters what the neighbour's mesh
// depends on, so that chunk needs its own call.
void CubelaneEnvironment::ChunkRedraw(VoxelChunk* chunk) {
  if (chunk == nullptr) return;
  PaddedVoxels padded;
  FillPadded(*chunk, padded);
  chunk->geometry = ChunkGeometry::Build(ChunkMesher::Mesh(padded, table_), chunk->originVoxel(), table_);
  ++chunk->geometryVersion;
  GameObject* go = chunk->object.get();
  // The object is made on the first redraw and reused later, when only its collision mesh is
  // replaced.
  if (go == nullptr) {
    go = GameObject::Create(ChunkName(chunk->coords()), transform());
    const int layer = LayerMask::NameToLayer(chunkLayer);
    if (layer < 0)
      Log::Warning("Chunk layer '" + LogText::Escape(chunkLayer) + "' is not defined; chunks go to layer 0");
    go->SetLayer(layer < 0 ? 0 : layer);
    go->AddComponent<MeshCollider>();
    chunk->object = go;
  }
  go->GetComponent<MeshCollider>()->SetMesh(chunk->geometry.collisionPositions, chunk->geometry.collisionIndices);
}

// ---------------------------------------------------------------- navigation input and terrain height

void CubelaneEnvironment::CollectTriangles(VoxelTriangles& out, bool walkableTopsOnly) const {
  for (const auto& [key, c] : chunks_) {
    const ChunkGeometry& g = c->geometry;
    for (size_t f = 0; f < g.faces.size(); ++f) {
      const VoxelFace& face = g.faces[f];
      const bool walkable = face.direction == FaceDirection::Top && table_.IsWalkable(face.type);
      if (walkableTopsOnly && !walkable) continue;
      const auto first = static_cast<int32_t>(out.vertices.size());
      // Each face owns four consecutive positions, so face f starts at f * 4; faces and positions
      // must stay in the same order.
      out.vertices.insert(out.vertices.end(), g.positions.begin() + f * 4, g.positions.begin() + f * 4 + 4);
      // Indices are offset by the vertices already in out, so several calls can append to it. With
      // 8 present, the face becomes 8, 9, 10 and 8, 10, 11, and walkable gets one entry per
      // triangle.
      out.indices.insert(out.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
      out.walkable.insert(out.walkable.end(), 2, walkable ? 1 : 0);
    }
  }
}

// Asks the generator, not the chunks, so later voxel edits do not show. An altitude of 0.5 with a
// maxHeight of 64 gives 32; without a generator the height is 0.
float CubelaneEnvironment::GetTerrainHeight(float x, float z) const {
  if (!terrainGenerator) return 0.0f;
  float altitude = 0.0f;
  float moisture = 0.0f;
  terrainGenerator->GetHeightAndMoisture(x, z, altitude, moisture);
  return altitude * terrainGenerator->maxHeight;
}

}  // namespace Platform
