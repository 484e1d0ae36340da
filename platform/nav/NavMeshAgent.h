#pragma once
// The navigation agent a walker carries. It holds settings only: no crowd simulation runs and the agent never moves,
// turns or stops its object, whatever updatePosition and updateRotation say. Walkers move their own bodies along
// paths from NavMesh::CalculatePath; the flags are kept so that code switching them off reads as written.
#include "platform/engine/Behaviour.h"

namespace Platform {

enum class ObstacleAvoidanceType {
  NoObstacleAvoidance = 0,
  LowQualityObstacleAvoidance = 1,
  MedQualityObstacleAvoidance = 2,
  GoodQualityObstacleAvoidance = 3,
  HighQualityObstacleAvoidance = 4,
};

class NavMeshAgent : public Behaviour {
 public:
  ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
  bool updatePosition = true;
  bool updateRotation = true;
};

}  // namespace Platform
