/*
 * Supplies the silent default player, one shared object built on first use.
 */
#include "state/IBackgroundMusic.h"

namespace Ombrel {

namespace {
class SilentMusic : public IBackgroundMusic {
 public:
  void PlayBGMusic() override {}
};
}  // namespace

IBackgroundMusic& IBackgroundMusic::Fallback() {
  static SilentMusic silent;
  return silent;
}

}  // namespace Ombrel
