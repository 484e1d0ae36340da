#pragma once
// A fixed little city for checking the window without the game: voxel ground with a road grid, houses with windows
// and roofs, box figures (one with the time-colour overlay, one outlined), a few particles and a HUD (a coin panel
// with two-coloured text, a fill bar, the joystick ring, a label over a figure). The window test and the frame-time
// benchmark draw it; its colours are public so a screenshot can be checked against them.
#include <cstdint>

#include "platform/backend/sdl/ChunkRenderer.h"
#include "platform/backend/sdl/ChunkVoxels.h"
#include "platform/backend/sdl/FrameScene.h"
#include "platform/backend/sdl/VoxelPalette.h"

namespace Platform::Sdl {

class PreviewScene {
 public:
  enum Voxel : uint16_t { kAir = 0, kGrass = 1, kRoad = 2, kDirt = 3, kWall = 4, kRoof = 5, kGlass = 6 };
  static constexpr int kSurfaceY = 16;  // the top solid layer; figures stand at y = 17
  static constexpr Color kSky{0.53f, 0.77f, 0.96f, 1.0f};
  static constexpr Color kHudPanel{0.80f, 0.18f, 0.52f, 1.0f};
  static constexpr Color kBarFill{0.20f, 0.85f, 0.30f, 1.0f};
  static constexpr Color kCoinSign{1.0f, 0.9f, 0.2f, 1.0f};
  static constexpr Color kWalkerBody{0.25f, 0.55f, 0.95f, 1.0f};

  static VoxelPalette Palette();
  // The voxel of the city at a world voxel position (air outside the city's chunks).
  static uint16_t VoxelAt(int x, int y, int z, int chunksX, int chunksZ);
  // One chunk (two layers high: cy 0 and 1) with its border, ready for the mesher.
  static ChunkVoxels Paint(int cx, int cy, int cz, int chunksX, int chunksZ);
  // Meshes and uploads every chunk of a city chunksX by chunksZ; returns how many hold any face.
  static int Upload(ChunkRenderer& renderer, int chunksX, int chunksZ);
  // The frame at a time: camera over the city, models, particles and the HUD for a screen size.
  static FrameScene Frame(int chunksX, int chunksZ, float timeSeconds, Vector2Int screen);
};

}  // namespace Platform::Sdl
