#pragma once
// The whole decoded stream: every node it defined and the root value its header names. References are resolved
// (no dangling ids) and the part reachable from the root has no cycles. The graph owns its nodes at fixed
// addresses, so values and node references taken from it stay valid while it lives, also across a move.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/serial/nrbf/NrbfNode.h"
#include "platform/serial/nrbf/NrbfValue.h"

namespace Platform::Serial::Nrbf {

class NrbfGraph {
 public:
  const NrbfValue& Root() const { return root_; }
  std::size_t NodeCount() const { return nodes_.size(); }

 private:
  friend class NrbfReader;

  std::vector<std::unique_ptr<NrbfNode>> nodes_;
  NrbfValue root_;
};

}  // namespace Platform::Serial::Nrbf
