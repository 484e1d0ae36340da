#pragma once
// Poses a humanoid box model from what its animator holds, for drawing only: it works out a local rotation for
// some of the model's bones (found below the animator's object by the HumanoidRig names) and never writes them
// into the scene. Read from the animator:
//   walking     the float "Forward" or the bool "moving" (the larger, 0..1) swings legs and arms in turn, one
//               stride per run of the layer-0 state (by game time when the layer plays nothing);
//   upper body  layer 1 at a weight above 0: a state named with "Attack" swings the right arm down over its run,
//               any other state holds both arms up in front (carrying), blended by the layer's weight;
//   riding      the bool "Ride" sits the legs forward;
//   knock-down  the bool "KnockbackFall" tips the body onto its back.
// Models without those bones (a bot of another shape) get no pose and draw as their bones stand. A bone is posed only
// by the animator that moves it, the nearest one above it: an animator higher up (a character's own, above its model's)
// never poses the model's bones a second time.
#include <unordered_map>

#include "platform/engine/Quaternion.h"

namespace Platform {
class Animator;
class Transform;
}  // namespace Platform

namespace Platform::Sdl {

using PoseOffsets = std::unordered_map<const Transform*, Quaternion>;

class AnimatorPoser {
 public:
  static void AddPose(const Animator& animator, float gameTime, PoseOffsets& out);
  // The nearest enabled animator, active in the hierarchy, on the object or above it; nullptr when there is none.
  static const Animator* NearestAnimator(const Transform* t);
};

}  // namespace Platform::Sdl
