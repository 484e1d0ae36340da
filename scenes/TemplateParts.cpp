/*
 * Gives the template builders two ready-made pieces, a coloured box and a label standing in the
 * world, plus a layer lookup that does not answer a negative number. Both pieces are created as
 * children of the given transform and placed in its local space, so they move, turn and scale with
 * it.
 */
#include "scenes/TemplateParts.h"

#include <memory>

#include "platform/engine/LayerMask.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/BillboardUI.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

constexpr float kLabelScale = 0.02f;  // canvas units to metres

}  // namespace

// Negative answers are raised to 0, so the result can be used directly as a shift count when a
// layer mask is built. A misspelt name therefore quietly means layer 0.
int TemplateParts::Layer(const std::string& name) { return std::max(0, LayerMask::NameToLayer(name)); }

GameObject* TemplateParts::Box(Transform* parent, const std::string& name, Vector3 localPosition, Vector3 size,
                               Color color, bool collide, const std::string& layer, Quaternion localRotation) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(localPosition);
  object->transform()->SetLocalRotation(localRotation);
  // An empty name copies the parent's layer as it is now, so a builder has to set the layer of its
  // root before adding boxes, as SlotTemplate does. Without a parent the box goes on layer 0.
  object->SetLayer(layer.empty() ? (parent != nullptr ? parent->gameObject()->layer() : 0) : Layer(layer));
  // Each call makes its own mesh, so altering one box's size or colour later leaves the others
  // alone.
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  mesh->boxes.push_back(MeshBox{-1, Vector3::zero(), size, Quaternion::identity(), color});
  object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  object->AddComponent<MeshRenderer>();
  if (collide) object->AddComponent<BoxCollider>()->SetSize(size);
  return object;
}

Text* TemplateParts::WorldLabel(Transform* parent, const std::string& name, Vector3 localPosition,
                                const std::string& text, float fontSize) {
  RectTransform* canvasRect = RectTransform::Create(name, parent);
  canvasRect->transform()->SetLocalPosition(localPosition);
  canvasRect->transform()->SetLocalScale(Vector3::one() * kLabelScale);
  canvasRect->gameObject()->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace);
  // At the label scale of 0.02 this canvas measures 4.8 by 1.6 metres, and the default font size
  // of 24 comes to about 0.48 metres.
  canvasRect->SetSizeDelta({240.0f, 80.0f});
  canvasRect->gameObject()->AddComponent<Ombrel::UI::BillboardUI>();
  RectTransform* textRect = RectTransform::Create("Text", canvasRect);
  // Anchors on opposite corners with a zero size delta make the text fill the canvas, so only the
  // canvas size needs changing.
  textRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  textRect->SetSizeDelta({0.0f, 0.0f});
  Text* label = textRect->gameObject()->AddComponent<Text>();
  label->SetAlignment(TextAlignment::Center);
  label->SetFontSize(fontSize);
  label->SetRaycastTarget(false);
  label->SetText(text);
  return label;
}

}  // namespace Hoardmania::Scenes
