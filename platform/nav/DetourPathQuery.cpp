#include "platform/nav/DetourPathQuery.h"

#include <DetourStatus.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/engine/Log.h"
#include "platform/nav/DetourCorners.h"
#include "platform/nav/DetourMesh.h"

namespace Platform {
namespace {

static_assert(sizeof(dtPolyRef) <= sizeof(std::uint64_t), "the path memo keeps polygon references in 64 bits");

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Point {
  float v[3];
};

Point ToPoint(Vector3 p) { return {{p.x, p.y, p.z}}; }

// The end exactly as asked: equal bit patterns, so a memo never answers for a point a rounding error away.
std::array<std::uint32_t, 3> Bits(Vector3 p) {
  return {std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y), std::bit_cast<std::uint32_t>(p.z)};
}

// Logs a Detour failure the first time its kind shows up on this mesh; a walker repeats its query every step.
void ReportFailure(DetourMesh& mesh, dtStatus status, const char* step) {
  const unsigned int kind = (status & DT_STATUS_DETAIL_MASK) | 0x1000000u;  // the extra bit stands for "no detail"
  if ((mesh.reportedFailures & kind) == kind) return;
  mesh.reportedFailures |= kind;
  char text[160];
  std::snprintf(text, sizeof text, "NavMesh.CalculatePath: Detour failed while %s (status 0x%08x)", step, status);
  Log::Warning(text);
}

// The nearest polygon to `p` that passes the filter, and the nearest point on it. 0 when that point lies outside the
// search box. `guess` only spares work (NearestPolyQuery): any polygon, or 0.
dtPolyRef FindNearest(DetourMesh& mesh, const dtQueryFilter& filter, const Point& p, Point& onMesh, bool& failed,
                      dtPolyRef guess) {
  static constexpr float kExtents[3] = {NavTuning::kQueryHalfExtentXZ, NavTuning::kQueryHalfExtentY,
                                        NavTuning::kQueryHalfExtentXZ};
  dtPolyRef ref = 0;
  const dtStatus status = mesh.nearest ? mesh.nearest->Find(p.v, kExtents, filter, ref, onMesh.v, guess)
                                       : mesh.query->findNearestPoly(p.v, kExtents, &filter, &ref, onMesh.v);
  if (dtStatusFailed(status)) {
    ReportFailure(mesh, status, "finding the nearest polygon");
    failed = true;
    return 0;
  }
  // Detour picks among polygons whose bounds reach the search box; a large polygon's nearest point can lie beyond.
  for (int axis = 0; axis < 3; ++axis)
    if (ref != 0 && std::fabs(onMesh.v[axis] - p.v[axis]) > kExtents[axis]) return 0;
  return ref;
}

}  // namespace

bool DetourPathQuery::MemoHoldsEnd(const NavMeshPathMemo& memo, const DetourMesh& mesh, const dtQueryFilter& filter,
                                   Vector3 end) {
  const std::array<std::uint32_t, 3> bits = Bits(end);
  return memo.hasEnd_ && memo.meshSerial_ == mesh.serial && memo.includeFlags_ == filter.getIncludeFlags() &&
         std::equal(bits.begin(), bits.end(), memo.endBits_);
}

// A pure function of the end, the filter and the mesh, so a remembered answer is the answer.
dtPolyRef DetourPathQuery::EndPolygon(DetourMesh& mesh, const dtQueryFilter& filter, Vector3 end,
                                      NavMeshPathMemo* memo, float onMesh[3], bool& failed) {
  if (memo != nullptr && MemoHoldsEnd(*memo, mesh, filter, end)) {
    std::copy(memo->endOnMesh_, memo->endOnMesh_ + 3, onMesh);
    return static_cast<dtPolyRef>(memo->endRef_);
  }
  Point found{};
  // A moving end (a pet's owner) most often stays on the polygon it was on.
  const dtPolyRef guess = memo != nullptr ? static_cast<dtPolyRef>(memo->endRef_) : 0;
  const dtPolyRef ref = FindNearest(mesh, filter, ToPoint(end), found, failed, guess);
  std::copy(found.v, found.v + 3, onMesh);
  if (memo == nullptr || failed) return ref;
  memo->Forget();  // a new end or mesh: the corridor found for the old one goes too
  memo->meshSerial_ = mesh.serial;
  memo->hasEnd_ = true;
  const std::array<std::uint32_t, 3> bits = Bits(end);
  std::copy(bits.begin(), bits.end(), memo->endBits_);
  memo->includeFlags_ = filter.getIncludeFlags();
  memo->endRef_ = ref;
  std::copy(found.v, found.v + 3, memo->endOnMesh_);
  return ref;
}

// Reused only from the polygon it was searched from, towards the end the memo holds (EndPolygon saw to that).
bool DetourPathQuery::FindCorridor(DetourMesh& mesh, const dtQueryFilter& filter, dtPolyRef startRef,
                                   dtPolyRef endRef, const float startOnMesh[3], const float endOnMesh[3],
                                   NavMeshPathMemo* memo, Corridor& corridor, int& size, dtStatus& status) {
  if (memo != nullptr && memo->hasCorridor_ && memo->startRef_ == startRef) {
    size = static_cast<int>(memo->corridor_.size());
    std::transform(memo->corridor_.begin(), memo->corridor_.end(), corridor.begin(),
                   [](std::uint64_t ref) { return static_cast<dtPolyRef>(ref); });
    status = memo->corridorStatus_;
    ++memo->reusedCorridors_;
    return true;
  }
  size = 0;
  status = mesh.query->findPath(startRef, endRef, startOnMesh, endOnMesh, &filter, corridor.data(), &size,
                                static_cast<int>(corridor.size()));
  if (dtStatusFailed(status) || size <= 0) {
    ReportFailure(mesh, status, "searching the polygon corridor");
    return false;
  }
  if (memo == nullptr || !memo->hasEnd_) return true;
  memo->hasCorridor_ = true;
  memo->hasCorners_ = false;  // drawn along the old corridor
  memo->startRef_ = startRef;
  memo->corridor_.assign(corridor.begin(), corridor.begin() + size);
  memo->corridorStatus_ = status;
  return true;
}

