#pragma once
// Makes the placeholder sprite of every sprite the content describes (a rounded tile of its colour with its label
// drawn on it) so images can find definitions' icons by name. Names already made are kept.
namespace Hoardmania::Scenes {

class ContentSprites {
 public:
  static void Register();
};

}  // namespace Hoardmania::Scenes
