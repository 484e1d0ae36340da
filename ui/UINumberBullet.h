#pragma once
// A counter label of the form current/maximum (3 of 10 reads "3/10").
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace Ombrel::UI {

class UINumberBullet : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::Text> text;

  void SetText(int currentBullet, int maxBullet);
};

}  // namespace Ombrel::UI
