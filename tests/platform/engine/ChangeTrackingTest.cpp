// What the engine remembers between reads (world poses, component lookups, behaviours waiting for Start) must give
// the answers a fresh computation gives after any change.
#include <cstring>
#include <functional>
#include <utility>

#include "EngineFixture.h"
#include "platform/engine/Transform.h"

namespace EngineTest {
namespace {

using namespace Platform;

using ChangeTracking = EngineFixture;

// Rebuilds the world matrix from local values alone, walking up to the root on each call, so
// nothing the engine remembers can leak into the expected value. The parent's matrix goes on the
// left.
Matrix4x4 FromScratch(const Transform* t) {
  Matrix4x4 m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
  return t->parent() == nullptr ? m : FromScratch(t->parent()) * m;
}

// Normalizes after each product rather than once at the end. The result is compared byte for byte,
// so a different order of rounding here could fail the test even when the rotation is practically
// the same.
Quaternion RotationFromScratch(const Transform* t) {
  return t->parent() == nullptr ? t->localRotation()
                                : (RotationFromScratch(t->parent()) * t->localRotation()).normalized();
}

// Bit flags that can be combined; kAllParts is 1 + 2 + 4.
enum WorldPart { kMatrix = 1, kPosition = 2, kRotation = 4, kAllParts = 7 };

// Reads only the parts asked for, so the other caches along the chain stay as they were.
void ExpectWorldFresh(const Transform* t, const char* after, int parts = kAllParts) {
  if ((parts & kMatrix) != 0) {
    const Matrix4x4 want = FromScratch(t);
    const Matrix4x4 got = t->localToWorldMatrix();
    // Comparing bytes is stricter than comparing with a tolerance: a remembered matrix must equal
    // a fresh one to the last bit, and even 0 and -0 count as different.
    EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << "matrix after " << after;
  }
  if ((parts & kPosition) != 0) {
    // A child's position is its local position put through the parent's matrix, not the
    // translation taken out of its own matrix; a root has no parent matrix, so its local position
    // is already the answer.
    const Vector3 want =
        t->parent() == nullptr ? t->localPosition() : FromScratch(t->parent()).MultiplyPoint3x4(t->localPosition());
    const Vector3 got = t->position();
    EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << "position after " << after;
  }
  if ((parts & kRotation) != 0) {
    const Quaternion want = RotationFromScratch(t);
    const Quaternion got = t->rotation();
    EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << "rotation after " << after;
  }
}

// Builds the chain a, b, c and a separate root, then applies a list of changes and compares c and
// b with fresh computations after each. It creates objects in the current engine, so the caller
// supplies a new one for each round.
void WorldPoseFollowsEveryChange(int parts) {
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b", a)->transform();
  Transform* c = GameObject::Create("c", b)->transform();
  Transform* other = GameObject::Create("other")->transform();
  // The offset from the parent must not be zero, or turning and scaling the objects above would
  // leave c's position unchanged and a stale one would go unnoticed.
  c->SetLocalPosition({1, 2, 3});
  ExpectWorldFresh(c, "start", parts);
  const uint64_t before = c->worldStamp();
  EXPECT_EQ(c->worldStamp(), before) << "reading twice changes nothing";

  struct Change {
    const char* what;
    void (*change)(Transform* a, Transform* b, Transform* c, Transform* other);
  };
  // The rows run in order on the same objects and build on each other: b goes from a to the other
  // root, then to no parent, then back under that root, and c finally leaves b. Moving or removing
  // a row changes what the later ones test.
  const Change changes[] = {
      {"grandparent moved", [](Transform* a, Transform*, Transform*, Transform*) { a->SetPosition({5, 0, 0}); }},
      {"grandparent turned",
       [](Transform* a, Transform*, Transform*, Transform*) { a->SetLocalEulerAngles({0, 90, 0}); }},
      {"parent scaled", [](Transform*, Transform* b, Transform*, Transform*) { b->SetLocalScale({2, 1, 1}); }},
      {"own world rotation", [](Transform*, Transform*, Transform* c, Transform*) { c->Rotate({10, 0, 0}, true); }},
      {"parent moved to another root, keeping the world pose",
       [](Transform*, Transform* b, Transform*, Transform* other) { b->SetParent(other, true); }},
      {"new root moved", [](Transform*, Transform*, Transform*, Transform* other) { other->Translate({0, 1, 0}); }},
      {"old root moved (no longer above)",
       [](Transform* a, Transform*, Transform*, Transform*) { a->SetPosition({-3, 0, 0}); }},
      {"parent detached without keeping the world pose",
       [](Transform*, Transform* b, Transform*, Transform*) { b->SetParent(nullptr, false); }},
      {"parent attached under a root moved since its last read, without keeping the world pose",
       [](Transform*, Transform* b, Transform*, Transform* other) {
         // The root moves while b is detached, so attaching b must pick up the root's present pose
         // and not one remembered from when b was last under it.
         other->Translate({0, 0, 2});
         b->SetParent(other, false);
       }},
      {"child moved straight under the root", [](Transform*, Transform*, Transform* c, Transform* other) {
         c->SetParent(other, false);
       }},
      {"old parent moved (no longer above)",
       [](Transform*, Transform* b, Transform*, Transform*) { b->Translate({4, 0, 0}); }},
      {"root turned", [](Transform*, Transform*, Transform*, Transform* other) { other->Rotate({0, 30, 0}); }},
  };
  for (const Change& s : changes) {
    s.change(a, b, c, other);
    // c is read before b, so its answer has to be right while b may still hold values remembered
    // from before the change.
    ExpectWorldFresh(c, s.what, parts);
    ExpectWorldFresh(b, s.what, parts);
  }
  EXPECT_NE(c->worldStamp(), before);
  const uint64_t settled = c->worldStamp();
  b->SetLocalPosition(b->localPosition());  // the same value: nothing moved
  EXPECT_EQ(c->worldStamp(), settled);
}

// The world matrix, rotation and position are remembered apart, so a chain may hold only one kind of them when
// something above it changes; each kind must be fresh after every change whichever kind was read before.
TEST_F(ChangeTracking, WorldPoseFollowsEveryChangeAboveIt) {
  const std::pair<const char*, int> rounds[] = {
      {"matrices only", kMatrix}, {"positions only", kPosition}, {"rotations only", kRotation}, {"all", kAllParts}};
  for (const auto& [what, parts] : rounds) {
    SCOPED_TRACE(what);
    // The old engine is destroyed before the next one is built. Assigning alone would construct
    // the new engine while the old one was still alive.
    engine.reset();
    engine = std::make_unique<Engine>();
    WorldPoseFollowsEveryChange(parts);
  }
}

TEST_F(ChangeTracking, GetComponentAnswersFollowAddsAndDestroys) {
  GameObject* go = GameObject::Create("go");
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // a miss is remembered too...
  auto* first = go->AddComponent<Recorder>(&journal, "first");
  EXPECT_EQ(go->GetComponent<Recorder>(), first);  // ...and forgotten on add
  auto* second = go->AddComponent<Recorder>(&journal, "second");
  // Both recorders match the base type, so the answer depends on list order: the one added first
  // wins, as it does for the exact type.
  EXPECT_EQ(go->GetComponent<Behaviour>(), first) << "the first in list order";
  EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
  Object::Destroy(first);
  EXPECT_EQ(go->GetComponent<Recorder>(), first) << "still listed until the frame's destroy pass";
  Step();
  // After the destroy pass the answers remembered for Recorder and for its base type must both be
  // dropped, or they would still point to the freed component.
  EXPECT_EQ(go->GetComponent<Recorder>(), second);
  EXPECT_EQ(go->GetComponent<Behaviour>(), second);
}

// Uses only each object's own flag, from the object up to its root; a single inactive one on the
// way makes the answer false.
bool ActiveFromScratch(const GameObject* go) {
  for (const Transform* t = go->transform(); t != nullptr; t = t->parent())
    if (!t->gameObject()->activeSelf()) return false;
  return true;
}

TEST_F(ChangeTracking, ActiveInHierarchyFollowsEveryChangeAboveIt) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->transform());
  GameObject* c = GameObject::Create("c", b->transform());
  GameObject* other = GameObject::Create("other");
  struct Change {
    const char* what;
    void (*change)(GameObject* a, GameObject* b, GameObject* other);
  };
  // The rows build on each other. For c the answers run false, true, true, false, true, false:
  // switching off the other root does not matter until b is moved under it, and detaching b makes
  // c active again.
  const Change changes[] = {
      {"grandparent off", [](GameObject* a, GameObject*, GameObject*) { a->SetActive(false); }},
      {"grandparent on", [](GameObject* a, GameObject*, GameObject*) { a->SetActive(true); }},
      {"other root off", [](GameObject*, GameObject*, GameObject* other) { other->SetActive(false); }},
      {"parent moved under the inactive root",
       [](GameObject*, GameObject* b, GameObject* other) { b->transform()->SetParent(other->transform(), false); }},
      {"parent detached", [](GameObject*, GameObject* b, GameObject*) { b->transform()->SetParent(nullptr, false); }},
      {"parent off", [](GameObject*, GameObject* b, GameObject*) { b->SetActive(false); }},
  };
  for (const Change& s : changes) {
    (void)c->activeInHierarchy();  // remember the answers along the chain before the change
    s.change(a, b, other);
    EXPECT_EQ(c->activeInHierarchy(), ActiveFromScratch(c)) << "after " << s.what;
    EXPECT_EQ(b->activeInHierarchy(), ActiveFromScratch(b)) << "after " << s.what;
  }
}

