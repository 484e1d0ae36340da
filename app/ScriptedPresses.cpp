/*
 * Keeps the scripted presses sorted by time and, on each Tick, takes those now due off the front
 * and presses their buttons.
 */
#include "app/ScriptedPresses.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"
#include "platform/ui/Button.h"

namespace Hoardmania::App {

ScriptedPresses::ScriptedPresses(std::vector<ScriptedPress> presses) : pending_(std::move(presses)) {
  // The stable sort keeps script order among equal times: presses at 3, 1 and 1 run as the two at
  // 1 in their given order, then the one at 3.
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const ScriptedPress& a, const ScriptedPress& b) { return a.second < b.second; });
}

void ScriptedPresses::Tick(double gameSeconds) {
  // A loop rather than a single test, since several presses can fall due in one frame.
  while (!pending_.empty() && pending_.front().second <= gameSeconds + 1e-9) {
    // Copied out because the erase destroys the front entry, while its name is still needed below.
    ScriptedPress press = pending_.front();
    pending_.erase(pending_.begin());
    Platform::GameObject* target = Platform::GameObject::Find(press.button);
    Platform::Button* button = target != nullptr ? target->GetComponent<Platform::Button>() : nullptr;
    if (button == nullptr) {
      Platform::Log::Warning("[Runner] no active button named '" + Platform::LogText::Escape(press.button) +
                             "' to press");
      continue;
    }
    Platform::Log::Info("[Runner] pressing '" + Platform::LogText::Escape(press.button) + "' at " +
                        std::to_string(gameSeconds) + " s");
    button->Press();
  }
}

}  // namespace Hoardmania::App
