// The controller's knock-down and shield.
#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "player/CubelaneThirdPersonController.h"
#include "player/PlayerTuning.h"
#include "state/GameUtils.h"
#include "world/IGameAudio.h"
#include "world/IGameInputView.h"

namespace Ombrel::Character {

using Platform::Handle;

namespace {
// The latest timer can read the clock a hair before its own expiry. Without this slack it would
// give up, and no later timer would be left to switch the shield off.
constexpr double kClockSlack = 1e-4;  // the frame clock is a sum of float steps
}

bool CubelaneThirdPersonController::IsShielded() const {
  const Platform::GameObject* shield = effectShield.get();
  return shield != nullptr && shield->activeInHierarchy();
}

// A hit counts only when unshielded, not under the third-party controller and not already Falling.
// That last test keeps a second hit from starting another recovery sequence over the first.
void CubelaneThirdPersonController::OnGetAttacked(Platform::Vector3 sourcePosition, bool isPush, bool enableBox) {
  if (IsShielded() || useThirdPartyController || characterAction == Character_Action::Falling) return;
  if (characterAction == Character_Action::Stealing) {
    // The carried slot has to be restored before the handle is reset below, since the reset loses
    // the way to it.
    if (Building::SlotController* carried = slotStealing.get()) carried->SetSlotRestore();
    SetBoolAnimator("Stealing", false);
  }
  slotStealing.Reset();
  IGameAudio::Current().SFX("attacked", IGameAudio::ServiceClip::soundAttacked, Tuning::kSoundVolume, false);
  characterAction = Character_Action::Falling;
  // enableBox decides two things: whether the capsule stays on during the fall, and which of the
  // two forces is used.
  if (capsule) capsule->SetEnabled(enableBox);
  SetAnimationKnockback(true);
  LoadComponentEquipment();
  if (Platform::Transform* stun = effectStun.get()) {
    if (equipment) equipment->EquipNoneItem(stun, Attach_slot::Head);
    stun->SetLocalRotation(Platform::Quaternion::identity());
    stun->gameObject()->SetActive(true);
  }
  Utils::GameUtils::ForceKnockback(rb.get(), transform()->position(), sourcePosition, isPush,
                                   enableBox ? Tuning::kKnockbackForceBox : Tuning::kKnockbackForceGate);
  Handle<CubelaneThirdPersonController> self(this);
  // The steps run one after another, so recovery comes after both waits: with 1 s and 0.5 s, the
  // knockback animation ends at 1 s and RecoverFromKnockback runs at 1.5 s.
  Platform::Sequence::Create()
      ->AppendInterval(Tuning::kKnockbackFallTime)
      ->AppendCallback([self] {
        if (CubelaneThirdPersonController* controller = self.get()) controller->SetAnimationKnockback(false);
      })
      ->AppendInterval(Tuning::kKnockbackRiseTime)
      ->AppendCallback([self] {
        if (CubelaneThirdPersonController* controller = self.get()) controller->RecoverFromKnockback();
      })
      ->SetLink(gameObject());
}

void CubelaneThirdPersonController::RecoverFromKnockback() {
  if (Platform::Transform* stun = effectStun.get()) {
    stun->gameObject()->SetActive(false);
    stun->SetParent(transform(), false);
  }
  // Only Falling is turned back to Idle, so an action set in the meantime survives.
  if (characterAction == Character_Action::Falling) characterAction = Character_Action::Idle;
  // Switched on whatever the hit chose, because a hit without enableBox left it off.
  if (capsule) capsule->SetEnabled(true);
  IGameInputView::Current().ShowButtonBackHouse();
}

// One expiry for all auto-off calls, the latest; each call's own timer only ends the shield once that time is up.
void CubelaneThirdPersonController::OnSetShieldOn(float time, bool autoOff) {
  Platform::GameObject* shield = effectShield.get();
  if (shield == nullptr) return;
  shield->SetActive(true);
  if (!autoOff) {
    // A held shield ignores timers already running, until a later auto-off call clears the hold.
    shieldHeld_ = true;
    return;
  }
  const double expiry = Platform::Time::state().unscaledTime + std::max(0.0f, time);
  // A call at 10 s for 5 s sets 15; one at 12 s for 1 s asks for 13, but 15 stays. The timer at 13
  // s then does nothing and the one at 15 s ends the shield. With no expiry due, the old value is
  // ignored.
  shieldExpiry_ = shieldExpiryDue_ ? std::max(shieldExpiry_, expiry) : expiry;
  shieldExpiryDue_ = true;
  shieldHeld_ = false;
  Handle<CubelaneThirdPersonController> self(this);
  Platform::Tween::DelayedCall(std::max(0.0f, time), [self] {
    if (CubelaneThirdPersonController* controller = self.get()) controller->ShieldAutoOff();
  });
}

void CubelaneThirdPersonController::ShieldAutoOff() {
  if (!shieldExpiryDue_ || shieldHeld_) return;
  if (Platform::Time::state().unscaledTime + kClockSlack < shieldExpiry_) return;
  shieldExpiryDue_ = false;
  if (Platform::GameObject* shield = effectShield.get()) shield->SetActive(false);
}

}  // namespace Ombrel::Character
