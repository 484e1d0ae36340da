/*
 * Ticks the rivals' behaviour tree nodes by hand, with no scene or fixture behind them. Scripted
 * leaves answer prepared statuses and log their runs and endings, so a test can tell which
 * children a selector or sequence reached and not only what it answered. The later tests build the
 * real tree for chosen draws and start a blackboard from the player's coins. Nodes of one tree
 * share one blackboard, through which a state such as Falling reaches them.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "npc/NPCBehaviorTree.h"
#include "npc/behavior_tree/BTSelector.h"
#include "npc/behavior_tree/BTSequence.h"
#include "npc/behavior_tree/BTStealBot.h"

namespace {

using namespace KT52::NPC;
using namespace KT52::NPC::BehaviorTree;
using S = NodeStatus;

// Answers the statuses it is given, one per execution (the last one for ever), and counts its runs.
class Scripted : public BTNode {
 public:
  Scripted(std::shared_ptr<NPCBlackboard> b, std::vector<S> script) : BTNode(std::move(b)), script_(std::move(script)) {}
  S Execute() override {
    ++executions;
    // The index stops at the last entry: {Running, Failure} answers Running, then Failure on the
    // second and each later run. A script needs at least one status, because size() - 1 wraps
    // round on an empty one.
    const S s = script_[std::min(next_, script_.size() - 1)];
    ++next_;
    return s;
  }
  // Passes the ending on to the base class first, then logs it, so a node ended twice would show
  // two entries.
  void OnTerminate(S status) override {
    BTNode::OnTerminate(status);
    terminations.push_back(status);
  }
  int executions = 0;
  std::vector<S> terminations;

 private:
  std::vector<S> script_;
  size_t next_ = 0;
};

struct Tree {
  std::shared_ptr<NPCBlackboard> board = std::make_shared<NPCBlackboard>();
  std::shared_ptr<Scripted> Leaf(std::vector<S> script) { return std::make_shared<Scripted>(board, std::move(script)); }
};

TEST(BehaviorTreeCoreTest, CompositesAnswerByTheirChildren) {
  struct Case {
    bool selector;
    std::vector<S> children;
    S result;
    std::vector<int> executed;  // per child
  };
  // A selector stops at the first child that does not fail, a sequence at the first that does not
  // succeed; children after that one show 0 runs. With no children the loop has nothing to stop
  // it, so a sequence succeeds and a selector fails. Each row needs as many run counts as
  // children.
  const std::vector<Case> cases{
      {true, {S::Failure, S::Success, S::Success}, S::Success, {1, 1, 0}},
      {true, {S::Failure, S::Running, S::Success}, S::Running, {1, 1, 0}},
      {true, {S::Failure, S::Failure}, S::Failure, {1, 1}},  // one pass, never round again
      {false, {S::Success, S::Failure, S::Success}, S::Failure, {1, 1, 0}},
      {false, {S::Success, S::Running, S::Success}, S::Running, {1, 1, 0}},
      {false, {S::Success, S::Success}, S::Success, {1, 1}},
      {false, {}, S::Success, {}},
      {true, {}, S::Failure, {}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    Tree t;
    BTComposite::Children children;
    std::vector<std::shared_ptr<Scripted>> leaves;
    // emplace_back returns the stored pointer, so the composite and the list of leaves hold the
    // same objects and the counts can be read afterwards.
    for (S s : cases[i].children) children.push_back(leaves.emplace_back(t.Leaf({s})));
    std::shared_ptr<BTComposite> node;
    if (cases[i].selector) node = std::make_shared<BTSelector>(t.board, children);
    else node = std::make_shared<BTSequence>(t.board, children);
    EXPECT_EQ(node->Tick(), cases[i].result);
    for (size_t c = 0; c < leaves.size(); ++c) EXPECT_EQ(leaves[c]->executions, cases[i].executed[c]) << c;
  }
}

// A running child is resumed without re-testing the ones before it; when it fails later the selector moves on to
// the children after it in that same tick.
TEST(BehaviorTreeCoreTest, ARunningChildIsResumedAndItsLaterFailureHandsOnward) {
  Tree t;
  auto first = t.Leaf({S::Failure});
  // Tick 1 fails the first leaf and stops here on Running; tick 2 comes straight back here; tick 3
  // gets Failure and goes on to the last leaf, which succeeds.
  auto running = t.Leaf({S::Running, S::Running, S::Failure});
  auto last = t.Leaf({S::Success});
  BTSelector root(t.board, {first, running, last});
  EXPECT_EQ(root.Tick(), S::Running);
  EXPECT_EQ(root.Tick(), S::Running);
  EXPECT_EQ(first->executions, 1) << "not re-tested while the second runs";
  EXPECT_EQ(root.Tick(), S::Success);
  EXPECT_EQ(last->executions, 1);
  EXPECT_EQ(first->executions, 1);
  EXPECT_EQ(root.currentChildIndex, 0) << "a finished selector starts again from the top";
}

TEST(BehaviorTreeCoreTest, AFallingRivalHoldsEachNodeForNineTicksThenRunsItOnce) {
  Tree t;
  auto leaf = t.Leaf({S::Success});
  t.board->currentState = NPCBlackboard::NPCState::Falling;
  // The hold is counted in ticks, not time: nine answer Running without reaching Execute, and the
  // tenth runs the leaf.
  for (int tick = 0; tick < 9; ++tick) EXPECT_EQ(leaf->Tick(), S::Running) << tick;
  EXPECT_EQ(leaf->executions, 0);
  EXPECT_EQ(leaf->Tick(), S::Success);
  EXPECT_EQ(leaf->executions, 1);
  EXPECT_EQ(leaf->timeCountFalling, 0.0f) << "the count restarts";
  // The state is still Falling, so after its one run the node is held again from the start of the
  // count.
  EXPECT_EQ(leaf->Tick(), S::Running);
}

TEST(BehaviorTreeCoreTest, InterruptingTheRootSendsEveryCompositeBackToItsFirstChild) {
  Tree t;
  auto failing = t.Leaf({S::Failure});
  auto runner = t.Leaf({S::Running});
  auto inner = std::make_shared<BTSequence>(t.board, BTComposite::Children{t.Leaf({S::Success}), runner});
  // The inner sequence sits in the root twice, as a branch shared between two priorities does in
  // the real tree. An interrupt that simply walked the children would end its running leaf twice.
  auto root = std::make_shared<BTSelector>(t.board, BTComposite::Children{failing, inner, inner});
  EXPECT_EQ(root->Tick(), S::Running);
  ASSERT_EQ(root->currentChildIndex, 1);
  ASSERT_EQ(inner->currentChildIndex, 1);
  NPCBehaviorTree::InterruptNode(root.get());
  EXPECT_EQ(root->currentChildIndex, 0);
  EXPECT_EQ(inner->currentChildIndex, 0);
  EXPECT_FALSE(root->isInitialized);
  EXPECT_TRUE(runner->forceFailure);
  EXPECT_EQ(runner->terminations, std::vector<S>{S::Failure}) << "a shared node is ended once";
  root->Tick();
  EXPECT_EQ(failing->executions, 2) << "the next tick starts at the top";
}

// Index 1 and 2 of the root swap with the draw; the steal branch is the same object at index 1 or 2 and at 4.
TEST(BehaviorTreeCoreTest, TheRootStealsFirstOnlyForDrawsBelowSixTenths) {
  // The limit itself belongs to the other side: 0.59 steals first, 0.6 does not.
  for (const auto& [draw, stealFirst] : std::vector<std::pair<float, bool>>{{0.59f, true}, {0.6f, false}, {1.0f, false}}) {
    SCOPED_TRACE(draw);
    NPCBehaviorTree tree;
    tree.BuildBehaviorTree(draw);
    auto* root = dynamic_cast<BTSelector*>(tree.rootNode.get());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->children.size(), 8u);
    // A steal branch is known by its last child, the steal leaf itself; whatever stands before it
    // in the sequence does not matter here.
    const auto isSteal = [](const std::shared_ptr<BTNode>& node) {
      auto* sequence = dynamic_cast<BTSequence*>(node.get());
      return sequence != nullptr && dynamic_cast<BTStealBot*>(sequence->children.back().get()) != nullptr;
    };
    EXPECT_EQ(isSteal(root->children[1]), stealFirst);
    EXPECT_EQ(isSteal(root->children[2]), !stealFirst);
    // These compare pointers, so an equal but separate copy of the branch would fail.
    EXPECT_EQ(root->children[4], stealFirst ? root->children[1] : root->children[2]);
    EXPECT_EQ(root->children[3], root->children[6]);
  }
}

TEST(BehaviorTreeCoreTest, StartMoneyIsTheGreaterOfTheFloorAndThePlayersCoinsExactly) {
  // 5,000 coins are lifted to the floor of 10,000. The last amount checks that no float is on the
  // way: a 32-bit float would turn 123,456,789 into 123,456,792.
  for (const auto& [coins, money] : std::vector<std::pair<int64_t, int64_t>>{
           {5'000, 10'000}, {20'000, 20'000}, {123'456'789, 123'456'789}}) {
    auto player = std::make_shared<Ombrel::PlayerData>("hoardmania");
    player->user_coin = coins;
    Ombrel::PlayerData::player_data = player;
    NPCBlackboard board;
    board.Init();
    EXPECT_EQ(board.currentMoney, money);
  }
  // The player data is static and would otherwise outlive this test.
  Ombrel::PlayerData::Unload();
}

}  // namespace
