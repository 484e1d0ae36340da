#pragma once
// The six faces of a cube as the backend winds them. For each face: its outward normal and two in-plane axes with
// u x v = -normal (the engine's cross product), so the corners base, base+u, base+u+v, base+v run counter-clockwise
// on screen when the face looks at the camera: GL's front faces under the engine's left-handed projection.
namespace Platform::Sdl {

struct CubeFace {
  int normal[3];
  int u[3];
  int v[3];
};

inline constexpr CubeFace kCubeFaces[6] = {
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   // +x
    {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  // -x
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   // +y
    {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},  // -y
    {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},   // +z
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  // -z
};
inline constexpr int kQuadCornerU[4] = {0, 1, 1, 0};
inline constexpr int kQuadCornerV[4] = {0, 0, 1, 1};

}  // namespace Platform::Sdl
