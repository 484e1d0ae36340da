/*
 * Flies pooled coin and gem icons from a start point to a counter on the canvas. A call through
 * the seam goes to PlayAnimationFromWorld, which turns the world point into a canvas position, and
 * on to PlayAnimation, which borrows icons, starts a tween for each and pulses the target. When
 * its tween completes, an icon is hidden and goes back to the pool it was taken for. Awake must
 * make the containers before the pools, as new icons are parented to them.
 */
#include "ui/FlyAnim.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui/GameAudio.h"
#include "ui/GameView.h"
#include "ui/UiConstants.h"

namespace Ombrel::UI::Other {

using Platform::Handle;
using Platform::RectTransform;
using Platform::Transform;
using Platform::Tween;
using Platform::Vector3;

Handle<FlyAnim> FlyAnim::instance;

FlyAnim* FlyAnim::Instance() { return instance.get(); }

void FlyAnim::Awake() {
  if (instance) return;
  instance = this;
  IFlyAnim::Set(&seam_);
  InitializeContainers();
  InitializePools();
}

// Each reset first checks that this object is the one registered, so destroying a later instance
// leaves the first in service.
void FlyAnim::OnDestroy() {
  if (instance.get() == this) instance.Reset();
  if (&IFlyAnim::Current() == &seam_) IFlyAnim::Set(nullptr);
}

void FlyAnim::SetRectDefaults(RectTransform* rect) {
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->transform()->SetLocalScale(Vector3::one());
}

void FlyAnim::InitializeContainers() {
  coinContainer = RectTransform::Create("CoinContainer", transform());
  gemContainer = RectTransform::Create("GemContainer", transform());
  SetRectDefaults(coinContainer.get());
  SetRectDefaults(gemContainer.get());
}

void FlyAnim::InitializePools() {
  coinPool.clear();
  gemPool.clear();
  for (int i = 0; i < poolSizePerType; ++i) {
    coinPool.push_back(CreatePoolItem(true));
    gemPool.push_back(CreatePoolItem(false));
  }
}

// An icon takes its sprite when it is created, so new sprites reach only icons made after this
// call, not those already pooled.
void FlyAnim::SetSprites(Platform::SpriteRef coin, Platform::SpriteRef gem) {
  coinSprite = std::move(coin);
  gemSprite = std::move(gem);
}

RectTransform* FlyAnim::CreatePoolItem(bool isCoin) {
  RectTransform* parent = (isCoin ? coinContainer : gemContainer).get();
  RectTransform* icon = RectTransform::Create(isCoin ? "Coin" : "Gem", parent != nullptr ? parent->transform() : transform());
  auto* image = icon->gameObject()->AddComponent<Platform::Image>();
  image->SetSprite(isCoin ? coinSprite : gemSprite);
  // Icons must not catch pointer input meant for the controls they fly over.
  image->SetRaycastTarget(false);
  icon->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  icon->SetPivot({0.5f, 0.5f});
  icon->SetSizeDelta({Tuning::kFlyIconSize, Tuning::kFlyIconSize});
  icon->transform()->SetLocalScale(Vector3::one());
  icon->SetAnchoredPosition({0.0f, 0.0f});
  icon->gameObject()->SetActive(false);
  return icon;
}

// An empty pool lends a new icon, which joins the pool when it lands.
RectTransform* FlyAnim::GetPooledItem(std::deque<Rect>& pool, bool isCoin) {
  // Handles whose icon has been destroyed are dropped on the way to the first live one.
  while (!pool.empty()) {
    Rect icon = pool.front();
    pool.pop_front();
    if (icon) return icon.get();
  }
  return CreatePoolItem(isCoin);
}

void FlyAnim::PlayAnimationFromWorld(Vector3 worldPos, Transform* target, bool isCoin, int amount) {
  if (target == nullptr || !canvasRect) return;
  Platform::Camera* camera = Platform::Camera::main();
  if (camera == nullptr) return;
  const Platform::Vector2 screen = Platform::RectTransformUtility::WorldToScreenPoint(camera, worldPos);
  Platform::Vector2 local;
  // The null camera is the form this conversion needs for an overlay canvas, where screen points
  // already lie in the canvas plane.
  Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect.get(), screen, nullptr, local);
  // One helper rectangle serves all calls. PlayAnimation reads its position at once, so moving it
  // for the next call does not disturb icons in flight.
  if (!tempTransfomToConvert) {
    tempTransfomToConvert = RectTransform::Create("TempStart", static_cast<Transform*>(nullptr));
    tempTransfomToConvert->transform()->SetParent(canvasRect->transform(), false);
  }
  tempTransfomToConvert->SetAnchoredPosition(local);
  PlayAnimation(tempTransfomToConvert->transform(), target, isCoin, amount);
}

