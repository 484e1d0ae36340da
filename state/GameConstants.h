/*
 * Holds compile-time constants as static members, read through the struct's name without an
 * instance.
 */
#pragma once
// Tuning values several subsystems share.
namespace Ombrel::Utils {

struct GameConstants {
  static constexpr float TIME_REFESH_HAFT_SEC = 0.5f;
  static constexpr float TIME_REFESH_SEC = 1.0f;
  static constexpr float TIME_WAIT_REWARD = 0.5f;
  static constexpr float FORCE_KNOCKBACK = 500.0f;
  // Carries its own dot, so code that appends it must not add another.
  static constexpr const char* SAVEGAMEDATA_EXTENSION = ".bytes";
  static constexpr const char* AVATAR_MALE_DEFAULT = "male";
  static constexpr const char* AVATAR_FEMALE_DEFAULT = "female";
};

}  // namespace Ombrel::Utils
