#pragma once
// The main scene's HUD: an overlay canvas laid out at 1280 x 720 (scaled to the screen's height, and down into the
// part of it that the banner leaves free) with the coin
// counter, the button panel (GameInputView) and every button it owns or forwards, the creative tool panel, the
// movement joystick, the attack pad and jump button with the touch controller reading them (in the voxel world's
// input slot when an environment is given), the defensive bar and the merge button. Object names are the fields'
// names ("BtnClaim", "BtnSell", "BtnBackHouse", "BtnMerge", "BtnSetupDefensive", ...), so other builders and tests
// can find them. The HUD is a template (kName), so every part is set before any of them wakes.
#include "platform/voxel/CubelaneEnvironment.h"
#include "player/GameInputView.h"

namespace Hoardmania::Scenes {

class HudCanvas {
 public:
  static constexpr const char* kName = "HUD";
  // The area below the canvas that holds the whole HUD, kept to the part of the screen the banner leaves free.
  static constexpr const char* kSafeArea = "SafeArea";
  // Registers the HUD's template and the ones it needs (the defensive-bar cell).
  static void Register();
  // A HUD from the template; its touch controller goes into env's input slot when env is given.
  static Ombrel::Controller::GameInputView* Build(Platform::CubelaneEnvironment* env);

 private:
  static Platform::GameObject* BuildTree();
  static void BuildCoinCounter(Platform::RectTransform* root);
  static void BuildButtons(Ombrel::Controller::GameInputView& view, Platform::RectTransform* container);
  static void BuildMenu(Ombrel::Controller::GameInputView& view, Platform::RectTransform* container);
  static void BuildCreativePanel(Ombrel::Controller::GameInputView& view, Platform::RectTransform* container);
  static void BuildDefensiveBar(Ombrel::Controller::GameInputView& view, Platform::RectTransform* container);
};

}  // namespace Hoardmania::Scenes
