/*
 * Builds a second renderer that shares the mesh of a bot's model and draws it with the overlay
 * shader. Start finds the shader and then picks the skinned or the static path; both finish in
 * SetupRenderer and store the result in overlayRenderer. SetOverlayActive may come before or after
 * that, because the wish is kept in overlayActive and read again when the copy is built.
 */
#include "ui/ColorOverlayController.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Ombrel::Helpers {

using Platform::GameObject;
using Platform::Renderer;

void ColorOverlayController::Start() {
  if (overlayShader == nullptr) overlayShader = Platform::Shader::Find(kOverlayShader);
  TryAddOverlay();
}

void ColorOverlayController::SetOverlayActive(bool value) {
  overlayActive = value;
  if (!overlayRenderer) return;
  overlayRenderer->SetEnabled(value);
  // The layer is taken from the controller's object on each call, so a layer changed after
  // building reaches the copy at the next call.
  overlayRenderer->gameObject()->SetLayer(gameObject()->layer());
}

bool ColorOverlayController::IsOverlayRender(const Renderer* compare) const {
  return overlayRenderer.get() == compare;
}

void ColorOverlayController::TryAddOverlay() {
  if (auto* skinned = GetComponentInChildren<Platform::SkinnedMeshRenderer>()) {
    AddOverlaySkinned(skinned);
    return;
  }
  if (auto* plain = GetComponentInChildren<Platform::MeshRenderer>()) AddOverlayStatic(plain);
}

namespace {
// The match ignores case and position, so "Body_Outline" counts. A null material is no outline and
// still gets an overlay material.
bool IsOutline(const Platform::MaterialRef& material) {
  if (!material) return false;
  std::string name = material->name();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.find("outline") != std::string::npos;
}
}  // namespace

void ColorOverlayController::AddOverlaySkinned(Platform::SkinnedMeshRenderer* source) {
  if (overlayShader == nullptr || source == nullptr) return;
  GameObject* object = GameObject::Create("ColorOverlay");
  // The copy becomes a sibling of the source, since its shape comes from the bones and not from
  // the source's transform.
  object->transform()->SetParent(source->transform()->parent(), false);
  source->SetReceiveShadows(false);
  auto* overlay = object->AddComponent<Platform::SkinnedMeshRenderer>();
  object->SetLayer(source->gameObject()->layer());
  overlay->SetSharedMesh(source->sharedMesh());
  // The bones are shared, not copied, so the overlay takes the same animated pose as the source.
  overlay->SetBones(source->bones());
  overlay->SetRootBone(source->rootBone());
  overlay->SetUpdateWhenOffscreen(source->updateWhenOffscreen());
  std::vector<Platform::MaterialRef> materials;
  for (const Platform::MaterialRef& material : source->sharedMaterials())
    if (!IsOutline(material)) materials.push_back(std::make_shared<Platform::Material>(overlayShader));
  overlay->SetSharedMaterials(std::move(materials));
  SetupRenderer(overlay, source);
  overlayRenderer = overlay;
  overlay->SetEnabled(overlayActive);
}

void ColorOverlayController::AddOverlayStatic(Platform::MeshRenderer* source) {
  if (overlayShader == nullptr || source == nullptr) return;
  GameObject* object = GameObject::Create("ColorOverlay");
  // Here the copy is a child of the source and so follows its movement.
  object->transform()->SetParent(source->transform(), false);
  auto* filter = object->AddComponent<Platform::MeshFilter>();
  if (auto* sourceFilter = source->gameObject()->GetComponent<Platform::MeshFilter>())
    filter->SetSharedMesh(sourceFilter->sharedMesh());
  auto* overlay = object->AddComponent<Platform::MeshRenderer>();
  overlay->SetSharedMaterials({std::make_shared<Platform::Material>(overlayShader)});
  SetupRenderer(overlay, source);
  overlayRenderer = overlay;
  overlay->SetEnabled(overlayActive);
}

void ColorOverlayController::SetupRenderer(Renderer* overlay, const Renderer* source) {
  overlay->SetShadowCastingMode(Platform::ShadowCastingMode::Off);
  overlay->SetReceiveShadows(false);
  // One above the source, so a source at order 0 has its overlay sorted at 1, after it.
  overlay->SetSortingOrder(source->sortingOrder() + 1);
}

}  // namespace Ombrel::Helpers
