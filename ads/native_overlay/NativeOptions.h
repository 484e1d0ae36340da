#pragma once
// The description of one native overlay: what NativeOverlay::Load hands to the plugin. A bare NativeOptions has every
// number 0, every text empty (absent) and _muted false; options made by NativeOptions::Builder start with _refresh 30
// and _muted true. Position and size are screen pixels with the origin at the top left, y growing downwards.
#include <cstdint>
#include <memory>
#include <string>

namespace Zelto::Monetize::Ads {

class INativeOverlay;

class NativeOptions {
 public:
  class Builder;

  static constexpr const char* TEMPLATE_BANNER = "banner";
  static constexpr const char* TEMPLATE_PORTRAIT = "portrait";
  static constexpr const char* TEMPLATE_LANDSCAPE = "landscape";
  static constexpr const char* INTER_QUIT = "inter";
  static constexpr const char* NATIVE_QUIT = "native";
  static constexpr const char* NONE_QUIT = "none";
  static constexpr const char* ORIENTATION_PORTRAIT = "portrait";
  static constexpr const char* ORIENTATION_LANDSCAPE = "landscape";
  static constexpr float PADDING_20 = 20.0f;
  static constexpr float PADDING_40 = 40.0f;

  int64_t _refresh = 0;
  std::string _adUnitId;
  float _x = 0, _y = 0;
  float _width = 0, _height = 0;
  std::string _template;
  float _paddingStart = 0, _paddingTop = 0, _paddingEnd = 0, _paddingBottom = 0;
  std::string _orientation;
  std::string _quitType;
  bool _muted = false;

  // "landscape" for landscape-left and landscape-right; "portrait" for every other orientation (portrait, upside
  // down, auto-rotation, unknown).
  static std::string AutoTemplate();
  static std::string AutoOrientation();

  // A new client with a fresh plugin object built from these values, every time.
  std::shared_ptr<INativeOverlay> GetClient() const;
};

}  // namespace Zelto::Monetize::Ads
