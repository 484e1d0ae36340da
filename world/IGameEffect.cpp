#include "world/IGameEffect.h"

namespace Ombrel {

namespace {
class Silent : public IGameEffect {
 public:
  Platform::GameObject* CreateRarityEffectBody(Data::RarityType, Platform::Transform*,
                                               Platform::GameObject* old) override {
    return old;
  }
  Platform::GameObject* CreateColorEffect(Data::ColorType, Platform::Transform*, Platform::GameObject* old) override {
    return old;
  }
};
IGameEffect*& installed() {
  static IGameEffect* service = nullptr;
  return service;
}
}  // namespace

IGameEffect& IGameEffect::Current() {
  static Silent silent;
  return installed() != nullptr ? *installed() : silent;
}

void IGameEffect::Set(IGameEffect* service) { installed() = service; }

}  // namespace Ombrel
