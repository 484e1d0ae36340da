#pragma once
// The voxel world, a scene singleton: instance() is set at Awake and cleared when its object is destroyed.
//
// Start-up, once, in its Start: the terrain generator gets env = this and Init(); the definitions it appends with
// GetTerrainVoxelDefinitions join the table; every chunk touching the generator's GetPaintBounds is painted
// (see CubelaneTerrainGenerator.h); then every painted chunk is drawn (ChunkRedraw). At its first Update the
// environment becomes initialized and raises OnInitialized once, so handlers added in any Start of that frame hear
// it; a later handler is never called, so check initialized() first.
//
// Drawing a chunk meshes it with its neighbours' border voxels, keeps the result as the chunk's ChunkGeometry (for
// the renderer) and gives the chunk's child object "Chunk cx,cy,cz" a static MeshCollider of the same surface (as
// merged rectangles), on the layer named chunkLayer. A voxel changed on a chunk's edge needs the neighbour across that
// edge drawn again too. Geometry and collision live in the environment's own space: the environment stays at the
// origin, unrotated and unscaled, which makes that world space.
//
// Input: while the input slot holds an enabled controller, its UpdateInputState() runs at the start of every Update
// of the environment. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/voxel/CubelaneCharacterControllerBase.h"
#include "platform/voxel/CubelaneInputController.h"
#include "platform/voxel/CubelaneTerrainGenerator.h"
#include "platform/voxel/PaddedVoxels.h"
#include "platform/voxel/VoxelChunk.h"
#include "platform/voxel/VoxelDefinition.h"
#include "platform/voxel/VoxelTriangles.h"
#include "platform/voxel/VoxelTypeTable.h"

namespace Platform {

class CubelaneEnvironment : public Behaviour {
 public:
  static CubelaneEnvironment* instance();

  // Settings given with the scene.
  std::shared_ptr<CubelaneTerrainGenerator> terrainGenerator;
  std::string chunkLayer = "Voxel";

  // Voxel definitions. The table owns definitions added by value; definitions added by pointer (a generator's own)
  // must outlive the environment. Each gets the next index; a name already in the table is not added again.
  VoxelDefinition* AddVoxelDefinition(const VoxelDefinition& definition);
  VoxelDefinition* AddVoxelDefinition(VoxelDefinition* definition);
  VoxelDefinition* GetVoxelDefinition(const std::string& name) const;
  const std::vector<VoxelDefinition*>& voxelDefinitions() const { return definitions_; }
  const VoxelTypeTable& typeTable() const { return table_; }
  // Adds the definitions of a voxel definition file; false (logged) when the file cannot be used.
  bool LoadVoxelDefinitions(const std::string& path);

  // Chunks, by chunk coordinates or by any environment-space point inside them; nullptr where nothing was painted.
  VoxelChunk* GetChunk(Vector3Int coords) const;
  VoxelChunk* GetChunkAt(Vector3 position) const;
  bool GetVoxelIndex(Vector3 position, VoxelChunk*& chunk, int& voxelIndex) const;
  Voxel GetVoxel(Vector3 position) const;   // empty outside painted chunks
  std::vector<VoxelChunk*> chunks() const;  // bottom layer first, then by z, then by x
  size_t chunkCount() const { return chunks_.size(); }
  size_t triangleCount() const;
  void ChunkRedraw(VoxelChunk* chunk);

  // Triangles for the navigation-mesh builder, appended to out: every exposed face, or only walkable top faces.
  void CollectTriangles(VoxelTriangles& out, bool walkableTopsOnly = false) const;
  // The terrain height at a column: the generator's altitude times its maxHeight (0 without a generator).
  float GetTerrainHeight(float x, float z) const;

  bool initialized() const { return initialized_; }
  Event<> OnInitialized;

  CubelaneCharacterControllerBase* characterController() const { return characterController_.get(); }
  void SetCharacterController(CubelaneCharacterControllerBase* controller) { characterController_ = controller; }
  CubelaneInputController* input() const { return input_.get(); }
  void SetInputController(CubelaneInputController* controller);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using ChunkKey = std::tuple<int, int, int>;  // (y, z, x): the painting order
  void PaintWorld();
  void FillPadded(const VoxelChunk& chunk, PaddedVoxels& out) const;

  std::vector<std::unique_ptr<VoxelDefinition>> ownedDefinitions_;
  std::vector<VoxelDefinition*> definitions_;  // definitions_[i] has index i + 1
  VoxelTypeTable table_;
  std::map<ChunkKey, std::unique_ptr<VoxelChunk>> chunks_;
  bool painted_ = false;
  bool initialized_ = false;
  Handle<CubelaneCharacterControllerBase> characterController_;
  Handle<CubelaneInputController> input_;
};

}  // namespace Platform
