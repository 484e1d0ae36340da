/*
 * Keeps overlay clients alive and passes them pause events through one component that is created
 * on demand. Register creates it if needed and stores the client with its event token; Unregister
 * uses that token to take both out again.
 */
#include "ads/native_overlay/AdsLifecycle.h"

#include "ads/native_overlay/INativeOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace Zelto::Monetize::Ads {

Platform::Handle<AdsLifecycle> AdsLifecycle::_instance;

AdsLifecycle* AdsLifecycle::Instance() {
  if (AdsLifecycle* live = _instance.get()) return live;
  if (Platform::Engine::currentOrNull() == nullptr) return nullptr;
  Platform::GameObject* go = Platform::GameObject::Create(kObjectName);
  Platform::SceneManager::DontDestroyOnLoad(go);
  _instance = go->AddComponent<AdsLifecycle>();
  return _instance.get();
}

void AdsLifecycle::Register(const std::shared_ptr<INativeOverlay>& client) {
  AdsLifecycle* self = Instance();
  // A client already registered is skipped; otherwise it would get each pause twice, and
  // overwriting the entry would lose the first token.
  if (self == nullptr || client == nullptr || self->registrations_.count(client.get()) > 0) return;
  INativeOverlay* raw = client.get();
  // The listener can hold a raw pointer because the map entry owns the client; Unregister removes
  // the listener before it lets the entry go.
  Platform::EventToken token = self->_onApplicationPause.Add([raw](bool paused) { raw->OnApplicationPause(paused); });
  self->registrations_[raw] = {token, client};
}

void AdsLifecycle::Unregister(const INativeOverlay* client) {
  // Reads _instance directly, as Instance() could create the component just to find nothing in it.
  AdsLifecycle* self = _instance.get();
  if (self == nullptr) return;
  auto it = self->registrations_.find(client);
  if (it == self->registrations_.end()) return;
  self->_onApplicationPause.Remove(it->second.token);
  // The caller may be running inside the client: let the last reference go after the erase, not during it.
  std::shared_ptr<INativeOverlay> keep = std::move(it->second.client);
  self->registrations_.erase(it);
}

int AdsLifecycle::registeredCount() {
  AdsLifecycle* self = _instance.get();
  return self == nullptr ? 0 : static_cast<int>(self->registrations_.size());
}

void AdsLifecycle::OnApplicationPause(bool paused) {
  if (_onApplicationPause.empty()) return;
  _onApplicationPause.Invoke(paused);
}

}  // namespace Zelto::Monetize::Ads
