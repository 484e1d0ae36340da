#pragma once
// The engine system that owns and runs every tween. Each frame, in the tween phase, it steps the running top-level
// tweens in the order they were made (sequences step what they hold); tweens made during the phase first step in
// the next frame. Ended and killed tweens are freed at the end of the phase; handles to them already answer false.
// When the engine stops, the remaining tweens are freed without callbacks.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/tween/Tween.h"

namespace Platform {

class TweenSystem : public EngineSystem {
 public:
  // The running engine's tween system (made on first use); nullptr when no engine runs.
  static TweenSystem* Current();

  void OnTweens() override;

  // Takes the tween, gives it its id and starts its clocks at the current frame time.
  TweenHandle Add(std::unique_ptr<Tween> tween);
  Tween* Find(uint64_t id) const;  // nullptr once it ended or was killed
  int KillTweensOf(const Object* target, bool complete);
  // Top-level tweens still running (those inside sequences are counted with their sequence).
  int activeCount() const;

 private:
  void Sweep();

  std::unordered_map<uint64_t, std::unique_ptr<Tween>> tweens_;
  std::vector<Tween*> running_;
};

}  // namespace Platform
