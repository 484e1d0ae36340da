/*
 * Hands back the effect the caller already holds and creates none.
 */
#include "world/IGameEffect.h"

namespace Ombrel {

namespace {
class Silent : public IGameEffect {
 public:
  Platform::GameObject* CreateRarityEffectBody(Data::RarityType, Platform::Transform*,
                                               Platform::GameObject* old) override {
    // Answering nullptr here would make the caller lose the effect it must pass in next time.
    return old;
  }
  Platform::GameObject* CreateColorEffect(Data::ColorType, Platform::Transform*, Platform::GameObject* old) override {
    return old;
  }
};
}  // namespace

IGameEffect& IGameEffect::Fallback() {
  static Silent silent;
  return silent;
}

}  // namespace Ombrel
