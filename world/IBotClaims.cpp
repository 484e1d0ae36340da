#include "world/IBotClaims.h"

namespace Ombrel {

namespace {
class Silent : public IBotClaims {
 public:
  void ReleaseBot(Bot::BotController&) override {}
};
IBotClaims*& installed() {
  static IBotClaims* service = nullptr;
  return service;
}
}  // namespace

IBotClaims& IBotClaims::Current() {
  static Silent silent;
  return installed() != nullptr ? *installed() : silent;
}

void IBotClaims::Set(IBotClaims* service) { installed() = service; }

}  // namespace Ombrel
