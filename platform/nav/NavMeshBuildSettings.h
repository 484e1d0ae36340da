#pragma once
// The walker and grid a navigation mesh is built for. The defaults suit the voxel city (see NavTuning.h); the
// builder clamps out-of-range values and says so in the log.
#include "platform/nav/NavTuning.h"

namespace Platform {

struct NavMeshBuildSettings {
  float agentRadius = NavTuning::kAgentRadius;  // m
  float agentHeight = NavTuning::kAgentHeight;  // m
  float agentClimb = NavTuning::kAgentClimb;    // m, highest step walked up or down
  float agentSlope = NavTuning::kAgentSlope;    // degrees, steepest walkable surface
  float cellSize = NavTuning::kCellSize;        // m, across
  float cellHeight = NavTuning::kCellHeight;    // m, up
  int tileSize = NavTuning::kTileSizeCells;     // cells per tile side
  float minRegionArea = NavTuning::kMinRegionArea;  // m2, smaller isolated surfaces are dropped
};

}  // namespace Platform
