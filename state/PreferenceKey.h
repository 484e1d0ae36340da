#pragma once
namespace Ombrel::Utils {

// The preference holding the name of the last saved game.
struct PreferenceKey {
  static constexpr const char* LAST_SAVE = "last_save_survival";
};

}  // namespace Ombrel::Utils
