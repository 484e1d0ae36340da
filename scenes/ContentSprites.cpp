#include "scenes/ContentSprites.h"

#include "platform/engine/Log.h"
#include "platform/ui/RichTextParser.h"
#include "platform/ui/SpriteAtlas.h"
#include "state/ContentLibrary.h"

namespace Hoardmania::Scenes {

using namespace Platform;

void ContentSprites::Register() {
  for (const auto& description : Ombrel::ContentLibrary::Get().sprites) {
    if (SpriteAtlas::Has(description.name)) continue;
    Sprite sprite;
    sprite.name = description.name;
    sprite.size = {128.0f, 128.0f};
    sprite.shape = SpriteShape::RoundedRectangle;
    if (!RichTextParser::ParseHexColor(description.color, sprite.colour)) {
      Log::Warning("Sprite '" + description.name + "' has the colour '" + description.color + "'; white is used");
      sprite.colour = Color::white();
    }
    sprite.glyph = description.label;
    sprite.glyphColour = Color::black();
    SpriteAtlas::Add(sprite);
  }
}

}  // namespace Hoardmania::Scenes
