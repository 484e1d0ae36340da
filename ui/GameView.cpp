/*
 * Shows the HUD's alerts by handing the banner and the text object to HideAfterShown, which
 * activates them and restarts their wait.
 */
#include "ui/GameView.h"

#include "ui/HideAfterShown.h"

namespace Ombrel {

Platform::Handle<GameView> GameView::api;

GameView* GameView::Get() { return api.get(); }

void GameView::Awake() {
  api = this;
  IGameView::Set(this);
}

void GameView::OnDestroy() {
  if (api.get() == this) api.Reset();
  if (&IGameView::Current() == this) IGameView::Set(nullptr);
}

void GameView::ShowAlertRedPanel() {
  UI::HideAfterShown::Show(panelAlertRed.get());
}

void GameView::ShowTextAlert(const std::string& mes) {
  // An unset text drops the message; an unset banner needs no such test, because
  // HideAfterShown::Show ignores null.
  if (!txtAlert) return;
  UI::HideAfterShown::Show(txtAlert->gameObject());
  txtAlert->SetText(mes);
}

void GameView::ShowAlertPanelAndMess(const std::string& mes) {
  ShowAlertRedPanel();
  ShowTextAlert(mes);
}

void GameView::ShowTextCountNative() {
  if (txtAdsNative) txtAdsNative->SetActive(true);
}

}  // namespace Ombrel
