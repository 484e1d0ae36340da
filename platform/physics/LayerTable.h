#pragma once
// The game's physics layers by number, and the layer pairs that never touch. Install() names every layer
// (LayerMask::SetLayerName) and writes the collision matrix (Physics::IgnoreLayerCollision); call it once at start,
// before the first scene is built. The names are the ones the templates and game code look up.
//
// Collision rule, symmetric: every layer touches every layer, except the pairs in ignoredPairs (none today). Where
// one object must pass another, the game uses a collider's excluded layers instead (a house gate letting its owner
// through, a rival's blocking sphere passing its own house, players, pets, bots and rivals).
#include <array>
#include <utility>

namespace Platform {

class LayerTable {
 public:
  struct Layer {
    int index;
    const char* name;
  };
  static constexpr std::array<Layer, 23> layers{{
      {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"},   {5, "UI"},
      {6, "Floor"},   {7, "Voxel"},         {8, "Player"},         {9, "Npc"},     {10, "Bot"},
      {11, "Pet"},    {12, "House"},        {13, "House1"},        {14, "House2"}, {15, "House3"},
      {16, "House4"}, {17, "House5"},       {18, "House6"},        {19, "House7"}, {20, "House8"},
      {21, "Body"},   {22, "NoneBody"},     {23, "Preview"},
  }};
  static constexpr std::array<std::pair<const char*, const char*>, 0> ignoredPairs{};

  static void Install();
};

}  // namespace Platform
