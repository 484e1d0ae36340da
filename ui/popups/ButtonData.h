#pragma once
// One tab of the items popup, set in the scene: its button, the image shown only while it is selected, its icon
// (left alone by the code) and the item type of the cards under it.
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "state/ItemType.h"

namespace Ombrel::UI {

struct ButtonData {
  Platform::Handle<Platform::Button> bt;
  Platform::Handle<Platform::Image> selectImage;
  Platform::Handle<Platform::Image> iconImage;
  Data::ItemType type = Data::ItemType::None;
};

}  // namespace Ombrel::UI
