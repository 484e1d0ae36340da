#pragma once
#include "state/AssetRef.h"
#include "state/TypeBonus.h"

namespace Ombrel::Data {

// The icon shown for one kind of bonus.
struct IconBonus {
  TypeBonus type = TypeBonus::None;
  SpriteRef icon;
};

}  // namespace Ombrel::Data
