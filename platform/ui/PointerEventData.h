#pragma once
// What a pointer event tells its handler. One pointer per finger (pointerId = the touch's fingerId). Positions are
// screen pixels (origin bottom left); delta is the movement since the previous frame. The object handles are weak:
// test them before use, the objects may be gone.
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Camera.h"

namespace Platform {

class Graphic;

struct RaycastResult {
  Handle<GameObject> gameObject;  // the object of the graphic hit
  Handle<Graphic> graphic;
  Vector2 screenPosition;
  Vector3 worldPosition;
  float distance = 0.0f;  // along the camera ray; 0 for overlay canvases
  Handle<Camera> eventCamera;  // the camera of the canvas hit; none for overlays
  bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  bool dragging = false;
  bool eligibleForClick = false;
  Handle<GameObject> pointerEnter;     // the object under the pointer when the event was made
  Handle<GameObject> pointerPress;     // the object that took the press (its down handler, or else click handler)
  Handle<GameObject> rawPointerPress;  // the object hit at the press, handler or not
  Handle<GameObject> pointerDrag;      // the object that receives drag events for this press
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Handle<Camera> pressEventCamera;     // the camera of the canvas hit at the press; none for overlays

  Camera* enterEventCamera() const { return pressEventCamera.get(); }
};

}  // namespace Platform
