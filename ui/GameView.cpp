#include "ui/GameView.h"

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
  if (panelAlertRed) panelAlertRed->SetActive(true);
}

void GameView::ShowTextAlert(const std::string& mes) {
  if (!txtAlert) return;
  txtAlert->gameObject()->SetActive(true);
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
