/*
 * Makes the particle effects for bot rarities and colour grades in two steps that meet through
 * template names. Register stores a builder under a name derived from each effect's value; Build
 * creates the registry object and lists, for the same values, a Template with the same name. Both
 * go through the same content lists and naming functions, so the names agree.
 */
#include "scenes/BotEffectTemplates.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/UiContent.h"
#include "state/EnumNames.h"
#include "ui/GameEffect.h"
#include "ui/RandomParticleColor.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

// A value without a listed name falls back to its digits, so an unlisted 42 gives "fx_rarity_42"
// and still differs from other values.
std::string NameOf(std::span<const EnumName> names, int value) {
  for (const EnumName& name : names)
    if (name.value == value) return std::string(name.name);
  return std::to_string(value);
}

// The prefixes keep a rarity and a colour with the same name or number from taking each other's
// template.
std::string RarityTemplate(int rarity) { return "fx_rarity_" + NameOf(Ombrel::Data::EnumNames::Rarity(), rarity); }
std::string ColorTemplate(int color) { return "fx_color_" + NameOf(Ombrel::Data::EnumNames::Color(), color); }

// A small looping sparkle round the bot; grades glow wider than rarities.
void RegisterEffect(const std::string& name, const UiContent::Effect& effect, float size) {
  // Name, effect and size are captured by value because the builder runs after this function has
  // returned.
  TemplateRegistry::Register(name, [name, effect, size] {
    GameObject* object = GameObject::Create(name);
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->SetStartColor(effect.color);
    particles->SetEmissionRate(effect.rate);
    particles->SetStartSize(size);
    particles->SetStartSpeed(0.4f);
    // Lifetime times rate gives the number of live particles: a rate of 10 keeps about 12. At
    // speed 0.4 each drifts about 0.48 units before it dies.
    particles->SetStartLifetime(1.2f);
    particles->SetLoop(true);
    if (effect.randomColor) object->AddComponent<Ombrel::RandomParticleColor>();
    return object;
  });
}

}  // namespace

void BotEffectTemplates::Register() {
  for (const UiContent::Effect& effect : UiContent::Get().rarityBody)
    RegisterEffect(RarityTemplate(effect.value), effect, 0.12f);
  for (const UiContent::Effect& effect : UiContent::Get().colorGrade)
    RegisterEffect(ColorTemplate(effect.value), effect, 0.18f);
}

// Entries refer to templates by name, so Register must have run before an effect is created from
// them.
void BotEffectTemplates::Build() {
  auto* registry = GameObject::Create("GameEffect")->AddComponent<Ombrel::GameEffect>();
  for (const UiContent::Effect& effect : UiContent::Get().rarityBody)
    registry->rarityEffectsBody.push_back(
        {static_cast<Ombrel::Data::RarityType>(effect.value), Template{RarityTemplate(effect.value)}});
  for (const UiContent::Effect& effect : UiContent::Get().colorGrade)
    registry->colorEffects.push_back(
        {static_cast<Ombrel::Data::ColorType>(effect.value), Template{ColorTemplate(effect.value)}});
}

}  // namespace Hoardmania::Scenes
