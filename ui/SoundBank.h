#pragma once
// Sound clips by the names definitions carry (bot sounds, the service's own clips), made from the content's sound
// descriptions and kept for the rest of the run; the same name always gives the same clip. An unknown or empty name
// gives no clip (logged once per name). Main thread only.
#include <string>

#include "platform/audio/AudioClip.h"

namespace Ombrel {

class SoundBank {
 public:
  static Platform::AudioClipRef Find(const std::string& name);
};

}  // namespace Ombrel
