#pragma once
// Fades and gates a whole UI subtree. Groups nest: for an element, the enabled groups on its object and its
// ancestors combine, nearest first: alphas multiply, interactable and blocksRaycasts are ANDed; a group with
// ignoreParentGroups ends the walk (groups above it have no effect below it). A disabled group has no effect.
//   alpha          multiplies what is drawn; it does not affect hit-testing (an invisible group still blocks).
//   interactable   false: buttons and toggles below do not react (they still catch the pointer).
//   blocksRaycasts false: the pointer passes through every element below, to whatever lies under them.
// The alpha setter clamps to [0, 1]; tweens fade a group through alpha() / SetAlpha().
#include "platform/engine/Behaviour.h"
#include "platform/tween/ITweenAlpha.h"

namespace Platform {

class GameObject;

class CanvasGroup : public Behaviour, public ITweenAlpha {
 public:
  float GetTweenAlpha() const override { return alpha_; }
  void SetTweenAlpha(float a) override { SetAlpha(a); }
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // What the groups above (and on) an object amount to.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectAt(const GameObject* object);
  // One node's groups folded into the effect inherited from its parent (the rule above, for tree walks).
  static Effect Combine(Effect inherited, const GameObject* node);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Platform
