#pragma once
// Materials by the names definitions give them (a bot's colour-grade material): one shared "Standard" material per
// name for the whole run, made on first use. An empty name gives nullptr. Main thread only.
#include <string>

#include "platform/render/Material.h"

namespace Ombrel {

class NamedMaterials {
 public:
  static Platform::MaterialRef Get(const std::string& name);
};

}  // namespace Ombrel
