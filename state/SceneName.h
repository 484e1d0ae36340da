/*
 * Holds the texts of two scene names as compile-time constants.
 */
#pragma once
namespace Ombrel::Utils {

struct SceneName {
  static constexpr const char* LoadingScene = "LoadingScene";
  static constexpr const char* MainScene = "MainScene";
};

}  // namespace Ombrel::Utils
