#pragma once
// The audio service as the city plays its sounds. SFX plays one of the service's own clips (named as the service's
// fields) on a named channel; PlaySFX plays a clip a definition names. The service installs itself with Set when it
// is created and clears it when it goes; until then the game is silent. The pointer is not owned. Main thread only.
#include <string>

#include "state/AssetRef.h"
#include "platform/engine/ServiceSlot.h"

namespace Ombrel {

class IGameAudio : public Platform::ServiceSlot<IGameAudio> {
 public:
  virtual ~IGameAudio() = default;
  enum class ServiceClip { clickSound, soundColectCoin, soundAttack, soundAttacked, soundColectBot, soundColectItem };
  virtual void SFX(const std::string& channel, ServiceClip clip, float vol, bool loop) = 0;
  virtual void PlaySFX(const std::string& channel, const Data::SoundRef& sound, float vol, bool priority,
                       bool loop) = 0;

  static IGameAudio& Fallback();
};

}  // namespace Ombrel
