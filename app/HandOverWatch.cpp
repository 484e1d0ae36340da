/*
 * Notes the game time at which the loading scene is unloaded, through a subscription held for the
 * object's whole life, and words the result for the summary.
 */
#include "app/HandOverWatch.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "state/SceneName.h"
#include "ui/LoadingScene.h"

namespace Hoardmania::App {

using namespace Platform;
using Ombrel::Utils::SceneName;

HandOverWatch::HandOverWatch() {
  token_ = SceneManager::sceneUnloaded().Add([this](const Scene& scene) {
    // Only the first unload counts; handOverAt_ stays negative until then, which is what
    // handedOver tests.
    if (scene.name == SceneName::LoadingScene && !handedOver()) handOverAt_ = Engine::current().time().time;
  });
}

// The callback holds this object's address, so it must not outlive it.
HandOverWatch::~HandOverWatch() { SceneManager::sceneUnloaded().Remove(token_); }

std::string HandOverWatch::Describe() const {
  char line[96];
  if (handedOver()) {
    std::snprintf(line, sizeof line, "loading screen handed over at %.2f s", handOverAt_);
    return line;
  }
  auto* loading = FindObjectOfType<Ombrel::SceneManage::LoadingScene>();
  if (loading == nullptr || !loading->txtLoadingPercent) return "no loading screen";
  return "loading screen at " + loading->txtLoadingPercent->text() + ", not handed over";
}

}  // namespace Hoardmania::App
