#include "world/IFlyAnim.h"

namespace Ombrel {

namespace {
class Silent : public IFlyAnim {
 public:
  void PlayAnimationToMoneyBox(Platform::Vector3, bool, int) override {}
};
IFlyAnim*& installed() {
  static IFlyAnim* service = nullptr;
  return service;
}
}  // namespace

IFlyAnim& IFlyAnim::Current() {
  static Silent silent;
  return installed() != nullptr ? *installed() : silent;
}

void IFlyAnim::Set(IFlyAnim* service) { installed() = service; }

}  // namespace Ombrel
