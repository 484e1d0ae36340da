/*
 * Turns the shared geometry into packed Detour data, one tile per Build call. The constructor
 * converts the settings from world units to cells once; Build copies that configuration, sets the
 * tile's own bounds and passes each Recast stage's result to the next. Triangles are rasterised
 * before the obstacle columns, and Pack comes last, translating areas into Detour's form. A tile
 * that turns out empty along the way ends early with success and no data, while a failed stage
 * returns false.
 */
#include "platform/nav/NavTileBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/nav/NavTuning.h"

namespace Platform {
namespace {

// Recast objects must go back through Recast's own free functions; with these deleters every early
// return in Build releases what it holds.
struct FreeHeightfield {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct FreeCompact {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct FreeContours {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct FreePolyMesh {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct FreeDetail {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// The stretch of the vertical line through a cell's centre (x, z) that lies inside the box grown by just under half a
// cell across, as world heights; false when it misses. Growing it makes every cell the box overlaps solid, as the
// rasteriser does for triangles, and a box face exactly on a cell centre (a voxel-aligned box) claims that cell only.
bool ColumnInside(const NavObstacle& box, float x, float z, float cellSize, float& bottom, float& top) {
  static constexpr float kTouch = 1e-3f;
  // With 0.5 m cells this is 0.249 m, so a face lying exactly on the border between two cells,
  // 0.25 m from the next centre, does not claim that next cell.
  const float grow = cellSize * 0.5f - kTouch;
  const Vector3 p = box.toLocal * (Vector3{x, 0.0f, z} - box.center);
  const Vector3 d = box.toLocal * Vector3::up();
  const float pos[3] = {p.x, p.y, p.z};
  const float dir[3] = {d.x, d.y, d.z};
  const float half[3] = {box.halfExtents.x + grow, box.halfExtents.y + kTouch, box.halfExtents.z + grow};
  float lo = -std::numeric_limits<float>::max();
  float hi = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // The line runs parallel to this pair of faces, so dividing would be meaningless: it is
    // between them all the way or misses the box. For an upright box this settles x and z, and y
    // alone gives the heights.
    if (std::fabs(dir[axis]) < 1e-6f) {
      if (std::fabs(pos[axis]) > half[axis]) return false;
      continue;
    }
    // An upright box centred at height 3 with half height 1 has pos -3, dir 1 and half 1.001,
    // which gives 1.999 and 4.001.
    float t0 = (-half[axis] - pos[axis]) / dir[axis];
    float t1 = (half[axis] - pos[axis]) / dir[axis];
    // A negative direction, as in a box turned upside down, meets the far face first.
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
  }
  if (lo > hi) return false;
  // The line starts at height 0 and runs straight up with unit speed, so its parameter is the height.
  bottom = lo;
  top = hi;
  return true;
}

int ClampSpan(int value) { return std::clamp(value, 0, RC_SPAN_MAX_HEIGHT); }

}  // namespace

void NavTileData::Free::operator()(unsigned char* data) const { dtFree(data); }

// Keeps a reference to the geometry, which must outlive the builder, but its own copy of the
// settings.
NavTileBuilder::NavTileBuilder(const NavBuildGeometry& geometry, const NavMeshBuildSettings& settings,
                               Vector3 origin)
    : geometry_(geometry), settings_(settings), origin_(origin) {
  rcConfig& c = config_;
  c.cs = settings.cellSize;
  c.ch = settings.cellHeight;
  c.walkableSlopeAngle = settings.agentSlope;
  // Headroom rounds up and climb rounds down, so rounding errs on the strict side: with 0.1 m
  // cells, 1.8 m of headroom is 18 cells and a 1.1 m climb 11.
  c.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / c.ch));
  // The small subtraction keeps a radius that is a whole number of cells from rounding up to one
  // more through float error; a radius of 0 still gives 0.
  c.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / c.cs - 1e-4f));
  c.maxEdgeLen = static_cast<int>(NavTuning::kMaxEdgeLength / c.cs);
  c.maxSimplificationError = NavTuning::kMaxEdgeError;
  // Areas are counted in cells: 4 m2 at 0.5 m cells is 16.
  c.minRegionArea = static_cast<int>(settings.minRegionArea / (c.cs * c.cs));
  c.mergeRegionArea = static_cast<int>(NavTuning::kMergeRegionArea / (c.cs * c.cs));
  c.maxVertsPerPoly = NavTuning::kVertsPerPolygon;
  c.tileSize = settings.tileSize;
  // Wide enough for erosion to see past the tile's edge, plus padding. With radius 0 and 128 cells
  // the border is 3 and the grid 134 cells wide.
  c.borderSize = c.walkableRadius + 3;
  c.width = c.tileSize + c.borderSize * 2;
  c.height = c.tileSize + c.borderSize * 2;
  // Both detail values are in metres, unlike the edge limits above, which are in cells.
  c.detailSampleDist = NavTuning::kDetailSampleDistance;
  c.detailSampleMaxError = NavTuning::kDetailSampleMaxError;
  // Heights: the whole input, with a cell to spare at either end.
  c.bmin[1] = geometry.boundsMin.y - c.ch;
  c.bmax[1] = geometry.boundsMax.y + c.ch;
}

bool NavTileBuilder::Build(int tileX, int tileZ, const std::vector<int>& triangles, rcContext& ctx,
                           NavTileData& out) const {
  // Clears any earlier tile first, so a failed or empty build leaves no old data behind.
  out = NavTileData{};
  rcConfig c = config_;
  const float tileWorld = tileWorldSize();
  // Neighbouring grids overlap by their borders: with 64 m tiles and a 1.5 m border, tile 1 covers
  // 62.5 m to 129.5 m from the origin.
  c.bmin[0] = origin_.x + tileX * tileWorld - borderWorldSize();
  c.bmin[2] = origin_.z + tileZ * tileWorld - borderWorldSize();
  c.bmax[0] = origin_.x + (tileX + 1) * tileWorld + borderWorldSize();
  c.bmax[2] = origin_.z + (tileZ + 1) * tileWorld + borderWorldSize();

  std::unique_ptr<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return false;
  if (!Rasterize(triangles, ctx, *solid) || !FillObstacles(ctx, *solid)) return false;

  // This filter can make spans walkable, so it runs before the two that only take walkability
  // away.
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, FreeCompact> open(rcAllocCompactHeightfield());
  if (!open || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *open)) return false;
  // The compact field holds all that later stages need, so the solid one is freed early to lower
  // peak memory.
  solid.reset();
  if (open->spanCount == 0) return true;
  if (c.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, c.walkableRadius, *open)) return false;
  if (!rcBuildDistanceField(&ctx, *open)) return false;
  // Needs the distance field built just before. Border cells get regions of their own that the
  // contours leave out, so polygons stop at the tile's edge.
  if (!rcBuildRegions(&ctx, *open, c.borderSize, c.minRegionArea, c.mergeRegionArea)) return false;

  std::unique_ptr<rcContourSet, FreeContours> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *open, c.maxSimplificationError, c.maxEdgeLen, *contours)) return false;
  // Erosion or the minimum region size can remove everything that was walkable, which is still an
  // empty tile and no error.
  if (contours->nconts == 0) return true;

  std::unique_ptr<rcPolyMesh, FreePolyMesh> polys(rcAllocPolyMesh());
  if (!polys || !rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *polys)) return false;
  std::unique_ptr<rcPolyMeshDetail, FreeDetail> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *open, c.detailSampleDist, c.detailSampleMaxError, *detail)) {
    return false;
  }
  // dtCreateNavMeshData refuses a mesh without polygons, so going on would report an empty tile as
  // a failure.
  if (polys->npolys == 0) return true;
  return Pack(tileX, tileZ, *polys, *detail, ctx, out);
}

