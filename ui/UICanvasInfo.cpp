#include "ui/UICanvasInfo.h"

#include "platform/tween/Tween.h"
#include "state/BotDataSO.h"
#include "state/GameData.h"
#include "state/GameUtils.h"
#include "ui/UiConstants.h"

namespace Ombrel::UI {

using Utils::GameUtils;

namespace {
// The label's object is switched off without data, so the texts are set whether or not they are active.
void Write(const Platform::Handle<Platform::Text>& label, const std::string& value) {
  if (label) label->SetText(value);
}
}  // namespace

void UICanvasInfo::Start() {
  if (boxTalk) boxTalk->SetActive(false);
}

void UICanvasInfo::SetUIView(const Data::BotDataSO* data) {
  if (data != nullptr) {
    gameObject()->SetActive(true);
    const bool rainbow = data->colorType == Data::ColorType::Rainbow;
    if (txtName) {
      txtName->SetText(data->bot_name);
      txtName->SetColor(GameUtils::GetColorByColorType(data->colorType));
    }
    Write(txtCost, "$" + GameUtils::ConvertCurrencyToString(data->cost));
    Write(txtIncome, GameUtils::ConvertCurrencyToString(data->income) + "/s");
    if (txtRarity) GameUtils::SetRarityText(data->rarityType, txtRarity.get());
    if (rainbowEffect) rainbowEffect->SetEnabled(rainbow);
    if (txtRainbow) txtRainbow->gameObject()->SetActive(rainbow);
  } else {
    gameObject()->SetActive(false);
    for (const auto* label : {&txtRarity, &txtIncome, &txtCost, &txtName}) Write(*label, "");
  }
  const GameData* registry = GameData::Get();
  gameObject()->SetActive(registry == nullptr || !registry->hide_canvas_info_bot);
}

// Each bubble's hide is its own: a second bubble within 2 s goes when the first one's hide comes.
void UICanvasInfo::OnShowTalk(const std::string& talk, Platform::Color color) {
  if (talk.empty() || !boxTalk || !txtTalk) return;
  boxTalk->SetActive(true);
  txtTalk->SetText(talk);
  txtTalk->SetColor(color);
  Platform::Handle<Platform::GameObject> bubble = boxTalk;
  Platform::Tween::DelayedCall(Tuning::kTalkSeconds, [bubble] {
    if (bubble) bubble->SetActive(false);
  });
}

}  // namespace Ombrel::UI
