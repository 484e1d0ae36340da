/*
 * Orders u and v so that their cross product points outward: Top uses z then x, giving +y, and
 * Bottom uses x then z, giving -y.
 */
#include "platform/voxel/VoxelFace.h"

namespace Platform {

FaceAxes AxesOf(FaceDirection d) {
  switch (d) {
    case FaceDirection::PosX:
      return {0, 1, 2};
    case FaceDirection::NegX:
      return {0, 2, 1};
    case FaceDirection::Top:
      return {1, 2, 0};
    case FaceDirection::Bottom:
      return {1, 0, 2};
    case FaceDirection::PosZ:
      return {2, 0, 1};
    case FaceDirection::NegZ:
      return {2, 1, 0};
  }
  return {1, 2, 0};
}

}  // namespace Platform
