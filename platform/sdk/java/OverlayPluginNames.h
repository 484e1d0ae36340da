#pragma once
// Fully qualified names of the native-overlay plugin's Java types, as the Java side defines them. The game's bridge
// keeps its own copy of the first two, which must stay equal to these.
namespace Platform::Sdk::OverlayPluginNames {

inline constexpr const char* kPackage = "com.hoardmania.plugins.zeltonativeads";
inline constexpr const char* kOverlayPlugin = "com.hoardmania.plugins.zeltonativeads.OverlayPlugin";
inline constexpr const char* kOverlayPluginCallback = "com.hoardmania.plugins.zeltonativeads.OverlayPluginCallback";
inline constexpr const char* kLoadError = "com.hoardmania.plugins.zeltonativeads.OverlayLoadError";
inline constexpr const char* kPaidValue = "com.hoardmania.plugins.zeltonativeads.OverlayPaidValue";
// The layout template of a banner strip.
inline constexpr const char* kBannerTemplate = "banner";

}  // namespace Platform::Sdk::OverlayPluginNames
