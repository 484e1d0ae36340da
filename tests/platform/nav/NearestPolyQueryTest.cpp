#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/nav/DetourMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavTuning.h"
#include "tests/platform/nav/NavFixture.h"
#include "tests/support/TestCity.h"

namespace NavTest {
namespace {

struct Probe {
  float v[3];
};

// Where ties and near misses live: every polygon corner, edge middle and centre, at the floor, just above it, a body
// above it and a storey up; and a spread of points over the whole city box.
std::vector<Probe> ProbesOf(const dtNavMesh& mesh) {
  std::vector<Probe> probes;
  const float lifts[] = {0.0f, 0.05f, 1.1f, 1.5f, 3.0f, -0.5f};
  const auto add = [&](float x, float y, float z) {
    for (float lift : lifts) probes.push_back({{x, y + lift, z}});
  };
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (tile == nullptr || tile->header == nullptr) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      float centre[3] = {0, 0, 0};
      for (int i = 0; i < poly.vertCount; ++i) {
        const float* a = &tile->verts[poly.verts[i] * 3];
        const float* b = &tile->verts[poly.verts[(i + 1) % poly.vertCount] * 3];
        add(a[0], a[1], a[2]);
        add((a[0] + b[0]) * 0.5f, (a[1] + b[1]) * 0.5f, (a[2] + b[2]) * 0.5f);
        for (int k = 0; k < 3; ++k) centre[k] += a[k] / static_cast<float>(poly.vertCount);
      }
      add(centre[0], centre[1], centre[2]);
    }
  }
  std::uint32_t seed = 12345u;
  const auto next = [&seed](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 20000; ++i) probes.push_back({{next(-5.0f, 205.0f), next(15.0f, 26.0f), next(-5.0f, 205.0f)}});
  return probes;
}

// The pruned search must give Detour's own answer, polygon and point to the bit, wherever it is asked and whatever
// polygon the caller guesses: none, the answer itself, the last probe's answer (a walker that has just crossed an
// edge), every polygon around the point (the others tied with it at distance 0 among them) and a reference that
// names no polygon.
TEST(NearestPolyQuery, GivesDetoursAnswerEverywhereInTheCity) {
  const std::unique_ptr<Platform::NavMeshData> data = Platform::NavMeshBuilder::Build(City(false));
  ASSERT_NE(data, nullptr);
  Platform::DetourMesh& mesh = *data->detour();
  ASSERT_NE(mesh.nearest, nullptr);
  static constexpr float kExtents[3] = {Platform::NavTuning::kQueryHalfExtentXZ,
                                        Platform::NavTuning::kQueryHalfExtentY,
                                        Platform::NavTuning::kQueryHalfExtentXZ};
  dtQueryFilter filter;
  filter.setIncludeFlags(0xffff);
  const std::vector<Probe> probes = ProbesOf(*mesh.mesh);
  int found = 0, ties = 0;
  dtPolyRef last = 0;
  for (const Probe& probe : probes) {
    dtPolyRef expected = 0;
    float expectedPoint[3] = {-1, -1, -1};
    ASSERT_FALSE(dtStatusFailed(mesh.query->findNearestPoly(probe.v, kExtents, &filter, &expected, expectedPoint)));
    // Ties: polygons the point stands over within the climb, all at distance 0; the first in Detour's order wins.
    dtPolyRef around[32];
    int count = 0, atZero = 0;
    mesh.query->queryPolygons(probe.v, kExtents, &filter, around, &count, 32);
    std::vector<dtPolyRef> guesses = {0, expected, last, 0x7fffffffu};
    for (int i = 0; i < count; ++i) {
      float on[3];
      bool over = false;
      mesh.query->closestPointOnPoly(around[i], probe.v, on, &over);
      atZero += over && std::fabs(probe.v[1] - on[1]) <= Platform::NavTuning::kAgentClimb;
      guesses.push_back(around[i]);
    }
    ties += atZero > 1;
    for (dtPolyRef guess : guesses) {
      dtPolyRef got = 0;
      float gotPoint[3] = {-1, -1, -1};
      ASSERT_FALSE(dtStatusFailed(mesh.nearest->Find(probe.v, kExtents, filter, got, gotPoint, guess)));
      ASSERT_EQ(got, expected) << "at " << probe.v[0] << ", " << probe.v[1] << ", " << probe.v[2] << " guessing "
                               << guess;
      for (int k = 0; k < 3; ++k)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(gotPoint[k]), std::bit_cast<std::uint32_t>(expectedPoint[k]));
    }
    found += expected != 0;
    last = expected;
  }
  EXPECT_GT(found, static_cast<int>(probes.size()) / 3);
  EXPECT_GT(ties, 10) << "the probes meet ties";
  EXPECT_GT(mesh.nearest->confirmedGuesses(), static_cast<std::uint64_t>(found) / 2) << "guesses spare box searches";
}

}  // namespace
}  // namespace NavTest
