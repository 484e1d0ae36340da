#pragma once
// Makes the placeholder sprite of every sprite the content describes (a rounded tile of its colour with its label
// drawn on it, or the label's initials when it is longer than five characters) so images can find definitions'
// icons by name. Names already made are kept.
namespace Hoardmania::Scenes {

class ContentSprites {
 public:
  static void Register();
};

}  // namespace Hoardmania::Scenes
