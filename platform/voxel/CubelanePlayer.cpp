/*
 * Keeps one shared handle to the player: the first Awake fills it, a second player leaves it
 * alone, and destroying that second player does not clear the first one's registration.
 */
#include "platform/voxel/CubelanePlayer.h"

#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {
Handle<CubelanePlayer>& current() {
  static Handle<CubelanePlayer> h;
  return h;
}
}  // namespace

CubelanePlayer* CubelanePlayer::instance() { return current().get(); }

void CubelanePlayer::Awake() {
  if (current() && current().get() != this) {
    Log::Warning("A second CubelanePlayer was ignored");
    return;
  }
  current() = Handle<CubelanePlayer>(this);
}

void CubelanePlayer::OnDestroy() {
  if (current().get() == this) current().Reset();
}

}  // namespace Platform
