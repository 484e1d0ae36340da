/*
 * Looks a name up in a cache first and otherwise synthesizes a steady tone from the first sound
 * description with that name, music quieter than the rest.
 */
#include "ui/SoundBank.h"

#include <map>

#include "platform/audio/ToneGenerator.h"
#include "platform/engine/Log.h"
#include "state/ContentLibrary.h"
#include "state/GameContent.h"

namespace Ombrel {

namespace {
std::map<std::string, Platform::AudioClipRef>& clips() {
  static std::map<std::string, Platform::AudioClipRef> made;
  return made;
}
}  // namespace

Platform::AudioClipRef SoundBank::Find(const std::string& name) {
  if (name.empty()) return nullptr;
  auto found = clips().find(name);
  if (found != clips().end()) return found->second;
  Platform::AudioClipRef clip;
  for (const SoundDescription& sound : ContentLibrary::Get().sounds) {
    if (sound.name != name) continue;
    Platform::Tone tone;
    tone.startHz = tone.endHz = sound.frequency;
    tone.seconds = sound.seconds;
    tone.volume = sound.kind == "music" ? 0.2f : 0.5f;
    clip = Platform::ToneGenerator::Make(name, tone);
    break;
  }
  if (!clip) Platform::Log::Warning("[SoundBank] no sound named '" + name + "'");
  // A miss is stored as well, so later lookups of that name end at the cache and do not warn
  // again.
  clips()[name] = clip;
  return clip;
}

}  // namespace Ombrel
