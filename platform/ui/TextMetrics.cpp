#include "platform/ui/TextMetrics.h"

#include "platform/ui/CanvasRegistry.h"

namespace Platform {

namespace {
TextMetrics::AdvanceFn& AdvanceHook() {
  static TextMetrics::AdvanceFn fn;
  return fn;
}
TextMetrics::LineHeightFn& LineHook() {
  static TextMetrics::LineHeightFn fn;
  return fn;
}
}  // namespace

float TextMetrics::Advance(char32_t character, float fontSize) {
  if (AdvanceHook()) return AdvanceHook()(character, fontSize);
  return character == U'\n' ? 0.0f : fontSize * 0.5f;
}

float TextMetrics::LineHeight(float fontSize) {
  if (LineHook()) return LineHook()(fontSize);
  return fontSize * 1.2f;
}

// Every label's preferred size may change, so every tree is laid out again.
void TextMetrics::SetAdvance(AdvanceFn fn) {
  AdvanceHook() = std::move(fn);
  CanvasRegistry::MarkAllChanged();
}
void TextMetrics::SetLineHeight(LineHeightFn fn) {
  LineHook() = std::move(fn);
  CanvasRegistry::MarkAllChanged();
}

}  // namespace Platform
