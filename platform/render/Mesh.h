#pragma once
// A mesh as the content describes models: a list of coloured boxes. Each box is a unit cube scaled by `size`,
// turned by `rotation` and centred at `center`, in the space of the bone it is bound to (`bone`, an index into a
// skinned renderer's bone list) or, for bone -1 and for plain mesh renderers, in the renderer's own object space.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Platform {

struct MeshBox {
  int bone = -1;
  Vector3 center;
  Vector3 size = Vector3::one();
  Quaternion rotation;
  Color color = Color::white();
};

struct Mesh {
  std::string name;
  std::vector<MeshBox> boxes;
};

using MeshRef = std::shared_ptr<Mesh>;

}  // namespace Platform
