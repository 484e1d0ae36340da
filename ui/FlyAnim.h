#pragma once
// The fly-to-counter effect, a scene singleton on the HUD's overlay canvas (Instance): up to three coin or gem icons
// scatter round a start point, fly 0.5 s along curves into a HUD counter, 0.05 s apart, and the counter pulses to
// 1.2 and back at once; all on real time. Icons come from two pools (10 of each kind made at start, more made when a
// pool runs dry; every icon joins its pool when it lands). A pulse that starts while one runs on the same counter
// ends the old one at the counter's rest scale first, so overlapping collections never leave it enlarged. The first
// instance installs itself as IFlyAnim (into GameView's boxMoney); later instances stay inert. Main thread only.
#include <deque>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/TweenRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/UiConstants.h"
#include "world/IFlyAnim.h"

namespace Ombrel::UI::Other {

class FlyAnim : public Platform::Behaviour {
 public:
  using Rect = Platform::Handle<Platform::RectTransform>;

  int poolSizePerType = Tuning::kFlyPoolSizePerType;
  Platform::SpriteRef coinSprite;
  Platform::SpriteRef gemSprite;
  Platform::AudioClipRef claimCoinSound;
  Platform::AudioClipRef claimGemSound;
  Rect coinContainer;
  Rect gemContainer;
  std::deque<Rect> coinPool;
  std::deque<Rect> gemPool;
  Rect canvasRect;
  Rect tempTransfomToConvert;

  static FlyAnim* Instance();

  void PlayAnimation(Platform::Transform* start, Platform::Transform* target, bool isCoin, int amount);
  void PlayAnimationFromWorld(Platform::Vector3 worldPos, Platform::Transform* target, bool isCoin, int amount);
  void SetSprites(Platform::SpriteRef coin, Platform::SpriteRef gem);
  void InitializeContainers();
  void InitializePools();
  static void SetRectDefaults(Platform::RectTransform* rect);
  Platform::RectTransform* CreatePoolItem(bool isCoin);
  Platform::RectTransform* GetPooledItem(std::deque<Rect>& pool, bool isCoin);

  void Awake() override;
  void OnDestroy() override;

 private:
  class Seam : public IFlyAnim {
   public:
    void PlayAnimationToMoneyBox(Platform::Vector3 worldPos, bool isCoin, int amount) override;
  };
  struct Pulse {
    Platform::Handle<Platform::Transform> target;
    Platform::Vector3 restScale;
    Platform::TweenHandle tween;
  };

  void FlyIcon(Platform::RectTransform* icon, std::deque<Rect>& pool, Platform::Vector3 start,
               Platform::Vector3 middle, Platform::Vector3 end, int index);
  void PulseTarget(Platform::Transform* target);

  static Platform::Handle<FlyAnim> instance;
  Seam seam_;
  std::vector<Pulse> pulses_;
};

}  // namespace Ombrel::UI::Other
