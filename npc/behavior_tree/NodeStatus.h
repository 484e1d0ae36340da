/*
 * Fixes the three results a tree node's Execute can report.
 */
#pragma once
#include <cstdint>

namespace KT52::NPC::BehaviorTree {

enum class NodeStatus : int32_t { Success = 0, Failure = 1, Running = 2 };

}  // namespace KT52::NPC::BehaviorTree
