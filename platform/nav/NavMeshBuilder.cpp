/*
 * Builds the tiled mesh in one pass: settings are clamped, the geometry is prepared, a tile grid
 * is laid over its bounds, triangles are sorted into tiles, and each tile is built and handed to
 * Detour. Triangle buckets and the build loop share the index z * tilesX + x. Each tile's data
 * belongs to the tile list until Detour accepts it. One bad tile costs only its own square, while
 * a failure in the mesh as a whole returns nullptr after a log line.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/nav/DetourMesh.h"
#include "platform/nav/NavBuildGeometry.h"
#include "platform/nav/NavTileBuilder.h"
#include "platform/nav/NavTuning.h"
#include "platform/nav/RecastLog.h"

namespace Platform {
namespace {

float ClampSetting(float value, float lo, float hi, float fallback, const char* name) {
  const float v = std::isfinite(value) ? std::clamp(value, lo, hi) : fallback;
  // NaN differs from everything, itself included, so a non-finite setting is reported here as well
  // as a clamped one.
  if (v != value) {
    Log::Warning(std::string("NavMeshBuilder: ") + name + " " + std::to_string(value) + " is out of range; using " +
                 std::to_string(v));
  }
  return v;
}

NavMeshBuildSettings Clamped(const NavMeshBuildSettings& in) {
  const NavMeshBuildSettings d;
  NavMeshBuildSettings s;
  // The cell sizes are settled first because later limits are multiples of them: a cellHeight of
  // 0.2 makes 0.6 the lowest agentHeight.
  s.cellSize = ClampSetting(in.cellSize, 0.05f, 2.0f, d.cellSize, "cellSize");
  s.cellHeight = ClampSetting(in.cellHeight, 0.02f, 1.0f, d.cellHeight, "cellHeight");
  // Recast needs at least three cells of headroom and an erosion below 255 cells.
  s.agentHeight = ClampSetting(in.agentHeight, 3 * s.cellHeight, 100.0f, d.agentHeight, "agentHeight");
  s.agentRadius = ClampSetting(in.agentRadius, 0.0f, 250 * s.cellSize, d.agentRadius, "agentRadius");
  // Capped by the height already clamped above, so the order of these two matters.
  s.agentClimb = ClampSetting(in.agentClimb, 0.0f, s.agentHeight, d.agentClimb, "agentClimb");
  s.agentSlope = ClampSetting(in.agentSlope, 0.0f, 89.0f, d.agentSlope, "agentSlope");
  s.minRegionArea = ClampSetting(in.minRegionArea, 0.0f, 1e6f, d.minRegionArea, "minRegionArea");
  s.tileSize = std::clamp(in.tileSize, 16, 1024);
  if (s.tileSize != in.tileSize) {
    Log::Warning("NavMeshBuilder: tileSize " + std::to_string(in.tileSize) + " is out of range; using " +
                 std::to_string(s.tileSize));
  }
  return s;
}

// The smallest number of bits whose power of two reaches count: 1 gives 0, 5 gives 3, and 8 also
// gives 3.
int BitsFor(int count) {
  int bits = 0;
  while ((1 << bits) < count) ++bits;
  return bits;
}

struct BuiltTile {
  int x = 0;
  int z = 0;
  NavTileData data;
};

struct TileGrid {
  Vector3 origin;
  float tileWorld = 0.0f;
  float border = 0.0f;
  int tilesX = 0;
  int tilesZ = 0;

  int Clamp(float coordinate, float originCoordinate, int count) const {
    // Coordinates beyond the grid land in the nearest edge tile. This covers both triangles
    // widened past the origin and a point exactly on the far edge, where the division yields count
    // itself.
    return std::clamp(static_cast<int>(std::floor((coordinate - originCoordinate) / tileWorld)), 0, count - 1);
  }
};

// Each triangle goes to every tile whose bordered square its footprint touches.
std::vector<std::vector<int>> BucketTriangles(const NavBuildGeometry& g, const TileGrid& grid) {
  std::vector<std::vector<int>> buckets(static_cast<size_t>(grid.tilesX * grid.tilesZ));
  for (int t = 0; t < g.triangleCount(); ++t) {
    const float* a = g.vertex(g.tris[t * 3]);
    const float* b = g.vertex(g.tris[t * 3 + 1]);
    const float* c = g.vertex(g.tris[t * 3 + 2]);
    // Widening the triangle by the border has the same effect as widening each tile. With tiles of
    // 10 from origin 0 and a border of 1, a triangle from x 9.5 to 9.8 becomes 8.5 to 10.8 and
    // goes to tiles 0 and 1.
    const float minX = std::min({a[0], b[0], c[0]}) - grid.border, maxX = std::max({a[0], b[0], c[0]}) + grid.border;
    const float minZ = std::min({a[2], b[2], c[2]}) - grid.border, maxZ = std::max({a[2], b[2], c[2]}) + grid.border;
    const int x0 = grid.Clamp(minX, grid.origin.x, grid.tilesX), x1 = grid.Clamp(maxX, grid.origin.x, grid.tilesX);
    const int z0 = grid.Clamp(minZ, grid.origin.z, grid.tilesZ), z1 = grid.Clamp(maxZ, grid.origin.z, grid.tilesZ);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) buckets[static_cast<size_t>(z * grid.tilesX + x)].push_back(t);
  }
  return buckets;
}

std::unique_ptr<DetourMesh> AssembleMesh(std::vector<BuiltTile>& tiles, const TileGrid& grid, float baseY) {
  int maxPolys = 1;
  for (const BuiltTile& t : tiles) maxPolys = std::max(maxPolys, t.data.polygons);
  // As an example of the limit below, 200 tiles of up to 3000 polygons need 8 + 12 = 20 bits and
  // fit; 5000 such tiles need 13 + 12 = 25 and are refused.
  const int tileCount = static_cast<int>(tiles.size());
  // 32-bit polygon references: tile and polygon bits together must leave Detour 10 bits of salt.
  if (BitsFor(tileCount) + BitsFor(maxPolys) > 22) {
    Log::Error("NavMeshBuilder: " + std::to_string(tileCount) + " tiles of up to " + std::to_string(maxPolys) +
               " polygons do not fit Detour's polygon references; use larger cells or tiles");
    return nullptr;
  }

  auto mesh = std::make_unique<DetourMesh>();
  mesh->mesh.reset(dtAllocNavMesh());
  mesh->query.reset(dtAllocNavMeshQuery());
  if (!mesh->mesh || !mesh->query) {
    Log::Error("NavMeshBuilder: out of memory for the navigation mesh");
    return nullptr;
  }
  dtNavMeshParams params{};
  params.orig[0] = grid.origin.x;
  params.orig[1] = baseY;
  params.orig[2] = grid.origin.z;
  params.tileWidth = grid.tileWorld;
  params.tileHeight = grid.tileWorld;
  // Both capacities are rounded up to powers of two, so they take exactly the bits counted above.
  params.maxTiles = 1 << BitsFor(tileCount);
  params.maxPolys = 1 << BitsFor(maxPolys);
  dtStatus status = mesh->mesh->init(&params);
  if (dtStatusFailed(status)) {
    Log::Error("NavMeshBuilder: Detour refused the mesh parameters (status " + std::to_string(status) + ")");
    return nullptr;
  }
  for (BuiltTile& t : tiles) {
    // The flag makes Detour free the data along with the tile. Ownership may therefore be released
    // only after success; releasing earlier would leak a refused tile, and never releasing would
    // free an accepted one twice.
    status = mesh->mesh->addTile(t.data.data.get(), t.data.size, DT_TILE_FREE_DATA, 0, nullptr);
    if (dtStatusFailed(status)) {
      Log::Error("NavMeshBuilder: Detour refused tile (" + std::to_string(t.x) + ", " + std::to_string(t.z) +
                 ") (status " + std::to_string(status) + ")");
      continue;  // still ours: freed with the tile list
    }
    t.data.data.release();  // the mesh owns it now
    ++mesh->tiles;
    mesh->polygons += t.data.polygons;
    mesh->vertices += t.data.vertices;
  }
  if (mesh->tiles == 0) {
    Log::Error("NavMeshBuilder: Detour took none of the tiles");
    return nullptr;
  }
  // The query keeps a pointer to the mesh, which is why the two live together in one DetourMesh.
  status = mesh->query->init(mesh->mesh.get(), NavTuning::kMaxSearchNodes);
  if (dtStatusFailed(status)) {
    Log::Error("NavMeshBuilder: the path query could not be set up (status " + std::to_string(status) + ")");
    return nullptr;
  }
  return mesh;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshBuildInput& input,
                                                   const NavMeshBuildSettings& requested) {
  const NavMeshBuildSettings settings = Clamped(requested);
  const NavBuildGeometry geometry = NavBuildGeometry::Prepare(input, settings.agentSlope);
  // Returns before the bounds are read, as they are still inverted when nothing was accepted.
  if (geometry.empty()) {
    Log::Warning("NavMeshBuilder: no triangles or boxes to build from");
    return nullptr;
  }

  TileGrid grid;
  // With a lowest x of 3.7 and cells of 0.25 the origin is 3 - 0.125 = 2.875, which puts cell
  // centres at 3.0, 3.25 and so on, through every whole metre. Height keeps the exact minimum.
  grid.origin = {std::floor(geometry.boundsMin.x) - settings.cellSize * 0.5f, geometry.boundsMin.y,
                 std::floor(geometry.boundsMin.z) - settings.cellSize * 0.5f};
  const NavTileBuilder tileBuilder(geometry, settings, grid.origin);
  grid.tileWorld = tileBuilder.tileWorldSize();
  grid.border = tileBuilder.borderWorldSize();
  // Rounded up so the last, partly filled tile is included: 25.5 m across with 10 m tiles makes 3.
  grid.tilesX = std::max(1, static_cast<int>(std::ceil((geometry.boundsMax.x - grid.origin.x) / grid.tileWorld)));
  grid.tilesZ = std::max(1, static_cast<int>(std::ceil((geometry.boundsMax.z - grid.origin.z) / grid.tileWorld)));

  const std::vector<std::vector<int>> buckets = BucketTriangles(geometry, grid);
  RecastLog ctx;
  std::vector<BuiltTile> tiles;
  for (int z = 0; z < grid.tilesZ; ++z) {
    for (int x = 0; x < grid.tilesX; ++x) {
      BuiltTile tile{x, z, {}};
      if (!tileBuilder.Build(x, z, buckets[static_cast<size_t>(z * grid.tilesX + x)], ctx, tile.data)) {
        Log::Error("NavMeshBuilder: tile (" + std::to_string(x) + ", " + std::to_string(z) + ") failed; left out");
        continue;
      }
      // A tile may succeed and still carry no data; it is passed over without an error.
      if (tile.data.data) tiles.push_back(std::move(tile));
    }
  }
  if (tiles.empty()) {
    Log::Warning("NavMeshBuilder: the input holds no walkable surface");
    return nullptr;
  }
  std::unique_ptr<DetourMesh> mesh = AssembleMesh(tiles, grid, geometry.boundsMin.y);
  // AssembleMesh has already logged the reason.
  if (!mesh) return nullptr;
  return std::make_unique<NavMeshData>(std::move(mesh));
}

}  // namespace Platform
