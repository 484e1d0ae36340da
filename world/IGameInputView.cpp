/*
 * Shares one SilentInputView, created on the first Fallback call and reused afterwards.
 */
#include "world/IGameInputView.h"

#include "world/SilentInputView.h"

namespace Ombrel {

IGameInputView& IGameInputView::Fallback() {
  static SilentInputView silent;
  return silent;
}

}  // namespace Ombrel
