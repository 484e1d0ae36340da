/*
 * Turns the scene's data file into a stored layout and the layout into a running scene. Register
 * does the first half: it reads and checks the file, registers the templates that the objects are
 * made from, and hands Build to the scene manager. Build then works from the stored layout, so
 * Register has to run before the scene is loaded. Within Build the generator comes first, because
 * its map size and water level turn map cells into world positions for the houses, pick-ups,
 * markers, avatar and shop stand.
 */
#include "scenes/MainScene.h"

#include "scenes/CategoryCounter.h"
#include "scenes/HudCanvas.h"

#include <memory>
#include <set>

#include "platform/content/ContentLocation.h"
#include "platform/content/DataDocument.h"
#include "platform/content/TextAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "scenes/GameLayers.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "platform/voxel/VoxelDefinitionFile.h"
#include "scenes/BotEffectTemplates.h"
#include "scenes/CharacterModelTemplate.h"
#include "scenes/CityGateTemplate.h"
#include "scenes/HudPieces.h"
#include "scenes/ItemTemplates.h"
#include "scenes/NpcTemplate.h"
#include "scenes/PetTemplate.h"
#include "scenes/PlayerAvatarTemplate.h"
#include "scenes/SceneCatalog.h"
#include "scenes/ShopStandTemplate.h"
#include "scenes/SlotTemplate.h"
#include "state/ContentLibrary.h"
#include "state/GamePool.h"
#include "npc/NPCManager.h"
#include "world/BotsManager.h"
#include "world/CityMapTerrainGenerator.h"
#include "world/CityNavMeshBaker.h"
#include "world/GameController.h"
#include "world/HouseController.h"

