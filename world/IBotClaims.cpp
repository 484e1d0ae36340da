/*
 * Supplies one shared table that ignores releases, for use before a real one is installed.
 */
#include "world/IBotClaims.h"

namespace Ombrel {

namespace {
class Silent : public IBotClaims {
 public:
  void ReleaseBot(Bot::BotController&) override {}
};
}  // namespace

IBotClaims& IBotClaims::Fallback() {
  static Silent silent;
  return silent;
}

}  // namespace Ombrel
