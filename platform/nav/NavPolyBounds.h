#pragma once
// Inside platform/nav only: each polygon's box, taken once per mesh, so a nearest-polygon search can tell which
// polygons cannot be the nearest before it measures them. Two boxes: the corners' across (x, z), which a point must
// lie in to stand over the polygon, and the whole surface's in 3D, with the detail heights between the corners.
#include <DetourNavMesh.h>

#include <vector>

namespace Platform {

class NavPolyBounds {
 public:
  struct Box {
    float overMin[2], overMax[2];  // x, z of the polygon's corners
    float min[3], max[3];          // the surface, detail heights included
    float climb;                   // the tile's walkable climb
    bool measureAlways;            // an off-mesh link: no box to trust
    dtPolyRef ref;
  };

  void Build(const dtNavMesh& mesh);
  // The box of `ref`, or nullptr for a polygon this table does not know (it is then measured).
  const Box* Find(const dtNavMesh& mesh, dtPolyRef ref) const;
  // Where `ref`'s box stands in the table, or -1 for a polygon it does not know.
  int IndexOf(const dtNavMesh& mesh, dtPolyRef ref) const;
  const Box& At(int index) const { return boxes_[static_cast<size_t>(index)]; }
  int size() const { return static_cast<int>(boxes_.size()); }

 private:
  std::vector<int> tileFirst_;  // per tile index: where its polygons' boxes start, -1 for an empty slot
  std::vector<int> tilePolys_;  // per tile index: how many polygons it has
  std::vector<Box> boxes_;
};

}  // namespace Platform