bool NavTileBuilder::Rasterize(const std::vector<int>& triangles, rcContext& ctx, rcHeightfield& solid) const {
  for (int t : triangles) {
    const int* idx = &geometry_.tris[static_cast<size_t>(t) * 3];
    // The climb is the merge tolerance here: where spans merge with tops that close, the higher
    // area id wins.
    if (!rcRasterizeTriangle(&ctx, geometry_.vertex(idx[0]), geometry_.vertex(idx[1]), geometry_.vertex(idx[2]),
                             geometry_.areas[static_cast<size_t>(t)], solid, config_.walkableClimb)) {
      return false;
    }
  }
  return true;
}

// Boxes go in after the triangles and merge with no tolerance, so a floor under or inside a box never lends the
// box its walkable top; only a walkable surface lying exactly at the box's top stays walkable.
bool NavTileBuilder::FillObstacles(rcContext& ctx, rcHeightfield& solid) const {
  const float cs = solid.cs, ch = solid.ch;
  for (const NavObstacle& box : geometry_.obstacles) {
    const float reach = cs * 0.5f;  // the growth ColumnInside allows
    // A box wholly to one side of the grid leaves x0 above x1 (or z0 above z1), so the loops do
    // not run.
    const int x0 = std::max(0, static_cast<int>(std::floor((box.boundsMin.x - reach - solid.bmin[0]) / cs)));
    const int x1 = std::min(solid.width - 1, static_cast<int>(std::floor((box.boundsMax.x + reach - solid.bmin[0]) / cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((box.boundsMin.z - reach - solid.bmin[2]) / cs)));
    const int z1 = std::min(solid.height - 1, static_cast<int>(std::floor((box.boundsMax.z + reach - solid.bmin[2]) / cs)));
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        float bottom = 0.0f, top = 0.0f;
        const float cx = solid.bmin[0] + (x + 0.5f) * cs, cz = solid.bmin[2] + (z + 0.5f) * cs;
        if (!ColumnInside(box, cx, cz, cs, bottom, top)) continue;
        // Without this, a column wholly below the grid would be clamped into a solid span at its
        // bottom.
        if (top < solid.bmin[1] || bottom > solid.bmax[1]) continue;
        const int smin = ClampSpan(static_cast<int>(std::floor((bottom - solid.bmin[1]) / ch)));
        // A span needs at least one cell. Measured from the grid's bottom with 0.1 m cells, 1.999
        // to 3.001 becomes cells 19 to 31. If smin is already at the limit, smax ends one past it,
        // hence the cut below.
        const int smax = std::max(smin + 1, ClampSpan(static_cast<int>(std::ceil((top - solid.bmin[1]) / ch))));
        if (!rcAddSpan(&ctx, solid, x, z, static_cast<unsigned short>(smin),
                       static_cast<unsigned short>(std::min(smax, RC_SPAN_MAX_HEIGHT)), RC_NULL_AREA, 0)) {
          return false;
        }
      }
    }
  }
  return true;
}

