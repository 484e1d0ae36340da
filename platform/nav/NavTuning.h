#pragma once
// The navigation numbers, in one place. The city is built from 1 m voxels; walkers climb one-voxel steps (the mover
// lifts them over a step it sees ahead), pass 1 m doors and walk on floors with at least 2 m of headroom.
namespace Platform::NavTuning {

// Grid. The grid sits half a cell off whole metres, so every voxel face falls on a cell centre and a wall claims the
// cell it runs through: walls grow by half a cell on each side, the same on both. At 0.5 m that is 0.25 m of
// clearance from every wall, which is the walker's margin (no further erosion), and a 1 m door keeps one free cell
// down its middle. A finer grid costs about three times the build (0.25 m: ~4 G instructions for a 200 m city
// against ~1.4 G) for a margin the mover does not need. 0.1 m height cells keep a one-voxel step at 10 cells, well
// inside the climb.
inline constexpr float kCellSize = 0.5f;
inline constexpr float kCellHeight = 0.1f;

// The walker. No erosion beyond the half-cell margin above: with any radius a 1 m door closes at this cell size.
// 1.8 m fits under a two-voxel lintel. The climb takes a one-voxel step with rounding to spare and refuses two.
// 45 degrees admits any ramp a voxel city builds.
inline constexpr float kAgentRadius = 0.0f;
inline constexpr float kAgentHeight = 1.8f;
inline constexpr float kAgentClimb = 1.1f;
inline constexpr float kAgentSlope = 45.0f;

// Tiles of 128 cells (64 m): a 200 m city is 4 x 4 tiles. Each tile stays far below the per-tile vertex and polygon
// limits however busy the city gets, and a bad tile costs only itself.
inline constexpr int kTileSizeCells = 128;

// Surfaces smaller than 4 m2 that touch nothing else (wall tops, sills) are dropped; regions below 25 m2 merge into
// a neighbour, which keeps the polygon count down on a mostly flat city.
inline constexpr float kMinRegionArea = 4.0f;
inline constexpr float kMergeRegionArea = 25.0f;
inline constexpr float kMaxEdgeLength = 12.0f;  // m
// Polygon edges stay within half a cell (0.25 m) of the cell outline: voxel walls come out exact, and a turned box's
// corner may be grazed by a few centimetres.
inline constexpr float kMaxEdgeError = 0.5f;  // cells
inline constexpr int kVertsPerPolygon = 6;
inline constexpr float kDetailSampleDistance = 1.5f;  // m; heights of ramps and stairs between polygon corners
inline constexpr float kDetailSampleMaxError = 0.1f;  // m

// Queries. A point maps to the mesh when a polygon lies within 2 m across and 2 m up or down: a body's pivot a
// little above the floor or pressed against a wall still finds its floor, a point one storey away does not.
inline constexpr float kQueryHalfExtentXZ = 2.0f;
inline constexpr float kQueryHalfExtentY = 2.0f;
inline constexpr int kMaxPathPolygons = 512;
inline constexpr int kMaxPathCorners = 256;
inline constexpr int kMaxSearchNodes = 8192;

// Polygons carry their area as one bit of Detour's 16 flag bits, so areas are 0..15.
inline constexpr int kAreaCount = 16;

}  // namespace Platform::NavTuning
