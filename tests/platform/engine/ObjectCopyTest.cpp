/*
 * Copies a small object tree and checks what the copy carries over: name, tag, layer, local
 * position, children and their active flags. Components are carried over by their own CopyTo, so
 * Tint arrives with its field while Opaque, which has no override, is left out with one logged
 * warning.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/ObjectCopy.h"
#include "tests/platform/engine/EngineFixture.h"

namespace EngineTest {
namespace {

// A component that can copy itself, with a field the copy must carry and a wake-up count.
class Tint : public Platform::Behaviour {
 public:
  int shade = 0;
  int awakes = 0;
  void Awake() override { ++awakes; }
  // Goes through AddComponent so that the new component belongs to target and gets its own Awake.
  // The awakes count is not copied, so it tells how often this one instance woke. A new field
  // needs a line here to be carried over.
  Platform::Component* CopyTo(Platform::GameObject& target) const override {
    auto* copy = target.AddComponent<Tint>();
    copy->shade = shade;
    return copy;
  }
};
class Opaque : public Platform::Behaviour {};

using ObjectCopyTest = EngineFixture;

TEST_F(ObjectCopyTest, ACopyKeepsTheTreeAndTheComponentsThatCanCopyThemselves) {
  Platform::GameObject* root = Platform::GameObject::Create("Root");
  Platform::GameObject* model = Platform::GameObject::Create("Model", root->transform());
  model->SetTag("Bot");
  model->SetLayer(10);
  model->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
  model->AddComponent<Tint>()->shade = 7;
  model->AddComponent<Opaque>();
  Platform::GameObject* hidden = Platform::GameObject::Create("Hidden", model->transform());
  hidden->SetActive(false);

  std::vector<std::string> warnings;
  auto token = Platform::Log::messageReceived().Add([&](const std::string& text, const std::string&, auto) {
    warnings.push_back(text);
  });
  Platform::GameObject* copy = Platform::InstantiateCopy(*model, root->transform());
  // The listener writes to the local warnings, so it is removed before an ASSERT can return early.
  Platform::Log::messageReceived().Remove(token);

  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, model);
  EXPECT_EQ(copy->name(), "Model");
  EXPECT_EQ(copy->tag(), "Bot");
  EXPECT_EQ(copy->layer(), 10);
  EXPECT_EQ(copy->transform()->parent(), root->transform());
  EXPECT_EQ(copy->transform()->localPosition(), (Platform::Vector3{1.0f, 2.0f, 3.0f}));
  auto* tint = copy->GetComponent<Tint>();
  ASSERT_NE(tint, nullptr);
  EXPECT_EQ(tint->shade, 7);
  EXPECT_EQ(tint->awakes, 1);
  EXPECT_EQ(copy->GetComponent<Opaque>(), nullptr);
  EXPECT_EQ(warnings.size(), 1u) << "one line for the kind left out";
  ASSERT_EQ(copy->transform()->children().size(), 1u);
  // Asks for the object's own flag, which must survive although the copied parent is active.
  EXPECT_FALSE(copy->transform()->children()[0]->gameObject()->activeSelf());
  EXPECT_EQ(model->GetComponent<Tint>()->awakes, 1) << "the original is left alone";
}

}  // namespace
}  // namespace EngineTest
