#pragma once
// The HUD pieces of the main scene, added to the HUD canvas ("HUD") once it stands: the HUD singleton with the alert
// banner and text (each hidden 3 s after it shows) and the native-ad countdown, the fly-to-counter effect aiming at
// "BoxMoney", the income-bonus button, the merge button (on the HUD's "BtnMerge" when the HUD has one), and the popup
// registry on its own overlay canvas drawn over the HUD, with three layer containers. Without a HUD canvas only the
// registry is built (logged).
namespace Hoardmania::Scenes {

class HudPieces {
 public:
  static constexpr const char* kPopupCanvas = "PopupCanvas";
  static void Build();
  static void BuildPopupView();
};

}  // namespace Hoardmania::Scenes
