/*
 * Creates named UI rectangles and puts graphics on them, each helper building on a simpler one:
 * LabelledButton uses Panel and Label, and Panel uses Rect. The caller gets the component it will
 * go on to configure, and the object is reached through that.
 */
#include "scenes/HudParts.h"

#include "platform/engine/GameObject.h"

namespace Hoardmania::Scenes {

using namespace Platform;

RectTransform* HudParts::Rect(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position,
                              Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors(anchor, anchor);
  // With the pivot on the anchor, the position is the inset from that corner or edge: anchor {1,
  // 1} with position {-24, -24} puts the top right corner 24 units in from both sides.
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

Image* HudParts::Panel(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                       Color color) {
  Image* image = Rect(name, parent, anchor, position, size)->gameObject()->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

Button* HudParts::LabelledButton(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position,
                                 Vector2 size, const std::string& label, Color color) {
  Image* image = Panel(name, parent, anchor, position, size, color);
  auto* button = image->gameObject()->AddComponent<Button>();
  button->SetTargetGraphic(image);
  // The text scales with the button's height: 90 units give a font size of 36, and 64 give 25.6.
  Text* text = Label("Label", image->rectTransform(), label, size.y * 0.4f);
  // The label covers the whole button, so it must not take pointer hits itself; they go to the
  // image behind it.
  text->SetRaycastTarget(false);
  return button;
}

Text* HudParts::Label(const std::string& name, RectTransform* parent, const std::string& text, float fontSize,
                      Color color) {
  RectTransform* rect = RectTransform::Create(name, parent);
  // The label fills its parent, so centring the text centres it in the whole panel.
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  auto* label = rect->gameObject()->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(TextAlignment::Center);
  label->SetColor(color);
  return label;
}

}  // namespace Hoardmania::Scenes
