/*
 * Copies the look of each described material from the content library onto the material of that
 * name.
 */
#include "scenes/ContentMaterials.h"

#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/ui/RichTextParser.h"
#include "state/ContentLibrary.h"
#include "world/NamedMaterials.h"

namespace Hoardmania::Scenes {

using namespace Platform;

// The content has to be loaded first. A second run writes the same values to the same materials.
void ContentMaterials::Register() {
  for (const auto& description : Ombrel::ContentLibrary::Get().materials) {
    MaterialRef material = Ombrel::NamedMaterials::Get(description.name);
    // A name that yields no material is skipped; the others still get their look.
    if (!material) continue;
    material->SetShader(Shader::Find(description.shader));
    Color colour = Color::white();
    RichTextParser::ParseHexColor(description.color, colour);  // checked when the content was read
    material->SetColor(colour);
    material->SetFloat(Material::kCover, description.cover);
  }
}

}  // namespace Hoardmania::Scenes
