/*
 * Holds a colour as floats or as bytes and converts between the two; both forms default to opaque
 * black.
 */
#pragma once
#include <cstdint>

namespace Platform {

// Linear RGBA in [0,1]; Color32 is the 8-bit form used by text tags and vertex colours.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  constexpr bool operator==(const Color&) const = default;
  // Alpha is scaled too, so white() * 0.5f is a half-transparent grey, and the result is not
  // clamped.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  static Color Lerp(Color x, Color y, float t) {
    // Limiting t keeps the result between x and y: black to white at 1.5 gives white, not 1.5 per
    // channel.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;
  constexpr bool operator==(const Color32&) const = default;
  static Color32 From(Color c);
  // Bytes survive a trip through Color and back, but floats may not: 0.5 is stored as 128 and
  // returns as about 0.502.
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace Platform
