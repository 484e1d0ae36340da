/*
 * Answers measurements from installed hooks, or from fixed factors of the font size while a hook
 * is empty. Each setter swaps its hook, raises the version that Text compares with its kept
 * layout, and marks the canvases changed.
 */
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
uint64_t& Version() {
  // Starts above the 0 that a new Text holds, so a label without a layout never matches.
  static uint64_t version = 1;
  return version;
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

uint64_t TextMetrics::version() { return Version(); }

// Every label's preferred size may change, so every tree is laid out again.
void TextMetrics::SetAdvance(AdvanceFn fn) {
  AdvanceHook() = std::move(fn);
  ++Version();
  CanvasRegistry::MarkAllChanged();
}
void TextMetrics::SetLineHeight(LineHeightFn fn) {
  LineHook() = std::move(fn);
  ++Version();
  CanvasRegistry::MarkAllChanged();
}

}  // namespace Platform