bool NavTileBuilder::Pack(int tileX, int tileZ, rcPolyMesh& polys, const rcPolyMeshDetail& detail,
                          rcContext& ctx, NavTileData& out) const {
  // Polygons store 16-bit vertex indices, and 0xffff marks an unused corner.
  if (polys.nverts >= 0xffff) {
    ctx.log(RC_LOG_ERROR, "tile (%d, %d) has too many vertices (%d)", tileX, tileZ, polys.nverts);
    return false;
  }
  // Recast area ids are area + 1; Detour keeps the area and filters on a flag bit per area.
  for (int i = 0; i < polys.npolys; ++i) {
    const int area = polys.areas[i] == RC_NULL_AREA ? -1 : polys.areas[i] - 1;
    // Recast id 4 becomes area 3 with flag 8. An unwalkable polygon gets no flag, so no include
    // mask matches it. An area above 15 would lose its bit in the 16-bit flags.
    polys.flags[i] = area < 0 ? 0 : static_cast<unsigned short>(1u << area);
    polys.areas[i] = static_cast<unsigned char>(area < 0 ? 0 : area);
  }

  dtNavMeshCreateParams params{};
  params.verts = polys.verts;
  params.vertCount = polys.nverts;
  params.polys = polys.polys;
  params.polyAreas = polys.areas;
  params.polyFlags = polys.flags;
  params.polyCount = polys.npolys;
  params.nvp = polys.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  // These three go in as metres, not the cell counts in config_. The climb is what NavPolyBounds
  // later reads from the tile header.
  params.walkableHeight = settings_.agentHeight;
  params.walkableRadius = settings_.agentRadius;
  params.walkableClimb = settings_.agentClimb;
  params.tileX = tileX;
  params.tileY = tileZ;
  params.tileLayer = 0;
  // The mesh's own bounds, from which Recast has already trimmed the border; config_ never
  // receives a tile's x and z bounds.
  rcVcopy(params.bmin, polys.bmin);
  rcVcopy(params.bmax, polys.bmax);
  params.cs = config_.cs;
  params.ch = config_.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    ctx.log(RC_LOG_ERROR, "tile (%d, %d) could not be packed for Detour", tileX, tileZ);
    return false;
  }
  // From here the tile data owns the buffer, and out is filled only once packing has succeeded.
  out.data.reset(data);
  out.size = size;
  out.polygons = polys.npolys;
  out.vertices = polys.nverts;
  return true;
}

}  // namespace Platform
