#pragma once
// The HUD singleton (Get): the red alert banner, the alert text, the money box coin flights aim at, and the
// native-ad countdown text. It only shows them; the scene hides the banner and the text again, and a showing of either
// while it is shown starts the scene's wait again (HideAfterShown). It installs itself as IGameView at creation and
// clears the seam when it goes, only while the seam still points to it. Main thread only.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"
#include "world/IGameView.h"

namespace Ombrel {

class GameView : public Platform::Behaviour, public IGameView {
 public:
  Platform::Handle<Platform::GameObject> panelAlertRed;
  Platform::Handle<Platform::Text> txtAlert;
  Platform::Handle<Platform::Transform> boxMoney;
  Platform::Handle<Platform::GameObject> txtAdsNative;

  static GameView* Get();

  void ShowAlertRedPanel();
  void ShowTextAlert(const std::string& mes) override;
  void ShowAlertPanelAndMess(const std::string& mes) override;
  void ShowTextCountNative();

  void Awake() override;
  void OnDestroy() override;

 private:
  static Platform::Handle<GameView> api;
};

}  // namespace Ombrel
