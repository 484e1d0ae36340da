/*
 * Checks the object pool: what Get and Release do with and without a pool, how released objects
 * are stored and reused, and how a second pool removes itself. The fixture registers a template
 * whose factory builds an object with a small pooled component. That component remembers its
 * template, so it can hand itself back to the right queue.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "state/GamePool.h"
#include "state/IPooled.h"
#include "tests/support/StateFixture.h"

using namespace Ombrel;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// Smallest body the pool can manage. Its own Release passes on the stored template, so it goes
// back to the queue it came from only if Get has set that template first.
class PooledBody : public Platform::Behaviour, public IPooled {
 public:
  const Platform::Template& TemplatePool() const override { return templatePool; }
  void SetTemplatePool(const Platform::Template& t) override { templatePool = t; }
  void Release() override { GamePool::Release(templatePool, gameObject()); }
  Platform::Template templatePool;
};

class GamePoolTest : public StateTest::StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    Platform::TemplateRegistry::Register("test_body", [] {
      auto* go = GameObject::Create("body");
      go->AddComponent<PooledBody>();
      return go;
    });
  }
  // Templates are cleared last, so the factory stays registered while the fixture shuts down.
  void TearDown() override {
    StateFixture::TearDown();
    Platform::TemplateRegistry::Clear();
  }
  GamePool* MakePool() { return GameObject::Create("GamePool")->AddComponent<GamePool>(); }
  Platform::Template body{"test_body"};
};

TEST_F(GamePoolTest, WithoutAPoolGetCreatesAndReleaseDestroys) {
  GameObject* a = GamePool::Get(body, {1, 2, 3}, Platform::Quaternion());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
  // Without a pool the template is not set on the body.
  EXPECT_TRUE(a->GetComponent<PooledBody>()->templatePool.empty());
  // Taken before the release, because the raw pointer cannot be used once the step has destroyed
  // the object.
  Platform::Handle<GameObject> h(a);
  GamePool::Release(body, a);
  Step();
  EXPECT_FALSE(h);
}

TEST_F(GamePoolTest, ReleasedObjectsComeBackActiveAndKeepTheirTemplate) {
  GamePool* pool = MakePool();
  GameObject* parent = GameObject::Create("street");
  GameObject* a = GamePool::Get(body, {0, 0, 0}, Platform::Quaternion(), parent->transform());
  EXPECT_EQ(a->GetComponent<PooledBody>()->templatePool, body);
  a->GetComponent<PooledBody>()->Release();
  EXPECT_FALSE(a->activeSelf());
  // While it waits, the body hangs under the pool and no longer under the street, so it does not
  // depend on its former parent.
  EXPECT_EQ(a->transform()->parent(), pool->transform());

  GameObject* again = GamePool::Get(body, {5, 0, 5}, Platform::Quaternion(), parent->transform());
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_EQ(again->transform()->parent(), parent->transform());
  EXPECT_EQ(again->transform()->position(), Vector3(5, 0, 5));
}

TEST_F(GamePoolTest, ASecondReleaseOfTheSameObjectIsIgnored) {
  MakePool();
  GameObject* a = GamePool::Get(body, {}, Platform::Quaternion());
  StateTest::LogCapture log;
  GamePool::Release(body, a);
  GamePool::Release(body, a);
  EXPECT_TRUE(log.Contains("second release ignored"));
  GameObject* first = GamePool::Get(body, {}, Platform::Quaternion());
  // If the second release had queued the body again, this call would return the same object as the
  // one before.
  GameObject* second = GamePool::Get(body, {}, Platform::Quaternion());
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a);  // one body is never handed to two bots
}

TEST_F(GamePoolTest, KeepsAtMostMaxSizePerTemplateAndSkipsObjectsDestroyedWhileQueued) {
  GamePool* pool = MakePool();
  // Four bodies are released against a limit of three, so the last finds its queue full and is
  // destroyed instead of stored.
  pool->maxSize = 3;
  std::vector<GameObject*> made;
  for (int i = 0; i < 4; ++i) made.push_back(GamePool::Get(body, {}, Platform::Quaternion()));
  for (GameObject* go : made) GamePool::Release(body, go);
  Platform::Handle<GameObject> fourth(made[3]);
  Step();
  EXPECT_FALSE(fourth);  // the one past the limit was destroyed
  EXPECT_EQ(pool->pools["test_body"].size(), 3u);

  Platform::Object::Destroy(made[0]);
  Step();
  // Bodies leave in the order they came in. The destroyed first entry is skipped, so the next live
  // one, made[1], is handed out.
  EXPECT_EQ(GamePool::Get(body, {}, Platform::Quaternion()), made[1]);
}

TEST_F(GamePoolTest, ASecondPoolDestroysItself) {
  GamePool* first = MakePool();
  GamePool* second = MakePool();
  Platform::Handle<GameObject> secondObject(second->gameObject());
  Step();
  EXPECT_EQ(GamePool::Instance(), first);
  EXPECT_FALSE(secondObject);
}

}  // namespace
