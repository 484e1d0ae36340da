#pragma once
// The templates of the two ad popups, registered under the registry's names: the inter-bonus popup (a countdown
// text, one toggle per coin bonus of content/ads.json, the claim button) and the native-overlay popup (a close
// button with its countdown box and ring). Both are built inactive, as popup templates are.
#include <vector>

namespace Hoardmania::Scenes {

class AdPopupTemplates {
 public:
  static void Register();
};

}  // namespace Hoardmania::Scenes
