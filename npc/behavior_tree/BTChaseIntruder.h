#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// Runs after the chase target and swings whenever within kSwingReach, waiting attackCooldown after each swing; the
// fight ends with Failure attackDuration after the first swing. A chase that never gets close ends with Success once
// the chase clock (one frame time per tick) reaches the blackboard's chaseTimeout. When the player may not be
// attacked every chase ends at once with Success.
class BTChaseIntruder : public BTLeaf {
 public:
  static constexpr float kSwingReach = 1.5f;

  BTChaseIntruder(std::shared_ptr<NPCBlackboard> board, float duration, float cooldown)
      : BTLeaf(std::move(board)), attackDuration(duration), attackCooldown(cooldown) {}

  bool isAttacking = false;
  float attackDuration = 6.0f;
  float attackCooldown = 2.0f;
  float attackStartTime = 0.0f;
  float attackDelayTime = 0.0f;

  void OnInitialize() override {
    isAttacking = false;
    isInitialized = true;
    attackStartTime = 0.0f;
  }
  void OnTerminate(NodeStatus /*status*/) override {
    isInitialized = false;
    isAttacking = false;
  }
  NodeStatus Execute() override;
  void AttemptAttack(Platform::GameObject* target) const;

 private:
  void EndChase();
};

}  // namespace KT52::NPC::BehaviorTree
