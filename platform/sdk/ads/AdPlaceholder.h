#pragma once
// What a simulated ad looks like: a dark panel with a label on an overlay canvas above everything the game draws
// (sorting order kSortingOrder), kept across scene changes until hidden. Full screen, with a close control of
// kCloseSize pixels kCloseInset in from the top-right corner when the show gives onClose (a tap on it calls onClose,
// and the caller hides the placeholder); or at a rectangle given in screen pixels with the origin at the top left
// (the native-overlay plugin's convention). Without an engine nothing is drawn and the id is still valid. Main
// thread only.
#include <functional>
#include <string>

namespace Platform::Sdk {

class AdPlaceholder {
 public:
  static constexpr int kSortingOrder = 32000;
  static constexpr float kCloseSize = 64.0f;
  static constexpr float kCloseInset = 20.0f;
  static int Show(const std::string& label, std::function<void()> onClose = nullptr);
  static void Hide(int id);
  static int shownCount();
  static void Reset();  // forgets every placeholder (between engines)
};

}  // namespace Platform::Sdk
