#pragma once
// Gives every material the content describes its shader, main colour and cover (the float "_Cover"), on the one
// shared material NamedMaterials answers for that name, so renderers that already hold it take the look too.
namespace Hoardmania::Scenes {

class ContentMaterials {
 public:
  static void Register();
};

}  // namespace Hoardmania::Scenes
