/*
 * Forwards the sky material to the current engine's RenderWorld; with no engine, reading gives
 * null and setting does nothing.
 */
#include "platform/render/RenderSettings.h"

#include "platform/engine/Engine.h"
#include "platform/render/RenderWorld.h"

namespace Platform {

MaterialRef RenderSettings::skybox() {
  Engine* e = Engine::currentOrNull();
  return e == nullptr ? nullptr : e->GetSystem<RenderWorld>().skybox();
}

void RenderSettings::SetSkybox(MaterialRef material) {
  if (Engine* e = Engine::currentOrNull()) e->GetSystem<RenderWorld>().SetSkybox(std::move(material));
}

}  // namespace Platform