void FlyAnim::PlayAnimation(Transform* start, Transform* target, bool isCoin, int amount) {
  if (start == nullptr || target == nullptr) return;
  std::deque<Rect>& pool = isCoin ? coinPool : gemPool;
  // Both ends are brought up to date with their parents before their positions are read; otherwise
  // the path could start or end at an outdated place.
  if (auto* rect = start->gameObject()->GetComponent<RectTransform>()) rect->SyncWithParents();
  if (auto* rect = target->gameObject()->GetComponent<RectTransform>()) rect->SyncWithParents();
  const Vector3 from = start->position();
  const Vector3 to = target->position();
  // Nothing to show for zero or less: no sound, no icons and no pulse.
  if (amount <= 0) return;
  GameAudio::SFX(isCoin ? Tuning::kChannelClaimCoin : Tuning::kChannelClaimGem,
                 isCoin ? claimCoinSound : claimGemSound, Tuning::kFlySoundVolume, false);
  const Vector3 middle = (from + to) * 0.5f;
  // An amount of 2 sends 2 icons, while 50 sends kFlyMaxIcons; the amount changes nothing else.
  const int icons = amount < Tuning::kFlyMaxIcons ? amount : Tuning::kFlyMaxIcons;
  for (int i = 0; i < icons; ++i) FlyIcon(GetPooledItem(pool, isCoin), pool, from, middle, to, i);
  PulseTarget(target);
}

void FlyAnim::FlyIcon(RectTransform* icon, std::deque<Rect>& pool, Vector3 start, Vector3 middle, Vector3 end,
                      int index) {
  // Only x and y of the random point are used, so the icon keeps the start's depth.
  const Vector3 scatter = Platform::Random::insideUnitSphere();
  icon->transform()->SetPosition(
      {start.x + scatter.x * Tuning::kFlyScatter, start.y + scatter.y * Tuning::kFlyScatter, start.z});
  icon->transform()->SetLocalScale(Vector3::one() * Tuning::kFlyStartScale);
  icon->gameObject()->SetActive(true);
  const float dx = Platform::Random::Range(-Tuning::kFlyCurveOffset, Tuning::kFlyCurveOffset);
  const float dy = Platform::Random::Range(-Tuning::kFlyCurveOffset, Tuning::kFlyCurveOffset);
  // Each icon draws its own bend around the midpoint, so icons of one call fly along different
  // curves.
  const Vector3 bend{middle.x + dx, middle.y + dy, middle.z};
  // The tween can outlive the icon or this object, so the callback holds handles and checks them.
  // The pool is held by plain pointer and belongs to this object, so it may be touched only after
  // self is found alive.
  Handle<RectTransform> flying = icon;
  std::deque<Rect>* home = &pool;
  Handle<FlyAnim> self = this;
  Platform::Sequence::Create()
      ->Append(Tween::DOPath(icon->transform(), {start, bend, end}, Tuning::kFlySeconds, Tuning::kFlyPathResolution)
                   ->SetEase(Platform::Ease::OutQuad))
      ->Join(Tween::DOScale(icon->transform(), Tuning::kFlyEndScale, Tuning::kFlySeconds))
      ->SetDelay(static_cast<float>(index) * Tuning::kFlyStagger)
      ->SetUpdate(true)
      ->OnComplete([self, flying, home] {
        if (!self || !flying) return;
        flying->gameObject()->SetActive(false);
        home->push_back(flying);
      });
}

// A pulse still running on the same counter is ended at the rest scale first: a yoyo ends where it began, so a second
// one started mid-way would come back to the enlarged size.
void FlyAnim::PulseTarget(Transform* target) {
  // Finished pulses and those of destroyed targets are removed first, so the entries left for this
  // target are running ones.
  std::erase_if(pulses_, [](const Pulse& p) { return !p.tween.IsActive() || !p.target; });
  // The current scale is the rest scale only if no pulse is running. If a counter resting at 1.0
  // is caught at 1.1, the stored 1.0 replaces the reading, and the new pulse starts from and
  // returns to 1.0.
  Vector3 rest = target->localScale();
  for (Pulse& pulse : pulses_) {
    if (pulse.target.get() != target) continue;
    pulse.tween.Kill();
    rest = pulse.restScale;
    target->SetLocalScale(rest);
  }
  // Erased after the loop, since erasing inside it would invalidate the iteration.
  std::erase_if(pulses_, [target](const Pulse& p) { return p.target.get() == target; });
  Platform::TweenHandle tween = Tween::DOScale(target, Tuning::kPulseScale, Tuning::kPulseSeconds)
                                    ->SetLoops(2, Platform::LoopType::Yoyo)
                                    ->SetUpdate(true);
  pulses_.push_back({target, rest, tween});
}

// Without a fly instance or a HUD the request is dropped silently.
void FlyAnim::Seam::PlayAnimationToMoneyBox(Vector3 worldPos, bool isCoin, int amount) {
  FlyAnim* fly = FlyAnim::Instance();
  GameView* hud = GameView::Get();
  if (fly == nullptr || hud == nullptr) return;
  fly->PlayAnimationFromWorld(worldPos, hud->boxMoney.get(), isCoin, amount);
}

}  // namespace Ombrel::UI::Other
