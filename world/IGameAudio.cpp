#include "world/IGameAudio.h"

namespace Ombrel {

namespace {
class Silent : public IGameAudio {
 public:
  void SFX(const std::string&, ServiceClip, float, bool) override {}
  void PlaySFX(const std::string&, const Data::SoundRef&, float, bool, bool) override {}
};
IGameAudio*& installed() {
  static IGameAudio* service = nullptr;
  return service;
}
}  // namespace

IGameAudio& IGameAudio::Current() {
  static Silent silent;
  return installed() != nullptr ? *installed() : silent;
}

void IGameAudio::Set(IGameAudio* service) { installed() = service; }

}  // namespace Ombrel
