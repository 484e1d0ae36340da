#pragma once
// Synthetic city pieces for navigation tests and benchmarks, on ground voxels at y = 16 (streets walk at 17).
#include "platform/nav/NavMeshBuildInput.h"
#include "tests/support/VoxelScene.h"

namespace NavTest {

// A lot raised one voxel behind a 2 m fence with a 3 m gate in its front (low z) side, and on it a two-storey house
// with a 1 m door. Three one-voxel steps climb from the ground floor (18) to the upper floor (22) that covers half the
// house. The lot covers x lx..lx+19, z lz..lz+15; the gate is at x lx+9..lx+11, the door at x lx+9, z lz+4; the
// upper floor covers x lx+9..lx+14, z lz+5..lz+12.
inline void AddHouseLot(VoxelScene& s, int lx, int lz, bool doorOpen = true) {
  const auto at = [&](int x, int y, int z) { return Platform::Vector3Int{lx + x, y, lz + z}; };
  s.Fill(at(0, 17, 0), at(19, 17, 15));   // the lot, top at 18
  s.Fill(at(0, 18, 0), at(19, 19, 0));    // fence: front
  s.Fill(at(0, 18, 15), at(19, 19, 15));  // back
  s.Fill(at(0, 18, 0), at(0, 19, 15));    // left
  s.Fill(at(19, 18, 0), at(19, 19, 15));  // right
  s.Clear(at(9, 18, 0), at(11, 19, 0));   // the gate
  s.Fill(at(4, 18, 4), at(15, 23, 4));    // house walls, 6 voxels high: front
  s.Fill(at(4, 18, 13), at(15, 23, 13));  // back
  s.Fill(at(4, 18, 4), at(4, 23, 13));    // left
  s.Fill(at(15, 18, 4), at(15, 23, 13));  // right
  if (doorOpen) s.Clear(at(9, 18, 4), at(9, 19, 4));  // the door: 1 m wide, 2 m high
  s.Fill(at(9, 21, 5), at(14, 21, 12));   // upper floor slab, top at 22
  s.Fill(at(6, 18, 11), at(6, 18, 12));   // steps up to 19, 20, 21, against the back wall
  s.Fill(at(7, 18, 11), at(7, 19, 12));
  s.Fill(at(8, 18, 11), at(8, 20, 12));
}

// A 200 x 200 m city: ground, a 3 m outer wall, two rows of street walls with gaps, and a 3 x 3 grid of house lots,
// each with a turned shed given as an obstacle box, as static colliders would be.
inline Platform::NavMeshBuildInput City(bool withUnderside = true) {
  VoxelScene s;
  s.Fill({0, 16, 0}, {199, 16, 199});
  s.Fill({0, 17, 0}, {199, 19, 0});
  s.Fill({0, 17, 199}, {199, 19, 199});
  s.Fill({0, 17, 0}, {0, 19, 199});
  s.Fill({199, 17, 0}, {199, 19, 199});
  for (int gap = 0; gap < 3; ++gap) {
    s.Fill({5 + gap * 65, 17, 70}, {55 + gap * 65, 18, 70});
    s.Fill({5 + gap * 65, 17, 130}, {55 + gap * 65, 18, 130});
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) AddHouseLot(s, 20 + i * 60, 25 + j * 60);
  Platform::NavMeshBuildInput input = s.Faces(withUnderside);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      input.AddObstacle({36.0f + i * 60, 19.0f, 29.0f + j * 60}, {1.0f, 1.0f, 1.5f},
                        Platform::Quaternion::Euler(0.0f, 20.0f, 0.0f));
  return input;
}

}  // namespace NavTest