bool DetourPathQuery::MemoAnswers(const NavMeshPathMemo& memo, const DetourMesh& mesh, const dtQueryFilter& filter,
                                  Vector3 start, Vector3 end) {
  const std::array<std::uint32_t, 3> from = Bits(start), to = Bits(end);
  return memo.hasAnswer_ && memo.meshSerial_ == mesh.serial && memo.answerFlags_ == filter.getIncludeFlags() &&
         std::equal(from.begin(), from.end(), memo.answerStartBits_) &&
         std::equal(to.begin(), to.end(), memo.answerEndBits_);
}

// Kept only while the memo belongs to this mesh: an answer without an end found on it (a failed search) is not kept.
void DetourPathQuery::Remember(NavMeshPathMemo& memo, const DetourMesh& mesh, const dtQueryFilter& filter,
                               Vector3 start, Vector3 end, bool found, const NavMeshPath& path) {
  memo.hasAnswer_ = memo.meshSerial_ == mesh.serial;
  if (!memo.hasAnswer_) return;
  const std::array<std::uint32_t, 3> from = Bits(start), to = Bits(end);
  std::copy(from.begin(), from.end(), memo.answerStartBits_);
  std::copy(to.begin(), to.end(), memo.answerEndBits_);
  memo.answerFlags_ = filter.getIncludeFlags();
  memo.answerFound_ = found;
  memo.answer_ = path;
}

bool DetourPathQuery::Calculate(DetourMesh& mesh, Vector3 start, Vector3 end, int areaMask, NavMeshPath& path,
                                NavMeshPathMemo* memo) {
  path.ClearCorners();
  if (!mesh.query || !IsFinite(start) || !IsFinite(end)) return false;

  // The mesh's own filter: its area costs stay at Detour's default of 1, so only the flags need setting.
  dtQueryFilter& filter = mesh.filter;
  filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
  filter.setExcludeFlags(0);
  if (memo == nullptr) return Search(mesh, start, end, filter, path, nullptr);
  if (MemoAnswers(*memo, mesh, filter, start, end)) {
    path = memo->answer_;
    ++memo->reusedCorridors_;
    return memo->answerFound_;
  }
  const bool found = Search(mesh, start, end, filter, path, memo);
  Remember(*memo, mesh, filter, start, end, found, path);
  return found;
}

bool DetourPathQuery::Search(DetourMesh& mesh, Vector3 start, Vector3 end, const dtQueryFilter& filter,
                             NavMeshPath& path, NavMeshPathMemo* memo) {
  bool failed = false;
  Point startOnMesh{}, endOnMesh{};
  const dtPolyRef startGuess = memo != nullptr ? static_cast<dtPolyRef>(memo->startPolygon_) : 0;
  const dtPolyRef startRef = FindNearest(mesh, filter, ToPoint(start), startOnMesh, failed, startGuess);
  if (memo != nullptr) memo->startPolygon_ = startRef;
  const dtPolyRef endRef = failed ? 0 : EndPolygon(mesh, filter, end, memo, endOnMesh.v, failed);
  if (startRef == 0 || endRef == 0) return false;  // off the mesh, or outside the mask: an ordinary answer

  Corridor corridor;  // Detour fills what it reports; the rest is never read
  int corridorSize = 0;
  dtStatus status = 0;
  if (!FindCorridor(mesh, filter, startRef, endRef, startOnMesh.v, endOnMesh.v, memo, corridor, corridorSize, status))
    return false;
  // Out of search nodes or corridor room also ends short of the goal; Detour marks those partial as well.
  bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || corridor[corridorSize - 1] != endRef;

  Point goal = endOnMesh;
  if (partial) {
    status = mesh.query->closestPointOnPoly(corridor[corridorSize - 1], endOnMesh.v, goal.v, nullptr);
    if (dtStatusFailed(status)) {
      ReportFailure(mesh, status, "clamping a partial path's end");
      return false;
    }
  }

  CornerBuffer corners;
  const bool memoCorridor = memo != nullptr && memo->hasCorridor_ && memo->startRef_ == startRef;
  if (!DetourCorners::Draw(*mesh.query, startOnMesh.v, goal.v, corridor.data(), corridorSize, memo, memoCorridor,
                           corners, status)) {
    ReportFailure(mesh, status, "finding the path's corners");
    return false;
  }
  // Too many corners to hold: the path stops at the last one kept, short of the goal.
  if (corners.truncated) partial = true;

  const int cornerCount = corners.count;
  const float* points = corners.points.data();
  path.corners.reserve(static_cast<size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back({points[i * 3], points[i * 3 + 1], points[i * 3 + 2]});
  path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

}  // namespace Platform
