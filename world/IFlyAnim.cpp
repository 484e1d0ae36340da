/*
 * Answers with one shared effect that ignores each call, built on the first Fallback call.
 */
#include "world/IFlyAnim.h"

namespace Ombrel {

namespace {
class Silent : public IFlyAnim {
 public:
  void PlayAnimationToMoneyBox(Platform::Vector3, bool, int) override {}
};
}  // namespace

IFlyAnim& IFlyAnim::Fallback() {
  static Silent silent;
  return silent;
}

}  // namespace Ombrel
