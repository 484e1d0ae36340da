#pragma once
// Reads the content folder into a GameContent: bots.json, items.json, fashion.json, game_data.json (switches and
// lists, and the name of the rival-names text), sprites.json, sounds.json and materials.json. Never throws. Each
// file read is logged with its path and entry count; every problem is logged as an error naming file, entry and
// field, and collected in GameContent::issues. An entry with an unknown kind, rarity or grade, or without an id, is
// left out; a duplicate item id keeps the first definition; a missing or broken file leaves its part empty.
//
// Besides the types, the loader checks what the game relies on: bot ids carry their grade word and every grade
// below Rainbow has its evolved form; character models exist; at least eight rival names; enough special bots for
// every start index of the creative tool (start to start + 3); the ids other code names ("item_baseball",
// "item_candy", "item_quokka"); sprite, sound and material names that are described. Template names are not
// checked here.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/DataDocument.h"
#include "platform/content/DataNode.h"
#include "state/GameContent.h"

namespace Ombrel {

class GameContentLoader {
 public:
  static std::unique_ptr<GameContent> Load(const std::string& directory);

 private:
  explicit GameContentLoader(std::string directory);
  Platform::DataNode Open(const std::string& fileName, const std::string& listKey, size_t* entries);
  bool ReadItemID(const Platform::DataNode& entry, Data::ItemID& out) const;

  void ReadSprites();
  void ReadSounds();
  void ReadMaterials();
  void ReadBots();
  void ReadItems();
  void ReadFashion();
  void ReadGameData();
  void ReadRivalNames(const Platform::DataNode& field);

  void CheckBotFamilies();
  void CheckRequiredItems(const Platform::DataNode& root);
  void CheckSprite(const Platform::DataNode& field, const Data::SpriteRef& sprite);
  void CheckSound(const Platform::DataNode& field, const Data::SoundRef& sound);
  void CheckMaterial(const Platform::DataNode& field, const Data::MaterialRef& material);
  void Report(const std::string& file, const std::string& message);
  void Finish();

  std::string directory_;
  std::vector<Platform::DataDocument> documents_;
  std::vector<std::pair<const Data::BotDataSO*, Platform::DataNode>> botNodes_;
  std::vector<Platform::DataIssue> ownIssues_;
  std::unique_ptr<GameContent> content_;
};

}  // namespace Ombrel
