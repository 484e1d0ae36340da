#include "state/IBackgroundMusic.h"

namespace Ombrel {

namespace {
class SilentMusic : public IBackgroundMusic {
 public:
  void PlayBGMusic() override {}
};
IBackgroundMusic*& installed() {
  static IBackgroundMusic* music = nullptr;
  return music;
}
}  // namespace

IBackgroundMusic& IBackgroundMusic::Current() {
  static SilentMusic silent;
  return installed() != nullptr ? *installed() : silent;
}

void IBackgroundMusic::Set(IBackgroundMusic* music) { installed() = music; }

}  // namespace Ombrel
