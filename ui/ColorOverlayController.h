#pragma once
// A second rendering of a bot's model with the overlay shader "Custom/Standard_TimeColor_Overlay", shown for Rainbow
// bots. The copy is built once at the first frame over the first skinned mesh renderer (else the first plain one) of
// the object and its active children, with one overlay material per source material that is not an outline; until
// then SetOverlayActive only records the wish, which the copy takes when built. Without the shader or a renderer no
// copy is built. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "world/IColorOverlay.h"

namespace Platform {
class SkinnedMeshRenderer;
class MeshRenderer;
}  // namespace Platform

namespace Ombrel::Helpers {

class ColorOverlayController : public Platform::Behaviour, public IColorOverlay {
 public:
  static constexpr const char* kOverlayShader = "Custom/Standard_TimeColor_Overlay";

  const Platform::Shader* overlayShader = nullptr;
  Platform::Handle<Platform::Renderer> overlayRenderer;
  bool overlayActive = false;

  void SetOverlayActive(bool value) override;
  bool IsOverlayRender(const Platform::Renderer* compare) const override;
  void TryAddOverlay();
  void AddOverlaySkinned(Platform::SkinnedMeshRenderer* source);
  void AddOverlayStatic(Platform::MeshRenderer* source);
  void SetupRenderer(Platform::Renderer* overlay, const Platform::Renderer* source);

  void Start() override;
};

}  // namespace Ombrel::Helpers
