#pragma once
// Inside platform/nav only: the Detour objects behind a NavMeshData. The query is declared after the mesh so it goes
// first on destruction.
#include <cstdint>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/nav/NavPolyBounds.h"
#include "platform/nav/NearestPolyQuery.h"

namespace Platform {

struct DetourMesh {
  struct FreeMesh {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
  };
  struct FreeQuery {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
  };

  std::unique_ptr<dtNavMesh, FreeMesh> mesh;
  std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
  // Set up by NavMeshData once the tiles are in; the tiles never change after that.
  NavPolyBounds polyBounds;
  std::unique_ptr<NearestPolyQuery> nearest;
  int tiles = 0;
  int polygons = 0;
  int vertices = 0;
  std::uint64_t serial = 0;  // set by NavMeshData, unique in the process: what a walker's path memo was found on
  dtQueryFilter filter;  // set up by each path query for its area mask; one per mesh, as queries run on one thread
  unsigned int reportedFailures = 0;  // Detour failure details already logged, so a walker's every step stays quiet
};

}  // namespace Platform