// Start runs once, in the order behaviours were added, for each behaviour once it is enabled; one added by a Start
// starts in the same pass, before Update.
class Spawner : public Recorder {
 public:
  explicit Spawner(std::vector<std::string>* journal) : Recorder(journal, "spawner"), journal_(journal) {}
  void Start() override {
    // The base call comes first so that this object's own Start is in the journal before the new
    // component can write anything.
    Recorder::Start();
    gameObject()->AddComponent<Recorder>(journal_, "spawned");
  }

 private:
  std::vector<std::string>* journal_;
};

TEST_F(ChangeTracking, StartsWaitForEnableAndKeepTheirOrder) {
  GameObject* go = GameObject::Create("go");
  auto* late = go->AddComponent<Recorder>(&journal, "late");
  // Disabled before the first frame, so it has not started although it was added first. It must
  // not hold up the starts of those added after it.
  late->SetEnabled(false);
  go->AddComponent<Spawner>(&journal);
  go->AddComponent<Recorder>(&journal, "third");
  // Drops whatever was recorded while the components were being added, so the journal holds this
  // frame only.
  journal.clear();
  Step();
  // Keeps the Start lines and one Update line, the spawned object's, which is enough to show that
  // its Start and its first Update fall in the same frame, in that order.
  auto starts = [&] {
    std::vector<std::string> out;
    for (const auto& line : journal)
      if (line.ends_with(".Start") || line == "spawned.Update") out.push_back(line);
    return out;
  };
  EXPECT_EQ(starts(), (std::vector<std::string>{"spawner.Start", "third.Start", "spawned.Start", "spawned.Update"}));
  journal.clear();
  Step();
  EXPECT_EQ(starts(), std::vector<std::string>{"spawned.Update"});
  late->SetEnabled(true);
  journal.clear();
  Step();
  // Enabled later, it starts once and does so ahead of the frame's updates; the others do not
  // start again.
  EXPECT_EQ(starts(), (std::vector<std::string>{"late.Start", "spawned.Update"}));
}

