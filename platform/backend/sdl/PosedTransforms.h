#pragma once
// World matrices of transforms as they would be with the pose offsets applied to their local rotations (offsets of
// an ancestor carry down to everything below it). Computed on demand and kept for the frame; transforms outside
// every posed branch give their own world matrix.
#include <unordered_map>

#include "platform/backend/sdl/AnimatorPoser.h"
#include "platform/engine/Matrix4x4.h"

namespace Platform::Sdl {

class PosedTransforms {
 public:
  explicit PosedTransforms(const PoseOffsets& offsets) : offsets_(offsets) {}
  Matrix4x4 WorldOf(const Transform* transform);

 private:
  bool Posed(const Transform* transform);

  const PoseOffsets& offsets_;
  std::unordered_map<const Transform*, Matrix4x4> worlds_;
  std::unordered_map<const Transform*, bool> posed_;
};

}  // namespace Platform::Sdl
