/*
 * Drives a rival's behaviour tree on a timer and winds it back when something interrupts it. Awake
 * links the blackboard to the body, Init reads the home from that body's house and builds the
 * tree, and Update ticks the root from then on. ResetAllNodeStates also gives up the targeted bot,
 * while InterruptCurrentBehavior stops the nodes and leaves the target to its caller.
 */
#include "npc/NPCBehaviorTree.h"

#include "npc/NPCBotTargetManager.h"
#include "npc/NPCController.h"
#include "npc/behavior_tree/BTSelector.h"
#include "npc/behavior_tree/BTSequence.h"
#include "npc/behavior_tree/BTTreeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "world/BotController.h"
#include "world/HouseController.h"

namespace KT52::NPC {

using namespace BehaviorTree;

NPCBehaviorTree::NPCBehaviorTree() : blackboard(std::make_shared<NPCBlackboard>()) {}

void NPCBehaviorTree::Awake() {
  if (!blackboard->npcController) blackboard->npcController = GetComponent<Ombrel::NPC::NPCController>();
}

void NPCBehaviorTree::Init() {
  // The house must be linked to the body before Init; otherwise homePosition is left as it was.
  if (Ombrel::NPC::NPCController* body = blackboard->npcController.get())
    if (Ombrel::Building::HouseController* house = body->houseController.get())
      blackboard->homePosition = house->transform();
  BuildBehaviorTree();
  lastUpdateTime = Platform::Time::time();
  initialized = true;
}

void NPCBehaviorTree::BuildBehaviorTree() { BuildBehaviorTree(Platform::Random::value()); }

void NPCBehaviorTree::BuildBehaviorTree(float draw) {
  // The comparison is strict: a draw of 0.59 steals first, 0.6 collects first.
  stealFirst = draw < kStealFirstChance;
  rootNode = BTTreeBuilder::Build(blackboard, stealFirst);
}

void NPCBehaviorTree::Update() {
  if (!initialized) return;
  const float now = Platform::Time::time();
  if (now - lastUpdateTime < updateInterval) return;
  // Missed intervals are not made up: with the last tick at 10.0 and a frame at 11.7, one tick
  // runs and the next is due at 12.2.
  lastUpdateTime = now;
  if (rootNode) rootNode->Tick();
}

// While knocked down the tree is held by the Falling state, so blocking needs nothing more.
void NPCBehaviorTree::SetBlockBehaviorTree(bool block) {
  if (!block) ResetAllNodeStates();
}

void NPCBehaviorTree::ResetAllNodeStates() {
  blackboard->isCollectingBot = false;
  blackboard->isStealing = false;
  // The claim is released while the handle still names the bot, and only if this blackboard is the
  // claimer.
  if (Ombrel::Bot::BotController* bot = blackboard->targetBot.get())
    Ombrel::NPC::NPCBotTargetManager::ReleaseBot(bot, blackboard.get());
  blackboard->targetBot.Reset();
  if (rootNode) InterruptNode(rootNode.get());
}

void NPCBehaviorTree::InterruptCurrentBehavior() {
  if (rootNode) InterruptNode(rootNode.get());
  blackboard->isActionInProgress = false;
}

void NPCBehaviorTree::InterruptNode(BTNode* node) {
  if (node == nullptr) return;
  auto* composite = dynamic_cast<BTComposite*>(node);
  if (composite == nullptr) {
    node->ForceFailure();
    return;
  }
  // Children stop before their parent terminates. A branch that appears twice is visited twice,
  // but isInitialized is already false by then, so its OnTerminate does not run again.
  for (const auto& child : composite->children) InterruptNode(child.get());
  if (composite->isInitialized) {
    composite->OnTerminate(NodeStatus::Failure);
    composite->isInitialized = false;
    if (dynamic_cast<BTSelector*>(composite) != nullptr) composite->timeCountFalling = 0.0f;
  }
  composite->currentChildIndex = 0;
}

}  // namespace KT52::NPC
