// The navigation mesh build of a whole city, and the path queries walkers make every physics step.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "tests/support/TestCity.h"

namespace {

using Platform::NavMeshBuilder;
using Platform::NavMeshBuildInput;
using Platform::NavMeshData;
using Platform::NavMeshPath;
using Platform::Vector3;

// 0: every exposed voxel face; 1: the same without the underside of the ground layer.
const NavMeshBuildInput& CityInput(int variant) {
  static const NavMeshBuildInput all = NavTest::City(true);
  static const NavMeshBuildInput topside = NavTest::City(false);
  return variant == 0 ? all : topside;
}

NavMeshData& CityMesh() {
  static const std::unique_ptr<NavMeshData> mesh = NavMeshBuilder::Build(CityInput(1));
  return *mesh;
}

void BM_BuildCityNavMesh(benchmark::State& state) {
  const NavMeshBuildInput& input = CityInput(static_cast<int>(state.range(0)));
  int polygons = 0, tiles = 0;
  for (auto _ : state) {
    std::unique_ptr<NavMeshData> mesh = NavMeshBuilder::Build(input);
    polygons = mesh ? mesh->polygonCount() : 0;
    tiles = mesh ? mesh->tileCount() : 0;
    benchmark::DoNotOptimize(mesh.get());
  }
  state.counters["triangles"] = input.triangleCount();
  state.counters["boxes"] = static_cast<double>(input.obstacles.size());
  state.counters["tiles"] = tiles;
  state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildCityNavMesh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

struct Trip {
  Vector3 from, to;
};
const Trip kTrips[] = {
    {{30.0f, 17.0f, 15.0f}, {33.0f, 22.0f, 33.0f}},  // the street to the first lot's upper floor (~30 m walked)
    {{5.0f, 17.0f, 5.0f}, {153.0f, 22.0f, 153.0f}},  // the corner gate to the far lot's upper floor (~250 m)
};

// One walker's step: a path from where it stands to where it is going. range(0) picks the trip.
void BM_CityPathQuery(benchmark::State& state) {
  const Trip& trip = kTrips[state.range(0)];
  NavMeshData& mesh = CityMesh();
  NavMeshPath path;
  for (auto _ : state) benchmark::DoNotOptimize(mesh.CalculatePath(trip.from, trip.to, -1, path));
  state.counters["corners"] = static_cast<double>(path.corners.size());
  state.counters["complete"] = path.status == Platform::NavMeshPathStatus::PathComplete ? 1 : 0;
}
BENCHMARK(BM_CityPathQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same step for a walker whose memo holds its end and its corridor: still in the polygon it last asked from.
void BM_CityPathQueryRemembered(benchmark::State& state) {
  const Trip& trip = kTrips[state.range(0)];
  NavMeshData& mesh = CityMesh();
  Platform::NavMeshPathMemo memo;
  NavMeshPath path;
  mesh.CalculatePath(trip.from, trip.to, -1, memo, path);
  for (auto _ : state) benchmark::DoNotOptimize(mesh.CalculatePath(trip.from, trip.to, -1, memo, path));
  state.counters["corners"] = static_cast<double>(path.corners.size());
  state.counters["reused"] = static_cast<double>(memo.reusedCorridors());
}
BENCHMARK(BM_CityPathQueryRemembered)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
