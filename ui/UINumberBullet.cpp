/*
 * Writes both numbers as they are given and switches the counter's object on, so an update also
 * reveals a hidden counter.
 */
#include "ui/UINumberBullet.h"

#include <string>

#include "platform/engine/GameObject.h"

namespace Ombrel::UI {

void UINumberBullet::SetText(int currentBullet, int maxBullet) {
  gameObject()->SetActive(true);
  if (text) text->SetText(std::to_string(currentBullet) + "/" + std::to_string(maxBullet));
}

}  // namespace Ombrel::UI
