#pragma once
#include <cstdint>

#include "platform/engine/Vector3.h"

namespace Platform {

enum class FaceDirection : uint8_t { PosX = 0, NegX = 1, Top = 2, Bottom = 3, PosZ = 4, NegZ = 5 };

// One exposed side of a voxel: its cell in the chunk (0..15 on each axis), the side, and the voxel's type.
struct VoxelFace {
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t z = 0;
  FaceDirection direction = FaceDirection::Top;
  uint16_t type = 0;
  bool operator==(const VoxelFace&) const = default;
};

// A rectangle of exposed faces that share a side and a plane: the voxels whose coordinate along the side's normal is
// `slice` and whose coordinates along the side's two other axes (first u, then v: see FaceAxes) run from (u0, v0) to
// (u1, v1), ends excluded.
struct FaceRect {
  FaceDirection direction = FaceDirection::Top;
  uint8_t slice = 0;
  uint8_t u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  bool operator==(const FaceRect&) const = default;
};

// For each side: the axis of its normal and its two in-plane axes u and v (0 x, 1 y, 2 z), chosen so that
// Cross(unit u, unit v) is the outward normal.
struct FaceAxes {
  int normal, u, v;
};
FaceAxes AxesOf(FaceDirection d);

// The step from a voxel to the neighbour behind one of its sides (the side's outward normal).
constexpr Vector3Int FaceStep(FaceDirection d) {
  switch (d) {
    case FaceDirection::PosX:
      return {1, 0, 0};
    case FaceDirection::NegX:
      return {-1, 0, 0};
    case FaceDirection::Top:
      return {0, 1, 0};
    case FaceDirection::Bottom:
      return {0, -1, 0};
    case FaceDirection::PosZ:
      return {0, 0, 1};
    case FaceDirection::NegZ:
      return {0, 0, -1};
  }
  return {0, 1, 0};
}

}  // namespace Platform
