#pragma once
// Inside platform/nav only: Recast's pipeline for one tile, from the shared geometry to Detour tile data.
//   rasterise the tile's triangles (plus a border, so neighbouring tiles agree on their shared edge), fill the
//   obstacle boxes' columns as solid, drop low overhangs' walkability, ledges and low ceilings, erode by the agent
//   radius, split into regions, trace contours, build polygons and their height detail, then pack the tile.
// Polygons get their area (0..15) as Detour area and as the one flag bit the query filter tests.
#include <Recast.h>

#include <memory>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/nav/NavBuildGeometry.h"
#include "platform/nav/NavMeshBuildSettings.h"

namespace Platform {

struct NavTileData {
  struct Free {
    void operator()(unsigned char* data) const;
  };
  std::unique_ptr<unsigned char, Free> data;
  int size = 0;
  int polygons = 0;
  int vertices = 0;
};

class NavTileBuilder {
 public:
  // origin: the grid's corner (x, z); settings already clamped.
  NavTileBuilder(const NavBuildGeometry& geometry, const NavMeshBuildSettings& settings, Vector3 origin);

  float tileWorldSize() const { return config_.tileSize * config_.cs; }
  float borderWorldSize() const { return config_.borderSize * config_.cs; }

  // False when Recast failed (it logged why). True with no data when nothing walkable lies in the tile.
  bool Build(int tileX, int tileZ, const std::vector<int>& triangles, rcContext& ctx, NavTileData& out) const;

 private:
  bool Rasterize(const std::vector<int>& triangles, rcContext& ctx, rcHeightfield& solid) const;
  bool FillObstacles(rcContext& ctx, rcHeightfield& solid) const;
  bool Pack(int tileX, int tileZ, rcPolyMesh& polys, const rcPolyMeshDetail& detail, rcContext& ctx,
            NavTileData& out) const;

  const NavBuildGeometry& geometry_;
  NavMeshBuildSettings settings_;
  rcConfig config_{};
  Vector3 origin_;
};

}  // namespace Platform
