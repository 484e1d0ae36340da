#pragma once
// The registry of bot effect templates by rarity and by colour grade (Get; a later instance replaces it), with one
// rule for all three lists: the first row for the asked value wins; an effect the caller already holds from that
// template is kept (and shown again, since an earlier call without a row may have hidden it); any other is destroyed
// and a fresh copy made under the parent, at its origin, named as the template. Without a row the held effect is
// hidden, not destroyed, and handed back. It installs itself as IGameEffect and clears the seam only while the seam
// points to it. Main thread only.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/ColorEffect.h"
#include "ui/RarityEffect.h"
#include "world/IGameEffect.h"

namespace Ombrel {

class GameEffect : public Platform::Behaviour {
 public:
  std::vector<RarityEffect> rarityEffectsTitle;
  std::vector<RarityEffect> rarityEffectsBody;
  std::vector<ColorEffect> colorEffects;

  static GameEffect* Get();
  static Platform::GameObject* CreateRarityEffectBody(Data::RarityType rarity, Platform::Transform* parent,
                                                      Platform::GameObject* oldCreated);
  static Platform::GameObject* CreateRarityEffectTitle(Data::RarityType rarity, Platform::Transform* parent,
                                                       Platform::GameObject* oldCreated);
  static Platform::GameObject* CreateColorEffect(Data::ColorType colorType, Platform::Transform* parent,
                                                 Platform::GameObject* oldCreated);

  void Awake() override;
  void OnDestroy() override;

 private:
  class Seam : public IGameEffect {
   public:
    Platform::GameObject* CreateRarityEffectBody(Data::RarityType rarity, Platform::Transform* parent,
                                                 Platform::GameObject* oldCreated) override {
      return GameEffect::CreateRarityEffectBody(rarity, parent, oldCreated);
    }
    Platform::GameObject* CreateColorEffect(Data::ColorType colorType, Platform::Transform* parent,
                                            Platform::GameObject* oldCreated) override {
      return GameEffect::CreateColorEffect(colorType, parent, oldCreated);
    }
  };

  // The rule over one list: `row` is the matching row's template, or nullptr when no row matches.
  static Platform::GameObject* Apply(const Platform::Template* row, Platform::Transform* parent,
                                     Platform::GameObject* oldCreated);

  static Platform::Handle<GameEffect> instance;
  Seam seam_;
};

}  // namespace Ombrel
