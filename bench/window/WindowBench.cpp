// Chunk meshing per chunk, and the frame time of the preview city at 1280x720 (median and 95th percentile as
// counters). Run the frame benchmark under `xvfb-run -a` where there is no display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/backend/sdl/ChunkMeshBuilder.h"
#include "tests/support/PreviewScene.h"
#include "platform/backend/sdl/WindowBackend.h"

namespace {

using namespace Platform;
using namespace Platform::Sdl;

// Also the larger argument of BM_Frame1280x720, so changing it changes both the meshing and the
// frame workload.
constexpr int kCity = 10;  // chunks across: 160 x 160 voxels, two chunk layers

// cy 0: solid ground (faces only at the city's edge); cy 1: the surface with roads and a house.
void BM_MeshChunk(benchmark::State& state) {
  int cy = static_cast<int>(state.range(0));
  VoxelPalette palette = PreviewScene::Palette();
  // Chunk (1, cy, 0) touches the city's z = 0 edge, so even the solid ground layer has some faces
  // to build.
  ChunkVoxels voxels = PreviewScene::Paint(1, cy, 0, kCity, kCity);
  int faces = 0;
  for (auto _ : state) {
    // The origin is the chunk's coordinates times 16, in voxels: chunk 1 across starts at x = 16.
    ChunkMesh mesh = ChunkMeshBuilder::Build(voxels, palette, {16, float(cy * 16), 0});
    faces = mesh.faceCount;
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
  state.counters["faces"] = faces;
}
BENCHMARK(BM_MeshChunk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MeshCity(benchmark::State& state) {
  // All 200 chunks (10 x 10 x 2) are painted before the loop, so the timing covers meshing only.
  VoxelPalette palette = PreviewScene::Palette();
  std::vector<ChunkVoxels> chunks;
  for (int cy = 0; cy < 2; ++cy)
    for (int cz = 0; cz < kCity; ++cz)
      for (int cx = 0; cx < kCity; ++cx) chunks.push_back(PreviewScene::Paint(cx, cy, cz, kCity, kCity));
  for (auto _ : state) {
    int faces = 0;
    // Every chunk is built at the zero origin, which is enough because only the face count is used
    // and nothing is drawn.
    for (size_t i = 0; i < chunks.size(); ++i) faces += ChunkMeshBuilder::Build(chunks[i], palette, {}).faceCount;
    benchmark::DoNotOptimize(faces);
  }
  state.counters["chunks"] = static_cast<double>(chunks.size());
  // The rate flag gives chunks per second over all passes and the invert flag turns that into
  // seconds per chunk. With 200 chunks, 10 passes and 0.02 s in total, 2000 / 0.02 is 100000 a
  // second, inverted 0.00001 s, which the console prints as 10u.
  state.counters["per_chunk_us"] = benchmark::Counter(static_cast<double>(chunks.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_MeshCity)->Unit(benchmark::kMillisecond);

// Takes a copy, so sorting leaves the caller's samples in order, and picks the nearest rank: for
// 240 samples, p = 0.95 gives 0.95 * 239 + 0.5 = 227.55, index 227. At least one sample is needed,
// because size() - 1 wraps around on an empty vector.
double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5))];
}

void BM_Frame1280x720(benchmark::State& state) {
  if (!SdlWindow::DisplayAvailable()) {
    state.SkipWithError("no display: run under xvfb-run -a");
    return;
  }
  WindowOptions options;
  // With vsync on, the present could wait for the display's refresh and hide the real cost of a
  // frame.
  options.vsync = false;
  WindowBackend backend(options);
  int cityChunks = static_cast<int>(state.range(0));
  PreviewScene::Upload(backend.renderer().chunks(), cityChunks, cityChunks);
  std::vector<double> ms;
  float t = 0.0f;
  Renderer::Stats stats;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    backend.events().Pump();
    FrameScene scene = PreviewScene::Frame(cityChunks, cityChunks, t, backend.screenSize());
    stats = backend.Draw(scene, t);
    backend.Present();
    // Drawing only queues work for the GPU; without this wait the sample could end before the
    // frame is rendered.
    backend.WaitForGpu();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Scene time moves by a fixed step, not by the clock, so fast and slow machines draw the same
    // 240 frames, four seconds of scene.
    t += 1.0f / 60.0f;
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p95_ms"] = Percentile(ms, 0.95);
  state.counters["chunks_drawn"] = stats.chunks.drawn;
  state.counters["triangles"] = static_cast<double>(stats.chunks.triangles);
}
BENCHMARK(BM_Frame1280x720)->Arg(6)->Arg(kCity)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
