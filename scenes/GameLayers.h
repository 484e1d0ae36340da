#pragma once
// The game's physics layers by number. The names are the ones the templates and game code look up; Install() puts
// them in place (Platform::LayerTable) once at start, before the first scene is built.
//
// No layer pair is ignored outright: where one object must pass another, the game uses a collider's excluded layers
// instead (a house gate letting its owner through, a rival's blocking sphere passing its own house, players, pets,
// bots and rivals).
#include <array>

#include "platform/physics/LayerTable.h"

namespace Hoardmania::Scenes {

class GameLayers {
 public:
  static constexpr std::array<Platform::LayerTable::Layer, 23> layers{{
      {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"},   {5, "UI"},
      {6, "Floor"},   {7, "Voxel"},         {8, "Player"},         {9, "Npc"},     {10, "Bot"},
      {11, "Pet"},    {12, "House"},        {13, "House1"},        {14, "House2"}, {15, "House3"},
      {16, "House4"}, {17, "House5"},       {18, "House6"},        {19, "House7"}, {20, "House8"},
      {21, "Body"},   {22, "NoneBody"},     {23, "Preview"},
  }};
  // Solids no trigger hears: the city's voxel chunks and the houses' floors and ramps carry no tag and no component
  // that any trigger handler reads, so a pair of one with a trigger could only cost a test each step.
  static constexpr std::array<const char*, 2> unheardByTriggers{"Voxel", "Floor"};

  static void Install() { Platform::LayerTable::Install(layers, {}, unheardByTriggers); }
};

}  // namespace Hoardmania::Scenes
