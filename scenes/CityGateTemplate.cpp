#include "scenes/CityGateTemplate.h"

#include "platform/engine/Template.h"
#include "scenes/TemplateParts.h"

namespace Hoardmania::Scenes {

using namespace Platform;

void CityGateTemplate::Register() {
  TemplateRegistry::Register(kStart, [] { return Build(true); });
  TemplateRegistry::Register(kEnd, [] { return Build(false); });
}

// The generator places the object one cell off the gate cell's corner, so the arch is centred back over the cell.
GameObject* CityGateTemplate::Build(bool start) {
  GameObject* root = GameObject::Create(start ? kStart : kEnd);
  const Color color = start ? Color{0.2f, 0.75f, 0.3f, 1.0f} : Color{0.85f, 0.3f, 0.25f, 1.0f};
  const Vector3 cell{-0.5f, 0.0f, -0.5f};
  TemplateParts::Box(root->transform(), "PostLeft", cell + Vector3{-1.4f, 1.5f, 0.0f}, {0.3f, 3.0f, 0.3f}, color,
                     false);
  TemplateParts::Box(root->transform(), "PostRight", cell + Vector3{1.4f, 1.5f, 0.0f}, {0.3f, 3.0f, 0.3f}, color,
                     false);
  TemplateParts::Box(root->transform(), "Top", cell + Vector3{0.0f, 3.1f, 0.0f}, {3.1f, 0.3f, 0.3f}, color, false);
  return root;
}

}  // namespace Hoardmania::Scenes
