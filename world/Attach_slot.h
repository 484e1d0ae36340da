#pragma once
#include <cstdint>

namespace Ombrel::Character {

// Where an item sits on a character model. Attach points exist only for Hand_L, Hand_R and Head: the held item uses
// Hand_R, the stun mark Head.
enum class Attach_slot : int32_t { None = 0, Hand_L = 1, Hand_R = 2, Boot_L = 3, Boot_R = 4, Head = 5, Steal = 10 };

}  // namespace Ombrel::Character
