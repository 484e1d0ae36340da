/*
 * Turns a touch into a hit on a character and keeps no state of its own. A caller first sorts the
 * touched object by its tag, then calls the matching strike, which passes the blow on and marks it
 * through CreateEffect. The strikes do not check the tag themselves, so that choice stays with the
 * caller.
 */
#include "world/ItemStrike.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/voxel/CubelanePlayer.h"
#include "state/TagName.h"
#include "world/INpcKnockback.h"
#include "world/IPlayerCharacter.h"
#include "world/WorldTuning.h"

namespace Ombrel::Item {

using Utils::TagName;

bool ItemStrike::IsPlayer(const Platform::GameObject* touched) {
  return touched != nullptr && touched->CompareTag(TagName::Tag_Player);
}

bool ItemStrike::IsNpc(const Platform::GameObject* touched) {
  return touched != nullptr && touched->CompareTag(TagName::Tag_Npc);
}

INpcKnockback* ItemStrike::FindNpcBody(const Platform::GameObject* touched) {
  return touched != nullptr ? touched->GetComponentInParent<INpcKnockback>() : nullptr;
}

bool ItemStrike::IsPartOf(const Platform::GameObject* other, const Platform::GameObject* owner) {
  if (other == nullptr || owner == nullptr) return false;
  // The walk starts at `other` itself and climbs to the root: for a hand below an arm below the
  // owner it compares hand, arm and owner, and returns true at the third step.
  for (const Platform::Transform* t = other->transform(); t != nullptr; t = t->parent())
    if (t->gameObject() == owner) return true;
  return false;
}

void ItemStrike::StrikePlayer(Platform::GameObject* touched, Platform::Vector3 source,
                              const Platform::Template& effect) {
  IPlayerCharacter::Current().OnGetAttacked(source, false, true);
  const Platform::CubelanePlayer* player = Platform::CubelanePlayer::instance();
  // `touched` must not be null here: it is the fallback for the position and the parent of the
  // effect in either case.
  const Platform::Vector3 at = player != nullptr ? player->transform()->position() : touched->transform()->position();
  CreateEffect(effect, at, touched->transform());
}

bool ItemStrike::StrikeNpc(Platform::GameObject* touched, Platform::Vector3 source, const Platform::Template& effect) {
  INpcKnockback* npc = FindNpcBody(touched);
  if (npc == nullptr) return false;
  npc->OnGetKnockbackOrPush(source, true, true, false);
  // The interface pointer gives no transform, so the cast looks for the component behind it; if
  // there is none, the touched object's position serves instead.
  const auto* body = dynamic_cast<const Platform::Component*>(npc);
  const Platform::Vector3 at = body != nullptr ? body->transform()->position() : touched->transform()->position();
  CreateEffect(effect, at, touched->transform());
  return true;
}

// Effects left under a character would pile up on it for the rest of the run, so each one has a lifetime.
void ItemStrike::CreateEffect(const Platform::Template& effect, Platform::Vector3 pos, Platform::Transform* parent) {
  if (effect.empty()) return;
  Platform::GameObject* fx = Platform::Instantiate(effect, parent);
  if (fx == nullptr) return;
  fx->transform()->SetPosition(pos + Platform::Vector3(0.0f, Tuning::kHitEffectRaise, 0.0f));
  Platform::Object::Destroy(fx, Tuning::kHitEffectLifetime);
}

}  // namespace Ombrel::Item
