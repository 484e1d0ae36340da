/*
 * Turns the content's sprite descriptions into entries of the sprite atlas, with Glyph choosing
 * the text drawn on each tile.
 */
#include "scenes/ContentSprites.h"

#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"
#include "platform/ui/RichTextParser.h"
#include "platform/ui/SpriteAtlas.h"
#include "state/ContentLibrary.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

// A label drawn on a placeholder has to fit its tile: short labels as they are, longer ones by their initials.
constexpr size_t kLongestLabel = 5;

// "Robot" has five characters and stays whole. "Mega Robot" becomes "MR", "Dragon" becomes "D",
// and a label of four words gives the first three initials.
std::string Glyph(const std::string& label) {
  if (label.size() <= kLongestLabel) return label;
  std::string initials;
  bool wordStart = true;
  for (char c : label) {
    if (c == ' ') {
      wordStart = true;
      continue;
    }
    if (wordStart && initials.size() < 3) initials += c;
    wordStart = false;
  }
  return initials;
}

}  // namespace

void ContentSprites::Register() {
  for (const auto& description : Ombrel::ContentLibrary::Get().sprites) {
    // Also settles a name described twice in the content: the first description wins.
    if (SpriteAtlas::Has(description.name)) continue;
    Sprite sprite;
    sprite.name = description.name;
    sprite.size = {128.0f, 128.0f};
    sprite.shape = SpriteShape::RoundedRectangle;
    if (!RichTextParser::ParseHexColor(description.color, sprite.colour)) {
      Log::Warning("Sprite '" + Platform::LogText::Escape(description.name) + "' has the colour '" +
                   Platform::LogText::Escape(description.color) + "'; white is used");
      // Set again here because the failed parse was given sprite.colour as its output, so its
      // value is not relied on.
      sprite.colour = Color::white();
    }
    sprite.glyph = Glyph(description.label);
    sprite.glyphColour = Color::black();
    SpriteAtlas::Add(sprite);
  }
}

}  // namespace Hoardmania::Scenes
