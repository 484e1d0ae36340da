#pragma once
// The loading scene's screen: an overlay canvas drawn over everything else, with a full-screen background, the
// progress bar (a horizontally filled image over its track) and the percentage label, a popup registry that holds
// only the internet warning, and the LoadingScene controller that drives them.
namespace Hoardmania::Scenes {

class LoadingScreen {
 public:
  static void Build();
};

}  // namespace Hoardmania::Scenes
