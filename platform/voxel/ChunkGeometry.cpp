/*
 * Expands each face into a quad for drawing, then merges the same faces into larger rectangles for
 * collision. Both passes take their corner offset and edge directions from FrameOf, so the winding
 * of both meshes is settled there. The face list is moved into the result first and read from it
 * by both passes.
 */
#include "platform/voxel/ChunkGeometry.h"

#include "platform/voxel/ChunkMesher.h"

namespace Platform {

namespace {

struct QuadFrame {
  Vector3 base;  // offset from the voxel's minimum corner
  Vector3 u;
  Vector3 v;  // Cross(u, v) is the outward normal
};

// The order of u and v sets the winding: PosX has u = +y and v = +z, whose cross product is +x,
// while NegX swaps them to get -x.
QuadFrame FrameOf(FaceDirection d) {
  switch (d) {
    case FaceDirection::PosX:
      return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    case FaceDirection::NegX:
      return {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    case FaceDirection::Top:
      return {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    case FaceDirection::Bottom:
      return {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    case FaceDirection::PosZ:
      return {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    case FaceDirection::NegZ:
      return {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  }
  return {};
}

}  // namespace

ChunkGeometry ChunkGeometry::Build(std::vector<VoxelFace> faces, Vector3Int origin, const VoxelTypeTable& table) {
  ChunkGeometry g;
  g.faces = std::move(faces);
  const size_t n = g.faces.size();
  g.positions.reserve(n * 4);
  g.normals.reserve(n * 4);
  g.colors.reserve(n * 4);
  g.indices.reserve(n * 6);
  for (const VoxelFace& f : g.faces) {
    const QuadFrame q = FrameOf(f.direction);
    const Vector3Int s = FaceStep(f.direction);
    const Vector3 normal{static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.z)};
    const Vector3 corner{static_cast<float>(origin.x + f.x), static_cast<float>(origin.y + f.y),
                         static_cast<float>(origin.z + f.z)};
    const Vector3 p0 = corner + q.base;
    // Taken before the insert, so it is the index of this quad's first vertex.
    const auto first = static_cast<int32_t>(g.positions.size());
    g.positions.insert(g.positions.end(), {p0, p0 + q.u, p0 + q.u + q.v, p0 + q.v});
    g.normals.insert(g.normals.end(), 4, normal);
    g.colors.insert(g.colors.end(), 4, table.ColorOf(f.type));
    g.indices.insert(g.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  const std::vector<FaceRect> rects = ChunkMesher::MergeFaces(g.faces);
  g.collisionPositions.reserve(rects.size() * 4);
  g.collisionIndices.reserve(rects.size() * 6);
  for (const FaceRect& r : rects) {
    const QuadFrame q = FrameOf(r.direction);
    const FaceAxes ax = AxesOf(r.direction);
    float corner[3] = {0, 0, 0};
    // AxesOf says which coordinate each rectangle value belongs to; its u and v must name the same
    // axes as FrameOf's, or the extents below would stretch the wrong edges. The slice is a voxel
    // layer, and q.base moves positive sides to its far face: a PosX slice of 4 lies at origin.x +
    // 5.
    corner[ax.normal] = r.slice;
    corner[ax.u] = r.u0;
    corner[ax.v] = r.v0;
    const Vector3 p0 = Vector3{origin.x + corner[0], origin.y + corner[1], origin.z + corner[2]} + q.base;
    // u1 and v1 are exclusive: u0 = 2 and u1 = 5 cover voxels 2 to 4, an edge of length 3.
    const Vector3 du = q.u * static_cast<float>(r.u1 - r.u0);
    const Vector3 dv = q.v * static_cast<float>(r.v1 - r.v0);
    const auto first = static_cast<int32_t>(g.collisionPositions.size());
    g.collisionPositions.insert(g.collisionPositions.end(), {p0, p0 + du, p0 + du + dv, p0 + dv});
    g.collisionIndices.insert(g.collisionIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return g;
}

}  // namespace Platform
