/*
 * Turns a click on a text into the link under the pointer and passes that link's ID to the
 * platform as the address to open.
 */
#include "ui/LinkOpener.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"

void LinkOpener::Awake() { textComponent = GetComponent<Platform::Text>(); }

void LinkOpener::OnPointerClick(const Platform::PointerEventData& /*eventData*/) {
  if (!textComponent) return;
  const Platform::Vector3 pointer = Platform::Input::mousePosition();
  const int index = textComponent->FindIntersectingLink({pointer.x, pointer.y}, nullptr);
  // A negative index means the pointer is on no link; the next check keeps the index inside
  // linkInfo.
  if (index < 0) return;
  const Platform::TextInfo& info = textComponent->textInfo();
  if (static_cast<size_t>(index) >= info.linkInfo.size()) return;
  const std::string& address = info.linkInfo[static_cast<size_t>(index)].GetLinkID();
  if (Platform::Application::OpenURL(address)) Platform::Log::Info("Link opened: " + address);
}
