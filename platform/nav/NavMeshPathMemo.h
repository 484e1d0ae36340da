#pragma once
// What one walker's last path queries found, kept so that its next query can skip the searches whose answers have
// not changed. A walker asks from where it stands to where it goes every physics step, and most of those steps stand
// in the same polygon with the same end:
//   - the end's nearest polygon and point are a pure function of the end, the area mask and the mesh: reused while
//     those three stay, with the very same answer;
//   - the polygon corridor is reused while the start polygon, the end, the area mask and the mesh stay. A fresh search
//     costs its first hop from the start point, so near a tie between two ways out of the start polygon it could
//     pick the other way; the corners are still drawn from the current start point every time;
//   - the corners last drawn along that corridor to the same goal lend their tail to the next drawing from a start
//     whose first corners lead into it (DetourCorners): the same corners as drawing them all;
//   - the whole answer is reused for a query asked again from the very same start (bit for bit) to the same end,
//     through the same mask on the same mesh: a walker that has not moved since its last query (a pet asking again
//     in the frame after its physics step) gets the answer the searches would give again.
// The start's and the end's last polygons are also the first tried for the next start and end: a point standing on
// one, where no other polygon comes as close, has it for its nearest (NearestPolyQuery), on whatever mesh.
// A new mesh (a rebake, a new engine) drops it all: each mesh carries its own serial number, never a reused address.
// One end, one corridor of at most NavTuning::kMaxPathPolygons polygons and one answer: its size is bounded. Main thread only,
// like every query; one memo per walker.
#include <cstdint>
#include <vector>

#include "platform/nav/NavMeshPath.h"

namespace Platform {

class NavMeshPathMemo {
 public:
  // Forgets what was found: the next query is answered from scratch.
  void Forget() {
    meshSerial_ = 0;
    hasEnd_ = false;
    hasCorridor_ = false;
    corridor_.clear();
    hasCorners_ = false;
    hasAnswer_ = false;
  }

  // Queries whose corridor (or whole answer) came from the memo, since it was made (for tests and benchmarks).
  std::uint64_t reusedCorridors() const { return reusedCorridors_; }
  // Queries whose corners after the first few came from the memo's last corners (DetourCorners), since it was made.
  std::uint64_t sharedTails() const { return sharedTails_; }

 private:
  friend class DetourPathQuery;
  friend class DetourCorners;

  std::uint64_t meshSerial_ = 0;  // 0: holds nothing
  // The end as asked (bit patterns, so the comparison is exact) and the polygon filter it was asked through.
  bool hasEnd_ = false;
  std::uint32_t endBits_[3] = {0, 0, 0};
  std::uint32_t includeFlags_ = 0;
  std::uint64_t endRef_ = 0;  // 0: no polygon within reach of the end (an answer too)
  float endOnMesh_[3] = {0.0f, 0.0f, 0.0f};
  // The corridor found from startRef_ to endRef_, and the status its search ended with.
  bool hasCorridor_ = false;
  std::uint64_t startRef_ = 0;
  std::vector<std::uint64_t> corridor_;
  std::uint32_t corridorStatus_ = 0;
  // The corners last drawn along corridor_ towards cornerGoal_ (bit for bit), whole (never cut at the corner limit):
  // Detour's points and the polygon entered at each.
  bool hasCorners_ = false;
  float cornerGoal_[3] = {0.0f, 0.0f, 0.0f};
  std::vector<float> cornerPoints_;
  std::vector<std::uint64_t> cornerRefs_;
  std::uint64_t sharedTails_ = 0;
  // The last answer with everything it was asked with; the mesh is meshSerial_.
  bool hasAnswer_ = false;
  std::uint32_t answerStartBits_[3] = {0, 0, 0};
  std::uint32_t answerEndBits_[3] = {0, 0, 0};
  std::uint32_t answerFlags_ = 0;
  bool answerFound_ = false;
  NavMeshPath answer_;
  std::uint64_t reusedCorridors_ = 0;
  // The start's polygon at the last query: the first one tried for the next start, which is checked like any guess,
  // so it needs no forgetting.
  std::uint64_t startPolygon_ = 0;
};

}  // namespace Platform
