#pragma once
// Opens the link under the pointer when a text with links is clicked. Addresses go to the platform's opener, which
// takes http and https only and never a shell; "Link opened: " is logged only for an address it took.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Text.h"

class LinkOpener : public Platform::Behaviour, public Platform::IPointerClickHandler {
 public:
  Platform::Handle<Platform::Text> textComponent;

  void Awake() override;
  void OnPointerClick(const Platform::PointerEventData& eventData) override;
};
