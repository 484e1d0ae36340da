/*
 * Lays the boxes of all of a mesh's polygons out in one flat array, tile after tile, and finds a
 * box again from its polygon reference. Build fills the array together with each tile's start and
 * count, and lookups only read them. The table is a snapshot, so Build has to run again when the
 * mesh's tiles change.
 */
#include "platform/nav/NavPolyBounds.h"

#include <algorithm>

namespace Platform {
namespace {

void Grow(NavPolyBounds::Box& box, const float* v) {
  for (int axis = 0; axis < 3; ++axis) {
    box.min[axis] = std::min(box.min[axis], v[axis]);
    box.max[axis] = std::max(box.max[axis], v[axis]);
  }
}

NavPolyBounds::Box Measure(const dtMeshTile& tile, int index, dtPolyRef ref) {
  const dtPoly& poly = tile.polys[index];
  NavPolyBounds::Box box{};
  const float* first = &tile.verts[poly.verts[0] * 3];
  std::copy(first, first + 3, box.min);
  std::copy(first, first + 3, box.max);
  for (int i = 1; i < poly.vertCount; ++i) Grow(box, &tile.verts[poly.verts[i] * 3]);
  // Taken before the detail vertices grow the box, so the across box keeps to the polygon's own
  // corners.
  box.overMin[0] = box.min[0], box.overMin[1] = box.min[2];
  box.overMax[0] = box.max[0], box.overMax[1] = box.max[2];
  if (tile.detailMeshes != nullptr) {
    // Detour lists here only the vertices added beyond the polygon's corners, which are already in
    // the box.
    const dtPolyDetail& detail = tile.detailMeshes[index];
    for (int i = 0; i < detail.vertCount; ++i) Grow(box, &tile.detailVerts[(detail.vertBase + i) * 3]);
  }
  box.climb = tile.header->walkableClimb;
  box.measureAlways = poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION || poly.vertCount == 0;
  box.ref = ref;
  return box;
}

}  // namespace

void NavPolyBounds::Build(const dtNavMesh& mesh) {
  const int tiles = mesh.getMaxTiles();
  tileFirst_.assign(static_cast<size_t>(tiles), -1);
  tilePolys_.assign(static_cast<size_t>(tiles), 0);
  boxes_.clear();
  for (int t = 0; t < tiles; ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (tile == nullptr || tile->header == nullptr) continue;
    tileFirst_[static_cast<size_t>(t)] = static_cast<int>(boxes_.size());
    tilePolys_[static_cast<size_t>(t)] = tile->header->polyCount;
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    for (int p = 0; p < tile->header->polyCount; ++p)
      boxes_.push_back(Measure(*tile, p, base | static_cast<dtPolyRef>(p)));
  }
}

const NavPolyBounds::Box* NavPolyBounds::Find(const dtNavMesh& mesh, dtPolyRef ref) const {
  const int index = IndexOf(mesh, ref);
  return index < 0 ? nullptr : &boxes_[static_cast<size_t>(index)];
}

int NavPolyBounds::IndexOf(const dtNavMesh& mesh, dtPolyRef ref) const {
  unsigned int salt = 0, tile = 0, poly = 0;
  // The salt is not compared, so a caller that needs this very polygon checks Box::ref, as
  // NearestPolyQuery::Confirms does.
  mesh.decodePolyId(ref, salt, tile, poly);
  if (tile >= tileFirst_.size() || tileFirst_[tile] < 0) return -1;
  if (poly >= static_cast<unsigned int>(tilePolys_[tile])) return -1;
  // With tiles of 3 and 5 polygons the starts are 0 and 3, so polygon 2 of the second tile is box
  // 5.
  return tileFirst_[tile] + static_cast<int>(poly);
}

}  // namespace Platform
