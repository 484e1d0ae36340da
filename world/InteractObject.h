#pragma once
// Base of everything the player's avatar can touch in the city: houses, slots, items and bots. It carries the
// object's id (a random one for houses, slots and street bots; the granted definition's id for items) and the outline
// drawn while the avatar touches it, taken from the object's children when none was set.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/render/HighlightEffect.h"

namespace Ombrel::Controller {

class InteractObject : public Platform::Behaviour {
 public:
  std::string id;
  Platform::Handle<Platform::HighlightEffect> highlight;

  virtual void LoadComponent();
  void SetHighlightObject(bool enable);
  // After a bot was put into a slot, so that the slot's outline includes the bot.
  void ReinitializeHighlight();
};

}  // namespace Ombrel::Controller
