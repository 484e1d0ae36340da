#pragma once
// Copies of live object trees, where a template would not do (a model multiplied in place). The copy has the
// original's names, tags, layers, active flags and local placements, and a copy of every component whose kind can
// copy itself (Component::CopyTo: meshes, renderers, animators, ...); other components are left out, with one
// warning per kind. References held by copied components still point where the original's did: nothing inside the
// tree is re-pointed to the copy. The copy is built like a template (every Awake after every field) and placed under
// `parent` keeping the original's local placement.
namespace Platform {

class GameObject;
class Transform;

GameObject* InstantiateCopy(const GameObject& original, Transform* parent = nullptr);

}  // namespace Platform
