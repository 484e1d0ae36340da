// Engine: creating, waking, activating and destroying scene objects.
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"

namespace Platform {

// ---------------------------------------------------------------- objects and lifecycle

int Engine::targetScene() const { return buildingScene_ != 0 ? buildingScene_ : activeScene_; }

// The engine owns the object through objects_, keyed by instance id, and callers get a plain
// pointer that dies when FreeTree erases the entry. The object joins the scene being built if
// there is one, otherwise the active scene.
GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  go->scene_ = targetScene();
  objects_[go->GetInstanceID()] = std::move(owned);
  if (parent != nullptr) go->transform()->SetParent(parent, false);
  return go;
}

void Engine::BeginConstruction() { ++constructionDepth_; }

// Calls nest: with two BeginConstruction calls open, the first end takes the depth from 2 to 1 and
// returns, and the second reaches 0 and wakes everything queued. An end without a begin is
// ignored.
void Engine::EndConstruction() {
  if (constructionDepth_ == 0) return;
  if (--constructionDepth_ > 0) return;
  // The depth is already 0 here, so a behaviour added by one of these Awake calls wakes at once
  // instead of joining the list being walked. Handles let the loop skip behaviours freed in the
  // meantime.
  auto pending = std::move(pendingWake_);
  pendingWake_.clear();
  for (auto& h : pending)
    if (Behaviour* b = h.get()) Wake(b);
}

void Engine::OnComponentAdded(Component* component) {
  RaiseHierarchyChanged(component->gameObject());
  auto* b = dynamic_cast<Behaviour*>(component);
  if (b == nullptr) return;
  // Registered for Start whether or not it can wake now. order_ grows with each behaviour added,
  // so it records the order of attachment.
  behaviours_.emplace_back(b);
  b->order_ = nextOrder_++;
  pendingStarts_.emplace_back(b);
  if (constructing()) {
    pendingWake_.emplace_back(b);
    return;
  }
  Wake(b);
}

void Engine::Wake(Behaviour* b) {
  // On an inactive object awoken_ stays false, so Awake is put off until ActivateTree reaches the
  // behaviour.
  if (!b->gameObject()->activeInHierarchy()) return;
  Handle<Behaviour> h(b);
  if (!b->awoken_) {
    // Set before the call, so an Awake that leads back into Wake does not run a second time.
    b->awoken_ = true;
    b->Awake();
  }
  // Awake may have disabled, deactivated or freed the behaviour. The handle is tested first
  // because b must not be read once it is gone.
  if (h && b->enabled_ && b->gameObject()->activeInHierarchy()) SendEnable(b);
}

// enableSent_ pairs the callbacks: OnEnable is not repeated until SendDisable has cleared the
// flag. startable_ counts enabled behaviours that have not started; those already started rejoin
// the passes instead.
void Engine::SendEnable(Behaviour* b) {
  if (b->enableSent_ || b->IsDestroying()) return;
  // Flag and counts are settled before OnEnable runs, so a behaviour that disables itself there
  // gets a matching SendDisable.
  b->enableSent_ = true;
  if (b->started_)
    JoinPasses(b);
  else
    ++startable_;
  b->OnEnable();
}

// Unlike SendEnable this does not test IsDestroying, because an object on its way out must still
// get its OnDisable.
void Engine::SendDisable(Behaviour* b) {
  if (!b->enableSent_) return;
  b->enableSent_ = false;
  if (b->started_)
    LeavePasses(b);
  else
    --startable_;
  b->OnDisable();
}

void Engine::OnEnabledChanged(Behaviour* b) {
  if (b->gameObject() != nullptr) RaiseHierarchyChanged(b->gameObject());
  // Before Awake a change of the flag sends nothing; Wake reads enabled_ when the time comes.
  if (!b->awoken_) return;
  if (b->enabled_ && b->gameObject()->activeInHierarchy())
    SendEnable(b);
  else
    SendDisable(b);
}

void Engine::OnActiveChanged(GameObject* object, bool wasActive) {
  bool nowActive = object->activeInHierarchy();
  // Compares the effective state, not the object's own flag: switching on a child under an
  // inactive parent goes from false to false and sends nothing.
  if (wasActive == nowActive) return;
  if (nowActive)
    ActivateTree(object);
  else
    DeactivateTree(object);
}

void Engine::ActivateTree(GameObject* object) {
  Handle<GameObject> self(object);
  for (auto* b : object->GetComponents<Behaviour>()) {
    Handle<Behaviour> hb(b);
    // During construction the first wake must wait until the fields are set, so it is queued for
    // EndConstruction; behaviours already awake carry on below.
    if (constructing() && !b->awoken_) {
      pendingWake_.push_back(hb);
      continue;
    }
    // An earlier callback in this loop may have switched the object off again; the rest of the
    // tree is then left alone.
    if (!hb || !object->activeInHierarchy()) return;
    Wake(b);
  }
  if (!self) return;
  // A copy, so callbacks that add, remove or move children do not disturb the loop.
  auto children = object->transform()->children();
  for (Transform* child : children) {
    Handle<Transform> hc(child);
    if (hc && child->gameObject()->activeSelf() && object->activeInHierarchy()) ActivateTree(child->gameObject());
  }
}

// Deactivation ends routines for good, and a later activation does not bring them back. Delayed
// calls are not cancelled here.
void Engine::DeactivateTree(GameObject* object) {
  for (auto* b : object->GetComponents<Behaviour>()) {
    StopRoutinesOf(b);
    SendDisable(b);
  }
  auto children = object->transform()->children();
  for (Transform* child : children) {
    Handle<Transform> hc(child);
    // A child whose own flag is off was already inactive, so its branch has nothing to be told.
    if (hc && child->gameObject()->activeSelf()) DeactivateTree(child->gameObject());
  }
}

