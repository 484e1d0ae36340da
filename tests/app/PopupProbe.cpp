// Runs the game in a window past the loading screen, opens one popup and saves the frame 0.5 s later (fixed 1/60 s
// steps, as a screenshot run does):  popup_probe settings|confirm OUT.png DATA_DIR
#include <cstdio>
#include <string>

#include "WindowGame.h"
#include "ui/PopupView.h"
#include "world/IPopupView.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: popup_probe settings|confirm OUT.png DATA_DIR\n");
    return 2;
  }
  const std::string which = argv[1];
  WindowGame game(argv[3]);
  game.Run(17.0);
  if (which == "settings") {
    Ombrel::IPopupView::Current().ShowPopupSetting();
  } else {
    Ombrel::UI::PopupView::ShowPopupConfirm("Sell this bot?", "You get $120 for it.", "", "", [] {}, nullptr);
  }
  game.Run(0.5);
  return game.Shoot(argv[2]) ? 0 : 1;
}
