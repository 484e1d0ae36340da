/*
 * Supplies the default ads object, whose calls return without doing anything.
 */
#include "state/IInGameAds.h"

namespace Ombrel {

namespace {
class NoInGameAds : public IInGameAds {
 public:
  void StartTimedAds() override {}
  void ShowBannerTopRight() override {}
};
}  // namespace

IInGameAds& IInGameAds::Fallback() {
  static NoInGameAds none;
  return none;
}

}  // namespace Ombrel
