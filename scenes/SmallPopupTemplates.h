#pragma once
// The templates of the settings popup (music and sound toggles, a close button), the confirmation popup (title,
// question, yes and no) and the internet warning (a plain popup whose close button hides it), registered under the
// registry's template names. Layers: settings 1, confirmation and internet warning 2, all blocking every touch.
namespace Hoardmania::Scenes {

class SmallPopupTemplates {
 public:
  static void Register();
};

}  // namespace Hoardmania::Scenes
