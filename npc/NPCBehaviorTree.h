#pragma once
// The scene component that thinks for a rival: it owns the rival's blackboard (shared with the body and the house)
// and its behaviour tree, builds the tree at Init and ticks it every updateInterval of game time from then on.
//
// The root tries, in order: renewing the house lock, the two bot branches (stealing first for about 60 % of rivals,
// drawn once per rival), going after intruders, stealing again, selling the cheapest bot, intruders again, idling.
// Some branches appear twice; each is one object with one state. Main thread only.
#include <memory>

#include "npc/behavior_tree/BTNode.h"
#include "npc/behavior_tree/NPCBlackboard.h"
#include "platform/engine/Behaviour.h"

namespace KT52::NPC {

class NPCBehaviorTree : public Platform::Behaviour {
 public:
  static constexpr float kStealFirstChance = 0.6f;

  NPCBehaviorTree();

  std::shared_ptr<NPCBlackboard> blackboard;
  std::shared_ptr<BehaviorTree::BTNode> rootNode;
  float updateInterval = 0.5f;
  float lastUpdateTime = 0.0f;
  bool initialized = false;
  bool stealFirst = false;  // this rival's draw: the steal branch before the collect branch

  void Init();
  void BuildBehaviorTree();
  // The tree for a given draw r in [0, 1]: below kStealFirstChance the rival steals before it collects.
  void BuildBehaviorTree(float draw);
  NPCBlackboard::NPCState GetCurrentState() const { return blackboard->currentState; }
  float GetHomeLockRemainingTime() const { return blackboard->homeLockRemainingTime; }
  int64_t GetCurrentMoney() const { return blackboard->currentMoney; }
  NPCBlackboard* GetBlackboard() const { return blackboard.get(); }
  void SetBlockBehaviorTree(bool block);
  void ResetAllNodeStates();
  void InterruptCurrentBehavior();
  static void InterruptNode(BehaviorTree::BTNode* node);

  void Awake() override;
  void Update() override;
};

}  // namespace KT52::NPC
