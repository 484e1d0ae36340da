/*
 * Finds the current engine's RenderWorld, or null, which Enter and Leave tolerate.
 */
#include "platform/render/RenderWorld.h"

#include "platform/engine/Engine.h"

namespace Platform {

RenderWorld* RenderWorld::Current() {
  Engine* e = Engine::currentOrNull();
  return e == nullptr ? nullptr : &e->GetSystem<RenderWorld>();
}

}  // namespace Platform
