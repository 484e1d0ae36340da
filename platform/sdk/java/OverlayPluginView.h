#pragma once
// What the native-overlay plugin stand-in draws: a panel at (x, y, width, height) in screen pixels with the origin at
// the top left, on an overlay canvas of its own above everything the game draws (a banner under the full-screen ads
// of both stand-ins, every other overlay above them), kept across scene changes; an overlay other than a banner is
// cut at the screen's right and bottom edges as they are when it is shown. Tapping
// the panel calls onClick; with a close control (every quit type but "none") a button in the panel's top-right
// corner, moved in by the top and end insets, calls onClose. Nothing is drawn without an engine. Main thread only.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

namespace Platform::Sdk {

struct OverlayPluginLayout {
  float x = 0, y = 0, width = 0, height = 0;
  std::string label;
  bool closeControl = false;
  bool banner = false;
  float insetTop = 0, insetEnd = 0;
};

class OverlayPluginView {
 public:
  OverlayPluginView() = default;
  ~OverlayPluginView() { Hide(); }
  OverlayPluginView(const OverlayPluginView&) = delete;
  OverlayPluginView& operator=(const OverlayPluginView&) = delete;

  void Show(const OverlayPluginLayout& layout, std::function<void()> onClick, std::function<void()> onClose);
  void Hide();
  bool shown() const { return static_cast<bool>(root_); }
  Button* adButton() const { return ad_.get(); }
  Button* closeButton() const { return close_.get(); }

 private:
  Handle<GameObject> root_;
  Handle<Button> ad_;
  Handle<Button> close_;
};

}  // namespace Platform::Sdk
