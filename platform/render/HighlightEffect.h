#pragma once
// The outline drawn around an object's silhouette while it is highlighted (the avatar touching a bot or a slot).
// It outlines the renderers found below its object (itself included, inactive ones too) when it wakes and again on
// every Refresh, so a slot that took a bot in calls Refresh to include the bot. SetHighlighted only switches the
// outline; it draws while highlighted, enabled and active.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/render/Renderer.h"

namespace Platform {

class HighlightEffect : public Behaviour {
 public:
  HighlightEffect();
  ~HighlightEffect() override;

  bool highlighted() const { return highlighted_; }
  void SetHighlighted(bool on) { highlighted_ = on; }
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color c) { outlineColor_ = c; }
  float outlineWidth() const { return outlineWidth_; }  // world units around each box
  void SetOutlineWidth(float w) { outlineWidth_ = w; }

  void Refresh();
  // The outlined renderers still alive.
  std::vector<Renderer*> renderers() const;

  void Awake() override { Refresh(); }

 private:
  bool highlighted_ = false;
  Color outlineColor_{1.0f, 0.85f, 0.1f, 1.0f};
  float outlineWidth_ = 0.06f;
  std::vector<Handle<Renderer>> renderers_;
};

}  // namespace Platform
