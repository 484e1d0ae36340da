#pragma once
// The registry starts the background music through this seam, since the audio service lives in a later folder.
// The audio service installs itself with Set when it is created and clears it (Set(nullptr)) when it goes; until
// then a do-nothing service is current. The pointer is not owned. Main thread only.
#include "platform/engine/ServiceSlot.h"

namespace Ombrel {

class IBackgroundMusic : public Platform::ServiceSlot<IBackgroundMusic> {
 public:
  virtual ~IBackgroundMusic() = default;
  virtual void PlayBGMusic() = 0;

  static IBackgroundMusic& Fallback();
};

}  // namespace Ombrel
