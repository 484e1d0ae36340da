#pragma once
// The names of the popup templates, one per popup kind, in the registry's order. A registry starts with these names
// in its template fields; each popup's builder registers its template under its name (scenes/, or the folder that
// owns the popup). A name nobody registered makes its opener show nothing, with one error line.
namespace Ombrel::UI::PopupTemplates {

inline constexpr const char* kSetting = "PopupSetting";
inline constexpr const char* kConfirm = "PopupConfirm";
inline constexpr const char* kInternetWarning = "PopupInternetWarning";
inline constexpr const char* kCategoryBot = "PopupCategoryBot";
inline constexpr const char* kInterBonus = "PopupInterBonus";
inline constexpr const char* kItems = "PopupItems";
inline constexpr const char* kNativeOverlay = "PopupNativeOverlay";
inline constexpr const char* kDefensive = "PopupDefensive";

}  // namespace Ombrel::UI::PopupTemplates
