#pragma once
// Moves a transform's world position along a Catmull-Rom path that begins where the object stands when the tween
// starts and runs through the given waypoints. Made by Tween::DOPath.
#include <vector>

#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/Tween.h"

namespace Platform {

class PathTween : public Tween {
 public:
  PathTween(Transform* target, std::vector<Vector3> waypoints, float duration, int resolution);
  // The path in use; empty until the tween has started.
  const CatmullRomPath& path() const { return path_; }

 protected:
  bool Startup() override;
  void Render(double position, bool forward) override;

 private:
  Transform* transform_;
  std::vector<Vector3> waypoints_;
  int resolution_;
  CatmullRomPath path_;
};

}  // namespace Platform
