#pragma once
// Everything the content folder defines, loaded once: the definitions (owned here for the whole run), the
// registry's switches and lists, the rival-names text, and the sprite, sound and material descriptions the renderer
// and the audio service draw on. `issues` lists every problem found while loading, each naming file, entry and
// field; an entry that could not be read sensibly is left out, so what is here is always usable. ApplyTo hands the
// registry's settings to a GameData, as the loading scene's data would.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/DataIssue.h"
#include "state/AssetRef.h"
#include "state/BotDataSO.h"
#include "state/FashionDataSO.h"
#include "state/IconBonus.h"
#include "state/ItemDataSO.h"

namespace Ombrel {

class GameData;

struct SpriteDescription {
  std::string name;
  std::string color;  // "#rrggbb"
  std::string label;  // a short text drawn on the placeholder
};

// A material by name: its shader, main colour and how far that colour covers a model's own colours (0: it tints
// them, 1: it replaces them).
struct MaterialDescription {
  std::string name;
  std::string shader = "Standard";
  std::string color = "#ffffff";  // "#rrggbb"
  float cover = 0.0f;
};

struct SoundDescription {
  std::string name;
  std::string kind;  // "sfx" or "music"
  float frequency = 440.0f;
  float seconds = 0.2f;
};

class GameContent {
 public:
  std::vector<std::unique_ptr<Data::BotDataSO>> bots;
  std::vector<std::unique_ptr<Data::ItemDataSO>> items;
  std::vector<std::unique_ptr<Data::FashionDataSO>> fashion;
  std::vector<SpriteDescription> sprites;
  std::vector<SoundDescription> sounds;
  std::vector<MaterialDescription> materials;

  bool creative_mode = false;
  bool hide_canvas_info_bot = false;
  bool force_wifi_connect = false;
  bool use_native_popup = false;
  bool test_merge = false;
  std::vector<const Data::BotDataSO*> specialBot;
  std::vector<int> specialBotStarts;  // the start indices of the creative tool's special-bot buttons
  std::vector<const Data::ItemDataSO*> lstModelCharacter;
  const Data::ItemDataSO* dragonVehicleSO = nullptr;
  std::vector<Data::IconBonus> iconBonuses;
  Data::MaterialRef matColorRainbowUI;
  std::optional<std::string> nameNPCData;

  std::vector<std::string> loadedFiles;
  std::vector<Platform::DataIssue> issues;

  const Data::BotDataSO* FindBot(const std::string& id) const;
  const Data::ItemDataSO* FindItem(const std::string& id) const;
  const Data::FashionDataSO* FindFashion(const std::string& id) const;
  void ApplyTo(GameData& data) const;
};

}  // namespace Ombrel
