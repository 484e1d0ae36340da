/*
 * Holds the one installed cover and answers with an empty stand-by when there is none.
 */
#include "ui/IScreenCover.h"

namespace Ombrel::UI {

namespace {
class NothingCovered : public IScreenCover {
 public:
  std::optional<Platform::Rect> CoveredRect() override { return std::nullopt; }
};
// A local static is ready at its first use, whatever the start-up order.
IScreenCover*& installed() {
  static IScreenCover* cover = nullptr;
  return cover;
}
}  // namespace

IScreenCover& IScreenCover::Current() {
  static NothingCovered none;
  return installed() != nullptr ? *installed() : none;
}

void IScreenCover::Set(IScreenCover* cover) { installed() = cover; }

}  // namespace Ombrel::UI
