/*
 * Builds a voxel city and a frame to draw over it purely from coordinates, a size in chunks and a
 * time, so equal arguments give equal scenes and nothing is stored between calls. VoxelAt decides
 * what stands where; Paint samples it for one chunk, and Upload meshes the painted chunks and
 * hands them to the renderer. Frame makes the camera, figures, particles and HUD, and needs the
 * chunksX and chunksZ given to Upload for its figures to stand on the meshed road.
 */
#include "tests/support/PreviewScene.h"

#include <cmath>

#include "platform/backend/sdl/ChunkMeshBuilder.h"

namespace Platform::Sdl {

namespace {

constexpr int kBlock = 32;  // a road every 32 voxels
constexpr int kRoadWidth = 4;

// The % operator keeps the sign of a, so -1 % 32 is -1; adding m and taking the remainder again
// gives 31. For a positive m the result lies in 0..m-1.
int Mod(int a, int m) { return ((a % m) + m) % m; }

// Whether the lot at (lotX, lotZ) has a house: a fixed pattern that leaves some lots empty.
bool LotHasHouse(int lotX, int lotZ) { return Mod(lotX * 7 + lotZ * 3, 5) != 2; }

ModelBox Box(Vector3 centre, Vector3 size, Color colour, Quaternion rotation = Quaternion::identity()) {
  return {Matrix4x4::TRS(centre, rotation, size), colour};
}

// A bot-like figure: legs, body, head, arms; feet at `feet`, facing `yaw` degrees.
BoxModel Figure(Vector3 feet, float yaw, Color body, float swing) {
  BoxModel m;
  Quaternion r = Quaternion::Euler(0, yaw, 0);
  auto at = [&](Vector3 local) { return feet + r * local; };
  // The swing acts in the figure's own frame and the yaw after it, so limbs swing fore and aft
  // whichever way it faces. Each arm below takes the rotation of the opposite leg, as in a walk.
  Quaternion legA = r * Quaternion::Euler(swing, 0, 0), legB = r * Quaternion::Euler(-swing, 0, 0);
  // Above the feet the legs span 0 to 0.8, the body 0.8 to 1.7 and the head 1.7 to 2.4, so
  // changing one height means moving the centres above it.
  m.boxes.push_back(Box(at({-0.22f, 0.4f, 0}), {0.3f, 0.8f, 0.3f}, {0.2f, 0.2f, 0.3f, 1}, legA));
  m.boxes.push_back(Box(at({0.22f, 0.4f, 0}), {0.3f, 0.8f, 0.3f}, {0.2f, 0.2f, 0.3f, 1}, legB));
  m.boxes.push_back(Box(at({0, 1.25f, 0}), {0.9f, 0.9f, 0.5f}, body, r));
  m.boxes.push_back(Box(at({0, 2.05f, 0}), {0.7f, 0.7f, 0.7f}, {0.95f, 0.85f, 0.7f, 1}, r));
  m.boxes.push_back(Box(at({-0.6f, 1.25f, 0}), {0.25f, 0.8f, 0.25f}, body, legB));
  m.boxes.push_back(Box(at({0.6f, 1.25f, 0}), {0.25f, 0.8f, 0.25f}, body, legA));
  return m;
}

// Turns a y counted up from the bottom into one counted down from the top: at height 720, 700
// becomes 20.
Vector2 ToTopLeft(Vector3 screen, Vector2Int size) { return {screen.x, static_cast<float>(size.y) - screen.y}; }

}  // namespace

VoxelPalette PreviewScene::Palette() {
  VoxelPalette p;
  p.Set(kGrass, {{96, 164, 72, 255}, true});
  p.Set(kRoad, {{92, 92, 100, 255}, true});
  p.Set(kDirt, {{124, 88, 60, 255}, true});
  p.Set(kWall, {{214, 96, 62, 255}, true});
  p.Set(kRoof, {{150, 52, 44, 255}, true});
  p.Set(kGlass, {{170, 215, 240, 255}, true});
  return p;
}

uint16_t PreviewScene::VoxelAt(int x, int y, int z, int chunksX, int chunksZ) {
  constexpr int n = ChunkVoxels::kSize;
  // Outside positions are normal input, since Paint's border asks for -1 and chunksX * n. Turning
  // negatives away here also matters for the lot numbers below, because x / kBlock rounds toward
  // zero.
  if (x < 0 || z < 0 || y < 0 || x >= chunksX * n || z >= chunksZ * n || y >= 2 * n) return kAir;
  int bx = Mod(x, kBlock), bz = Mod(z, kBlock);
  bool road = bx < kRoadWidth || bz < kRoadWidth;
  if (y < kSurfaceY) return kDirt;
  if (y == kSurfaceY) return road ? kRoad : kGrass;
  if (road || !LotHasHouse(x / kBlock, z / kBlock)) return kAir;
  // A house fills 11..25 of its lot on both axes. Walls run from y 17 to 23, the roof at 24 covers
  // them, and the layer at 25 is one voxel narrower on each side.
  constexpr int lo = 11, hi = 25, top = kSurfaceY + 8;
  if (bx < lo || bx > hi || bz < lo || bz > hi || y > top + 1) return kAir;
  if (y == top + 1) return (bx > lo && bx < hi && bz > lo && bz < hi) ? kRoof : kAir;
  if (y == top) return kRoof;
  // On a wall, bx or bz is 11 or 25, whose offsets 0 and 14 leave 0 and 2 modulo 3, so the other
  // coordinate picks the window columns: 12, 15, 18, 21 and 24, at y 19 and 22.
  bool window = (y == kSurfaceY + 3 || y == kSurfaceY + 6) && (Mod(bx - lo, 3) == 1 || Mod(bz - lo, 3) == 1);
  return window ? kGlass : kWall;
}

ChunkVoxels PreviewScene::Paint(int cx, int cy, int cz, int chunksX, int chunksZ) {
  constexpr int n = ChunkVoxels::kSize;
  ChunkVoxels v;
  // Runs one voxel past each side: x = n here is the same world voxel as x = 0 of the next chunk,
  // which lets the mesher see what lies across the seam.
  for (int y = -1; y <= n; ++y)
    for (int z = -1; z <= n; ++z)
      for (int x = -1; x <= n; ++x) v.Set(x, y, z, VoxelAt(cx * n + x, cy * n + y, cz * n + z, chunksX, chunksZ));
  return v;
}

int PreviewScene::Upload(ChunkRenderer& renderer, int chunksX, int chunksZ) {
  constexpr int n = ChunkVoxels::kSize;
  VoxelPalette palette = Palette();
  int withFaces = 0;
  for (int cy = 0; cy < 2; ++cy)
    for (int cz = 0; cz < chunksZ; ++cz)
      for (int cx = 0; cx < chunksX; ++cx) {
        ChunkMesh mesh = ChunkMeshBuilder::Build(Paint(cx, cy, cz, chunksX, chunksZ), palette,
                                            {float(cx * n), float(cy * n), float(cz * n)});
        if (mesh.empty()) continue;
        // cx and cz get 20 bits each, so keys stay distinct while both are below 1048576.
        auto key = (static_cast<uint64_t>(cy) << 40) | (static_cast<uint64_t>(cz) << 20) | static_cast<uint64_t>(cx);
        renderer.Upload(key, mesh);
        ++withFaces;
      }
  return withFaces;
}

FrameScene PreviewScene::Frame(int chunksX, int chunksZ, float t, Vector2Int screen) {
  constexpr int n = ChunkVoxels::kSize;
  FrameScene f;
  f.lighting.skyColour = kSky;
  f.lighting.fogColour = kSky;
  Vector3 centre{chunksX * n * 0.5f, kSurfaceY + 1.0f, chunksZ * n * 0.5f};
  f.camera.position = centre + Vector3{-8.0f, 16.0f, -30.0f};
  f.camera.rotation = Quaternion::LookRotation(centre + Vector3{-4, 0, 0} - f.camera.position);
  f.camera.fieldOfView = 60.0f;

  // Figures on the road that runs away from the camera, left of the centre.
  float road = std::floor(centre.x / kBlock) * kBlock + kRoadWidth * 0.5f;
  // Two units a second, starting over every 12 units, which is every 6 seconds.
  float walk = std::fmod(t * 2.0f, 12.0f);
  float swing = std::sin(t * 8.0f) * 25.0f;
  f.models.push_back(Figure({road - 0.9f, kSurfaceY + 1.0f, centre.z - 14.0f + walk}, 0.0f, kWalkerBody, swing));
  BoxModel rainbow = Figure({road + 0.9f, kSurfaceY + 1.0f, centre.z - 8.0f + walk}, 0.0f, {0.95f, 0.95f, 0.95f, 1},
                            swing);
  // The same figure goes in twice at one place, first with its plain look and then with the
  // overlay, so the look must change only after this push.
  f.models.push_back(rainbow);
  rainbow.look = BoxLook::TimeColorOverlay;
  f.models.push_back(rainbow);
  Vector3 golden{road, kSurfaceY + 1.0f, centre.z + 2.0f};
  BoxModel outlined = Figure(golden, 200.0f, {0.95f, 0.75f, 0.15f, 1}, 0);
  outlined.outline = true;
  f.models.push_back(outlined);

  for (int i = 0; i < 24; ++i) {
    // 24 steps of 0.2618 radians make one full circle. A particle fades as it rises, reaching zero
    // alpha at 2.5, where its height wraps to 0; at t = 0, particle 10 has h = 1.2 and alpha 0.52.
    float a = i * 0.2618f + t;
    float h = std::fmod(i * 0.37f + t * 0.8f, 2.5f);
    f.particles.push_back({golden + Vector3{std::cos(a) * 1.2f, h, std::sin(a) * 1.2f},
                           0.25f,
                           {1.0f, 0.9f, 0.3f, 1.0f - h / 2.5f}});
  }

  // HUD.
  float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
  f.ui.AddRect({20, 20}, {320, 92}, kHudPanel);
  UiText coins;
  coins.boxMin = {36, 20};
  coins.boxMax = {320, 92};
  coins.fontSize = 40.0f;
  coins.vertical = UiAlign::Center;
  coins.runs = {{"$ ", kCoinSign}, {"2,000", Color::white()}};
  f.ui.Add(coins);
  float barW = 420.0f, barY = h - 60.0f;
  f.ui.AddRect({(w - barW) / 2, barY}, {(w + barW) / 2, barY + 26}, {0.12f, 0.12f, 0.18f, 1});
  // A 3-pixel rim stays visible around the fill, which is 60% of the inner width: 414 * 0.6 =
  // 248.4 pixels.
  f.ui.AddRect({(w - barW) / 2 + 3, barY + 3}, {(w - barW) / 2 + 3 + (barW - 6) * 0.6f, barY + 23}, kBarFill);
  UiPolygon ring;
  Vector2 joystick{h * 0.25f, h - h * 0.25f};
  for (int i = 0; i < 32; ++i) {
    float a = i * 6.2831853f / 32;
    ring.points.push_back(joystick + Vector2{std::cos(a), std::sin(a)} * (h * 0.125f));
  }
  ring.colour = {1, 1, 1, 0.35f};
  f.ui.Add(ring);

  // A label over the outlined figure's head.
  Vector3 head = f.camera.WorldToScreen(golden + Vector3{0, 2.9f, 0}, w, h);
  // Only a point in front of the camera gets a label; one behind it would still project to some
  // screen position.
  if (head.z > 0) {
    Vector2 at = ToTopLeft(head, screen);
    f.ui.AddText(at - Vector2{120, 30}, at + Vector2{120, 0}, "Golden Bot", {1, 0.85f, 0.2f, 1}, 22.0f,
                 UiAlign::Center, UiAlign::End);
  }
  return f;
}

}  // namespace Platform::Sdl
