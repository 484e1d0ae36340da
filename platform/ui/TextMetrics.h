#pragma once
// How wide a character is and how tall a line is, for laying labels out. Headless runs use fixed metrics (every
// character half the font size wide, lines 1.2 font sizes tall), so layouts and link hit-tests are deterministic; a
// window backend with a real font installs its own measures at start so hit-tests match what is drawn.
#include <cstdint>
#include <functional>

namespace Platform {

class TextMetrics {
 public:
  using AdvanceFn = std::function<float(char32_t character, float fontSize)>;
  using LineHeightFn = std::function<float(float fontSize)>;

  static float Advance(char32_t character, float fontSize);
  static float LineHeight(float fontSize);
  // nullptr restores the fixed metrics.
  static void SetAdvance(AdvanceFn fn);
  static void SetLineHeight(LineHeightFn fn);
  // Moves with every change of the measures, for keeping a layout until they change.
  static uint64_t version();
};

}  // namespace Platform