namespace Hoardmania::Scenes {

using namespace Platform;
using Ombrel::Map::CityMapTerrainGenerator;

namespace {

// One layout shared by Register, which fills it, and CurrentLayout, which hands it out. It is
// created at first use, so reading it before Register gives the defaults of Layout with no houses.
MainScene::Layout& StoredLayout() {
  static MainScene::Layout layout;
  return layout;
}

MainScene::Cell ReadCell(const DataNode& node) {
  std::vector<DataNode> parts = node.Require().Elements();
  if (parts.size() != 2) {
    if (node.exists()) node.Report("expected a map cell [column, line]");
    return {};
  }
  return {parts[0].Int32(0), parts[1].Int32(0)};
}

// The yaw that turns a door from the -z side, where it stands at 0, to the named side: "-x" is a
// turn of 90 degrees. 0 is also the fallback.
float DoorYaw(const DataNode& node) {
  static constexpr EnumName kDoors[] = {{"-z", 0}, {"-x", 90}, {"+z", 180}, {"+x", 270}};
  return static_cast<float>(node.Enum(kDoors, 0));
}

// One player house and at most eight rivals; anything else is reported and brought back to that.
void CheckHouses(std::vector<MainScene::HousePlace>& houses, const DataNode& node) {
  bool playerSeen = false;
  size_t rivals = 0;
  std::vector<MainScene::HousePlace> kept;
  // Works on a copy of each place, since the player flag may be changed before the house is kept.
  for (MainScene::HousePlace place : houses) {
    if (place.player && playerSeen) {
      node.Report("a second player house; it becomes a rival house");
      place.player = false;
    }
    playerSeen = playerSeen || place.player;
    // A demoted player house counts here as a rival. With two player houses followed by eight
    // rivals, the second player house is rival 1 and the last house is the ninth and left out.
    if (!place.player && ++rivals > MainScene::kMaxRivalHouses) {
      node.Report("more than eight rival houses; the extra ones are left out");
      continue;
    }
    kept.push_back(place);
  }
  // Runs after the limit, on the kept houses: eight unmarked houses become one player house and
  // seven rivals. An empty list stays empty, and SpawnAvatar copes with having no home.
  if (!playerSeen && !kept.empty()) {
    node.Report("no player house; the first house becomes the player's");
    kept.front().player = true;
  }
  houses = std::move(kept);
}

// The generator, fed with the voxel file's definitions and terrain numbers and the map text.
std::shared_ptr<CityMapTerrainGenerator> MakeGenerator(const MainScene::Layout& layout, CubelaneEnvironment& env) {
  auto generator = std::make_shared<CityMapTerrainGenerator>();
  VoxelWorldData voxels;
  // If the file cannot be loaded, no definitions are added and the generator keeps its own water
  // level and height.
  if (VoxelDefinitionFile::Load(ContentLocation::PathOf(layout.voxelFile), voxels)) {
    for (const VoxelDefinition& definition : voxels.definitions) env.AddVoxelDefinition(definition);
    // A number the file leaves out keeps the value the generator already has.
    generator->waterLevel = voxels.waterLevel.value_or(generator->waterLevel);
    generator->maxHeight = voxels.maxHeight.value_or(generator->maxHeight);
  }
  // The definitions go into the environment first, because this call passes the environment along
  // with voxel names that refer to them.
  generator->UseVoxels(env, layout.roadVoxel, layout.groundVoxel, layout.wallVoxels);
  // These are template names, so the gates and the house have to be registered before the
  // generator makes them; Register sees to that.
  generator->gateStart = Template{CityGateTemplate::kStart};
  generator->gateEnd = Template{CityGateTemplate::kEnd};
  generator->playerHouse = Template{HouseTemplate::kName};
  std::string error;
  generator->cityMapData = TextAsset::Load(ContentLocation::PathOf(layout.mapFile), error);
  if (!generator->cityMapData)
    Log::Error("[MainScene] city map '" + Platform::LogText::Escape(layout.mapFile) + "': " + error);
  // Done here and not later, because Build converts cells with the generator's map size as soon as
  // it has the generator.
  generator->LoadCityMap();
  return generator;
}

// The spawner's gate points are meant to stand on the map's own gate cells; a mismatch still builds, with a warning.
void CheckGateCell(const CityMapTerrainGenerator& generator, MainScene::Cell cell, int buildingIndex,
                   const std::string& name) {
  // The bounds are tested first so that ZoneAt is asked only about cells inside the map; a cell
  // outside goes straight to the warning.
  const bool inside =
      cell.column >= 0 && cell.column < generator.mapWidth && cell.line >= 0 && cell.line < generator.mapHeight;
  if (inside && generator.ZoneAt(cell.column, cell.line).buildingIndex == buildingIndex) return;
  Log::Warning("[MainScene] " + name + " at cell (" + std::to_string(cell.column) + ", " + std::to_string(cell.line) +
               ") is not on a " + (buildingIndex == CityMapTerrainGenerator::kStartGateIndex ? "\"S\"" : "\"E\"") +
               " cell of the map");
}

// The avatar stands at the player house's return point, facing out of its door; without a player house, at the
// city's centre.
void SpawnAvatar(Ombrel::Building::HouseController* home, Vector3 centre) {
  if (home == nullptr || !home->transPosBack) {
    Log::Warning("[MainScene] no player house; the avatar starts at the city centre");
    PlayerAvatarTemplate::Spawn(centre, 0.0f);
    return;
  }
  // A house at yaw 0 has its door on -z, while a heading of 0 faces +z, hence the half turn. A
  // house at yaw 90 has its door on -x and gives heading 270, which faces -x.
  const float doorHeading = home->transform()->eulerAngles().y + 180.0f;
  PlayerAvatarTemplate::Spawn(home->transPosBack->position(), doorHeading);
}

// An empty object that serves as a position in the scene.
GameObject* Marker(const std::string& name, Vector3 position) {
  GameObject* marker = GameObject::Create(name);
  marker->transform()->SetPosition(position);
  return marker;
}

}  // namespace

// The map is centred on the world origin, and the half cell moves from a cell's corner to its
// middle. On a map 40 wide, column 0 gives 0 - 20 + 0.5 = -19.5; with water level 5 the surface is
// at y = 6. The halving is whole-number division, so a width of 41 also subtracts 20. It has to
// agree with how the generator places its cells.
Vector3 MainScene::CellCenter(Cell cell, int mapWidth, int mapHeight, int waterLevel) {
  return {static_cast<float>(cell.column - mapWidth / 2) + 0.5f, static_cast<float>(waterLevel + 1),
          static_cast<float>(cell.line - mapHeight / 2) + 0.5f};
}

// Starts from the defaults of Layout and overwrites what the file provides. A document that did
// not load returns those defaults together with its issues, so the caller gets a usable layout
// either way.
MainScene::Layout MainScene::Read(const std::string& path) {
  Layout layout;
  DataDocument document = DataDocument::LoadFile(path);
  const DataNode root = document.root();
  if (document.loaded()) {
    const DataNode city = root["city"];
    layout.mapFile = city["map"].String(layout.mapFile);
    layout.voxelFile = city["voxels"].String(layout.voxelFile);
    layout.roadVoxel = city["roadVoxel"].String(layout.roadVoxel);
    layout.groundVoxel = city["groundVoxel"].String(layout.groundVoxel);
    // The list is replaced as a whole, so it is touched only when the key exists; otherwise the
    // three default walls would be lost.
    if (city["wallVoxels"].exists()) layout.wallVoxels = city["wallVoxels"].Strings();
    const DataNode spawner = root["spawner"].Require();
    layout.timeSpawnBot = spawner["timeSpawnBot"].Float(layout.timeSpawnBot);
    layout.gateStart1 = ReadCell(spawner["gateStart1"]);
    layout.gateEnd1 = ReadCell(spawner["gateEnd1"]);
    layout.gateStart2 = ReadCell(spawner["gateStart2"]);
    layout.gateEnd2 = ReadCell(spawner["gateEnd2"]);
    layout.center = ReadCell(spawner["center"]);
    const DataNode houses = root["houses"].Require();
    for (const DataNode& entry : houses.Elements())
      layout.houses.push_back({ReadCell(entry["lot"]), DoorYaw(entry["door"]), entry["player"].Bool(false)});
    CheckHouses(layout.houses, houses);
    for (const DataNode& entry : root["pickups"].Elements())
      layout.pickups.push_back({PickupTemplate::Read(entry), ReadCell(entry["cell"])});
    // Without the entry the optional stays empty. Cell (0, 0) could not stand for "no shop", as it
    // is a valid place.
    if (const DataNode shop = root["shop"]; shop.exists()) layout.shop = ReadCell(shop["cell"]);
    layout.house = HouseTemplate::Read(root["house"].Require());
    layout.botBody = BotBodyTemplate::Read(root["botBody"]);
  }
  // Taken after the reading, so that problems reported along the way are included.
  layout.issues = document.issues();
  for (const DataIssue& issue : layout.issues) Log::Error("[MainScene] " + issue.Describe());
  return layout;
}

const MainScene::Layout& MainScene::CurrentLayout() { return StoredLayout(); }

void MainScene::Register() {
  // Comes first, because the house and bot body templates below are registered with settings from
  // this layout.
  StoredLayout() = Read(ContentLocation::PathOf(kFile));
  HouseTemplate::Register(StoredLayout().house);
  SlotTemplate::Register();
  CityGateTemplate::Register();
  BotEffectTemplates::Register();
  ItemTemplates::Register();
  HudCanvas::Register();
  CharacterModelTemplate::RegisterAll();
  PlayerAvatarTemplate::Register();
  std::vector<std::string> bodies;
  // The bots and items must already be in the content library here: one that is added later gets
  // no template from this pass.
  for (const auto& bot : Ombrel::ContentLibrary::Get().bots) bodies.push_back(bot->bodyTemplate.name);
  BotBodyTemplate::RegisterAll(bodies, StoredLayout().botBody);
  std::vector<std::string> pets;
  // Only pets are collected. Several items may name the same template, as PetTemplate drops
  // repeats and empty names.
  for (const auto& item : Ombrel::ContentLibrary::Get().items)
    if (item->itemType == Ombrel::Data::ItemType::Pet) pets.push_back(item->itemTemplate.name);
  PetTemplate::RegisterAll(pets);
  NpcTemplate::Register();
  SceneManager::RegisterScene(kMainScene, Build);
}

// Creation order is start order: the world paints first, the houses stand before the baker reads the colliders, and
// the spawner's first bot finds the navigation mesh in place.
void MainScene::Build() {
  // Template builders look layers up by name, so the layers have to exist before the first object
  // is made. A negative index means the name is unknown.
  if (LayerMask::NameToLayer("Floor") < 0) {
    Log::Warning("[MainScene] the physics layers were not installed; installing them now");
    GameLayers::Install();
  }
  const Layout& layout = CurrentLayout();
  GameObject* world = GameObject::Create("Environment");
  auto* env = world->AddComponent<CubelaneEnvironment>();
  std::shared_ptr<CityMapTerrainGenerator> generator = MakeGenerator(layout, *env);
  env->terrainGenerator = generator;
  // Captures the generator by reference after its map is loaded, so the conversions below share
  // one map size and water level.
  const auto place = [&](Cell cell) {
    return CellCenter(cell, generator->mapWidth, generator->mapHeight, generator->waterLevel);
  };

  GameObject::Create("GamePool")->AddComponent<Ombrel::GamePool>();
  // Before the houses: a rival house asks the manager for its owner at its first frame.
  GameObject::Create("NPCManager")->AddComponent<Ombrel::NPC::NPCManager>();

  Ombrel::Building::HouseController* home = nullptr;
  for (const HousePlace& house : layout.houses) {
    GameObject* object =
        Instantiate(Template{HouseTemplate::kName}, place(house.lot), Quaternion::Euler(0.0f, house.yaw, 0.0f));
    // A house that cannot be made is skipped and the others are still built. If it was the
    // player's, home stays null and the avatar starts at the centre.
    if (object == nullptr) continue;
    auto* controller = object->GetComponent<Ombrel::Building::HouseController>();
    if (controller == nullptr) continue;
    // Set right after creation, before the house's first frame, when a rival house asks for its
    // owner.
    controller->IsPlayerHouse = house.player;
    if (house.player) home = controller;
  }

  for (const PickupPlace& pickup : layout.pickups) PickupTemplate::Build(pickup.settings, place(pickup.cell));

  auto* baker = GameObject::Create("CityNavMesh")->AddComponent<Ombrel::Map::CityNavMeshBaker>();
  baker->environment = env;

  GameObject* spawnerObject = GameObject::Create("BotsManager");
  auto* spawner = spawnerObject->AddComponent<Ombrel::Controller::BotsManager>();
  spawner->timeSpawnBot = layout.timeSpawnBot;
  // Raises the markers slightly off the walking surface: with the surface at y = 6 they stand at
  // 6.05.
  const Vector3 lift{0.0f, 0.05f, 0.0f};
  spawner->gateStart1 = Marker("GateStart1", place(layout.gateStart1) + lift);
  spawner->gateEnd1 = Marker("GateEnd1", place(layout.gateEnd1) + lift);
  spawner->gateStart2 = Marker("GateStart2", place(layout.gateStart2) + lift);
  spawner->gateEnd2 = Marker("GateEnd2", place(layout.gateEnd2) + lift);
  spawner->centerPoint = Marker("CenterPoint", place(layout.center) + lift);
  // These checks only warn. The markers keep the cells from the file even when the map has no gate
  // there.
  CheckGateCell(*generator, layout.gateStart1, CityMapTerrainGenerator::kStartGateIndex, "gateStart1");
  CheckGateCell(*generator, layout.gateEnd1, CityMapTerrainGenerator::kFarGateIndex, "gateEnd1");
  CheckGateCell(*generator, layout.gateStart2, CityMapTerrainGenerator::kStartGateIndex, "gateStart2");
  CheckGateCell(*generator, layout.gateEnd2, CityMapTerrainGenerator::kFarGateIndex, "gateEnd2");

  // Needs the houses in place, since the start position comes from the player house's return
  // point.
  SpawnAvatar(home, place(layout.center));
  HudCanvas::Build(env);
  CategoryCounter::Attach();
  HudPieces::Build();
  BotEffectTemplates::Build();
  GameObject::Create("GameController")->AddComponent<Ombrel::Controller::GameController>();
  if (layout.shop) ShopStandTemplate::Build(place(*layout.shop));
}

}  // namespace Hoardmania::Scenes
