#include "platform/nav/DetourCorners.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourStatus.h>

#include <algorithm>
#include <cstring>

namespace Platform {
namespace {

bool SameBits(const float* a, const float* b) { return std::memcmp(a, b, 3 * sizeof(float)) == 0; }

}  // namespace

bool DetourCorners::Draw(const dtNavMeshQuery& query, const float start[3], const float goal[3],
                         const dtPolyRef* corridor, int corridorSize, NavMeshPathMemo* memo, bool sameCorridor,
                         CornerBuffer& corners, dtStatus& status) {
  corners.count = 0;
  corners.truncated = false;
  status = DT_SUCCESS;
  const bool known = memo != nullptr && sameCorridor && memo->hasCorners_ && SameBits(goal, memo->cornerGoal_);
  if (known && ShareTail(query, start, goal, corridor, corridorSize, *memo, corners)) {
    ++memo->sharedTails_;
  } else {
    int count = 0;
    status = query.findStraightPath(start, goal, corridor, corridorSize, corners.points.data(), corners.flags.data(),
                                    corners.refs.data(), &count, NavTuning::kMaxPathCorners);
    if (dtStatusFailed(status) || count <= 0) return false;
    corners.count = count;
    corners.truncated = dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
  }
  if (memo != nullptr && sameCorridor) Keep(*memo, goal, corners);
  return true;
}

bool DetourCorners::ShareTail(const dtNavMeshQuery& query, const float start[3], const float goal[3],
                              const dtPolyRef* corridor, int corridorSize, const NavMeshPathMemo& memo,
                              CornerBuffer& corners) {
  int count = 0;
  const dtStatus status = query.findStraightPath(start, goal, corridor, corridorSize, corners.points.data(),
                                                 corners.flags.data(), corners.refs.data(), &count, kProbeCorners);
  if (dtStatusFailed(status) || count <= 0) return false;  // the full run says what failed
  // Over before the cut, or cut at the goal itself: the whole answer.
  if (!dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || (corners.flags[count - 1] & DT_STRAIGHTPATH_END) != 0) {
    corners.count = count;
    return true;
  }
  // The memo's drawing reached the goal, so every portal of the corridor held and no drawing along it stops early at
  // a broken one: a corner that enters a polygon is one the pulling placed. The memo's first corner is its start and
  // its last the goal, never a pulled corner.
  const int kept = static_cast<int>(memo.cornerRefs_.size());
  if (kept < 3 || memo.cornerRefs_.back() != 0) return false;
  for (int t = count - 1; t >= 1; --t) {
    const float* point = &corners.points[static_cast<size_t>(t) * 3];
    const dtPolyRef ref = corners.refs[static_cast<size_t>(t)];
    for (int j = 1; ref != 0 && j + 1 < kept; ++j) {
      if (memo.cornerRefs_[static_cast<size_t>(j)] != ref) continue;
      if (!SameBits(point, &memo.cornerPoints_[static_cast<size_t>(j) * 3])) continue;
      const int total = t + 1 + (kept - j - 1);
      if (total >= NavTuning::kMaxPathCorners) return false;  // Detour would cut the joined answer
      if (!PortalEndIsKnown(query, corridor, corridorSize, ref, point)) return false;
      std::copy(memo.cornerPoints_.begin() + (j + 1) * 3, memo.cornerPoints_.end(),
                corners.points.begin() + (t + 1) * 3);
      for (int k = j + 1; k < kept; ++k)
        corners.refs[static_cast<size_t>(t + k - j)] = static_cast<dtPolyRef>(memo.cornerRefs_[static_cast<size_t>(k)]);
      corners.count = total;
      return true;
    }
  }
  return false;
}

// The pulling goes on from the portal into `ref` and from whichever of its two ends the corner took. A portal inside
// one tile, between ground polygons, is their shared edge, whose ends are the first polygon's vertices; a point within
// Detour's equality distance of both (unless they are one point) leaves the end unknown. Tile-border portals (a part
// of the edge) and off-mesh links are not taken apart here: the corners are then drawn in full.
bool DetourCorners::PortalEndIsKnown(const dtNavMeshQuery& query, const dtPolyRef* corridor, int corridorSize,
                                     dtPolyRef ref, const float point[3]) {
  int at = -1;
  for (int i = 0; i < corridorSize; ++i) {
    if (corridor[i] != ref) continue;
    if (at >= 0) return false;  // a corridor through one polygon twice: the polygon names no single portal
    at = i;
  }
  if (at < 1) return false;
  const dtNavMesh& mesh = *query.getAttachedNavMesh();
  const dtMeshTile* tile = nullptr;
  const dtPoly* from = nullptr;
  const dtMeshTile* toTile = nullptr;
  const dtPoly* to = nullptr;
  if (dtStatusFailed(mesh.getTileAndPolyByRef(corridor[at - 1], &tile, &from))) return false;
  if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &toTile, &to))) return false;
  if (from->getType() != DT_POLYTYPE_GROUND || to->getType() != DT_POLYTYPE_GROUND) return false;
  const dtLink* link = nullptr;
  for (unsigned int i = from->firstLink; i != DT_NULL_LINK; i = tile->links[i].next)
    if (tile->links[i].ref == ref) link = &tile->links[i];
  if (link == nullptr || link->side != 0xff) return false;
  const float* a = &tile->verts[from->verts[link->edge] * 3];
  const float* b = &tile->verts[from->verts[(link->edge + 1) % from->vertCount] * 3];
  const bool atA = dtVequal(a, point), atB = dtVequal(b, point);
  if (atA && atB) return SameBits(a, b);
  return atA || atB;
}

// Only a whole answer is kept: a cut one would end its tail early.
void DetourCorners::Keep(NavMeshPathMemo& memo, const float goal[3], const CornerBuffer& corners) {
  memo.hasCorners_ = !corners.truncated;
  if (!memo.hasCorners_) return;
  std::copy(goal, goal + 3, memo.cornerGoal_);
  const size_t count = static_cast<size_t>(corners.count);
  memo.cornerPoints_.assign(corners.points.begin(), corners.points.begin() + count * 3);
  memo.cornerRefs_.assign(corners.refs.begin(), corners.refs.begin() + count);
}

}  // namespace Platform
