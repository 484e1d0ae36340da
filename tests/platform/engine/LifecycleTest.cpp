/*
 * Pins down the order and timing of behaviour callbacks, and the object tree, template and
 * transform rules around them. Recorder components write "label.callback" strings into the
 * fixture's journal, which is then compared with what a step or a state change should have
 * produced. Clearing the journal between phases limits a comparison to what happened since. Adding
 * a component or switching its state calls back at once, while Start, the updates and destruction
 * wait for a step.
 */
#include <algorithm>

#include "platform/engine/Template.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Platform;
using namespace EngineTest;

namespace {

// A 1/60 s frame is shorter than the 0.02 s fixed step, so whether a given frame holds a
// FixedUpdate depends on accumulated time; the order checks filter it out. The dot makes the whole
// callback name match: removing "Update" drops "r.Update" but keeps "r.FixedUpdate".
std::vector<std::string> Without(std::vector<std::string> j, const std::string& what) {
  std::erase_if(j, [&](const std::string& s) { return s.ends_with("." + what); });
  return j;
}

class LifecycleTest : public EngineFixture {};

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartUpdateLateInOrder) {
  auto& j = journal;
  GameObject::Create("a")->AddComponent<Recorder>(&j);
  EXPECT_EQ(j, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  j.clear();
  Step();
  EXPECT_EQ(Without(j, "FixedUpdate"), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedUpdateRunsOncePerFixedStepOfGameTime) {
  auto& j = journal;
  GameObject::Create("a")->AddComponent<Recorder>(&j);
  Step(1, 0.1f);  // 0.1 s at the default 0.02 s step
  EXPECT_EQ(std::count(j.begin(), j.end(), "r.FixedUpdate"), 5);
  j.clear();
  // At scale zero game time stands still, so ten frames give no fixed steps, yet Update still runs
  // once a frame.
  Time::SetTimeScale(0.0f);
  Step(10, 0.1f);
  EXPECT_EQ(std::count(j.begin(), j.end(), "r.FixedUpdate"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "r.Update"), 10);
}

TEST_F(LifecycleTest, InactiveObjectsAreSkippedUntilActivated) {
  auto& j = journal;
  GameObject* parent = GameObject::Create("parent");
  // Must come before the recorder is added, or Awake would run inside AddComponent. The child
  // itself stays active and is held back through its parent alone.
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Recorder>(&j);
  Step(3);
  EXPECT_TRUE(j.empty());
  parent->SetActive(true);
  EXPECT_EQ(j, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  j.clear();
  Step();
  EXPECT_EQ(Without(j, "FixedUpdate"), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
  j.clear();
  parent->SetActive(false);
  EXPECT_EQ(j, (std::vector<std::string>{"r.OnDisable"}));
  j.clear();
  Step();
  EXPECT_TRUE(j.empty());
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdateAndNoStartUntilEnabled) {
  auto& j = journal;
  auto* r = GameObject::Create("a")->AddComponent<Recorder>(&j);
  r->SetEnabled(false);
  // Awake and OnEnable already ran inside AddComponent and are dropped here. The list below
  // therefore shows that enabling again repeats OnEnable but not Awake.
  j.clear();
  Step(2);
  EXPECT_TRUE(j.empty());
  r->SetEnabled(true);
  Step();
  EXPECT_EQ(Without(j, "FixedUpdate"),
            (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndOnDestroyRunsOnce) {
  auto& j = journal;
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>(&j);
  Handle<Recorder> h(r);
  Step();
  j.clear();
  Object::Destroy(go);
  // A second request for the same object must not tear it down twice; the exact list below has
  // room for one OnDestroy.
  Object::Destroy(go);
  EXPECT_TRUE(h);  // still alive within the frame
  Step();
  EXPECT_FALSE(h);
  EXPECT_EQ(Without(j, "FixedUpdate"),
            (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndADelayWaitsForGameTime) {
  auto& j = journal;
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>(&j, "child");
  Handle<GameObject> hc(child);
  Object::Destroy(parent, 0.5f);
  Step(29);  // 0.483 s
  EXPECT_TRUE(hc);
  // 31 frames make about 0.517 s, clearly past the delay. Thirty would land on 0.5 s itself, where
  // float rounding could decide the outcome.
  Step(2);
  EXPECT_FALSE(hc);
  EXPECT_NE(std::find(j.begin(), j.end(), "child.OnDestroy"), j.end());
}

TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeAwake) {
  struct Configured : Behaviour {
    int value = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  // The factory sets value after AddComponent has returned, so Awake has to be held back until the
  // factory is done. If it ran inside AddComponent, as it does for a plain Create, seenInAwake
  // would be 0 instead of 42.
  TemplateRegistry::Register("configured", [] {
    GameObject* go = GameObject::Create("configured");
    go->AddComponent<Configured>()->value = 42;
    return go;
  });
  GameObject* go = Instantiate(Template{"configured"}, Vector3{1, 2, 3}, Quaternion::identity());
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<Configured>()->seenInAwake, 42);
  EXPECT_EQ(go->transform()->position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(Instantiate(Template{"missing"}), nullptr);
}

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachEveryAwakeBehaviour) {
  auto& j = journal;
  GameObject::Create("a")->AddComponent<Recorder>(&j, "a");
  GameObject* inactive = GameObject::Create("b");
  inactive->SetActive(false);
  // Added to an inactive object, this recorder has not had its Awake, so none of the three
  // messages may reach it.
  inactive->AddComponent<Recorder>(&j, "b");
  j.clear();
  engine->SendApplicationPause(true);
  engine->SendApplicationPause(false);
  engine->SendApplicationQuit();
  EXPECT_EQ(j, (std::vector<std::string>{"a.Pause", "a.Resume", "a.Quit"}));
}

TEST_F(LifecycleTest, GetComponentInChildrenHonoursInactiveFlag) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->transform());
  auto& j = journal;
  auto* r = child->AddComponent<Recorder>(&j);
  child->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
  // The search upwards starts at the object itself, so the child's own transform is found before
  // the root's.
  EXPECT_EQ(child->GetComponentInParent<Transform>(), child->transform());
}

TEST_F(LifecycleTest, SetParentKeepsOrMovesTheWorldPosition) {
  GameObject* parent = GameObject::Create("p");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  GameObject* a = GameObject::Create("a");
  a->transform()->SetPosition({10, 0, 5});
  a->transform()->SetParent(parent->transform(), true);
  EXPECT_NEAR(a->transform()->position().z, 5.0f, 1e-4f);
  EXPECT_NEAR(a->transform()->localPosition().x, -5.0f, 1e-4f);  // +z in world is -x under a 90 degree yaw

  GameObject* b = GameObject::Create("b");
  b->transform()->SetLocalPosition({0, 0, 1});
  // Passing false keeps the local values, so the object moves in the world: local (0, 0, 1) turned
  // by the 90 degree yaw is (1, 0, 0), and the parent's x of 10 makes 11.
  b->transform()->SetParent(parent->transform(), false);
  EXPECT_NEAR(b->transform()->position().x, 11.0f, 1e-4f);
  EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(parent->transform()->GetChild(0), b->transform());
}

}  // namespace