// A behaviour that leaves a pass to its empty default drops out of that pass only; the others keep their order,
// a disabled one comes back when enabled, and one added during a pass waits for the next.
class UpdateOnly : public Platform::Behaviour {
 public:
  UpdateOnly(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void Update() override {
    journal_->push_back(label_ + ".Update");
    if (spawnOnce) gameObject()->AddComponent<UpdateOnly>(journal_, label_ + "-child");
    spawnOnce = false;
  }
  // Set from outside to make the next Update add one child. The child keeps the default of false,
  // so it adds none of its own.
  bool spawnOnce = false;

 private:
  std::vector<std::string>* journal_;
  std::string label_;
};

TEST_F(ChangeTracking, EachPassVisitsOnlyWhatItNeedsInTheOrderAdded) {
  GameObject* go = GameObject::Create("go");
  auto* a = go->AddComponent<UpdateOnly>(&journal, "a");
  go->AddComponent<Recorder>(&journal, "r");
  auto* b = go->AddComponent<UpdateOnly>(&journal, "b");
  Step(3);  // the empty defaults have been seen once and dropped
  journal.clear();
  Step(1, 0.02f);  // exactly one fixed step
  // The two that override only Update show up in that pass alone, on either side of r, while r
  // appears in all three passes.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.FixedUpdate", "a.Update", "r.Update", "b.Update", "r.LateUpdate"}));

  a->SetEnabled(false);
  b->spawnOnce = true;
  journal.clear();
  // A frame of zero length runs no fixed step, which is why r.FixedUpdate is missing from here on.
  Step(1, 0.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Update", "b.Update", "r.LateUpdate"}))
      << "the disabled one is skipped and the one spawned during Update waits";
  a->SetEnabled(true);
  journal.clear();
  Step(1, 0.0f);
  // Once enabled again, a returns to its old place ahead of r rather than to the end, and the
  // child comes after b because it was added last.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "r.Update", "b.Update", "b-child.Update", "r.LateUpdate"}));
}

// A pass sees enables and disables made during it: one whose place is still ahead runs if it is enabled when its turn
// comes, one whose place has passed waits for the next frame, and the others keep their order whatever moved.
class Actor : public Platform::Behaviour {
 public:
  Actor(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void Update() override {
    journal_->push_back(label_);
    // The action is emptied before it is called, so it happens in one frame only and the next
    // frame shows nothing but its lasting effect.
    if (act) std::exchange(act, nullptr)();
  }
  std::function<void()> act;

 private:
  std::vector<std::string>* journal_;
  std::string label_;
};

TEST_F(ChangeTracking, APassSeesEnablesAndDisablesMadeDuringIt) {
  using Actors = std::vector<Actor*>;
  // Numbers in a case are positions in the list a, b, c, d, so 0 is a. The two lists name those
  // whose Update runs in the frame of the change and in the one after it.
  struct Case {
    const char* what;
    std::vector<int> disabledBefore;
    int actor;  // whose Update makes the change
    void (*change)(const Actors& x);
    std::vector<std::string> thisFrame, nextFrame;
  };
  // For example, with a disabled beforehand and b enabling it, a's place has already passed: this
  // frame gives b, c, d and the next gives a, b, c, d.
  const Case cases[] = {
      {"a later one disabled", {}, 1, [](const Actors& x) { x[2]->SetEnabled(false); }, {"a", "b", "d"}, {"a", "b", "d"}},
      {"a later one enabled", {3}, 1, [](const Actors& x) { x[3]->SetEnabled(true); }, {"a", "b", "c", "d"},
       {"a", "b", "c", "d"}},
      {"an earlier one enabled", {0}, 1, [](const Actors& x) { x[0]->SetEnabled(true); }, {"b", "c", "d"},
       {"a", "b", "c", "d"}},
      {"an earlier one disabled", {}, 2, [](const Actors& x) { x[0]->SetEnabled(false); }, {"a", "b", "c", "d"},
       {"b", "c", "d"}},
      {"itself disabled", {}, 1, [](const Actors& x) { x[1]->SetEnabled(false); }, {"a", "b", "c", "d"},
       {"a", "c", "d"}},
      {"a later one disabled and enabled again", {}, 0,
       [](const Actors& x) {
         // Going off and on again before its turn must neither lose its place in this frame nor
         // make it run twice.
         x[2]->SetEnabled(false);
         x[2]->SetEnabled(true);
       },
       {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
      {"a later one's object switched off and an earlier one's on", {0}, 2,
       [](const Actors& x) {
         // Both directions at once, done by c: d is still ahead and is skipped at once, while a is
         // already behind and waits, giving b, c and then a, b, c.
         x[3]->gameObject()->SetActive(false);
         x[0]->SetEnabled(true);
       },
       {"b", "c"}, {"a", "b", "c"}},
      {"an earlier one destroyed", {}, 2, [](const Actors& x) { Object::Destroy(x[0]->gameObject()); },
       {"a", "b", "c", "d"}, {"b", "c", "d"}},
  };
  for (const Case& k : cases) {
    engine.reset();
    engine = std::make_unique<Engine>();
    Actors x;
    for (const char* label : {"a", "b", "c", "d"})
      x.push_back(GameObject::Create(label)->AddComponent<Actor>(&journal, label));
    // Runs one ordinary frame before anything is disabled, so that first-frame work cannot affect
    // the order measured below.
    Step();  // everything started
    for (int i : k.disabledBefore) x[i]->SetEnabled(false);
    // Captures by reference, which holds because the action runs in the next Step, while the list
    // and the case are both still alive.
    x[k.actor]->act = [&x, &k] { k.change(x); };
    journal.clear();
    Step();
    EXPECT_EQ(journal, k.thisFrame) << k.what;
    journal.clear();
    Step();
    EXPECT_EQ(journal, k.nextFrame) << k.what << ", next frame";
  }
}

// One whose OnDisable pulls a running object under the object being destroyed: that object is freed with it without
// an OnDisable of its own, and the passes must forget it all the same.
class Kidnapper : public Platform::Behaviour {
 public:
  void OnDisable() override { victim->SetParent(transform(), false); }
  // Has to be set before the owner is disabled or destroyed, since OnDisable uses it without
  // checking for null.
  Transform* victim = nullptr;
};

TEST_F(ChangeTracking, ABehaviourFreedWithoutOnDisableLeavesThePasses) {
  auto* victim = GameObject::Create("victim")->AddComponent<Actor>(&journal, "victim");
  // A second running object placed behind the victim, to show that the pass carries on correctly
  // once the victim's entry is gone.
  GameObject::Create("after")->AddComponent<Actor>(&journal, "after");
  GameObject* host = GameObject::Create("host");
  host->AddComponent<Kidnapper>()->victim = victim->transform();
  Step();
  Object::Destroy(host);
  journal.clear();
  Step();
  // The victim still updates in the frame that carries out the destruction, and must be gone from
  // the one after.
  EXPECT_EQ(journal, (std::vector<std::string>{"victim", "after"}));
  journal.clear();
  // Two frames with one line each: an entry left behind for the freed victim would be visited
  // here.
  Step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"after", "after"}));
}

// Hears the engine's hierarchy notices as "name" (or "name moved"), in order.
class NoticeLog : public EngineSystem {
 public:
  void OnHierarchyChanged(GameObject* object) override { heard.push_back(object->name()); }
  void OnNoticedMove(Transform* transform) override { heard.push_back(transform->gameObject()->name() + " moved"); }
  std::vector<std::string> heard;
};

// Overrides nothing; it exists to be added, disabled and destroyed, so that the notices come from
// those acts alone.
class Plain : public Behaviour {};

TEST_F(ChangeTracking, HierarchyListenersHearEachChangeWithTheObjectConcerned) {
  // The expected names are exact, in order and with repeats. Moving b from a to c is heard as a
  // and then b, so the old parent is named and the new one is not, and an empty list means that
  // the act must stay silent.
  struct Case {
    const char* what;
    void (*change)(GameObject* a, GameObject* b, GameObject* c);
    std::vector<std::string> heard;
  };
  // a holds b and c, in that order; c carries a Plain behaviour and asks for move notices.
  const Case cases[] = {
      {"reparented", [](GameObject*, GameObject* b, GameObject* c) { b->transform()->SetParent(c->transform()); },
       {"a", "b"}},
      {"taken out", [](GameObject*, GameObject* b, GameObject*) { b->transform()->SetParent(nullptr); }, {"a", "b"}},
      {"moved to the front", [](GameObject*, GameObject*, GameObject* c) { c->transform()->SetAsFirstSibling(); },
       {"c"}},
      {"already last", [](GameObject*, GameObject*, GameObject* c) { c->transform()->SetAsLastSibling(); }, {}},
      {"switched off", [](GameObject* a, GameObject*, GameObject*) { a->SetActive(false); }, {"a"}},
      {"disabled", [](GameObject*, GameObject*, GameObject* c) { c->GetComponent<Plain>()->SetEnabled(false); },
       {"c"}},
      {"component added", [](GameObject*, GameObject* b, GameObject*) { b->AddComponent<Plain>(); }, {"b"}},
      {"component destroyed",
       [](GameObject*, GameObject*, GameObject* c) { Object::Destroy(c->GetComponent<Plain>()); }, {"c", "c"}},
      {"destroyed and freed", [](GameObject*, GameObject* b, GameObject*) { Object::Destroy(b); }, {"b", "a"}},
      {"watched one moved", [](GameObject*, GameObject*, GameObject* c) { c->transform()->SetLocalPosition({1, 0, 0}); },
       {"c moved"}},
      {"watched one moved to where it is",
       [](GameObject*, GameObject*, GameObject* c) { c->transform()->SetLocalPosition({}); }, {}},
      {"watched one moved with its parent",
       [](GameObject* a, GameObject*, GameObject*) { a->transform()->SetLocalPosition({1, 0, 0}); }, {}},
      {"unwatched one moved", [](GameObject*, GameObject* b, GameObject*) { b->transform()->SetPosition({0, 2, 0}); },
       {}},
  };
  for (const Case& k : cases) {
    engine.reset();
    engine = std::make_unique<Engine>();
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* c = GameObject::Create("c", a->transform());
    c->AddComponent<Plain>();
    // Only c asks for move notices, so moving b is silent. Moving a is silent too, although it
    // carries c along, because c's own local position does not change.
    c->transform()->SetMoveNotices();
    auto& log = engine->GetSystem<NoticeLog>();
    // Listening starts after the scene is built, so creating the objects and adding the component
    // are not heard.
    engine->ListenToHierarchy(&log);
    k.change(a, b, c);
    // Destruction is completed during the frame, so without this step the notices that come with
    // freeing an object or removing a component would be absent from the log.
    Step();
    EXPECT_EQ(log.heard, k.heard) << k.what;
  }
}

}  // namespace
}  // namespace EngineTest
