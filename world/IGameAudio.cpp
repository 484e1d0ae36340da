/*
 * Drops every sound through one shared object, so callers can play without first checking for a
 * service.
 */
#include "world/IGameAudio.h"

namespace Ombrel {

namespace {
class Silent : public IGameAudio {
 public:
  void SFX(const std::string&, ServiceClip, float, bool) override {}
  void PlaySFX(const std::string&, const Data::SoundRef&, float, bool, bool) override {}
};
}  // namespace

IGameAudio& IGameAudio::Fallback() {
  static Silent silent;
  return silent;
}

}  // namespace Ombrel
