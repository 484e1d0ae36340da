#pragma once
// Base of every definition asset. Every lookup, comparison and saved id goes through GetId: the id when set,
// otherwise the asset's own name. Ids compare exactly (case-sensitive). Definitions are read-only once loaded and
// live for the whole run (the content library owns them), so plain const pointers to them are safe to keep.
#include <string>

namespace Ombrel::Data {

class ItemID {
 public:
  virtual ~ItemID() = default;

  std::string id;
  std::string assetName;  // the asset's own name, standing in for an empty id

  const std::string& GetId() const { return id.empty() ? assetName : id; }
};

}  // namespace Ombrel::Data
