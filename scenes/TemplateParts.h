#pragma once
// Small pieces the template builders share: a box that can be seen (and collide), and a world-space text label.
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"

namespace Hoardmania::Scenes {

class TemplateParts {
 public:
  // A child object at localPosition with a drawn box of `size` (and a solid box collider of the same size when
  // `collide`), on the named layer ("" keeps the parent's).
  static Platform::GameObject* Box(Platform::Transform* parent, const std::string& name,
                                   Platform::Vector3 localPosition, Platform::Vector3 size, Platform::Color color,
                                   bool collide, const std::string& layer = "",
                                   Platform::Quaternion localRotation = Platform::Quaternion::identity());
  // A world-space canvas child at localPosition holding one centred label, turned to the camera every frame so it
  // reads from every side (a canvas fixed to its house is seen from behind, mirrored, from inside the house and
  // from across the street); answers the label.
  static Platform::Text* WorldLabel(Platform::Transform* parent, const std::string& name,
                                    Platform::Vector3 localPosition, const std::string& text, float fontSize = 24.0f);
  // The layer by name, 0 when the name is unknown.
  static int Layer(const std::string& name);
};

}  // namespace Hoardmania::Scenes
