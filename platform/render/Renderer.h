#pragma once
// Base of everything that draws a mesh: an enabled flag, a list of material slots, shadow settings and a sorting
// order (higher draws later, over equal-depth geometry). Material slots follow the instance rule game code expects:
//   - sharedMaterials / SetSharedMaterial(s): the slots as they are, possibly shared with other renderers;
//   - material() / materials(): this renderer's own instances; a shared slot is copied on first use, so changing the
//     result touches no other renderer; SetMaterial / SetMaterials install materials as this renderer's own.
// SetMaterial replaces slot 0 (adding it when there are none) and leaves the other slots alone.
// WorldBoxes gives the boxes to draw in world space (the window backend and attach tests use it).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Platform {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

struct WorldBox {
  Matrix4x4 matrix;  // maps the unit cube (-0.5..0.5) into the world
  Color color = Color::white();
};

class Renderer : public Component {
 public:
  ~Renderer() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  MaterialRef material();
  void SetMaterial(MaterialRef material);
  std::vector<MaterialRef> materials();
  void SetMaterials(std::vector<MaterialRef> materials);
  MaterialRef sharedMaterial() const { return slots_.empty() ? nullptr : slots_.front(); }
  void SetSharedMaterial(MaterialRef material);
  const std::vector<MaterialRef>& sharedMaterials() const { return slots_; }
  void SetSharedMaterials(std::vector<MaterialRef> materials);

  ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
  void SetShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
  bool receiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  virtual std::vector<WorldBox> WorldBoxes() const { return {}; }

 protected:
  Renderer();
  // Boxes of a mesh placed by `space` (a bone's or the renderer's own local-to-world matrix).
  static WorldBox PlaceBox(const Matrix4x4& space, const MeshBox& box);

 private:
  bool enabled_ = true;
  std::vector<MaterialRef> slots_;
  std::vector<bool> owned_;  // slot holds this renderer's own instance
  ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
  bool receiveShadows_ = true;
  int sortingOrder_ = 0;
};

}  // namespace Platform
