// A rainbow label keeps its layout between frames and recolours it: each frame its characters and colours are those
// of a twin laid out afresh every frame before it is recoloured, through changes of its text, size and settings.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/RainbowScrollText.h"

namespace {

using Platform::RectTransform;
using Platform::Text;

// Both labels of a case live in one engine, so they see the same time and their moving hues can be
// compared exactly.
class RainbowScrollTextTest : public ::testing::Test {
 protected:
  void SetUp() override { engine = std::make_unique<Platform::Engine>(); }
  void TearDown() override { engine.reset(); }

  // Each label gets a canvas of its own, so a change to one does not touch the layout of the
  // other. Name goes to the canvas.
  Text* RainbowLabel(const char* name) {
    auto* canvas = Platform::GameObject::Create(name)->AddComponent<Platform::Canvas>();
    RectTransform* rect = RectTransform::Create("Label", canvas->transform());
    rect->SetSizeDelta({300.0f, 40.0f});
    Text* text = rect->gameObject()->AddComponent<Text>();
    text->SetFontSize(32.0f);
    text->SetText("Bot Rainbow");
    rect->gameObject()->AddComponent<Ombrel::Helper::RainbowScrollText>();
    return text;
  }

  std::unique_ptr<Platform::Engine> engine;
};

TEST_F(RainbowScrollTextTest, EachFrameTheLabelIsColouredAsAFreshLayoutWouldBe) {
  Text* label = RainbowLabel("Kept");
  Text* twin = RainbowLabel("Fresh");
  struct Case {
    const char* what;
    std::function<void(Text*)> change;
  };
  // Changes nothing, for frames in which the label can go on using the layout it has.
  const auto still = [](Text*) {};
  // The steps run in order on the same two labels and add up: at the end the text is longer, 420
  // wide, centred, pivoted at its corner and set in size 20.
  const Case cases[] = {
      {"first frame", still},
      {"a frame later", still},
      {"and another", still},
      {"renamed", [](Text* t) { t->SetText("Bot Rainbow Max"); }},
      {"a frame later", still},
      {"wider", [](Text* t) { t->rectTransform()->SetSizeDelta({420.0f, 40.0f}); }},
      {"centred", [](Text* t) { t->SetAlignment(Platform::TextAlignment::Center); }},
      {"pivot moved", [](Text* t) { t->rectTransform()->SetPivot({0.0f, 0.0f}); }},
      {"smaller font", [](Text* t) { t->SetFontSize(20.0f); }},
      {"a frame later", still},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(label);
    c.change(twin);
    // Only the twin is told to lay itself out again. The label has to notice the change by itself,
    // or its vertices would differ below.
    twin->ForceMeshUpdate();
    engine->Step(1.0f / 60.0f);
    const Platform::TextInfo& kept = label->textInfo();
    const Platform::TextInfo& fresh = twin->textInfo();
    EXPECT_EQ(kept.mesh.vertices, fresh.mesh.vertices);
    EXPECT_EQ(kept.mesh.colors, fresh.mesh.colors);
    // An assertion that stops the case, since front() and back() on an empty list are undefined.
    ASSERT_FALSE(kept.mesh.colors.empty());
    EXPECT_NE(kept.mesh.colors.front(), kept.mesh.colors.back()) << "a hue runs across the label";
  }
}

}  // namespace
