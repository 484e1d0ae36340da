#pragma once
// The list of everything drawable in the running engine: renderers, cameras, particle systems, outline highlights,
// and the sky material. Components enter it when they are constructed and leave it when they are freed, so the
// lists hold exactly the live ones, in creation order, inactive and disabled ones included (the drawer skips those).
// The window backend reads it when it draws (EngineSystem::OnFrameEnd); tests read it to see what would be drawn.
#include <algorithm>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/render/Material.h"

namespace Platform {

class Renderer;
class Camera;
class ParticleSystem;
class HighlightEffect;

class RenderWorld : public EngineSystem {
 public:
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
  const std::vector<HighlightEffect*>& highlights() const { return highlights_; }
  const MaterialRef& skybox() const { return skybox_; }
  void SetSkybox(MaterialRef m) { skybox_ = std::move(m); }

  // ---- used by the components themselves ----
  template <class T>
  static void Enter(T* item);
  template <class T>
  static void Leave(T* item);

 private:
  std::vector<Renderer*>& ListOf(Renderer*) { return renderers_; }
  std::vector<Camera*>& ListOf(Camera*) { return cameras_; }
  std::vector<ParticleSystem*>& ListOf(ParticleSystem*) { return particles_; }
  std::vector<HighlightEffect*>& ListOf(HighlightEffect*) { return highlights_; }
  static RenderWorld* Current();

  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<ParticleSystem*> particles_;
  std::vector<HighlightEffect*> highlights_;
  MaterialRef skybox_;
};

template <class T>
void RenderWorld::Enter(T* item) {
  if (RenderWorld* w = Current()) w->ListOf(static_cast<T*>(nullptr)).push_back(item);
}

template <class T>
void RenderWorld::Leave(T* item) {
  RenderWorld* w = Current();
  if (w == nullptr) return;
  auto& list = w->ListOf(static_cast<T*>(nullptr));
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace Platform
