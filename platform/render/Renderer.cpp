/*
 * Implements the material slots and their copy-on-first-use rule. `slots_` and `owned_` are
 * parallel lists, so each change of length must be made to both.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderWorld.h"

namespace Platform {

Renderer::Renderer() { RenderWorld::Enter(this); }
Renderer::~Renderer() { RenderWorld::Leave(this); }

MaterialRef Renderer::material() {
  if (slots_.empty()) return nullptr;
  // An empty slot stays null and not owned, as there is nothing to copy.
  if (!owned_[0] && slots_[0]) {
    slots_[0] = Material::Copy(*slots_[0]);
    owned_[0] = true;
  }
  return slots_[0];
}

void Renderer::SetMaterial(MaterialRef material) {
  if (slots_.empty()) {
    slots_.push_back(nullptr);
    owned_.push_back(false);
  }
  slots_[0] = std::move(material);
  // Marked as owned, so material() later returns this very object without copying it.
  owned_[0] = true;
}

std::vector<MaterialRef> Renderer::materials() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (owned_[i] || !slots_[i]) continue;
    slots_[i] = Material::Copy(*slots_[i]);
    owned_[i] = true;
  }
  // The list is a copy, but its materials are the slots' own: editing one shows here, replacing an
  // entry does not.
  return slots_;
}

void Renderer::SetMaterials(std::vector<MaterialRef> materials) {
  slots_ = std::move(materials);
  owned_.assign(slots_.size(), true);
}

void Renderer::SetSharedMaterial(MaterialRef material) {
  if (slots_.empty()) {
    slots_.push_back(nullptr);
    owned_.push_back(false);
  }
  slots_[0] = std::move(material);
  owned_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<MaterialRef> materials) {
  slots_ = std::move(materials);
  owned_.assign(slots_.size(), false);
}

WorldBox Renderer::PlaceBox(const Matrix4x4& space, const MeshBox& box) {
  // Applied right to left: scale by size, rotate, move to the centre, then map through `space`.
  return {space * Matrix4x4::TRS(box.center, box.rotation, box.size), box.color};
}

}  // namespace Platform
