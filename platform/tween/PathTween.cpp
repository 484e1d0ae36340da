/*
 * Drives a transform along a CatmullRomPath that Startup builds and Render samples at the eased
 * progress.
 */
#include "platform/tween/PathTween.h"

#include "platform/engine/Transform.h"

namespace Platform {

PathTween::PathTween(Transform* target, std::vector<Vector3> waypoints, float duration, int resolution)
    : Tween(duration), transform_(target), waypoints_(std::move(waypoints)), resolution_(resolution) {
  SetWriteTarget(target);
}

bool PathTween::Startup() {
  if (!TargetAlive()) return false;
  std::vector<Vector3> points;
  points.reserve(waypoints_.size() + 1);
  // Read at start, not in the constructor, so movement during the delay is taken into account.
  points.push_back(transform_->position());
  points.insert(points.end(), waypoints_.begin(), waypoints_.end());
  path_ = CatmullRomPath(std::move(points), resolution_);
  return true;
}

void PathTween::Render(double position, bool /*forward*/) {
  // The object may be destroyed between steps, so this test must come before transform_ is used.
  if (!TargetAlive()) {
    LoseTarget();
    return;
  }
  transform_->SetPosition(path_.PointAt(EasedProgress(position)));
}

}  // namespace Platform