void Engine::Destroy(Object* object, float delaySeconds) {
  if (object == nullptr || object->destroying_) return;
  if (delaySeconds > 0.0f) {
    // At time 10 with a delay of 2.5 the entry falls due at 12.5. destroying_ stays false until
    // then, so an immediate Destroy in between still goes through.
    delayedDestroys_.push_back({Handle<Object>(object), time_.time + delaySeconds});
    return;
  }
  // Only marks and queues; the memory stays valid until ProcessDestroyQueue. The flag makes
  // repeated requests harmless.
  object->destroying_ = true;
  destroyQueue_.emplace_back(object);
  if (auto* go = dynamic_cast<GameObject*>(object))
    RaiseHierarchyChanged(go);
  else if (auto* c = dynamic_cast<Component*>(object); c != nullptr && c->gameObject() != nullptr)
    RaiseHierarchyChanged(c->gameObject());
}

void Engine::ProcessDestroyQueue() {
  for (auto& d : delayedDestroys_) {
    if (!d.object || d.due > time_.time) continue;
    Destroy(d.object.get(), 0.0f);
    // Emptying the handle is what lets the sweep below drop this entry; entries whose object was
    // freed some other way go with it.
    d.object.Reset();
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });

  // The size is read again each round because OnDisable and OnDestroy may call Destroy, and what
  // they queue is handled in this same pass.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    Object* o = destroyQueue_[i].get();
    // Empty when an earlier entry already freed it, such as a child queued before its parent was
    // destroyed.
    if (o == nullptr) continue;
    if (auto* go = dynamic_cast<GameObject*>(o))
      DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(o))
      DestroyComponentNow(c);
  }
  const bool freedAny = !destroyQueue_.empty();
  destroyQueue_.clear();
  CollectRoutines();
  if (!freedAny) return;
  std::erase_if(behaviours_, [](const Handle<Behaviour>& h) { return !h; });
  std::erase_if(pendingStarts_, [](const Handle<Behaviour>& h) { return !h; });
}

namespace {
void MarkTree(GameObject* go, std::vector<Handle<GameObject>>& out) {
  out.emplace_back(go);
  for (Transform* child : go->transform()->children()) MarkTree(child->gameObject(), out);
}
}  // namespace

// Works in whole-tree passes: mark, then disable, then OnDestroy, and only then free. Each
// OnDestroy therefore runs after the disable pass has covered the whole tree, and before FreeTree
// releases any of it.
void Engine::DestroyObjectNow(GameObject* object) {
  std::vector<Handle<GameObject>> tree;
  MarkTree(object, tree);
  for (auto& h : tree)
    if (h) h->destroying_ = true;
  for (auto& h : tree) {
    if (!h) continue;
    for (auto* b : h->GetComponents<Behaviour>()) {
      StopRoutinesOf(b);
      CancelInvoke(b, nullptr);
      SendDisable(b);
    }
  }
  for (auto& h : tree) {
    if (!h) continue;
    for (auto* b : h->GetComponents<Behaviour>()) {
      // A behaviour that never had its Awake gets no OnDestroy; clearing the flag first keeps it
      // to one call.
      if (!b->awoken_) continue;
      b->awoken_ = false;
      b->OnDestroy();
    }
  }
  if (!object->transform() || object != tree.front().get()) return;
  // The tree is unlinked before it is freed, so the parent keeps no pointer to a dead Transform.
  // The version bump makes cached active states be worked out again.
  Transform* parent = object->transform()->parent();
  if (parent != nullptr) parent->RemoveChild(object->transform());
  object->transform()->parent_ = nullptr;
  object->transform()->MarkWorldStale();
  GameObject::NoteStructureChange();
  if (parent != nullptr) RaiseHierarchyChanged(parent->gameObject());
  FreeTree(object);
}

// Children go first, since erasing an entry of objects_ deletes the GameObject together with the
// Transform that lists them.
void Engine::FreeTree(GameObject* object) {
  auto children = object->transform()->children();
  for (Transform* child : children) FreeTree(child->gameObject());
  objects_.erase(object->GetInstanceID());
}

void Engine::DestroyComponentNow(Component* component) {
  GameObject* go = component->gameObject();
  if (go == nullptr) return;
  if (component == go->transform()) {
    Log::Error("A Transform cannot be destroyed on its own; destroy the GameObject instead");
    // The request is refused, so the mark set by Destroy is taken back; otherwise the object would
    // go on counting as being destroyed.
    component->destroying_ = false;
    return;
  }
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    StopRoutinesOf(b);
    CancelInvoke(b, nullptr);
    SendDisable(b);
    if (b->awoken_) {
      b->awoken_ = false;
      b->OnDestroy();
    }
  }
  // Detach forgets cached lookups and raises the hierarchy notice while the component is still
  // alive; the reset then deletes it.
  auto owned = go->Detach(component);
  owned.reset();
}

void Engine::DestroyEverything() {
  // OnDestroy may create new objects, so up to eight rounds are run. Anything left after that is
  // freed by the clear below without the engine sending OnDisable or OnDestroy.
  for (int guard = 0; guard < 8 && !objects_.empty(); ++guard) {
    for (GameObject* go : AllObjects())
      if (go->transform()->parent() == nullptr) Destroy(go, 0.0f);
    delayedDestroys_.clear();
    ProcessDestroyQueue();
  }
  objects_.clear();
}

}  // namespace Platform
